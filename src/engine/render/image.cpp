/*
 * Decodes PNG and JPEG data into premultiplied RGBA pixels and saves them as PNG with straight
 * alpha. `decode` hands data to SDL_image only after the measuring functions have accepted it, so
 * a PNG with a broken chunk or a header with an unusable size is refused before any pixels are
 * decoded. The result is then converted to one format, copied by rows and premultiplied. The
 * measuring functions read the headers alone and can be used without decoding.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/render/quad.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    // A null surface is fine here, since `unique_ptr` does not call its deleter for null.
    return {surface, SDL_FreeSurface};
}

uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    // The cast stops bytes from 0x80 up from being sign-extended over the higher bits. The bytes
    // 00 00 01 2C give 300.
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// Takes 64-bit values so that an unsigned PNG size above the range of `int` is seen as too large,
// not as negative.
bool isUsableSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

/// Takes the next chunk (length, type, data, checksum) off `bytes` and gives its type and data.
std::optional<std::string_view> takePngChunk(std::string_view& bytes) {
    // Four bytes each for the length, the type and the checksum.
    constexpr size_t kFraming = 12;
    if (bytes.size() < kFraming) return std::nullopt;

    const size_t length = readBigEndian(bytes);
    // The size is at least `kFraming` here, so the subtraction can't wrap, whereas adding to an
    // untested length could where `size_t` has 32 bits.
    if (length > bytes.size() - kFraming) return std::nullopt;

    // The checksum covers type and data but not the length. For 13 bytes of data the chunk is 17
    // bytes, its checksum starts at 21, and 25 bytes are taken off.
    const std::string_view chunk = bytes.substr(4, 4 + length);
    const uint32_t checksum = readBigEndian(bytes.substr(4 + chunk.size()));
    bytes.remove_prefix(kFraming + length);

    const auto* data = reinterpret_cast<const Bytef*>(chunk.data());
    if (crc32_z(0, data, chunk.size()) != checksum) return std::nullopt;
    return chunk;
}

/// The decoder would fill the rest of a cut-off JPEG with grey and call it a success.
bool isWholeJpeg(std::string_view bytes) {
    // The end marker is sought after the last scan marker, so one inside an embedded thumbnail
    // before it doesn't count. With no scan at all, the search starts at npos and fails.
    return bytes.starts_with(kJpegStart) &&
           bytes.find(kJpegEnd, bytes.rfind(kJpegScan)) != std::string_view::npos;
}

Surface loadSurface(std::string_view bytes) {
    // The decoders count their users without a lock, so they are started once, for good.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const bool isPng = Image::measurePng(bytes).has_value();
    if (!isPng && !(isWholeJpeg(bytes) && Image::measureJpeg(bytes))) return own(nullptr);

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface = own(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    // The `IMG_Load..._RW` functions leave the source open, so it is closed here whether or not
    // decoding worked.
    SDL_RWclose(source);
    return surface;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const Surface loaded = loadSurface(bytes);
    if (!loaded || !isUsableSize(loaded->w, loaded->h)) return std::nullopt;

    // RGBA32 means the bytes lie as r, g, b, a on any byte order, which the copy into `Color4`
    // below relies on.
    const Surface rgba = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    // Rows are copied singly because SDL may pad them: `pitch` can be larger than the width times
    // four.
    for (int y = 0; y < rgba->h; ++y) {
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&image.at(0, y), row, rgba->w * sizeof(Color4));
    }
    for (Color4& pixel : image.pixels_) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return image;
}

std::optional<Size> Image::measurePng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    bytes.remove_prefix(kPngSignature.size());

    const auto header = takePngChunk(bytes);
    // The twelve bytes are the type, the width and the height, which are read just below.
    if (!header || !header->starts_with("IHDR") || header->size() < 12) return std::nullopt;

    const uint32_t width = readBigEndian(header->substr(4));
    const uint32_t height = readBigEndian(header->substr(8));
    if (!isUsableSize(width, height)) return std::nullopt;

    // Going on to IEND proves the file complete: a chunk that is cut off or fails its checksum
    // ends the loop without a size.
    while (const auto chunk = takePngChunk(bytes)) {
        if (chunk->starts_with("IEND")) return Size(width, height);
    }
    return std::nullopt;
}

std::optional<Size> Image::measureJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegStart)) return std::nullopt;

    const auto byteAt = [&](size_t index) { return static_cast<uint8_t>(bytes[index]); };
    const auto wordAt = [&](size_t index) { return byteAt(index) << 8 | byteAt(index + 1); };
    // Segments up to the first frame header, which a scan may not precede.
    for (size_t at = kJpegStart.size(); at + 4 <= bytes.size();) {
        if (byteAt(at) != 0xff) return std::nullopt;
        const uint8_t marker = byteAt(at + 1);
        if (marker == 0xff) {
            ++at;  // Fill.
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2;  // A marker without a segment.
            continue;
        }
        if (marker == 0xda || marker == 0xd9) return std::nullopt;

        const size_t length = wordAt(at + 2);
        // C4, C8 and CC lie within the range of frame markers but don't start a frame, so they are
        // stepped over like other segments.
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // Precision, then height and width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            // Precision is the byte at `at + 4`, so height starts at 5 and width at 7. The last
            // byte read is `at + 8`, which the test above covers.
            const int height = wordAt(at + 5);
            const int width = wordAt(at + 7);
            if (!isUsableSize(width, height)) return std::nullopt;
            return Size(width, height);
        }
        // The length counts its own two bytes, so less than 2 is malformed. A segment at 2 with
        // length 16 is followed by the next marker at 20.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    // Works on a copy, so the image itself stays premultiplied.
    std::vector<Color4> straight = pixels_;
    for (Color4& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise 64 at alpha 128 becomes
        // 127; a channel above its alpha, such as 200 at 100, would give 510 and is held at 255.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.a));
        }
    }

    // The surface borrows the memory of `straight`, which must therefore outlive it; being
    // declared later, the surface is freed first.
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::flipVertically() {
    // Each step swaps a pair of rows, so going past half would undo the flip. With five rows, 0
    // and 4, then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(&at(0, y), &at(0, y) + width_, &at(0, height_ - 1 - y));
    }
}

}  // namespace engine
