#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vh {

/// A password as the binary link knows it: by its MD5 digest alone.
struct Passwd {
    static Passwd fromRaw(std::string_view text);
    static Passwd fromBin(std::string_view digest);
    static Passwd fromHex(std::string_view text);

    std::string hex;
    std::string bin;
};

/// Proves to the logic server that the client holds the session key.
struct LoginKey {
    uint32_t time = 0;
    uint32_t userId = 0;
};

std::string encodeLoginKey(const LoginKey& key, std::string_view sessionKey);
LoginKey decodeLoginKey(std::string bytes, std::string_view sessionKey);

std::string makeAuthKey(std::string_view name, std::string_view digest, uint32_t time);

/// Byte by byte, over the shorter of the two.
std::string str_xor(std::string_view a, std::string_view b);

/// Fills in the bodies of the account requests.
class ReqHelper {
public:
    static void makeDefRegister(Json::Value& json, const std::string& name,
                                std::string_view password, const std::string& email);
    static void makeDefAuth(Json::Value& json, const std::string& name, std::string_view password);

    /// A login needs no members of its own.
    static void makeDefLogin(Json::Value&) {}
};

}  // namespace vh
