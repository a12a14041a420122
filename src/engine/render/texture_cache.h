#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "util/callback.h"
#include "util/file_prefetch.h"

namespace engine {

/// Loads each PNG or JPEG file once and shares its texture. Files are found through the search
/// paths and known by the name they were asked for.
class TextureCache {
public:
    /// Turns a file's bytes into the plain image file, in place. Also runs on the loading thread.
    using DecipherHook = std::function<void(std::string& bytes)>;
    using LoadedCallback = vh::Callback<void(Texture*)>;

    static TextureCache& instance();

    void setDecipherHook(DecipherHook hook) { decipher_ = std::move(hook); }

    /// Null, with an error in the log, when the file is missing or damaged.
    Texture* addImage(const std::string& file);

    /// Decodes on another thread. `onLoaded` runs in a later frame, in the order of the requests,
    /// also for a file that was cached already and, with null, for one that cannot be read.
    void addImageAsync(const std::string& file, LoadedCallback onLoaded);

    /// Hands over the finished asynchronous loads. The director calls it once a frame.
    void deliverLoaded();

    /// The cached texture, or a quiet null.
    Texture* find(const std::string& file) const;

    void removeTexture(const std::string& file);

    /// Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();

    /// Drops every texture and forgets the loads under way.
    void clear();

    /// Starts reading and deciphering these files on other threads, as the loading thread would,
    /// so that loading them later finds that work done. When all of them are read ahead already,
    /// that goes on as it is; an empty list stops it.
    void prefetch(std::vector<std::string> files);

    /// Reads, deciphers and decodes a picture that is needed in a moment on another thread, so
    /// that `addImage` finds it done, or waits for the rest. It stays apart from what `prefetch`
    /// reads ahead.
    void preload(const std::string& file);

    /// For runs that rarely rasterise: PNG files are checked but stay packed until they are, and
    /// asynchronous loads use no thread, so that each takes exactly one frame.
    void setDecodingDeferred(bool deferred) { decodingDeferred_ = deferred; }

private:
    /// A preloaded file: its plain bytes and, unless they stay packed, its pixels.
    struct Preloaded {
        std::string bytes;
        std::optional<std::optional<Image>> decoded;
    };

    struct Request {
        std::string file;
        LoadedCallback onLoaded;
        std::future<std::optional<Image>> decoding;
    };

    void startDecoding(Request& request);
    Texture* finish(Request& request);
    Texture* store(const std::string& file, std::optional<Image> image);
    Texture* store(const std::string& file, Texture* texture);

    /// The deciphered bytes of files read ahead.
    vh::FilePrefetch<std::string> prefetched_;
    vh::FilePrefetch<Preloaded> preloaded_;
    std::map<std::string, RefPtr<Texture>> textures_;
    std::deque<Request> requests_;
    DecipherHook decipher_;
    bool decodingDeferred_ = false;
};

}  // namespace engine
