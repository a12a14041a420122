/*
 * Puts the guide's widgets on a bare scene and checks how they talk, let touches through, darken
 * the window and grow with their text. Most tests start from showStage, which loads the shared
 * resources before a widget is made. The veil is judged by real pixels: drawnPicture turns
 * rasterising on for one frame and hands back a capture of the window.
 */
#include <gmock/gmock.h>

#include "assets/loading/resource_loader.h"
#include "assets/strings/localized_string.h"
#include "core/scene/my_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guid_tip.h"
#include "game/guide/widgets/guide_avta_desc_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/guide/widgets/speech_board.h"
#include "support/gl_context.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {
namespace {

using Place = GuidePumkinSpine::Place;

// Replaces the current scene with an empty one, so calling it again also clears away what the last
// call's user put there.
engine::Node* showStage(GameDriver& game) {
    engine::Node* stage = game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup(MyScene::kResource_Common);
    return stage;
}

SCREEN_TEST(GuideWidgets, TheMascotTalksUntilItIsSentAway) {
    engine::Node* stage = showStage(game);
    auto* mascot = GuidePumkinSpine::create(Place::BottomLeft);
    mascot->changeTalk(tr("enter_select"));
    stage->addChild(mascot);
    mascot->changeType(Place::TopRight);
    stage->addChild(GuideAvtaDescLayer::create(tr("tip1")));

    GuidTip* tip = GuidTip::create();
    stage->addChild(tip);
    // Not added to the stage; it only lends its position to the tip.
    engine::Node* target = engine::create<engine::Node>();
    target->setPosition(360, 200);
    tip->start(tr("tip2"), {400, 270}, target);

    for (int frame = 0; frame < 90; ++frame) {
        // The test advances the mascot by hand, one frame's time per step; true means that it has
        // not left.
        ASSERT_TRUE(mascot->updateAni(GameDriver::kFrameSeconds));
        game.runFrames();
    }
    game.screenshot("guide/widgets");
    EXPECT_TRUE(game.showsKey("enter_select"));

    // Being sent away again does not start its leaving over.
    game.waitUntil([mascot] {
        // Asked to leave on each frame: if that started the leaving over, updateAni would not get
        // to false and the wait would run out.
        mascot->goneIfVisible();
        return !mascot->updateAni(GameDriver::kFrameSeconds);
    });
    EXPECT_FALSE(game.showsKey("enter_select"));
}

TEST(GuideWidgets, TheMaskTakesTouchesOnlyOnceItHasACallback) {
    GameDriver game;
    game.launch();
    GuidLayer* mask = game.show(GuidLayer::create());

    // The mask has no callback yet, so the tap goes through it and answers the box.
    game.tap(MyMessageBox::showConfirm("", "")->getButtonOk());
    game.waitUntilGone<MyMessageBox>();

    // From here on the mask takes the tap for itself. The callback removes it, which is why the
    // second box stays unanswered and the mask is gone.
    mask->setCallback({mask, [mask] { mask->removeFromParent(); }});
    const MyMessageBox* box = MyMessageBox::showConfirm("", "");
    game.tap(box->getButtonOk());
    EXPECT_FALSE(box->isAnswered());
    EXPECT_FALSE(game.find<GuidLayer>());
}

/// What the window shows now, as a phone would.
Picture drawnPicture() {
    engine::Renderer& renderer = engine::Director::get().getRenderer();
    renderer.setRasterising(true);
    engine::Director::get().drawScene();
    Picture picture = Picture::capture(960, 640);
    // Switched back off so that the frames after this one are not rasterised as well.
    renderer.setRasterising(false);
    return picture;
}

TEST(GuideWidgets, AVeilDarkensTheWholeWindowUnderItsBubbleWhereverTheBubbleStands) {
    GameDriver game;
    engine::Node* stage = showStage(game);
    // On white ground the veil's effect can be read directly: a corner falls from 255 to about
    // 135.
    stage->addChild(engine::create<engine::ColorLayer>(engine::Color4{255, 255, 255, 255}));
    GuidTip* tip = GuidTip::create();
    stage->addChild(tip);
    tip->setBK();

    // One place near the middle and one towards a side, so a veil that moved along with its bubble
    // would leave a corner bright. The corners are tested 5 pixels in from the edges of the 960 by
    // 640 window.
    for (const engine::Vec2 place : {engine::Vec2(400, 300), {800, 100}}) {
        tip->start(tr("tip2"), place);
        const Picture picture = drawnPicture();
        for (const auto& [x, y] : {std::pair(5, 5), {955, 635}, {5, 635}, {955, 5}}) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            EXPECT_NEAR(picture.at(x, y).r, 135, 3);
        }
        // The bubble stands in the light: its margin, left of the text.
        EXPECT_GT(picture.at(static_cast<int>(place.x) - 180, static_cast<int>(place.y) + 8).r,
                  200);
    }
}

TEST(GuideWidgets, ABubbleGrowsByALineEvery28Bytes) {
    GameDriver game;
    game.launch();
    GuidTip* tip = game.show(GuidTip::create());

    // A line takes 29: 56 bytes fill two lines and give 58, and one byte more opens a third and
    // gives 87. The board adds 20 to that, so its heights are 78 and 107.
    for (const auto& [bytes, height] : {std::pair(56, 58), {57, 87}}) {
        tip->start(std::string(bytes, 'i'), {400, 300});
        EXPECT_EQ(game.find<SpeechBoard>()->getHeight(), height + 20);
    }
}

SCREEN_TEST(GuideWidgets, EachSoldierGemHasItsPage) {
    using Kind = NewBieGuideSoldierGem::Kind;

    for (const Kind kind : {Kind::Heart, Kind::Shield, Kind::Bomb}) {
        // Starts each page on a fresh scene, so after the loop only the bomb page is left for the
        // check and the screenshot.
        showStage(game);
        openDialog(NewBieGuideSoldierGem::create(kind));
        game.wait(0.5f);
    }
    EXPECT_TRUE(game.showsKey("guide_tutorial_boom_text_3"));
    game.screenshot("guide/soldier_gem");
}

}  // namespace
}  // namespace vh::test
