#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vh {

/// PKCS#7 padding.
class PadHelper {
public:
    static constexpr size_t kDesBlockSize = 8;

    /// Always adds something: a whole block when the length is already a multiple.
    static std::string add(std::string bytes, size_t blockSize = kDesBlockSize);

    /// Removes as many bytes as the last one says; nothing when there are not that many.
    static std::optional<std::string> strip(std::string bytes);

    /// Whether the end is padding as `add` writes it.
    static bool isPadded(std::string_view bytes);
};

/// DES in CBC mode, over whole blocks. Key and IV are eight characters each, used as they are.
class DesCipher {
public:
    DesCipher() : DesCipher({}, {}) {}
    DesCipher(std::string_view key, std::string_view iv);

    /// Pads, then enciphers.
    std::string encipher(std::string_view plain) const;

    /// Deciphers, then strips the padding; nothing when the length or the padding is impossible.
    std::optional<std::string> decipher(std::string_view enciphered) const;

    /// The same, with the padding left on.
    std::optional<std::string> decipherBlocks(std::string_view enciphered) const;

private:
    std::string key_;
    std::string iv_;
};

}  // namespace vh
