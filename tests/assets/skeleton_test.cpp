/*
 * Draws small figures built from JSON and checks how many quads come out and which corners,
 * colours and positions the bones end up with. The fixture puts the pictures into the sprite frame
 * cache first; a test then makes a figure, changes it, draws it and reads its bones. Drawing fills
 * the quads, so a change shows in them only after the next draw. The expected numbers follow from
 * the bone chain in `kKnight` and from pictures of 100 by 50.
 */
#include "assets/fixtures.h"
#include "config/skin_data.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "support/expected_error.h"

namespace vh::test {
namespace {

using namespace engine;

// A bone's index is its place in `bones`, and `p_id`, `draw_order` and `sp_array` refer to it.
// Without a flip, body lies at (10, 0) and glow at (30, 0) with a quarter turn. That turn sends
// sign's 30 upwards to (30, 30), where its own -90 sets it upright again. Root has no picture, so
// a fully dressed knight draws 3 quads.
constexpr const char* kKnight = R"({
    "wid": 40, "hei": 100, "draw_order": [1, 2, 3], "sp_array": [2],
    "bones": [
        {"name": "root", "p_id": -1},
        {"name": "body", "p_id": 0, "x": 10, "attach": [{"v": "body", "x": 5}, {"v": "armour"}]},
        {"name": "glow", "p_id": 1, "x": 20, "rot": 90, "attach": [{"v": "sp_unit_shadow"}]},
        {"name": "sign", "p_id": 2, "x": 30, "rot": -90, "noFlip": true,
         "attach": [{"v": "body"}]}]})";

class Figure : public AssetTest {
protected:
    Figure() { addFrames({"body", "armour", "sp_unit_shadow"}); }

    // Reads the quad as the last draw left it, so the figure has to be drawn first.
    static Vec2 topRightOf(Skeleton* figure, const char* bone) {
        return figure->findBone(bone)->getQuad().topRight.position;
    }
};

TEST_F(Figure, DrawsNothingUntilASkinSwitchesBonesOn) {
    Skeleton* knight = makeBareFigure(kKnight);
    knight->setOwnDraw();
    Bone* body = knight->findBone("body");
    body->setEnable(true);
    knight->resetSkin();
    EXPECT_EQ(draw(*knight), 0);

    const ExpectedError badEntry("bone 9");
    // Pairs of bone index and attachment index. There is no bone 9, which is reported and passed
    // over; bone 1 still gets its attachment 1, the armour.
    const SkinData skin{{{9, 0}, {1, 1}}, true};
    knight->attachSkin(skin);
    EXPECT_EQ(draw(*knight), 1);
    EXPECT_EQ(body->getAttachName(), "armour");

    // Body has only the attachments 0 and 1, and an index beyond them falls back to the first.
    body->setAttachIndex(5);
    EXPECT_EQ(body->getAttachName(), "body");

    knight->detachSkin(skin);
    EXPECT_EQ(draw(*knight), 0);
}

TEST_F(Figure, LooksTheSameThroughASharedBatchAsThroughItsOwn) {
    for (const bool flipped : {false, true}) {
        Skeleton* alone = makeFigure(kKnight);
        Skeleton* inArmy = makeFigure(kKnight);
        auto* army = create<Node>();
        army->addChild(alone);
        army->addChild(inArmy);
        inArmy->setSpineBatch(create<SpineBatch>(180));
        // The shared batch holds quads back until it is visited, so it has to be in the tree
        // itself, and its order of 1 puts it behind the figures that fill it.
        army->addChild(inArmy->getSpineBatch(), 1);

        for (Skeleton* knight : {alone, inArmy}) {
            knight->setPosition(100, 200);
            knight->setScale(2);
            knight->setRotation(30);
            knight->setFlipX(flipped);
        }

        EXPECT_EQ(draw(*army), 6);
        const Vec2 expected = topRightOf(alone, "glow");
        EXPECT_THAT(topRightOf(inArmy, "glow"), IsNear(expected.x, expected.y));
    }
}

TEST_F(Figure, MirrorsItsBonesExceptTheUnflippedOnes) {
    Skeleton* knight = makeFigure(kKnight);
    draw(*knight);
    EXPECT_THAT(knight->findBone("sign")->getWorldPosition(), IsNear(30, 30));
    // The bone's 10, the attachment's 5 and half the picture's width of 100 make 65; half its
    // height of 50 makes 25.
    EXPECT_THAT(topRightOf(knight, "body"), IsNear(65, 25));
    EXPECT_THAT(knight->findBone("body")->getQuad().bottomRight.uv * 512, IsNear(199, 99));

    knight->setFlipX(true);
    draw(*knight);
    EXPECT_THAT(topRightOf(knight, "body"), IsNear(-65, 25));
    // A `noFlip` bone moves to the mirrored place, x = -30, but its picture still reaches 50 to
    // the right of it.
    EXPECT_THAT(topRightOf(knight, "sign"), IsNear(-30 + 50, 30 + 25));

    knight->setAllImageFlipX(false);
    draw(*knight);
    // Now only the place is mirrored and not the picture: -(10 + 5) + 50 = 35.
    EXPECT_THAT(topRightOf(knight, "body"), IsNear(35, 25));
}

