/*
 * Plays a recorded battle with buttons for speed, restart and pause, and shows its result at the
 * end. initWarData takes the flags that tell where the replay came from off the blackboard and
 * prepares the army from the recording. Start, quit and reset arrive as messages; a reset puts the
 * flags back and runs the replay scene anew. Once the battle is over, update opens the result
 * dialog, and closing it leads through restoreScene to the next scene.
 */
#include "game/fight/replay/replay_controller.h"

#include <map>
#include <vector>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/replay/replay_data.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_back_ground.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/war_result_data.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace MyProtocal;

namespace {

constexpr float kButtonGap = 17;
constexpr float kButtonBottom = 40;

void leaveFor(SceneType scene) {
    SceneManager::sharedManager()->runScene(scene, TransitionType::Common);
}

/// What a raid cost its raider by the raid's own rules, as its result told it, rather than who
/// fell on the field: troops only, none at all for a hero of the beginners' levels, and every one
/// of them when the raid was lost, as its end takes the survivors too.
std::vector<int> raidLosses(const UnitArmy& raiders, bool won) {
    // Without a hero the level rule does not apply, and the troops are counted.
    const Hero* hero = raiders.getHero();
    if (hero && hero->getInfo().levelOrType <= PvpFightController::kLastLevelWithoutLosses)
        return {};

    std::map<int, int> counts;
    const auto count = [&counts](const UnitList& units) {
        for (const Unit* unit : units) {
            const int classId = unit->getClassType()->id();
            if (classId <= FightController::kLastTroopClass) ++counts[classId];
        }
    };
    count(raiders.getDeadUnits());
    // With two dead and three alive of one class, a won raid counts 2 and a lost one 5.
    if (!won) count(raiders.getAliveUnits());

    // A flat list of class id and number in turn, in ascending order of the id: {3: 2, 5: 1}
    // becomes 3, 2, 5, 1.
    std::vector<int> pairs;
    for (const auto& [classId, number] : counts) pairs.insert(pairs.end(), {classId, number});
    return pairs;
}

}  // namespace

// Taking the flags off the board keeps them from reaching a later scene, but leaves origin_ as
// their only holder. A restart therefore needs putBack first.
ReplayController::Origin ReplayController::Origin::take() {
    SharedMapManager& board = blackboard();
    return {
        // The background takes this one.
        .fromMap = board.getValue<bool>(kFightReplayFromMap),
        .reverted = board.getAndRemoveValue<bool>(kFightReplayRevert),
        .fromPvp = board.getAndRemoveValue<bool>(kFightReplayFromPVP),
        .shared = board.getAndRemoveValue<bool>(kFightShare),
        .fromMine = board.getAndRemoveValue<bool>(kFightReplayFromReport),
        .mineWon = board.getAndRemoveValue<bool>(kFromMineSuc),
        .mineId = board.getAndRemoveValue<int>(kMineId, -1),
        .mineType = board.getAndRemoveValue<int>(kMineType, -1),
    };
}

void ReplayController::Origin::putBack() const {
    SharedMapManager& board = blackboard();
    // Put back as well, although take only read it, since the background has taken it by now.
    board.putValue(kFightReplayFromMap, fromMap);
    board.putValue(kFightReplayRevert, reverted);
    board.putValue(kFightReplayFromPVP, fromPvp);
    board.putValue(kFightShare, shared);
    board.putValue(kFightReplayFromReport, fromMine);
    board.putValue(kFromMineSuc, mineWon);
    board.putValue(kMineId, mineId);
    board.putValue(kMineType, mineType);
}

void ReplayController::clearBonus() {
    // createResultData lists every amount that differs from kNoBonus and everything in s_item, so
    // this leaves the next result without a bonus.
    s_exp = s_coin = s_zeus = s_medal = s_petexp = kNoBonus;
    s_item.clear();
}

ReplayController::ReplayController() : WarController(ControllerType::Replay) {}

bool ReplayController::init() {
    return WarController::init(true);
}

