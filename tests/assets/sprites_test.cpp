/*
 * Checks how sprites are built from picture records: their scale, their overlays, what stands in
 * for a missing frame, and which record belongs to an item or a class. Frames come from the
 * fixture's cache and loose pictures from files it writes, so each test decides what can be found.
 * The last tests go on to playing a strip of frames and to the pixels a grey sprite really gives.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/fixtures.h"
#include "assets/sprites/gray_sprite.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/sprites/sequen_sprite.h"
#include "config/class_type.h"
#include "support/expected_error.h"
#include "support/gl_context.h"

namespace vh::test {
namespace {

using namespace engine;
using Helper = ResourceDataHelper;
using Sprites = AssetTest;

TEST_F(Sprites, AreScaledOnlyWhenBothSidesAreGiven) {
    addFrames({"ui_coin"});
    // A width of 0 counts as not given, so the height of 25 is ignored too.
    EXPECT_EQ(Helper::createSpirte(image_ui_coin, nullptr, 0, 25)->getScaleY(), 1);

    const Sprite* scaled = Helper::createSpirte(image_ui_coin, nullptr, 50, 100);
    // The frame is 100 by 50, so 50 / 100 = 0.5 across and 100 / 50 = 2 up.
    EXPECT_EQ(scaled->getScaleX(), 0.5f);
    EXPECT_EQ(scaled->getScaleY(), 2);
}

TEST_F(Sprites, CarryExactlyTheOverlayOfTheirLastRecord) {
    addFrames({"cover", "ui_coin"});
    writePicture("icon.png", 76, 73);
    const ImageData cover("cover", nullptr);
    ImageData icon("icon.png", "image", "icon", nullptr, 0, 0, 76, 73);
    icon.overlay = &cover;

    // The inner sprite already has an overlay when it is handed over for reuse; a second one on
    // top would make the count 2.
    Sprite* sprite = Helper::createSpirte(icon, Helper::createSpirte(icon));
    ASSERT_EQ(sprite->getChildrenCount(), 1);
    const Node* overlay = sprite->getChildByTag(Helper::kOverlayTag);
    EXPECT_THAT(overlay->getPosition(), IsNear(38, 36.5));
    // The overlay is centred and made 6 larger than the icon each way: 82 / 100 = 0.82 and 79 / 50
    // = 1.58.
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 0.82f);
    EXPECT_FLOAT_EQ(overlay->getScaleY(), 1.58f);

    EXPECT_EQ(Helper::createSpirte(image_ui_coin, sprite)->getChildrenCount(), 0);
}

TEST_F(Sprites, AMissingFrameIsReportedAndShowsTheAtlasOrNothing) {
    const ExpectedError missing("Missing picture");
    writePicture("image/ui_camp_atlas0.png", 8, 4);
    // With no frame in the cache the sprite shows the whole atlas picture, here 8 by 4.
    EXPECT_EQ(Helper::createSpirte(image_ui_coin)->getContentSize(), Size(8, 4));

    ImageData loose("loose", nullptr);
    loose.overlay = &image_beer;
    const Sprite* empty = Helper::createSpirte(loose, nullptr, 40, 40);
    // No picture means no size to scale from, so the 40 by 40 asked for is left out and the scale
    // stays 1.
    EXPECT_EQ(empty->getScaleX(), 1);
    EXPECT_EQ(empty->getChildByTag(Helper::kOverlayTag)->getScaleX(), 1);
    // One report each for the coin, the loose record and the overlay.
    EXPECT_EQ(missing.count(), 3);
}

TEST_F(Sprites, IconsAndPortraitsAreFoundByNumberAndClass) {
    EXPECT_EQ(Helper::getItemUIImageData(1200), &image_ui_item_1200);
    EXPECT_EQ(Helper::getItemUIImageDataForScrollSpell(1001), &image_ui_item_j_1001);
    EXPECT_EQ(Helper::getItemUISprite(7), nullptr);

    for (const ClassType* troop : ClassType::getUnitClassTypeArray()) {
        // This class is the exception: it borrows the picture of anubis_none.
        const std::string shown = troop == ClassType::anubis_lv1 ? "anubis_none" : troop->name();
        EXPECT_EQ(Helper::getUnitClassImageData(troop)->name, "ui_button_" + shown);
    }
    EXPECT_EQ(Helper::getUnitClassImageData(ClassType::wall_none), &image_ui_button_xboy);
    EXPECT_EQ(Helper::getUnitClassImageData(ClassType::boss_oneeye_lv1),
              ImageData::find("ui_button_12"));
    EXPECT_EQ(Helper::getStoryUnitImageData(12), ImageData::find("ui_button_12"));
}

TEST_F(Sprites, AFlipBookStepsOneFrameAtATime) {
    writePicture("strip.png", 20, 20);
    const SequenceImageData record("strip.png", "image", "strip", nullptr, 0, 0, 20, 20, 3);
    SequenSprite* sprite = Helper::createSequenSprite(record);

    const auto play = [sprite](float dt, int steps) {
        std::string shown;
        sprite->active(true);
        // The frame is noted before each update, so the first digit is what `active` shows at the
        // start.
        for (int step = 0; step < steps; ++step, sprite->update(dt)) {
            const Vec2 cell = sprite->getTextureRect().origin / 10;
            // The strip has two cells of 10 to a row, so the third frame, at cell (0, 1), gives 0
            // + 2 * 1 = 2.
            shown += std::to_string(static_cast<int>(cell.x + 2 * cell.y));
        }
        return shown;
    };

    // A frame outlasts one step of 0.06 but not two; the last one then stays.
    EXPECT_EQ(play(0.06f, 8), "00112222");
    EXPECT_TRUE(sprite->isFinished());

    sprite->setLoop(true);
    sprite->setReverse(true);
    // Even 5 seconds move it on by one frame only, and after frame 0 the reversed loop starts
    // again at 2.
    EXPECT_EQ(play(5, 5), "21021");
    EXPECT_FALSE(sprite->isFinished());
}

TEST_F(Sprites, AGraySpriteShowsLuminance) {
    useOffscreenGl();
    renderer.setRasterising(true);
    writePicture("red.png", 40, 40);

    draw(*GraySprite::create("red.png"));
    const Color4 pixel = Picture::capture(16, 16).at(8, 8);
    // Pure red keeps only the red share of the luminance, about 76 of 255, and equal channels make
    // it grey.
    EXPECT_NEAR(pixel.r, 0.299 * 255, 1);
    EXPECT_EQ(pixel.g, pixel.r);
}

}  // namespace
}  // namespace vh::test
