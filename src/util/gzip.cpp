/*
 * Moves whole strings through zlib, with `pump` driving both directions by way of a small buffer.
 * Decompression opens a new stream for each member and appends to the same output.
 */
#include "util/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "util/bytes.h"

namespace vh {
namespace {

constexpr std::string_view kMagic = "\x1f\x8b";
// Adding 16 to the window bits makes zlib write and expect the gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr int kOperatingSystem = 0x0B;

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = bytesOf(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Runs `deflate` or `inflate` until it stops, and tells whether it reached the member's end.
bool pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output) {
    std::array<uint8_t, 4096> buffer;
    int status = Z_OK;
    // Truncated input ends the loop too: zlib reports `Z_BUF_ERROR` once it can make no progress.
    while (status == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        output.append(buffer.data(), stream.next_out);
    }
    return status == Z_STREAM_END;
}

}  // namespace

std::string CA2GZIPT(std::string_view bytes) {
    z_stream stream = streamOver(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // zlib keeps a pointer to this header, so it must live until `pump` is done. The fields left
    // at zero include the modification time, so the output does not depend on when it was made.
    gz_header header{.os = kOperatingSystem};
    deflateSetHeader(&stream, &header);

    std::string compressed;
    pump(stream, deflate, Z_FINISH, compressed);
    deflateEnd(&stream);
    return compressed;
}

std::optional<std::string> CGZIP2AT(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return std::string(bytes);

    std::string plain;
    while (bytes.starts_with(kMagic)) {
        z_stream stream = streamOver(bytes);
        inflateInit2(&stream, kGzipWindowBits);
        const bool whole = pump(stream, inflate, Z_NO_FLUSH, plain);
        // `avail_in` is what zlib left unread: if 40 of 100 bytes remain, 60 are dropped and the
        // next member starts in front.
        bytes.remove_prefix(bytes.size() - stream.avail_in);
        inflateEnd(&stream);

        if (!whole) return std::nullopt;
    }
    return plain;
}

}  // namespace vh
