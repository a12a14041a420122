/*
 * Answers a request for an image from the nearest source that has it: the texture map, a preloaded
 * result, prefetched bytes, and last a read from disk. Bytes pass through the decipher hook once,
 * on the way that read them, so each path must know whether its bytes are plain already.
 * Asynchronous requests queue in order and only the front one is being decoded; `deliverLoaded`
 * finishes it, starts the next and then runs the callback. Decoding threads work on their own
 * copies of the hook and the bytes, while the map and the queue are used without a lock.
 */
#include "engine/render/texture_cache.h"

#include <chrono>
#include <string_view>

#include "engine/services/file_utils.h"
#include "util/log.h"

namespace engine {
namespace {

/// A file that begins so is a PNG file or a damaged one, never a JPEG.
bool hasPngSignature(std::string_view bytes) {
    using namespace std::string_view_literals;
    return bytes.starts_with("\x89PNG\r\n\x1a\n"sv);
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = find(file)) return cached;

    std::optional<std::string> bytes;
    if (std::optional<Preloaded> preloaded = preloaded_.take(file)) {
        // The outer optional tells whether decoding was tried, the inner one whether it worked. A
        // damaged preloaded file therefore ends here with a logged error and is not read again.
        if (preloaded->decoded) return store(file, std::move(*preloaded->decoded));
        bytes = std::move(preloaded->bytes);
    } else {
        bytes = prefetched_.take(file);
    }
    if (!bytes) {
        bytes = FileUtils::instance().readFile(file);
        if (!bytes) {
            vh::logError("missing image %s", file.c_str());
            return nullptr;
        }
        // Only bytes read just now need the hook. Those taken from `preloaded_` or `prefetched_`
        // have been through it, and a second pass would spoil them.
        if (decipher_) decipher_(*bytes);
    }

    // A PNG file that its texture refuses would not decode either.
    if (decodingDeferred_ && hasPngSignature(*bytes)) {
        if (auto* packed = create<Texture>(std::move(*bytes))) return store(file, packed);
        // `std::nullopt` selects the overload for images, which logs the damage and caches
        // nothing, so a later request tries the file again.
        return store(file, std::nullopt);
    }
    return store(file, Image::decode(*bytes));
}

void TextureCache::addImageAsync(const std::string& file, LoadedCallback onLoaded) {
    requests_.push_back({file, std::move(onLoaded)});
    // A longer queue has its front under way already; `deliverLoaded` starts this request when it
    // gets there.
    if (requests_.size() == 1) startDecoding(requests_.front());
}

void TextureCache::deliverLoaded() {
    // What the callbacks ask for waits for the next frame.
    for (size_t due = requests_.size(); due > 0 && !requests_.empty(); --due) {
        const auto& decoding = requests_.front().decoding;
        if (decoding.valid() &&
            decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // Later requests wait behind the front one even if they are cached, which keeps the
            // callbacks in order.
            return;
        }

        Request request = std::move(requests_.front());
        requests_.pop_front();
        // Holds the texture through the callback, which may remove it from the cache.
        const RefPtr<Texture> texture = finish(request);

        // Must come before the callback. If the queue is empty here and the callback adds a
        // request, `addImageAsync` starts that one itself, and starting the front afterwards would
        // do it twice.
        if (!requests_.empty()) startDecoding(requests_.front());
        request.onLoaded(texture);
    }
}

/// Starts nothing when `addImage` can answer at once, which `finish` then leaves it to.
void TextureCache::startDecoding(Request& request) {
    if (decodingDeferred_ || find(request.file)) return;

    // Stays empty for prefetched bytes, which are plain already.
    DecipherHook decipher;
    std::optional<std::string> bytes = prefetched_.take(request.file);
    if (!bytes) {
        bytes = FileUtils::instance().readFile(request.file);
        // Without a future, `finish` turns to `addImage`, which looks once more and logs the
        // missing file.
        if (!bytes) return;
        decipher = decipher_;
    }
    auto decode = [decipher = std::move(decipher), bytes = std::move(*bytes)]() mutable {
        if (decipher) decipher(bytes);
        return Image::decode(bytes);
    };
    // The explicit policy matters: a deferred future never reports ready to `wait_for`, and the
    // queue would stand still.
    request.decoding = std::async(std::launch::async, std::move(decode));
}

Texture* TextureCache::finish(Request& request) {
    // `addImage` may have loaded the file while it was being decoded; the cached texture then wins
    // and the decoded pixels are dropped.
    if (!request.decoding.valid() || find(request.file)) return addImage(request.file);
    return store(request.file, request.decoding.get());
}

Texture* TextureCache::store(const std::string& file, std::optional<Image> image) {
    if (!image) {
        vh::logError("damaged image %s", file.c_str());
        return nullptr;
    }
    return store(file, create<Texture>(std::move(*image)));
}

Texture* TextureCache::store(const std::string& file, Texture* texture) {
    textures_[file] = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(const std::string& file) {
    textures_.erase(file);
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    prefetched_.clear();
    preloaded_.clear();
    // The waiting callbacks are dropped without being run. The future of a decoding under way
    // blocks in its destructor until the thread is done.
    requests_.clear();
    textures_.clear();
}

void TextureCache::prefetch(std::vector<std::string> files) {
    constexpr int kThreads = 3;
    // An empty list has to get past this test, since starting with it is what stops the reading.
    if (!files.empty() && prefetched_.hasAll(files)) return;

    prefetched_.start(
        std::move(files),
        [](const std::string& file) { return FileUtils::instance().readFile(file); },
        [decipher = decipher_](const std::string&, std::string_view bytes) {
            std::string plain(bytes);
            if (decipher) decipher(plain);
            return std::optional(std::move(plain));
        },
        kThreads, [](const std::string& file) { return FileUtils::instance().stampFile(file); });
}

void TextureCache::preload(const std::string& file) {
    if (find(file)) return;

    preloaded_.start(
        {file}, [](const std::string& name) { return FileUtils::instance().readFile(name); },
        [decipher = decipher_, deferred = decodingDeferred_](const std::string&,
                                                             std::string_view bytes) {
            Preloaded preloaded{.bytes = std::string(bytes)};
            if (decipher) decipher(preloaded.bytes);
            // A JPEG file is decoded here in either mode; only a PNG file in deferred mode leaves
            // `decoded` unset.
            if (!deferred || !hasPngSignature(preloaded.bytes)) {
                preloaded.decoded = Image::decode(preloaded.bytes);
            }
            return std::optional(std::move(preloaded));
        },
        1, [](const std::string& name) { return FileUtils::instance().stampFile(name); });
}

}  // namespace engine
