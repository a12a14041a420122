/*
 * Checks sprites, stretched nine slice boards and progress timers by drawing tiny pictures whose
 * texels are single letters. The sheet test data describes one frame that is both rotated and
 * trimmed, so a mistake in either shows up as a moved or wrong letter. Most tests change one
 * property of a placed node and look again, which also shows that the node rebuilds what it draws
 * after each change.
 */
#include "drawing_fixture.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "support/expected_error.h"

namespace engine {
namespace {

using vh::test::ExpectedError;

class SpriteTest : public DrawingTest {
protected:
    /// "flag" is RGB over YYW, stored rotated, and trimmed from the top right of a 4 x 3 picture.
    void loadSheet() {
        writePng("image/sheet.png", {" YR", " YG", " WB"});
        // The frame size {3,2} is the upright one; in the sheet it takes 2 columns and 3 rows from
        // x = 1. Turned clockwise, the top row RGB runs down the right column and YYW down the
        // left. The offset is how far the trimmed centre lies from the full one: (4 - 3) / 2 = 0.5
        // to the right and (3 - 2) / 2 = 0.5 up.
        writePlist("image/sheet.plist", R"(
            <key>frames</key><dict><key>flag</key><dict>
                <key>frame</key><string>{{1,0},{3,2}}</string>
                <key>rotated</key><true/>
                <key>offset</key><string>{0.5,0.5}</string>
                <key>sourceSize</key><string>{4,3}</string>
            </dict></dict>)");
        ASSERT_TRUE(frames.addSheet("image/sheet.plist"));
    }

    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(SpriteTest, ShowsRotatedAndTrimmedFramesFlippedAndNarrowed) {
    loadSheet();
    Sprite* sprite = place(Sprite::createWithFrameName("flag"));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    EXPECT_EQ(look(4, 3), (Sketch{".RGB", ".YYW", "...."}));

    sprite->setFlipX(true);
    // The whole 4 x 3 picture is mirrored, so the trimmed margin changes sides along with the
    // letters.
    EXPECT_EQ(look(4, 3), (Sketch{"BGR.", "WYY.", "...."}));

    sprite->setFlipX(false);
    sprite->setFlipY(true);
    EXPECT_EQ(look(4, 3), (Sketch{"....", ".YYW", ".RGB"}));

    sprite->setFlipY(false);
    // The frame's rotation still applies to the new rectangle, so its right column R, G becomes
    // the top row. The trim does not: the 2 x 2 picture sits in the lower left corner, and the
    // displayed width of 4 doubles each texel sideways only.
    sprite->setTextureRect({1, 0, 2, 2});
    sprite->getTexture()->setFilter(TextureFilter::Nearest);
    sprite->setDisplayedWidth(4);
    EXPECT_EQ(look(4, 3), (Sketch{"....", "RRGG", "YYYY"}));
}

TEST_F(SpriteTest, AMissIsQuietUntilTheFrameIsToBeShown) {
    loadSheet();
    Sprite* survivor = place(Sprite::createWithFrameName("flag"));
    frames.removeSheet("image/sheet.plist");
    // Looking up a missing name reports nothing. The error is expected only from setSpriteFrame
    // below, which also blanks the sprite, whereas removing the sheet leaves a sprite already made
    // from it intact.
    EXPECT_EQ(frames.find("flag"), nullptr);
    EXPECT_EQ(look(4, 3).front(), ".RGB");

    const ExpectedError error("missing sprite frame flag");
    survivor->setSpriteFrame("flag");
    EXPECT_EQ(look(4, 3).front(), "....");
}

TEST_F(SpriteTest, AnEmptySheetNeedsNoPicture) {
    writePlist("empty.plist", "<key>frames</key><dict/>");
    // No empty.png exists, so the sheet can load only if its picture is not asked for while there
    // are no frames.
    EXPECT_TRUE(frames.addSheet("empty.plist"));
}

TEST_F(SpriteTest, AMalformedSheetAddsNothing) {
    writePng("bad.png", {"R"});
    // This valid frame comes before the broken one, so finding "a" afterwards would mean that a
    // sheet had been added in part.
    const std::string good =
        "<key>a</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";
    const auto withFrame = [&](const std::string& entry) {
        return "<key>frames</key><dict>" + good + "<key>b</key>" + entry + "</dict>";
    };

    for (const std::string& content : {
             std::string("<key>frames</key><dict>"),
             std::string("<key>frames</key><array/>"),
             withFrame("<integer>3</integer>"),
             withFrame("<dict><key>frame</key><string>{{0,0},{1</string></dict>"),
             withFrame("<dict><key>frame</key><string>{{0,0},{nan,1}}</string></dict>"),
         }) {
        const ExpectedError error("malformed");
        writePlist("bad.plist", content);
        EXPECT_FALSE(frames.addSheet("bad.plist")) << content;
        EXPECT_EQ(frames.find("a"), nullptr);
    }
}

TEST_F(SpriteTest, NineSliceStretchesItsMiddleCleanlyAndSqueezesItsCorners) {
    auto* texture = create<Texture>(paint({"RGGB", "YW..", "YBBB", "YBBB"}));
    auto* board =
        place(create<NineSlice>(create<SpriteFrame>(texture, Rect(0, 0, 4, 4)), Rect(1, 1, 1, 1)));
    board->setContentSize({7, 5});
    // The insets leave borders of 1 on the left and top and 2 on the right and bottom. The middle
    // texel therefore grows to 7 - 3 = 4 by 5 - 3 = 2 pixels. Nearest filtering is set only
    // afterwards, so here pure letters show that no neighbouring texel bleeds into the stretched
    // part.
    EXPECT_EQ(look(7, 5), (Sketch{"RGGGGGB", "YWWWW..", "YWWWW..", "YBBBBBB", "YBBBBBB"}));

    texture->setFilter(TextureFilter::Nearest);
    // The side borders need 3 but have 1.5, so they shrink by half and the middle column vanishes.
    // The scale of 2 brings them back to one pixel per texel: R, then G and B.
    board->setContentSize({1.5f, 4});
    board->setScaleX(2);
    EXPECT_EQ(look(4, 4), (Sketch{"RGB.", "Y...", "YBB.", "YBB."}));
}

TEST_F(SpriteTest, NineSliceIsCutAgainWhenItsInsetsPictureOrTintChange) {
    auto* board = place(create<NineSlice>(
        create<SpriteFrame>(sharpTexture({"RGB", "YWB", "RGB"}), Rect(0, 0, 3, 3)),
        Rect(1, 1, 1, 1)));
    board->setContentSize({5, 3});
    EXPECT_EQ(look(5, 3), (Sketch{"RGGGB", "YWWWB", "RGGGB"}));

    // With no left border and 2 on the right, column 0 becomes the part that stretches, to 5 - 2 =
    // 3 pixels.
    board->setCapInsets({0, 0, 1, 3});
    EXPECT_EQ(look(5, 3), (Sketch{"RRRGB", "YYYWB", "RRRGB"}));

    board->setColor({255, 0, 0});
    // The red tint keeps only the red part of each texel, so yellow and white turn red and green
    // and blue turn black.
    EXPECT_EQ(look(5, 3), (Sketch{"RRR..", "RRRR.", "RRR.."}));

    board->setColor({255, 255, 255});
    board->setSpriteFrame(
        create<SpriteFrame>(sharpTexture({"BWW", "BWW", "BWW"}), Rect(0, 0, 3, 3)));
    // The insets set earlier apply to the new frame too, so its first column is the one stretched.
    EXPECT_EQ(look(5, 3), (Sketch{"BBBWW", "BBBWW", "BBBWW"}));

    // The board itself is not touched here; the opacity of its parent alone must make it redraw as
    // invisible.
    stage->setCascadeOpacityEnabled(true);
    stage->setOpacity(0);
    EXPECT_EQ(look(5, 3), (Sketch{".....", ".....", "....."}));
}

TEST_F(SpriteTest, NineSliceMeasuresItsInsetsInTheUntrimmedPicture) {
    loadSheet();
    place(NineSlice::createWithFrameName("flag", {2, 1, 1, 1}))->setContentSize({6, 4});
    // The left inset of 2 counts the trimmed empty column, so it holds that column and R. The
    // middle G is stretched to 6 - 3 = 3, and the empty bottom row stays 1 high.
    EXPECT_EQ(look(6, 4), (Sketch{".RGGGB", ".YYYYW", ".YYYYW", "......"}));
}

TEST_F(SpriteTest, BarGrowsFromItsMidpoint) {
    auto* bar = place(create<ProgressTimer>(create<Sprite>(sharpTexture({"RGBY"}))));
    bar->setType(ProgressType::Bar);
    // Only the width follows the percentage; the height stays full.
    bar->setBarChangeRate({1, 0});

    // The midpoint is the fixed point of the growth: 0 holds the left edge, 1 the right, and 0.5
    // grows both ways, so 50 percent shows the middle two of four pixels. A percentage of 250
    // counts as 100 and NAN as 0.
    const std::tuple<float, float, std::string> cases[] = {{0, 0, "...."},   {0, 25, "R..."},
                                                           {1, 75, ".GBY"},  {0.5f, 50, ".GB."},
                                                           {0, 250, "RGBY"}, {0, NAN, "...."}};
    for (const auto& [midpoint, percentage, expected] : cases) {
        bar->setMidpoint({midpoint, 0});
        bar->setPercentage(percentage);
        EXPECT_EQ(look(4, 1), Sketch{expected}) << percentage;
    }
}

TEST_F(SpriteTest, SweepTurnsFromTwelveOClock) {
    auto* sweep = place(create<ProgressTimer>(create<Sprite>(sharpTexture({"RG", "BY"}))));

    // Each quarter turn uncovers one pixel: G, Y, B and then R clockwise, or R first and then B in
    // reverse.
    const std::tuple<float, bool, Sketch> cases[] = {{25, false, {".G", ".."}},
                                                     {75, false, {".G", "BY"}},
                                                     {100, false, {"RG", "BY"}},
                                                     {25, true, {"R.", ".."}},
                                                     {50, true, {"R.", "B."}}};
    for (const auto& [percentage, reverse, expected] : cases) {
        sweep->setPercentage(percentage);
        sweep->setReverseDirection(reverse);
        EXPECT_EQ(look(2, 2), expected) << percentage;
    }
}

}  // namespace
}  // namespace engine
