/*
 * Checks how the texture cache loads, refuses, drops and delivers pictures. Each test writes its
 * own files and runs twice, as the parameter sets whether decoding is deferred, and both runs must
 * give the same results. Pictures can be asked for at once with addImage, ahead of time with
 * preload, or through addImageAsync, whose answers arrive while deliverLoaded is being called.
 */
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "drawing_fixture.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/sprite.h"
#include "support/expected_error.h"

namespace engine {
namespace {

using vh::test::ExpectedError;

/// Runs with decoding at once and with decoding deferred.
class TextureCacheTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    // The setting is applied before each test body, so no picture is loaded under the mode of the
    // previous run.
    TextureCacheTest() { cache.setDecodingDeferred(GetParam()); }

    std::string writeRedJpeg(const std::string& name) {
        // Writing an empty file first yields the full path, which SDL then overwrites with the
        // JPEG.
        const std::string path = files.write(name, "");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
        IMG_SaveJPG(surface, path.c_str(), 100);
        SDL_FreeSurface(surface);
        return FileUtils::instance().readFile(path).value();
    }

    TextureCache& cache = TextureCache::instance();
};

INSTANTIATE_TEST_SUITE_P(Deferred, TextureCacheTest, testing::Bool());

TEST_P(TextureCacheTest, LoadsPngAndJpegThroughTheDecipherHook) {
    for (auto [name, bytes] : {std::pair("a.png", writePng("a.png", {"G ", "BY"})),
                               std::pair("b.jpg", writeRedJpeg("b.jpg"))}) {
        // Reversal undoes itself, so the same operation serves to scramble the file here and to
        // restore it in the hook. A file that missed the hook would not decode.
        std::ranges::reverse(bytes);
        files.write(name, bytes);
    }
    cache.setDecipherHook([](std::string& bytes) { std::ranges::reverse(bytes); });

    place(create<Sprite>("b.jpg"));
    place(create<Sprite>("a.png"));
    // The PNG lies over the 8 x 8 red JPEG, so its clear texel at the top right shows red, as does
    // the column beyond it.
    EXPECT_EQ(look(3, 2), (Sketch{"GRR", "BYR"}));
}

TEST_P(TextureCacheTest, PreloadsAPictureAndShowsTheFileAsItIsWhenItIsAskedFor) {
    for (auto [name, bytes] : {std::pair("a.png", writePng("a.png", {"G "})),
                               std::pair("b.jpg", writeRedJpeg("b.jpg"))}) {
        std::ranges::reverse(bytes);
        files.write(name, bytes);
    }
    cache.setDecipherHook([](std::string& bytes) { std::ranges::reverse(bytes); });

    cache.preload("b.jpg");
    place(create<Sprite>("b.jpg"));

    // Written again while, or before, the other thread reads it.
    cache.preload("a.png");
    std::string again = writePng("a.png", {" B"});
    std::ranges::reverse(again);
    files.write("a.png", again);
    place(create<Sprite>("a.png"));
    // The new picture has a clear texel and then B, which gives R from the JPEG beneath and B. The
    // preloaded first version would have given "GR".
    EXPECT_EQ(look(2, 1), (Sketch{"RB"}));

    cache.preload("missing.png");
    // Created after the preload, because a missing file is to be reported when it is asked for,
    // not when it is preloaded.
    const ExpectedError missing("missing image");
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
}

TEST_P(TextureCacheTest, PremultipliesAlpha) {
    Image(1, 1, {100, 50, 0, 100}).savePng(files.write("glass.png", ""));

    // PNG stores colour not multiplied by alpha, so red 100 at alpha 100 stands as 255 in the
    // file. Loading must multiply it again, 255 * 100 / 255 = 100; without that step red would
    // read 255.
    const Color4 pixel = renderer.readPixels(*cache.addImage("glass.png")).at(0, 0);
    EXPECT_EQ(pixel, (Color4{100, 50, 0, 100}));
}

TEST_P(TextureCacheTest, RefusesEveryTruncationOfAnImage) {
    for (const std::string& whole : {writePng("a.png", {"RG"}), writeRedJpeg("b.jpg")}) {
        const ExpectedError error("damaged image");
        // The range ends one byte short of the whole file, so even a picture that lacks only its
        // last byte must be refused.
        for (size_t length = 0; length < whole.size(); ++length) {
            files.write("cut", whole.substr(0, length));
            ASSERT_EQ(cache.addImage("cut"), nullptr) << length;
        }
    }
}

TEST_P(TextureCacheTest, RefusesAJpegThatClaimsMorePixelsThanItCouldHold) {
    const std::string red = writeRedJpeg("red.jpg");
    EXPECT_EQ(Image::measureJpeg(red), Size(8, 8));

    // A few hundred bytes would otherwise take gigabytes before the first row is read.
    std::string claim = red;
    // This marker opens the JPEG frame header. Two length bytes and one precision byte follow it,
    // so height and width start at offset 5 with two bytes each. Both become 0xea60, or 60000,
    // while the file stays as short as before.
    const size_t frame = claim.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    claim.replace(frame + 5, 4, "\xea\x60\xea\x60");
    EXPECT_EQ(Image::measureJpeg(claim), std::nullopt);
    files.write("claim.jpg", claim);
    const ExpectedError error("damaged image");
    EXPECT_EQ(cache.addImage("claim.jpg"), nullptr);
}

TEST_P(TextureCacheTest, RemovesOnlyWhatNobodyHolds) {
    writePng("used.png", {"R"});
    writePng("drawn.png", {"G"});
    place(create<Sprite>("used.png"));
    Node* drawnOnce = place(create<Sprite>("drawn.png"));
    render(1, 1);
    drawnOnce->removeFromParent();
    // The pool can still hold the removed sprite, and with it the texture. Draining it first
    // leaves the cache as the last holder, and the earlier render shows that having been drawn
    // does not keep a texture in use.
    ReleasePool::drain();

    cache.removeUnusedTextures();
    EXPECT_NE(cache.find("used.png"), nullptr);
    EXPECT_EQ(cache.find("drawn.png"), nullptr);
}

TEST_P(TextureCacheTest, AnswersEveryAsynchronousRequestLaterAndInOrder) {
    writePng("new.png", {"RRR"});
    writePng("cached.png", {"RR"});
    files.write("damaged.png", "oops");
    cache.addImage("cached.png");

    const ExpectedError missing("missing image");
    const ExpectedError damaged("damaged image");
    std::vector<int> widths;
    const auto record = [&](Texture* texture) {
        widths.push_back(texture ? texture->getWidth() : 0);
    };

    // The target node is released by the drain before any answer is delivered, so this request
    // must stay silent. Otherwise an extra 3 would appear in widths.
    cache.addImageAsync("new.png", {create<Node>(), record});
    ReleasePool::drain();
    for (const char* file : {"new.png", "missing.png", "cached.png", "damaged.png"}) {
        cache.addImageAsync(file, {stage, record});
    }
    // Even the picture already in the cache is not answered inside the call.
    EXPECT_TRUE(widths.empty());

    // Loading may still be running on another thread, so delivery is repeated until the four
    // requests for stage are answered.
    while (widths.size() < 4) {
        cache.deliverLoaded();
        std::this_thread::yield();
    }
    // A failed load is answered with null, recorded as 0, and keeps its place. The cached picture
    // could be answered first but waits for the two requests before it.
    EXPECT_EQ(widths, (std::vector{3, 0, 2, 0}));
}

}  // namespace
}  // namespace engine
