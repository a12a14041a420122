#include "util/md5.h"

#include <bit>
#include <fstream>

#include "util/buf_lib.h"
#include "util/bytes.h"
#include "util/hstring.h"

namespace vh {

void MD5Init(Md5Context& context) {
    md5_init(&context);
}

void MD5Update(Md5Context& context, std::string_view bytes) {
    if (!bytes.empty()) md5_update(&context, bytes.size(), bytesOf(bytes));
}

void MD5Final(Md5Digest& digest, Md5Context& context) {
    md5_digest(&context, digest.size(), digest.data());
    context = {};
}

Md5Digest md5_buf(std::string_view bytes) {
    Md5Context context;
    MD5Init(context);
    MD5Update(context, bytes);

    Md5Digest digest;
    MD5Final(digest, context);
    return digest;
}

std::string md5_str(std::string_view bytes) {
    return md5_get_str(md5_buf(bytes));
}

std::string md5_get_str(const Md5Digest& digest) {
    return KtLib::BufLib::strHex(std::string(digest.begin(), digest.end()), true);
}

std::optional<std::string> md5_file(const std::string& path) {
    constexpr size_t kChunkSize = 1 << 20;

    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;

    Md5Context context;
    MD5Init(context);
    std::string chunk(kChunkSize, '\0');
    while (file) {
        file.read(chunk.data(), kChunkSize);
        MD5Update(context, {chunk.data(), static_cast<size_t>(file.gcount())});
    }

    Md5Digest digest;
    MD5Final(digest, context);
    return md5_get_str(digest);
}

std::string MD5Output(const Md5Digest& digest) {
    const auto words = std::bit_cast<std::array<uint32_t, 4>>(digest);
    return HString::format("%u %u %u %u", words[0], words[1], words[2], words[3]);
}

}  // namespace vh
