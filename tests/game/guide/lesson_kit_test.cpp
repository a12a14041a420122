/*
 * Checks the veil and the glow that a spotlight puts on a control, measured as they appear in the
 * window. The spotlight leaves its nodes in the guide manager's shared props, where the tests pick
 * them up and release them after each round.
 */
#include <gtest/gtest.h>

#include "assets/loading/resource_loader.h"
#include "core/scene/my_scene.h"
#include "engine/scene/director.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "support/game_driver.h"

namespace vh::test {
namespace {

/// A box as the message boxes hold their buttons: centred on its anchor, and popped in to a
/// scale of its own.
engine::Node* addBox(engine::Node& stage, float scale) {
    // With the anchor in its middle and not ignored, the box is centred on (480, 320) and scales
    // about that point: at 0.8 it covers 320 by 240, from (320, 200) to (640, 440).
    auto* box = engine::create<engine::Node>();
    box->setContentSize({400, 300});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setIgnoreAnchorPointForPosition(false);
    box->setPosition(480, 320);
    box->setScale(scale);
    stage.addChild(box);
    return box;
}

TEST(LessonKit, ASpotlightsVeilCoversTheWindowWhateverItsHolder) {
    GameDriver game;
    engine::Node* stage = game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup(MyScene::kResource_Common);
    const engine::Size window = engine::Director::get().getVisibleSize();

    // A veil merely given the window's size would shrink along with a box scaled to 0.8, which the
    // first round alone would not show.
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        engine::Node* box = addBox(*stage, scale);
        auto* button = engine::create<engine::Node>();
        button->setContentSize({80, 40});
        button->setPosition(160, 20);
        box->addChild(button);

        lesson::spotlight(*button, {.veil = {1, 1}});
        const engine::Node* veil = NewbieGuideMgr::SharedManager()->props().dimLayer.get();
        ASSERT_TRUE(veil);
        // Two opposite corners in window coordinates pin down both the veil's place and its size.
        const engine::Vec2 corner = veil->convertToWorldSpace({0, 0});
        const engine::Vec2 far = veil->convertToWorldSpace({veil->getWidth(), veil->getHeight()});
        EXPECT_NEAR(corner.x, 0, 0.5f);
        EXPECT_NEAR(corner.y, 0, 0.5f);
        EXPECT_NEAR(far.x, window.width, 0.5f);
        EXPECT_NEAR(far.y, window.height, 0.5f);

        // The props outlive the round, so they are let go before the box that they decorate is
        // removed.
        NewbieGuideMgr::SharedManager()->props().release();
        box->removeFromParent();
    }
}

// The button is 200 by 50 and the glow leaves 10 on each side: 220 wide in both rounds, and 70
// high when fitted. A uniform glow uses its width's scale for the height too, so its height
// follows from its own picture.
TEST(LessonKit, AFittedGlowTakesTheControlsShapeUnlessItKeepsItsOwn) {
    GameDriver game;
    engine::Node* stage = game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup(MyScene::kResource_Common);
    engine::Node* box = addBox(*stage, 1);
    auto* button = engine::create<engine::Node>();
    button->setContentSize({200, 50});
    box->addChild(button);

    for (const bool uniform : {false, true}) {
        SCOPED_TRACE(uniform);
        lesson::spotlight(*button, {.uniformGlow = uniform, .veil = {}});
        const engine::Node* glow = NewbieGuideMgr::SharedManager()->props().backlightSprite.get();
        ASSERT_TRUE(glow);
        // Some to spare on every side.
        EXPECT_NEAR(glow->getWidth() * glow->getScaleX(), 220, 0.5f);
        if (uniform) {
            EXPECT_FLOAT_EQ(glow->getScaleY(), glow->getScaleX());
        } else {
            EXPECT_NEAR(glow->getHeight() * glow->getScaleY(), 70, 0.5f);
        }
        NewbieGuideMgr::SharedManager()->props().release();
    }
}

}  // namespace
}  // namespace vh::test
