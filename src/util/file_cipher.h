#pragma once

#include <json/forwards.h>

#include <optional>
#include <string>
#include <string_view>

namespace vh {

/// The one cipher of packaged images, configuration files and downloaded updates. Its key and IV
/// are the settings "cipher.file_key" and "cipher.file_iv", which `APPConfig` hands over at
/// start-up. Safe on any thread.
class FileCipher {
public:
    static void setKey(std::string_view key, std::string_view iv);

    static std::string encipher(std::string_view plain);

    /// Nothing when the bytes were not enciphered with this key.
    static std::optional<std::string> decipher(std::string_view enciphered);

    /// Parses a file that may be plain or enciphered. Plain text counts only if it holds some
    /// element or member, since cipher text can start like a number. False when neither works.
    static bool parseJson(std::string_view bytes, Json::Value& value);
};

}  // namespace vh
