// A bitmap font's description, beside a real page picture, and a line of text set in it.

#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "engine/text/bitmap_font.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    engine::Image(64, 64, {255, 255, 255, 255}).savePng(vh::fuzz::scratchDirectory() + "/page.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Read as `get` reads a file, but kept nowhere: the game's fonts are a few, an input's are new.
    const std::string file = vh::fuzz::scratchDirectory() + "/font.fnt";
    if (const auto font = engine::BitmapFont::read(vh::fuzz::textOf(data, size), file)) {
        for (const char32_t character : U"Aa 0\u00e9\u4e2d") {
            (void)font->glyphFor(character);
            (void)font->kerning(character, U'a');
        }
    }
    // The pages that it loaded, and the names of pictures that it looked for, are kept by name,
    // and every input has new names (even for the one picture). A new page is held until the end
    // of the frame, as every new object is, and no frame ends here.
    engine::ReleasePool::drain();
    engine::TextureCache::instance().removeUnusedTextures();
    engine::FileUtils::instance().clearLookupCache();
    return 0;
}
