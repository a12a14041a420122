/*
 * Enciphers by padding a copy to whole blocks and running CBC over it in place, and deciphers in
 * the reverse order. Each call builds a fresh context from the stored key and IV, so no chaining
 * state passes from one call to the next.
 */
#include "util/des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <cstring>

#include "util/bytes.h"

namespace vh {
namespace {

using Context = struct CBC_CTX(des_ctx, DES_BLOCK_SIZE);

Context makeContext(std::string_view key, std::string_view iv) {
    Context context;
    des_set_key(&context.ctx, bytesOf(key));  // A weak key is reported, but works.
    CBC_SET_IV(&context, iv.data());
    return context;
}

}  // namespace

std::string PadHelper::add(std::string bytes, size_t blockSize) {
    // Ranges from 1 to `blockSize`: 5 bytes get three of value 3, and 8 bytes get eight of value
    // 8.
    const size_t count = blockSize - bytes.size() % blockSize;
    bytes.append(count, static_cast<char>(count));
    return bytes;
}

std::optional<std::string> PadHelper::strip(std::string bytes) {
    if (bytes.empty()) return std::nullopt;

    const size_t count = static_cast<uint8_t>(bytes.back());
    // Looks at the last byte alone, and a 0 there removes nothing; `isPadded` is the full check.
    if (count > bytes.size()) return std::nullopt;

    bytes.resize(bytes.size() - count);
    return bytes;
}

bool PadHelper::isPadded(std::string_view bytes) {
    const size_t count = bytes.empty() ? 0 : static_cast<uint8_t>(bytes.back());
    return count > 0 && count <= kDesBlockSize && bytes.ends_with(std::string(count, bytes.back()));
}

DesCipher::DesCipher(std::string_view key, std::string_view iv) : key_(key), iv_(iv) {
    // Gives both exactly eight bytes, by cutting or by filling with zero bytes, because nettle
    // reads that many through bare pointers.
    key_.resize(DES_KEY_SIZE);
    iv_.resize(DES_BLOCK_SIZE);
}

std::string DesCipher::encipher(std::string_view plain) const {
    std::string bytes = PadHelper::add(std::string(plain));
    Context context = makeContext(key_, iv_);
    CBC_ENCRYPT(&context, des_encrypt, bytes.size(), writableBytesOf(bytes), bytesOf(bytes));
    return bytes;
}

std::optional<std::string> DesCipher::decipher(std::string_view enciphered) const {
    std::optional<std::string> padded = decipherBlocks(enciphered);
    return padded ? PadHelper::strip(std::move(*padded)) : std::nullopt;
}

std::optional<std::string> DesCipher::decipherBlocks(std::string_view enciphered) const {
    if (enciphered.size() % DES_BLOCK_SIZE != 0) return std::nullopt;

    std::string bytes(enciphered.size(), '\0');
    Context context = makeContext(key_, iv_);
    CBC_DECRYPT(&context, des_decrypt, bytes.size(), writableBytesOf(bytes), bytesOf(enciphered));
    return bytes;
}

}  // namespace vh
