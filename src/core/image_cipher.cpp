#include "core/image_cipher.h"

#include <utility>

#include "util/file_cipher.h"

namespace vh {
namespace {

// Per thread, because the loader may be decoding a packaged image at the same moment.
thread_local bool s_imageEncrypt = true;

}  // namespace

void imageDecrypt(std::string& bytes) {
    if (!s_imageEncrypt) return;
    if (std::optional<std::string> plain = FileCipher::decipher(bytes)) bytes = std::move(*plain);
}

PlainImageScope::PlainImageScope() : wasOn_(std::exchange(s_imageEncrypt, false)) {}

PlainImageScope::~PlainImageScope() {
    s_imageEncrypt = wasOn_;
}

}  // namespace vh
