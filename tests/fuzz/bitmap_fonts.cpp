// A bitmap font's description, beside a real page picture, and a line of text set in it.

#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/text/bitmap_font.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    engine::Image(64, 64, {255, 255, 255, 255}).savePng(vh::fuzz::scratchDirectory() + "/page.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Fonts are kept by name, so each input has a name of its own.
    static int inputs = 0;
    const std::string name = "font" + std::to_string(++inputs) + ".fnt";
    const std::string file = vh::fuzz::writeScratchFile(name, vh::fuzz::textOf(data, size));

    if (const auto font = engine::BitmapFont::get(file)) {
        for (const char32_t character : U"Aa 0\u00e9\u4e2d") {
            (void)font->glyphFor(character);
            (void)font->kerning(character, U'a');
        }
    }
    std::remove(file.c_str());
    return 0;
}
