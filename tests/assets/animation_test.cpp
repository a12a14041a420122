/*
 * Plays small animations, written as JSON, on a figure of three bones and compares the pose with
 * values worked out by hand. animate() builds the figure and its player from one list of
 * keyframes, and armAfter() moves the player to a given time and returns the bone. Animated values
 * build on the set-up pose, in which the arm has x 10, y 20, rotation 5 and a horizontal scale of
 * 2, so the expected numbers include these.
 */
#include "assets/fixtures.h"

namespace vh::test {
namespace {

/// A figure whose bone "arm" is driven by one timeline of the animation "move".
class Animation : public AssetTest {
protected:
    // Each call makes a new figure and replaces all three pointers, so fetch nothing from an
    // earlier one. The timeline drives bone 1, the arm.
    void animate(const std::string& type, const std::string& keys, bool mixed = false) {
        addFrames({"open", "fist"});
        figure = makeFigure(R"({"sp_array": [1, 2], "bones": [
            {"name": "root", "p_id": -1},
            {"name": "arm", "p_id": 0, "x": 10, "y": 20, "rot": 5, "scale_x": 2,
             "attach": [{"v": "open"}, {"v": "fist"}]},
            {"name": "spark", "p_id": 0}],
            "anim": [{"name": "move", "mixed": )" +
                            std::string(mixed ? "true" : "false") +
                            R"(, "v": [{"id": 1, "v": [{"t": ")" + type + R"(", "v": [)" + keys +
                            "]}]}]}]}");
        arm = figure->findBone("arm");
        player = figure->createAnimationPlayer("move");
    }

    // Restarting makes `seconds` count from the start of the animation. It does not put the bone
    // back to its set-up pose, which the test of mixed animations relies on.
    const Bone& armAfter(float seconds) {
        player->restart();
        player->update(seconds);
        return *arm;
    }

