#include "core/binary_link/net_credentials.h"

#include <algorithm>

#include "util/aes.h"
#include "util/buf_lib.h"
#include "util/bytes.h"
#include "util/json_util.h"
#include "util/md5.h"
#include "util/spara.h"
#include "util/time_util.h"

namespace vh {

using KtLib::BufLib;

namespace {

constexpr size_t kLoginKeySize = 16;

std::string digestOf(std::string_view bytes) {
    const Md5Digest digest = md5_buf(bytes);
    return {digest.begin(), digest.end()};
}

std::string encipher(std::string bytes, std::string_view key, bool padding) {
    AesEncoder encoder(padding);
    encoder.initKey16(key);
    encoder.filter(bytes);
    return bytes;
}

}  // namespace

Passwd Passwd::fromRaw(std::string_view text) {
    return fromBin(digestOf(text));
}

Passwd Passwd::fromBin(std::string_view digest) {
    return {BufLib::strHex(digest), std::string(digest)};
}

Passwd Passwd::fromHex(std::string_view text) {
    return {std::string(text), BufLib::hex2bin(text)};
}

std::string encodeLoginKey(const LoginKey& key, std::string_view sessionKey) {
    std::string bytes;
    for (const uint32_t word : {key.time, 0u, key.userId, 0u}) appendBigEndian(bytes, word, 4);
    return encipher(bytes, sessionKey, false);
}

LoginKey decodeLoginKey(std::string bytes, std::string_view sessionKey) {
    if (bytes.size() != kLoginKeySize) return {};

    AesDecoder decoder(false);
    decoder.initKey16(sessionKey);
    decoder.filter(bytes);
    return {readBigEndian(bytes.substr(0, 4)), readBigEndian(bytes.substr(8, 4))};
}

std::string makeAuthKey(std::string_view name, std::string_view digest, uint32_t time) {
    std::string joined = std::string(name).append(digest);
    for (int shift = 0; shift < 32; shift += 8) joined += static_cast<char>(time >> shift);
    return BufLib::strBase64(digestOf(joined));
}

std::string str_xor(std::string_view a, std::string_view b) {
    std::string result(a.substr(0, b.size()));
    for (size_t i = 0; i < result.size(); ++i) result[i] ^= b[i];
    return result;
}

void ReqHelper::makeDefRegister(Json::Value& json, const std::string& name,
                                std::string_view password, const std::string& email) {
    json[SPara::kUname] = name;
    json[SPara::kPasswd] = md5_str(password);
    json[SPara::kEmail] = email;
}

void ReqHelper::makeDefAuth(Json::Value& json, const std::string& name, std::string_view password) {
    const std::string proof = JsonUtil::toFastString(JsonUtil::object(
        {{SPara::kUname, name}, {SPara::kTime, std::to_string(getCurrentTimeInSec())}}));

    json[SPara::kUname] = name;
    json[SPara::kSkey] = BufLib::strBase64(encipher(proof, digestOf(password), true));
}

}  // namespace vh
