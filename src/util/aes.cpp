#include "util/aes.h"

#include <nettle/cbc.h>
#include <nettle/nettle-meta.h>

#include "util/bytes.h"
#include "util/des.h"

namespace vh {

AesCipher::AesCipher(Direction direction) : direction_(direction) {
    initKey16({});
}

void AesCipher::initKey16(std::string_view key) {
    std::string sized(key);
    sized.resize(AES128_KEY_SIZE);

    const bool encrypts = direction_ == Direction::Encrypt;
    (encrypts ? aes128_set_encrypt_key : aes128_set_decrypt_key)(&schedule_, bytesOf(sized));
    chain_ = {};
}

void AesCipher::strictFilter(std::string& bytes) {
    if (bytes.size() < AES_BLOCK_SIZE) return;

    bytes.resize(bytes.size() - bytes.size() % AES_BLOCK_SIZE);
    uint8_t* data = writableBytesOf(bytes);
    if (direction_ == Direction::Encrypt) {
        cbc_encrypt(&schedule_, nettle_aes128.encrypt, AES_BLOCK_SIZE, chain_.data(), bytes.size(),
                    data, data);
    } else {
        cbc_decrypt(&schedule_, nettle_aes128.decrypt, AES_BLOCK_SIZE, chain_.data(), bytes.size(),
                    data, data);
    }
}

void AesEncoder::filter(std::string& bytes) {
    if (padding_) bytes = PadHelper::add(std::move(bytes), AES_BLOCK_SIZE);
    strictFilter(bytes);
}

bool AesDecoder::filter(std::string& bytes) {
    strictFilter(bytes);
    if (!padding_) return true;
    if (bytes.size() < AES_BLOCK_SIZE) return false;

    // The peer writes 0 for a whole block of padding.
    if (bytes.back() == 0) bytes.back() = AES_BLOCK_SIZE;

    const std::optional<std::string> stripped = PadHelper::strip(bytes);
    if (stripped) bytes = *stripped;
    return stripped.has_value();
}

}  // namespace vh
