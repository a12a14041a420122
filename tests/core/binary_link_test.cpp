/*
 * Runs GameNet against two local TCP peers that play the login and the logic server. A test sends
 * a request, accepts the connection on the peer, reads the frame and answers it, then pumps the
 * scheduler until the callback has stored the response. Time comes from a counter that the tests
 * advance by hand, so timeouts and elapsed seconds need no real waiting.
 */
#include <gtest/gtest.h>

#include "core/binary_link/game_net.h"
#include "engine/base/scheduler.h"
#include "support/tcp_peer.h"
#include "util/buf_lib.h"
#include "util/bytes.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using namespace std::literals;
using KtLib::BufLib;

// Global, so that the captureless clock function can reach it, and atomic, so that it may be read
// on another thread while a test advances it.
std::atomic<int> secondsNow;

struct BinaryLink : testing::Test, Trackable {
    BinaryLink() {
        secondsNow = 1000;
        Clock::setSource([] { return std::chrono::seconds(secondsNow); });
        // The peers are members and so already exist here, which is why the port is known. The
        // address has to be set before the net starts.
        NetConfig::instance() = {{{NetConfig::Channel::Login, {login.kHost, login.port()}}}, 3600};
        net.start();
    }

    // The body length is a big-endian number from byte 18 to the end of the header, so the header
    // must be read first. The check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    static NetFrame readFrame(TcpPeer& peer) {
        std::string bytes = peer.read(NetFrame::kHeaderSize);
        bytes += peer.read(readBigEndian(bytes.substr(18)));
        NetFrame frame;
        EXPECT_EQ(net_complete_func(bytes, frame), FrameStatus::Complete);
        return frame;
    }

    // Repeats the request's command and sequence, which tie the answer to its request.
    static void answer(TcpPeer& peer, const NetFrame& request, const std::string& body) {
        peer.write(NetFrame{request.command, request.sequence, 0, body}.encode());
    }

    NetCallback keep() {
        return {this, [this](NetResponse& response) { kept = response; }};
    }

    // Clears the kept response first, so that an earlier one cannot be returned again, then blocks
    // until a callback made with keep has run.
    NetResponse nextResponse() {
        for (kept.reset(); !kept; std::this_thread::yield()) engine::Scheduler::get().update(0);
        return *kept;
    }

    TcpPeer login;
    TcpPeer logic;
    GameNet net;
    std::optional<NetResponse> kept;
};

TEST_F(BinaryLink, AuthenticatesLogsInAndLogsInAgainAfterALoss) {
    // A key that folds to the short key 1.
    const std::string sessionKey = std::string(15, '\0') + '\1';
    const Passwd passwd = Passwd::fromRaw("pw");

    net.reqDefAuth("ann", passwd, keep());
    ASSERT_TRUE(login.accept());
    const NetFrame auth = readFrame(login);
    EXPECT_EQ(auth.body, R"({"name":"ann","skey":"30USv/Kz+8iiAOe9vvaCCQ==","t":1,"time":1000})"
                         "\n");
    // The session key travels as hex, XORed with the password's bytes. The logicsvr member sends
    // the next connection to the second peer.
    answer(login, auth,
           JsonUtil::toFastString(JsonUtil::object({
               {"uid", 77},
               {"sskey", BufLib::strHex(str_xor(sessionKey, passwd.bin))},
               {"logicsvr", "127.0.0.1:" + std::to_string(logic.port())},
           })));
    EXPECT_EQ(nextResponse().result, NetResult::Ok);

    net.reqDefLogin(keep());
    ASSERT_TRUE(logic.accept());
    const NetFrame entry = readFrame(logic);
    // Applying fast_crypt with the same short key both enciphers and deciphers, as the reply
    // further down shows.
    const Json::Value proof = JsonUtil::GetJsonFromString(fast_crypt(entry.body, 1));
    EXPECT_EQ(entry.userOrResult, 77);
    EXPECT_EQ(decodeLoginKey(BufLib::hex2bin(proof["key"].asString()), sessionKey).userId, 77u);

    // The largest legal reply, ten seconds later.
    secondsNow += 10;
    std::string reply = R"({"time":5005})";
    // Trailing spaces leave the JSON valid while filling the body up to its limit.
    reply.resize(NetFrame::kMaxBodySize, ' ');
    answer(logic, entry, fast_crypt(reply, 1));
    EXPECT_EQ(nextResponse().elapsed, 10);
    // Half of the ten elapsed seconds is added to the server's own time: 5005 + 10 / 2 = 5010.
    EXPECT_EQ(net.serverTime(), 5010);

    net.request(NetCommand::PickCoin, JsonUtil::array(), keep());
    readFrame(logic);
    // A header of nonsense makes the client give up the connection. It then connects again and
    // sends Login by itself, without a request from the test.
    logic.write(std::string(NetFrame::kHeaderSize, 'x'));
    EXPECT_EQ(nextResponse().result, NetResult::ConnectionLost);
    ASSERT_TRUE(logic.accept());
    EXPECT_EQ(readFrame(logic).command, NetCommand::Login);
}

TEST_F(BinaryLink, ReportsEachFailureWithItsCode) {
    // An oversized body is turned down at once through the return value, so no callback is needed.
    EXPECT_EQ(net.request(NetCommand::Auth, std::string(40000, 'x')), NetResult::Refused);

    // No login has supplied a logic server yet, so there is nothing to connect to.
    net.request(NetCommand::QueryData, {}, keep());
    EXPECT_EQ(nextResponse().result, NetResult::CannotConnect);

    net.reqDefAuth(std::string(5000, 'n'), Passwd::fromRaw("pw"), keep());
    ASSERT_TRUE(login.accept());
    answer(login, readFrame(login), R"({"uid":"77","sskey":"00","logicsvr":"a:1"})");
    EXPECT_EQ(nextResponse().result, NetResult::BadAuthReply);

    net.request(NetCommand::Auth, {}, keep());
    secondsNow += 61;
    EXPECT_EQ(nextResponse().result, NetResult::TimedOut);
    // Four failures were seen above, but the count is three.
    EXPECT_EQ(net.errorCount(), 3);
}

}  // namespace
}  // namespace vh::test
