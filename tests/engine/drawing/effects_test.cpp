/*
 * Checks particle emitters and motion streaks by updating them with chosen time steps and looking
 * at a few rendered pixels. makeEmitter() writes a particle file and its texture into the test's
 * directory and loads them, so each test states only the settings that matter to it.
 */
#include "drawing_fixture.h"
#include "engine/sprites/motion_streak.h"
#include "engine/sprites/particle_system.h"
#include "support/expected_error.h"

namespace engine {
namespace {

class EffectsTest : public DrawingTest {
protected:
    /// Ten red dots a second, each living a second, unless `changes` says otherwise.
    ParticleSystem* makeEmitter(std::map<std::string, std::string> changes = {}) {
        // insert() leaves existing keys alone, so the caller's values win over these defaults.
        changes.insert({{"textureFileName", "dot.png"},
                        {"maxParticles", "10"},
                        {"particleLifespan", "1"},
                        {"duration", "-1"},
                        {"startParticleSize", "1"},
                        {"finishParticleSize", "-1"},
                        {"startColorRed", "1"},
                        {"startColorAlpha", "1"},
                        {"finishColorRed", "1"},
                        {"finishColorAlpha", "1"}});
        std::string content;
        for (const auto& [key, value] : changes) {
            content += "<key>" + key + "</key><string>" + value + "</string>";
        }

        writePng("image/dot.png", {"W"});
        writePlist("image/sparks.plist", content);
        return create<ParticleSystem>("image/sparks.plist");
    }
};

TEST_F(EffectsTest, ParticlesStayBehindAndDieOutAfterAStop) {
    ParticleSystem* sparks = place(makeEmitter(), {0.5f, 0.5f});
    sparks->update(0.125f);
    sparks->setPositionX(2.5f);
    sparks->update(0.125f);
    stage->setPositionX(1);
    // Ten a second for 0.25 s makes two dots, one at each place where the emitter stood. If they
    // moved along with the stage, the row would read ".R.R".
    EXPECT_EQ(look(4, 1), Sketch{"R.R."});

    sparks->update(60);
    EXPECT_EQ(sparks->getParticleCount(), 10);

    sparks->stopSystem();
    // The long update filled the emitter up to its maximum with dots of the same age, so all ten
    // outlive this half second and end together after the next.
    sparks->update(0.5f);
    EXPECT_EQ(sparks->getParticleCount(), 10);
    sparks->update(0.5f);
    EXPECT_EQ(sparks->getParticleCount(), 0);

    sparks->resetSystem();
    sparks->update(0.25f);
    EXPECT_EQ(sparks->getParticleCount(), 2);
}

TEST_F(EffectsTest, ABurstFliesOffAndThenLeavesItsParent) {
    ParticleSystem* burst =
        place(makeEmitter({{"duration", "0.1"}, {"angle", "90"}, {"speed", "4"}}), {0.5f, 0.5f});
    burst->setAutoRemoveOnFinish(true);
    burst->update(0.125f);
    burst->update(0.5f);
    // At 4 points a second the single dot rises 2 points in 0.5 s, from y 0.5 to 2.5, which is the
    // first row of the sketch. After another half second its life of 1 s is over and the emitter
    // leaves the stage.
    EXPECT_EQ(look(1, 3), (Sketch{"R", ".", "."}));

    burst->update(0.5f);
    EXPECT_EQ(stage->getChildrenCount(), 0);
}

TEST_F(EffectsTest, MalformedParticleFilesGiveNoEmitter) {
    // The first three break single settings, while the last puts a bare '<' into the file and so
    // spoils the XML itself.
    const std::pair<std::string, std::string> faults[] = {{"maxParticles", "-4"},
                                                          {"particleLifespan", "nan"},
                                                          {"textureFileName", "nowhere.png"},
                                                          {"speed", "<cut"}};
    for (const auto& fault : faults) {
        const vh::test::ExpectedError error("");
        EXPECT_EQ(makeEmitter({fault}), nullptr) << fault.first;
    }
}

TEST_F(EffectsTest, StreakFollowsItsNodeAndFadesFromTheTail) {
    writePng("tail.png", {"W"});
    auto* streak = create<MotionStreak>(1.f, 0.2f, 1.f, kGreen, "tail.png");
    stage->addChild(streak);

    streak->update(0.25f);
    for (const float x : {2, 4, 6}) {
        streak->setPosition(x, 1.5f);
        streak->update(0.25f);
    }
    const Image frame = render(8, 3);
    // Faded green is no palette colour and reads as '?'. The trail starts at x 2, not at the
    // origin where the node stood at first. Its points are then 0.5, 0.25 and 0 s old, so half a
    // second later the one at x 2 has expired and only 4 to 6 is left.
    EXPECT_EQ(sketchOf(frame), (Sketch{"........", "..????..", "........"}));
    EXPECT_LT(frame.at(2, 1).g, frame.at(5, 1).g);

    streak->update(0.5f);
    EXPECT_EQ(look(8, 3)[1], "....??..");
    streak->update(0.5f);
    EXPECT_EQ(look(8, 3)[1], "........");
}

}  // namespace
}  // namespace engine
