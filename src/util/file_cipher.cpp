/*
 * Keeps one cipher for the process and does the work on a copy of it, so the lock is held just for
 * the copy and a new key leaves calls under way alone.
 */
#include "util/file_cipher.h"

#include <mutex>

#include "util/des.h"
#include "util/json_util.h"

namespace vh {
namespace {

std::mutex cipherMutex;
DesCipher sharedCipher;

DesCipher currentCipher() {
    const std::lock_guard lock(cipherMutex);
    return sharedCipher;
}

}  // namespace

void FileCipher::setKey(std::string_view key, std::string_view iv) {
    const std::lock_guard lock(cipherMutex);
    sharedCipher = DesCipher(key, iv);
}

std::string FileCipher::encipher(std::string_view plain) {
    return currentCipher().encipher(plain);
}

std::optional<std::string> FileCipher::decipher(std::string_view enciphered) {
    std::optional<std::string> padded = currentCipher().decipherBlocks(enciphered);
    // Comes before `strip`, which would accept a last byte of 0 or one above the block size.
    if (!padded || !PadHelper::isPadded(*padded)) return std::nullopt;
    return PadHelper::strip(std::move(*padded));
}

bool FileCipher::parseJson(std::string_view bytes, Json::Value& value) {
    std::optional<Json::Value> parsed = JsonUtil::parse(bytes);
    if (!parsed || parsed->size() == 0) parsed = JsonUtil::parse(decipher(bytes).value_or(""));

    value = parsed ? std::move(*parsed) : Json::Value();
    return parsed.has_value();
}

}  // namespace vh