void ReplayController::initMsgListener() {
    EventUtil::addListener(this, &ReplayController::onMsg_WarStart, Msg_Start);
    EventUtil::addListener(this, &ReplayController::quiteReplay, Msg_Quit);
    EventUtil::addListener(this, &ReplayController::onMsg_WarReset, Msg_Reset);
}

// Must name the same messages as initMsgListener; one added there belongs here too.
void ReplayController::removeMsgListener() {
    for (const char* event : {Msg_Start, Msg_Quit, Msg_Reset}) {
        EventUtil::removeListener(this, event);
    }
}

void ReplayController::initWarData(std::shared_ptr<WarInfoData> info) {
    // Kept before info is moved on below. The cast is unchecked, so the caller has to pass a
    // ReplayInfoData.
    replayInfo_ = std::static_pointer_cast<ReplayInfoData>(info);
    WarController::initWarData(std::move(info));

    // Comes before the mode and the army are set up, as both depend on these flags.
    origin_ = Origin::take();
    getMode().isReplayReverted = origin_.reverted;
    getMode().isAgainstPlayer = origin_.fromPvp;

    const SceneType returnScene = replayInfo_->returnScene;
    if (returnScene == SceneType::Mine) blackboard().putValue(kFightReplayFromMine, true);
    getWarBackGround()->setImageData(FightingType::Replay, false);
    getRenderArmy()->prepareForReplay(replayInfo_->replay, origin_.reverted);
}

void ReplayController::setUILayout(WarScene* scene) {
    WarController::setUILayout(scene);

    replaySpeedButton_ =
        RectButton::createWithImage(image_icon_speed, RectButton::ButtonType::BigLong);
    replaySpeedButton_->setCallback({this, &ReplayController::onSpeedButtonClicked});
    restartButton_ = RectButton::createWithImage(image_icon_replay, image_ui_button_smallboard);
    restartButton_->setCallback({this, &ReplayController::onReplayButtonClicked});
    playButton_ = RectButton::createWithImage(image_icon_play, image_ui_button_smallboard);
    playButton_->setCallback({this, &ReplayController::onPlayButtonClicked});

    // Lays the buttons out from the right edge inwards. With a width of 1000 and buttons 100 wide,
    // the first starts at 883 with its centre at 933, the next at 766 with its centre at 816.
    float right = engine::Director::get().getVisibleSize().width;
    const float y = kButtonBottom + replaySpeedButton_->getHeight() / 2;
    for (RectButton* button : {replaySpeedButton_, restartButton_, playButton_}) {
        right -= kButtonGap + button->getWidth();
        button->setPosition(right + button->getWidth() / 2, y);
        addButtonToSelf(button);
    }
}

void ReplayController::onPlayButtonClicked() {
    if (getBattleManager()->isOver()) return;

    RenderArmy& field = *getRenderArmy();
    const bool wasPlaying = field.getWarState() == WARSTATE::Fighting;
    // The icon shows what the next press will do: play while the fight stands still, pause while
    // it runs.
    playButton_->setCenterImage(wasPlaying ? &image_icon_play : &image_icon_pause);

    // The first press starts the battle through the message; later ones pause it or let it go on.
    if (getBattleManager()->getState() == BattleState::NotStarted) {
        EventUtil::postEvent(Msg_Start);
    } else {
        field.pauseFight(wasPlaying);
    }
}

void ReplayController::onSpeedButtonClicked() {
    replaySpeed_ = nextSpeed(replaySpeed_);
    setSpeed(replaySpeed_, *replaySpeedButton_);
}

void ReplayController::onReplayButtonClicked() {
    EventUtil::postEvent(Msg_Reset);
}

void ReplayController::onMsg_WarStart() {
    getRenderArmy()->startFight();
}

