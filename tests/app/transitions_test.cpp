#include <gmock/gmock.h>

#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/scene/my_transition_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widgets/menu_item.h"
#include "game/fight/model/war_info_data.h"
#include "support/expected_error.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"
#include "util/spara.h"

namespace vh::test {
namespace {

using State = MyTransitionScene::State;

void runScene(SceneType type, TransitionType transition = TransitionType::Direct) {
    SceneManager::sharedManager()->runScene(type, transition);
}

// Returns once Camp has taken over, so that the next runScene() starts from a settled scene.
void startInCamp(GameDriver& game) {
    launchWithStandIns(game, {SceneType::Camp, SceneType::Map, SceneType::Fight});
    runScene(SceneType::Camp);
    waitForScene(game, SceneType::Camp);
}

// The transition is looked up once and its pointer is used for the whole wait, so ask for a state
// that it reaches before it hands over.
void waitForState(GameDriver& game, State state) {
    const MyTransitionScene* transition = game.waitFor<MyTransitionScene>();
    game.waitUntil([=] { return transition->getState() == state; }, "a transition's state");
}

/// Counts the fingers that land anywhere in the window.
struct TouchCounter : engine::Layer {
    bool init() {
        setTouchEnabled(true);
        return true;
    }

    bool onTouchBegan(const engine::Touch& /*touch*/) override {
        ++landed;
        // Claims the touch. Landed touches are counted even if nothing else in the scene reacts to
        // them.
        return true;
    }