TEST_F(Figure, TintsAllButItsSpecialBonesAndFadesWithItsParent) {
    Skeleton* knight = makeFigure(kKnight);
    const auto colorOf = [&](const char* bone) {
        draw(*knight);
        return knight->findBone(bone)->getQuad().topLeft.color;
    };

    knight->setColor(1, 0, 0, 1);
    EXPECT_EQ(colorOf("body"), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(colorOf("glow"), Color4());

    knight->setSpBoneColorEnable(true);
    EXPECT_EQ(colorOf("glow"), (Color4{255, 0, 0, 255}));

    auto* dialog = create<Node>();
    dialog->addChild(knight);
    dialog->setCascadeOpacityEnabled(true);
    dialog->setOpacity(101);
    knight->setFixColor(1, 0.5f, 0, 0.5f);
    // The new colour replaces the red instead of multiplying it, or green would be 0. The parent's
    // opacity scales all four channels: 0.5 * 101 = 50.5, cut to 50.
    EXPECT_EQ(colorOf("body"), (Color4{101, 50, 0, 50}));
}

TEST_F(Figure, ReportsAMissingPictureOnlyWhenItWouldBeSeen) {
    Skeleton* knight = makeFigure(kKnight);
    Bone* body = knight->findBone("body");
    body->setAttachName("typo");
    body->setForceNodraw(true);
    EXPECT_EQ(draw(*knight), 2);

    const ExpectedError missing("typo");
    body->setForceNodraw(false);
    EXPECT_EQ(draw(*knight), 2);

    SpriteFrameCache::instance().clear();
    EXPECT_EQ(draw(*knight), 0);
    // Body was due in both of the last draws, yet its missing picture is reported once.
    EXPECT_EQ(missing.count(), 1);
}

TEST_F(Figure, TakesUpItsPicturesAgainWhenTheirSheetIsLoadedAgainBetweenTwoFrames) {
    Skeleton* knight = makeFigure(kKnight);
    EXPECT_EQ(draw(*knight), 3);

    // The frames are new ones on a new texture; the old ones are gone.
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    for (const char* name : {"body", "armour", "sp_unit_shadow"}) frames.removeFrame(name);
    addFrames({"body", "armour", "sp_unit_shadow"});
    EXPECT_EQ(draw(*knight), 3);

    frames.removeFrame("sp_unit_shadow");
    EXPECT_EQ(draw(*knight), 2);
}

TEST_F(Figure, DrawsAnAttachedNodeOnceAndOnlyWhileItIsAChild) {
    Skeleton* knight = makeFigure(kKnight);
    Skeleton* aura = makeFigure(kKnight);
    aura->setSpineBatch(knight->getSpineBatch());
    knight->attachNode(aura, false);
    // Attaching the same node again must not draw it twice: two figures of 3 quads make 6, not 9.
    knight->attachNode(aura, true);
    EXPECT_EQ(draw(*knight), 6);

    aura->removeFromParent();
    EXPECT_EQ(draw(*knight), 3);
}

TEST_F(Figure, FollowsABoneOfAnotherForAsLongAsThatLives) {
    const RefPtr<Skeleton> rider = makeFigure(kKnight);
    rider->bind(makeFigure(kKnight)->findBone("glow"));
    rider->updateTransform();
    // Glow stands at (30, 0) with a quarter turn, so the rider's body, 10 along its own axis,
    // lands 10 above it.
    EXPECT_THAT(rider->findBone("body")->getWorldPosition(), IsNear(30, 10));

    // The rider is held by a reference and outlives this; the figure it follows is held by nobody
    // and goes. The rider then falls back to its own place.
    ReleasePool::drain();
    rider->updateTransform();
    EXPECT_THAT(rider->findBone("body")->getWorldPosition(), IsNear(10, 0));
}

TEST_F(Figure, AnswersQuestionsAboutItsShape) {
    Skeleton* knight = makeFigure(kKnight);
    knight->setPosition(100, 200);

    // The box is `wid` wide, centred on the position, and `hei` high above it: x from 80 to 120, y
    // from 200 to 300.
    EXPECT_TRUE(knight->hitTest({81, 299}));
    EXPECT_FALSE(knight->hitTest({100, 199}));
    EXPECT_THAT(knight->getTopPoint(), IsNear(100, 260));
    EXPECT_THAT(knight->getEffectPoint(), IsNear(-150, -150));
    // The named bone comes together with the one that hangs from it, but without its parent.
    EXPECT_THAT(knight->findBones("glow"),
                testing::ElementsAre(knight->getBone(2), knight->getBone(3)));

    // Glow, the bone showing sp_unit_shadow, drops out alone; sign hangs from it and is still
    // drawn.
    knight->enableShadowBone(false);
    EXPECT_EQ(knight->getData().shadowBoneIndex, 2);
    EXPECT_EQ(draw(*knight), 2);

    EXPECT_EQ(knight->tryCreateAnimationPlayer("fly"), nullptr);
    const ExpectedError missing("fly");
    EXPECT_EQ(knight->createAnimationPlayer("fly"), nullptr);
}

TEST_F(Figure, ABatchFlushesWhenNearlyFullAndAtEachChangeOfTexture) {
    auto* batch = create<SpineBatch>(64);
    auto* first = create<Texture>(4, 4);
    renderer.beginFrame({0, 0, 960, 640}, {960, 640});

    for (int i = 0; i < 65; ++i) batch->batchDraw(renderer, *first, {});
    // 63 of the 65 quads have gone out in one flush and 2 still wait. The change of texture below
    // pushes those 2 out, and the visit sends the last one.
    EXPECT_EQ(renderer.getQuadCount(), 63);

    batch->batchDraw(renderer, *create<Texture>(4, 4), {});
    EXPECT_EQ(renderer.getQuadCount(), 65);

    batch->visit(renderer, {});
    EXPECT_EQ(renderer.getQuadCount(), 66);
    // There were three flushes, but the first two share a texture and count as one draw call.
    EXPECT_EQ(renderer.getDrawCalls(), 2);
    renderer.endFrame();
}

}  // namespace
}  // namespace vh::test
