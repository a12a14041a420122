/*
 * Turns rows of letters into images and back, so that drawing tests can compare whole pictures as
 * text. DrawingTest draws its stage with a real renderer, reads the pixels back and writes the
 * pictures, property lists and fonts that tests load by name. The caches are shared by the whole
 * process, so its destructor empties them.
 */
#include "drawing_fixture.h"

#include <filesystem>

#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "support/gl_context.h"

namespace engine {
namespace {

const std::map<char, Color4> kPalette = {{'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}},
                                         {'B', {0, 0, 255, 255}},     {'Y', {255, 255, 0, 255}},
                                         {'W', {255, 255, 255, 255}}, {'.', {0, 0, 0, 255}},
                                         {' ', {0, 0, 0, 0}}};

char letterOf(Color4 color) {
    // Allows for rounding in blending: a red of 252 still reads as R, one of 251 as '?'. Palette
    // colours differ by 255 in some channel, so no more than one can match.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    for (const auto& [letter, known] : kPalette) {
        if (near(color.r, known.r) && near(color.g, known.g) && near(color.b, known.b) &&
            near(color.a, known.a)) {
            return letter;
        }
    }
    return '?';
}

}  // namespace

Image paint(const Sketch& sketch) {
    Image image(sketch.front().size(), sketch.size());
    for (int y = 0; y < image.getHeight(); ++y) {
        // Needs at least one row, and rows as long as the first. A letter outside the palette, '?'
        // included, makes at() throw.
        for (int x = 0; x < image.getWidth(); ++x) image.at(x, y) = kPalette.at(sketch[y][x]);
    }
    return image;
}

Sketch sketchOf(const Image& image) {
    Sketch sketch(image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) sketch[y] += letterOf(image.at(x, y));
    }
    return sketch;
}

Texture* sharpTexture(const Sketch& sketch) {
    auto* texture = create<Texture>(paint(sketch));
    // Smooth filtering would mix neighbouring texels when scaled, and the mixtures would read back
    // as '?'.
    texture->setFilter(TextureFilter::Nearest);
    return texture;
}

DrawingTest::DrawingTest() {
    vh::test::useOffscreenGl();
}

DrawingTest::~DrawingTest() {
    // Runs while the renderer and the stage still exist, as members are destroyed after this body.
    // The pool is drained last, to free also what the clearing above it has released.
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    TextureCache::instance().setDecipherHook(nullptr);
    TextureCache::instance().setDecodingDeferred(false);
    ReleasePool::drain();
}

Image DrawingTest::render(int width, int height) {
    renderer.beginFrame({0, 0, width, height}, {width, height});
    stage->visit(renderer, {});
    renderer.endFrame();
    return renderer.readFramePixels();
}

std::string DrawingTest::writePng(const std::string& name, const Sketch& sketch) {
    // Writing an empty file first gives the full path, which savePng() then fills.
    const std::string path = files.write(name, "");
    EXPECT_TRUE(paint(sketch).savePng(path));
    return FileUtils::instance().readFile(path).value();
}

void DrawingTest::writePlist(const std::string& name, const std::string& dictionaryContent) {
    // The content goes in unescaped, so callers can also write broken XML on purpose.
    files.write(name, "<plist><dict>" + dictionaryContent + "</dict></plist>");
}

void DrawingTest::installFonts() {
    const auto link = [&](const char* installed, const char* name) {
        const std::string path = files.write(name, "");
        // A symlink cannot be created where a file already exists.
        std::filesystem::remove(path);
        std::filesystem::create_symlink(installed, path);
    };
    link("/usr/share/fonts/opentype/cabin/Cabin-Bold.otf", "fonts/default.ttf");
    link("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts/fallback.ttf");
}

}  // namespace engine
