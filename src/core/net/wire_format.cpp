/*
 * Turns message text into a body and back, with a DES key and IV derived from the head's timestamp
 * and uuid. Encoding compresses and then enciphers, and decoding undoes the two in reverse, so
 * both ends need the same head and sign phrase.
 */
#include "core/net/wire_format.h"

#include "core/app_config.h"
#include "util/des.h"
#include "util/gzip.h"
#include "util/md5.h"

namespace vh {
namespace {

std::optional<HString> findField(std::string_view headers, std::string_view name) {
    // A name that is not found gives npos, from which the search for the colon fails too.
    const size_t colon = headers.find(':', headers.find(name));
    if (colon == headers.npos) return std::nullopt;

    const std::string_view rest = headers.substr(colon + 1);
    // A last line without CR LF is taken to its end.
    return HString(rest.substr(0, rest.find("\r\n"))).trim();
}

DesCipher cipherFor(const WireHead& head) {
    const std::string digest = getCryptMD5(head.timestamp.value_or(0), head.uuid);
    return DesCipher(digest.substr(0, 8), digest.substr(8, 8));
}

}  // namespace

WireHead getHead(std::string_view headers) {
    const std::optional<HString> timestamp = findField(headers, "timestamp");
    if (!timestamp) return {};

    return {
        .timestamp = timestamp->to<int>(),
        .encrypted = findField(headers, "encrypted").value_or("").to<int>() != 0,
        .uuid = findField(headers, "uuid").value_or(""),
    };
}

std::string getCryptMD5(int timestamp, std::string_view uuid) {
    return md5_str(HString::format("%s%d%s", appConfig().signPhrase, timestamp, uuid));
}

std::string encodeBody(const WireHead& head, const std::string& text) {
    // Plain text ends before its first NUL, if it has one.
    if (!head.encrypted) return text.substr(0, text.find('\0'));
    return cipherFor(head).encipher(CA2GZIPT(text));
}

std::optional<std::string> decodeBody(const WireHead& head, const std::string& body) {
    if (!head.encrypted) return body;

    const std::optional<std::string> compressed = cipherFor(head).decipher(body);
    return compressed ? CGZIP2AT(*compressed) : std::nullopt;
}

}  // namespace vh
