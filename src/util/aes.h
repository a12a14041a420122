#pragma once

#include <nettle/aes.h>

#include <array>
#include <string>
#include <string_view>

namespace vh {

/// AES-128 in CBC mode. The chain runs on from one `filter` to the next, until a key is set.
class AesCipher {
public:
    void initKey16(std::string_view key);

protected:
    enum class Direction { Encrypt, Decrypt };

    explicit AesCipher(Direction direction);

    /// Works on the whole blocks and drops the rest; less than one block is left as it is.
    void strictFilter(std::string& bytes);

private:
    Direction direction_;
    aes128_ctx schedule_;
    std::array<uint8_t, AES_BLOCK_SIZE> chain_;
};

/// Encrypts in place.
class AesEncoder : public AesCipher {
public:
    explicit AesEncoder(bool padding) : AesCipher(Direction::Encrypt), padding_(padding) {}

    void filter(std::string& bytes);

private:
    bool padding_;
};

/// Decrypts in place.
class AesDecoder : public AesCipher {
public:
    explicit AesDecoder(bool padding) : AesCipher(Direction::Decrypt), padding_(padding) {}

    /// False when the padding claims more bytes than there are.
    bool filter(std::string& bytes);

private:
    bool padding_;
};

}  // namespace vh
