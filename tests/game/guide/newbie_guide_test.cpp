#include <gtest/gtest.h>

#include "core/event_util.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/guide/model/guide_lesson.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/local_server.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

using enum GuideSlot;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// Runs for one frame.
class BriefLesson : public GuideLesson {
public:
    explicit BriefLesson(GuideSlot slot) : slot_(slot) {}

    bool open(engine::Node*) override {
        guide().activate(slot_);
        return true;
    }
    void update(float) override { close(); }
    // Marking the slot done keeps it from being chosen again; resetting the state lets the next
    // lesson open.
    void close() override {
        guide().setDone(slot_);
        guide().resetState();
    }

private:
    GuideSlot slot_;
};

// Trackable, because one test passes itself to addListener() as the listener's target.
class NewbieGuide : public testing::Test, public Trackable {
protected:
    NewbieGuide() { logIn(game, {.account = "new", .withLessons = true}); }

    static void install(std::initializer_list<GuideSlot> slots) {
        for (const GuideSlot slot : slots) {
            guide().installLesson(slot, std::make_unique<BriefLesson>(slot));
        }
    }
    // Changes only the local map table; the server does not hear of the win.
    static void win(int mapId) { MapHelper::_mapconf[mapId].state = MapState::Cleared; }
    static engine::Node* scene() { return engine::Director::get().getRunningScene(); }

    GameDriver game;
};

TEST_F(NewbieGuide, OlderAccountsSkipNewerLessons) {
    LocalServer& stored = *LocalServer::Instance();
    // Stores a list under a given version, loads it with reset() and init(), and returns what
    // save() writes back.
    const auto savedAfter = [&stored](int version) {
        stored.setGuideVersion(version);
        stored.setGuideTrigger({7, -1, 34});
        guide().reset();
        guide().init();
        guide().save(0, 0);
        return stored.getGuideTrigger();
    };

    // 7 is kept, -1 and 34 are dropped and 19 is added. Each older version below adds further
    // slots: 31 and 32 for version 3, 29 and 30 as well for version 2.
    EXPECT_EQ(savedAfter(4), (std::vector{7, 19}));
    EXPECT_EQ(savedAfter(3), (std::vector{7, 19, 31, 32}));
    EXPECT_EQ(savedAfter(2), (std::vector{7, 19, 29, 30, 31, 32}));
    EXPECT_EQ(savedAfter(1).size(), 31u);
}

TEST_F(NewbieGuide, ProgressSurvivesALoginAndAnEarlySave) {
    guide().setDone(HitEnemy);
    guide().save(23, 0);
    guide().setGuideIsDecorate(true);
    // After reset() nothing is loaded, so this save must not write the emptied state over the
    // stored progress.
    guide().reset();
    guide().save(0, 0);

    logInAgain(game);
    EXPECT_TRUE(guide().isDone(HitEnemy));
    EXPECT_FALSE(guide().isDone(FirstFight));
    EXPECT_TRUE(guide().getGuideIsDecorate());
}

TEST_F(NewbieGuide, TheCampOpensOneLessonAVisit) {
    install({LostFight, PetEquip, EnterPumpkin, HeroSpells});
    win(5);
    win(6);
    guide().setGuideIsUnlockSkill(true);

    for (const GuideSlot expected : {LostFight, PetEquip, EnterPumpkin}) {
        EXPECT_TRUE(guide().isGuideForce2Camp());
        // Asks with lostFight set in every round, yet LostFight opens only in the first, as it is
        // done afterwards. The second call must not replace the lesson that is already open.
        guide().open_entercamp_guide(scene(), /*lostFight=*/true);
        guide().open_entercamp_guide(scene(), /*lostFight=*/false);
        EXPECT_TRUE(guide().isActive(expected));
        // The lesson closes itself in its first update, so two frames are enough to free the
        // manager.
        game.runFrames(2);
    }
    EXPECT_FALSE(guide().isGuideForce2Camp());

    guide().open_entercamp_guide(scene(), /*lostFight=*/false);
    EXPECT_FALSE(guide().isGuiding());
    // HeroSpells is marked done without being shown, because the skill unlock was already recorded
    // above.
    EXPECT_TRUE(guide().isDone(HeroSpells));
}

TEST_F(NewbieGuide, ASlotWithoutALessonHoldsNothingUp) {
    // Map 5 makes PetEquip due, but its slot is empty: the camp must neither wait for it nor count
    // it as done.
    guide().installLesson(PetEquip, nullptr);
    win(5);

    guide().open_entercamp_guide(scene(), /*lostFight=*/false);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(guide().isDone(PetEquip));
    EXPECT_FALSE(guide().isGuideForce2Camp());
}

TEST_F(NewbieGuide, TheFirstLessonShowsOnceAndOutlivesItsWidgets) {
    int shown = 0;
    EventUtil::addListener(
        this, [&shown] { ++shown; }, NewbieGuideMgr::kMsgShowCreateHero);

    guide().open_guide_1_selectHero(scene());
    // This layer is never added to the scene, and closing the lesson after some frames must still
    // work.
    guide().props().guideLayer = engine::create<engine::Layer>();
    guide().props().createFingerSpine();
    game.runFrames(3);
    EXPECT_EQ(shown, 1);

    guide().close_guide_1();
    EXPECT_FALSE(guide().isGuiding());
    // Closing the lesson also reports its step to the server.
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 1);
}

}  // namespace
}  // namespace vh::test