    int landed = 0;
};

// The scene owns the counter and takes it along when it goes. Hold the result in a RefPtr to read
// it after that.
TouchCounter* addTouchCounter(engine::Node* scene) {
    auto* counter = engine::create<TouchCounter>();
    scene->addChild(counter);
    return counter;
}

TEST(Transitions, NoTouchReachesEitherSceneWhileOneRuns) {
    GameDriver game;
    startInCamp(game);
    const engine::Vec2 corner{40, 40};

    struct Change {
        SceneType to;
        TransitionType transition;
    };
    // The changes form a chain, each starting in the scene where the one before ended: Camp, Map,
    // Camp, Fight, Camp, Map.
    for (const auto& [to, transition] : {Change{SceneType::Map, TransitionType::Common},
                                         {SceneType::Camp, TransitionType::AirShip},
                                         {SceneType::Fight, TransitionType::Flash},
                                         {SceneType::Camp, TransitionType::BattleSwitch},
                                         {SceneType::Map, TransitionType::Loading}}) {
        SCOPED_TRACE(static_cast<int>(transition));
        blackboard().putValue(MyProtocal::kCount, 3);
        const RefPtr<TouchCounter> old = addTouchCounter(engine::Director::get().getRunningScene());
        runScene(to, transition);
        // The new scene gets its counter while the transition still holds it, so touches that come
        // through too early are counted as well.
        const RefPtr<TouchCounter> incoming =
            addTouchCounter(game.waitFor<MyTransitionScene>()->getNewScene());

        // A box that comes up meanwhile is answered, as one that offers to try a request again.
        auto* box = MyMessageBox::showConfirm(tr("network_title"), tr("network_retry"));
        // The block on touches must not reach the box: if it did, the box would stay and the wait
        // below would fail.
        game.tap(box->getButtonOk());
        game.waitUntilGone<MyMessageBox>();
        // The loading board leaves touches on, and waits for the common group.
        if (transition == TransitionType::Loading) {
            ResourceLoader::sharedLoader()->asyncLoadGroup(MyScene::kResource_Common);
        }

        while (game.find<MyTransitionScene>()) game.tap(corner);
        // The corner was tapped for as long as the transition could be found, and neither scene
        // may have noticed.
        EXPECT_EQ(old->landed, 0);
        EXPECT_EQ(incoming->landed, 0);

        waitForScene(game, to);
        // The same tap now counts. This shows that the zeros above came from the transition and
        // not from a corner where touches never land.
        game.tap(corner);
        EXPECT_EQ(incoming->landed, 1);
    }
}

SCREEN_TEST(Transitions, EachCoversTheLoadingAndHandsOver) {
    startInCamp(game);

    runScene(SceneType::Map, TransitionType::Common);
    // The picture is taken at Complete, before the new scene takes over and the transition is
    // gone.
    waitForState(game, State::Complete);
    game.screenshot("transitions/common");
    waitForScene(game, SceneType::Map);

    // The Flash transition finds its point here, as floats, so both values must be in place before
    // runScene().
    blackboard().putValue(SPara::kX, 200.0f);
    blackboard().putValue(SPara::kY, 150.0f);
    runScene(SceneType::Fight, TransitionType::Flash);
    waitForState(game, State::Complete);
    game.screenshot("transitions/flash");
    waitForScene(game, SceneType::Fight);

    runScene(SceneType::Empty, TransitionType::Loading);
    game.wait(2);
    // The board is still up after 2, because the common group has not been loaded. The call below
    // is what lets it finish.
    EXPECT_TRUE(game.showsKey("wait"));
    ResourceLoader::sharedLoader()->asyncLoadGroup(MyScene::kResource_Common);
    waitForScene(game, SceneType::Empty);

    game.tap(game.find<engine::MenuItem>());
    waitForScene(game, SceneType::Map);
}

TEST(Transitions, DataThatNeverComesEndsTheLogin) {
    GameDriver game;
    startInCamp(game);
    // Set after startInCamp(), which itself has to get as far as Camp.
    StandInScene::hasData = false;

    // The two kinds wait for different times: 30 for Common and 6 for Flash. After that the
    // transition still stands at Switch, and the box for network errors comes up instead of the
    // Map.
    for (const auto& [transition, patience] :
         {std::pair(TransitionType::Common, 30), {TransitionType::Flash, 6}}) {
        runScene(SceneType::Map, transition);
        game.wait(patience);
        EXPECT_EQ(game.find<MyTransitionScene>()->getState(), State::Switch);
        game.waitFor<NetworkErrBox>();
    }
}

TEST(Transitions, AnAnimationThatCannotBeMadeCountsAsFinished) {
    GameDriver game;
    const ToleratedError otherComplaints;
    // Counts the complaints that mention ".spine", while the object above tolerates the rest.
    const ExpectedError damaged(".spine");
    for (const char* file : {"transistion_clouds_ma.spine", "map_screenswitch.spine",
                             "transition_common_ma.spine", "transition_battle_round.spine"}) {
        // The files must be damaged before startInCamp() launches the game, or sound ones could
        // already be loaded.
        game.files().write(file, "not a skeleton");
    }
    startInCamp(game);

    runScene(SceneType::Map, TransitionType::Common);
    waitForScene(game, SceneType::Map);

    blackboard().putValue(SPara::kX, 200.0f);
    blackboard().putValue(SPara::kY, 150.0f);
    runScene(SceneType::Fight, TransitionType::Flash);
    waitForScene(game, SceneType::Fight);

    blackboard().putValue(MyProtocal::kIndex, 0);
    blackboard().putValue(MyProtocal::kCount, 3);
    runScene(SceneType::Camp, TransitionType::BattleSwitch);
    waitForScene(game, SceneType::Camp);
    // Four files were damaged, so at least four complaints are due. Without them the test could
    // pass on animations that had loaded after all.
    EXPECT_GE(damaged.count(), 4);
}

TEST(Transitions, TheBannerCountsTheRounds) {
    GameDriver game;
    startInCamp(game);

    // Starts a BattleSwitch and reads the pictures on three bones of the banner. They must be read
    // before waitForScene(), since the skeleton leaves with the transition.
    const auto digitsShown = [&game](const char* screen) {
        blackboard().putValue(MyProtocal::kIndex, 1);
        blackboard().putValue(MyProtocal::kCount, 4);
        runScene(SceneType::Fight, TransitionType::BattleSwitch);
        game.wait(0.7f);
        game.screenshot(screen);

        std::string digits;
        for (const char* bone : {"bone", "bone2", "bone4"}) {
            digits += game.find<Skeleton>()->findBone(bone)->getAttachName() + " ";
        }
        waitForScene(game, SceneType::Fight);
        return digits;
    };
    // The index counts from zero: 1 is shown as 2, followed by the count of 4. The first bone is
    // left unchecked.
    EXPECT_THAT(digitsShown("transitions/round"), testing::EndsWith("ui_number_2 ui_number_4 "));

    const auto duel = std::make_shared<FightInfoData>();
    duel->fightingType = FightingType::Pvp;
    blackboard().putValue(MyProtocal::kFightData, duel);
    blackboard().putValue(MyProtocal::kFightPVPRound, 12);
    // In a duel the round comes from kFightPVPRound, again from zero: 12 is shown as 13, one digit
    // on each of the first two bones. The index of 1 put by the lambda is not what shows.
    EXPECT_THAT(digitsShown("transitions/duel"), testing::StartsWith("ui_number_1 ui_number_3 "));
}

}  // namespace
}  // namespace vh::test