void ReplayController::onMsg_WarReset() {
    // The new scene gets its recording, rate, outcome and flags from the blackboard alone, so all
    // of it must be there before runScene.
    blackboard().putValue(kScene, replayInfo_->returnScene);
    blackboard().putValue(kAttach, replayInfo_->replay->ToJson());
    blackboard().putValue(kFightRate, replayInfo_->rate);
    blackboard().putValue(kFightWinOrLost, replayInfo_->win);
    origin_.putBack();
    SceneManager::sharedManager()->runScene(SceneType::Replay);
}

void ReplayController::update(float dt) {
    // The exchange runs only once the battle is over. Without that order the first frame would set
    // resultShown_ and the dialog would never open.
    if (getBattleManager()->isOver() && !std::exchange(resultShown_, true)) {
        hideAllUI();
        for (RectButton* button : {playButton_, restartButton_, replaySpeedButton_}) {
            button->setVisible(false);
        }
        showWarResultDialog();
    }
    WarController::update(dt);
}

std::unique_ptr<WarResultData> ReplayController::createResultData() const {
    auto result = std::make_unique<WarResultData>();
    // A raid on a player shows losses by the raid's rules; any other replay lists the dead of the
    // own army, whatever their source.
    result->setLossData(origin_.fromPvp
                            ? raidLosses(getOwnArmy(), getBattleManager()->isLeftWin())
                            : UnitHelper::getDeadDatasInUnitArmy(getOwnArmy(), UnitSource::kAny));
    // Taken off the board, so a second call would not find the tables again.
    result->killTables = blackboard().getAndRemoveValue<KillTables>(kFightReplayDeadUnits);

    const std::pair<int, int> bonuses[] = {{Reward::kExp, s_exp},
                                           {Reward::kCoin, s_coin},
                                           {Reward::kZeus, s_zeus},
                                           {Reward::kMedal, s_medal},
                                           {Reward::kPetExp, s_petexp}};
    for (const auto& [kind, amount] : bonuses) {
        if (amount != kNoBonus)
            result->rewards.push_back(std::make_shared<Reward>(kind, 0, amount));
    }
    for (const Reward& item : s_item) result->spoils.push_back(std::make_shared<Reward>(item));

    // The outcome and the rate are the recorded ones, not worked out from the battle just
    // replayed.
    result->win = replayInfo_->win;
    result->rate = replayInfo_->rate;
    result->noStar = replayInfo_->rate == ReplayInfoData::kNoRate;
    result->replay = getBattleManager()->getReplayJson();
    result->noReplayAdvice = origin_.shared;
    result->setFromReplay(true);
    return result;
}

void ReplayController::showWarResultDialog() {
    // Closing the dialog calls quiteReplay directly, without the quit message.
    openResultDialog(createResultData(), {this, &ReplayController::quiteReplay})
        ->showReplayBtn(false);
}

void ReplayController::quiteReplay() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    restoreScene();
}

// The first case that fits wins: standalone mode, then a won mine, then a lost map fight that may
// be tried again, and last the ordinary way back.
void ReplayController::restoreScene() {
    if (player().standaloneMode) {
        blackboard().putValue(kFightType, FightingType::Pvp);
        return leaveFor(SceneType::Fight);
    }

    // The mine that was won still needs its defence.
    if (origin_.mineWon) {
        blackboard().putValue(kFightMineSetLayout, true);
        blackboard().putValue(kMineId, origin_.mineId);
        blackboard().putValue(kMineType, origin_.mineType);
        return leaveFor(SceneType::SetLayout);
    }

    const bool wasMapFightLost = origin_.fromMap && replayInfo_->returnScene == SceneType::Camp;
    // When no retry is possible, the code goes on to the ordinary return below.
    if (wasMapFightLost && MapFightController::canRetryFight()) {
        return MapFightController::retryFight();
    }

    // Removed only on this path; the returns above leave the flag on the board. When set, it
    // overrides the return scene of the replay.
    const bool cameFromMap = blackboard().getAndRemoveValue<bool>(MsgEnterMineFromMap);
    leaveFor(cameFromMap ? SceneType::Map : replayInfo_->returnScene);
}

}  // namespace vh
