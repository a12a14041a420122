/*
 * Gives tests the far end of a pomelo link and a record of what is logged. The peer does nothing
 * by itself: a test calls its methods in the order of the conversation, and an empty or false
 * result says that a step did not come about.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/realtime/pomelo_protocol.h"
#include "support/tcp_peer.h"
#include "util/log.h"

namespace vh::test {

/// The lines that the client logs while it lives. The log calls its sink under a lock.
struct LogRecord {
    // `lines` has to be declared before `previous`, because the sink may be called as soon as it
    // is set, and it writes there.
    LogRecord()
        : previous(
              setLogSink([this](LogKind, std::string_view line) { lines.emplace_back(line); })) {}
    ~LogRecord() { setLogSink(previous); }

    std::vector<std::string> lines;
    LogSink previous;
};

/// A real-time server whose every move the test makes.
class PomeloPeer : public TcpPeer {
public:
    std::optional<pomelo::Package> readPackage() {
        pomelo::PackageReader reader;
        // Reads single bytes so as not to take any of the next package: the reader is new for each
        // call, and whatever it held beyond one package would be lost.
        for (std::string byte; !(byte = read(1)).empty();) {
            reader.feed(byte);
            if (auto package = reader.next()) return package;
        }
        return {};
    }

    std::optional<pomelo::Message> readMessage(const pomelo::RouteCodes& codes = {}) {
        const auto package = readPackage();
        return package ? pomelo::decodeMessage(package->body, codes) : std::nullopt;
    }

    bool shakeHands(const std::string& sys = "{}") {
        const std::string answer = R"({"code":200,"sys":)" + sys + "}";
        // The client's handshake, the answer, the client's acknowledgement: `&&` keeps this order
        // and stops at the first step that fails.
        return readPackage() && write(encodePackage(pomelo::PackageType::Handshake, answer)) &&
               readPackage();
    }

    static std::string response(uint32_t id, const std::string& json) {
        return data({pomelo::MessageKind::Response, id, "", json}, {});
    }

    static std::string push(const std::string& route, const std::string& json,
                            const pomelo::RouteCodes& codes = {}) {
        return data({pomelo::MessageKind::Push, 0, route, json}, codes);
    }

    /// Takes a client as far as its first request, and answers that.
    std::optional<pomelo::Message> answerFirstRequest(const std::string& json) {
        const auto request = shakeHands() ? readMessage() : std::nullopt;
        if (request) write(response(request->id, json));
        return request;
    }

private:
    static std::string data(const pomelo::Message& message, const pomelo::RouteCodes& codes) {
        // The message must be one that can be encoded, so its route may have at most 255 bytes.
        return encodePackage(pomelo::PackageType::Data, *encodeMessage(message, codes));
    }
};

}  // namespace vh::test