    Skeleton* figure = nullptr;
    Bone* arm = nullptr;
    AnimationPlayer* player = nullptr;
};

// The two halves have different slopes, so a wrong time shows in x: 0.25 gives 10 + 25 = 35 and
// 0.75 gives 10 + 125 = 135.
constexpr const char* kSlide = R"({"t": 0}, {"t": 0.5, "x": 50}, {"t": 1, "x": 200})";

TEST_F(Animation, RotationFollowsItsCurveTheShortWayRound) {
    struct Case {
        const char* keys;
        float time;
        float angle;
    };
    // The Bezier is at (0.1216, 0.028) for t = 0.1 and at (0.2288, 0.104) for t = 0.2.
    const char* eased = R"({"t": 0, "cv": [0.4333333, 0, 0.5666667, 1]}, {"t": 1, "ang": 100})";
    // From 170 to -170 the short way is 20 degrees, so 0.75 gives 170 + 15 = 185. A lone keyframe
    // also holds before its time. The last row lies midway between two points of the curve and
    // expects their mean, 6.6: the curve is followed in straight pieces.
    const Case cases[] = {
        {R"({"t": 0}, {"t": 1, "ang": 90})", 0.5f, 45},
        {R"({"t": 0, "cv": "stepped"}, {"t": 1, "ang": 90})", 0.99f, 0},
        {R"({"t": 0, "cv": "stepped"}, {"t": 1, "ang": 90})", 1, 90},
        {R"({"t": 0, "ang": 170}, {"t": 1, "ang": -170})", 0.75f, 185},
        {R"({"t": 0.5, "ang": 30})", 0.25f, 30},
        {R"({"t": 0, "cv": [0, 0, 1, 1]}, {"t": 1, "ang": 100})", 0.99f, 99},
        {eased, 0.1216f, 2.8f},
        {eased, 0.5f, 50},
        {eased, (0.1216f + 0.2288f) / 2, (2.8f + 10.4f) / 2},
    };

    for (const auto& [keys, time, angle] : cases) {
        animate("rot", keys);
        EXPECT_NEAR(armAfter(time).rotation, 5 + angle, 0.01) << keys << " at " << time;
    }
}

TEST_F(Animation, PositionScaleAndColourBuildOnTheSetUpPose) {
    animate("tras", R"({"t": 0}, {"t": 1, "x": 8, "y": -4})");
    EXPECT_THAT(armAfter(0.25f).getWorldPosition(), IsNear(12, 19));

    animate("scl", R"({"t": 0, "x": 1, "y": 1}, {"t": 1, "x": 3, "y": 0})");
    // Scales add up instead of multiplying: halfway the keys give 2 and 0.5, and what they differ
    // from 1 is added, so 2 + 1 = 3 and 1 - 0.5 = 0.5.
    EXPECT_THAT(armAfter(0.5f).getWorldScale(), IsNear(3, 0.5));

    animate("colr", R"({"t": 0, "alpha": 2}, {"t": 1, "alpha": 1})");
    // The alpha between the keys is 1.75 and comes out as 0.75, in all four channels.
    EXPECT_EQ(armAfter(0.25f).getColor(), (engine::ColorF{0.75f, 0.75f, 0.75f, 0.75f}));
}

TEST_F(Animation, APictureChangesJustAfterItsKeyframe) {
    animate("att", R"({"t": 0, "att": 1}, {"t": 0.5, "att": 2}, {"t": 1, "att": 0})");
    // Pictures are numbered from 1, and 0 shows none. At exactly 0.5 the old picture still holds,
    // but the last keyframe already counts at its own time.
    EXPECT_EQ(armAfter(0.5f).getAttachName(), "open");
    EXPECT_EQ(armAfter(0.51f).getAttachName(), "fist");
    EXPECT_EQ(armAfter(1).getAttachName(), "");

    player->setReversePlay(true);
    // Backwards, 0.75 stands at 0.25 of the animation. The keyframe passed last is the one at 0.5,
    // so its picture shows.
    EXPECT_EQ(armAfter(0.75f).getAttachName(), "fist");
}

TEST_F(Animation, APlayerStopsOnItsLastPose) {
    animate("tras", kSlide);
    // A player that was never started does not move on.
    EXPECT_FALSE(player->update(0.5f));

    player->restart();
    EXPECT_TRUE(player->update(0.75f));
    EXPECT_FALSE(player->update(5));
    EXPECT_EQ(player->getPercent(), 1);
    EXPECT_EQ(arm->x, 210);
}

TEST_F(Animation, ALoopCarriesTheOvershootInEitherDirection) {
    animate("tras", kSlide);
    player->setLoop(true);
    EXPECT_EQ(armAfter(0.75f).x, 135);
    // 0.75 + 0.5 = 1.25 wraps round to 0.25. Backwards, 0.25 - 0.5 = -0.25 wraps to 0.75.
    EXPECT_TRUE(player->update(0.5f));
    EXPECT_EQ(arm->x, 35);

    player->setReversePlay(true);
    EXPECT_EQ(armAfter(0.75f).x, 35);
    EXPECT_TRUE(player->update(0.5f));
    EXPECT_EQ(arm->x, 135);

    player->setLoop(false);
    EXPECT_FALSE(player->update(1));
    EXPECT_EQ(player->getPercent(), 0);
}

TEST_F(Animation, AMixedOneFadesOutOverThePoseItFinds) {
    animate("tras", R"({"t": 0, "x": 100}, {"t": 1, "x": 100})", true);
    arm->x = 30;
    // The weight falls from 1 to 0 over the duration. At 0.25 the animated x of 110 counts for
    // 0.75 against the 30 found: 30 + 80 * 0.75 = 90.
    EXPECT_THAT(armAfter(0.25f).getWorldPosition(), IsNear(30 + 80 * 0.75, 20));

    arm->x = 30;
    EXPECT_FALSE(player->update(1));
    EXPECT_EQ(arm->x, 30);
}

TEST_F(Animation, OneWithoutDurationEndsAtOnce) {
    animate("tras", R"({"t": 0, "x": 1})", true);
    // With no duration there is no time to fade in, so even a mixed one shows its full pose, 10 +
    // 1.
    EXPECT_EQ(armAfter(0.1f).x, 11);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getPercent(), 1);
}

TEST_F(Animation, StartingOneShowsOnlyItsOwnSpecialBones) {
    animate("tras", kSlide);
    player->reset();
    EXPECT_TRUE(figure->findBone("spark")->getEnable());

    // With everything inactive, the reset brings back the arm, which has a timeline, but not the
    // spark, which has none.
    figure->setActiveAll(false);
    player->reset();
    EXPECT_FALSE(figure->findBone("spark")->getEnable());
    EXPECT_TRUE(arm->getEnable());

    arm->setActive(false);
    // An inactive bone is left alone: the slide would have put it at 60.
    EXPECT_EQ(armAfter(0.5f).x, 10);
}

}  // namespace
}  // namespace vh::test
