/*
 * Carries a fight from the start message to its result. The start message starts the render army,
 * puts up the fighting interface and runs startWar, which may add a countdown. From then on update
 * drives everything: it advances the field through the base class, and once the battle is over it
 * waits for deaths and effects to play out before it goes to the next round or to the result. A
 * running round switcher or a pending wait holds that ending back. Losses are tallied into statics
 * that outlive this controller, and createResultData reads them.
 */
#include "game/fight/controllers/fight_controller.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/fighting/fighting_ui.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/rounds/fight_round_switcher.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/war_back_ground.h"
#include "game/fight/model/placement.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;
using namespace MyProtocal;

namespace {

constexpr int kCountdownSeconds = 180;
constexpr int kReplyTimeout = 180;
/// No death or effect holds up the end for longer.
constexpr float kLongestEndWait = 3.5f;
/// One for each `UnitSource` that a troop can have.
constexpr std::size_t kKillTableCount = 5;

}  // namespace

FightController::FightController(ControllerType type) : WarController(type) {}
FightController::~FightController() = default;

bool FightController::init() {
    return WarController::init(true);
}

void FightController::initMsgListener() {
    EventUtil::addListener(this, &FightController::onMsg_WarStart, Msg_Start);
    EventUtil::addListener(this, &FightController::onMsg_WarEnd, Msg_WarEnd);
    EventUtil::addListener(this, &FightController::onMsg_WarQuit, Msg_Quit);
}

// The names must match those in initMsgListener. WarController::onExit calls this, so a listener
// added there and left out here would outlive the scene's exit.
void FightController::removeMsgListener() {
    for (const char* event : {Msg_Start, Msg_WarEnd, Msg_Quit}) {
        EventUtil::removeListener(this, event);
    }
}

// The start

void FightController::onMsg_WarStart() {
    getRenderArmy()->startFight();
    showFightingUILayout();
    c2s_fightstart();
}

void FightController::showFightingUILayout() {
    fightUI_ = create<FightingUI>(*this);
    addChild(fightUI_);
    fightUI_->toFadeIn();
    disappearLeadPowerTip();
}

FightController::EnemyTitle FightController::takeEnemyTitle() {
    if (getType() == ControllerType::Map) {
        // Both values leave the blackboard before the name is checked, so a country that comes
        // without a name is dropped as well and the creeps title stands in.
        EnemyTitle title = {blackboard().getAndRemoveValue<std::string>(kFightMapEnemyName),
                            blackboard().getAndRemoveValue<std::string>("country")};
        if (!title.name.empty()) return title;
    }
    return {tr("creeps"), ""};
}

// Null before showFightingUILayout and again once updateFightingUI has dropped the finished
// interface, so callers check it each time.
HeroInWarUI* FightController::getHeroPanel() const {
    return fightUI_ ? fightUI_->getHeroInWarUI() : nullptr;
}

bool FightController::hasSelectedSpellTargets() const {
    const HeroSpellUI* spell = getHeroPanel() ? getHeroPanel()->getSelectedSpellUI() : nullptr;
    return spell && !spell->getPossibleTargets().empty();
}

void FightController::showScrollSpellNum(int spellId) {
    if (HeroInWarUI* panel = getHeroPanel()) panel->showScrollSpellNum(spellId);
}

void FightController::startWar() {
    if (getType() != ControllerType::Task) rememberFormation();

    // In standalone mode a duel has no countdown; the arena, a map fight with its own tag, has one
    // in either mode.
    const bool isDuel = getType() == ControllerType::Pvp && !player().standaloneMode;
    const bool isArena =
        getType() == ControllerType::Map && MapHelper::fightingID == MapHelper::kMilitaryCompeTag;
    if (isDuel || isArena) startCountdown();
}

void FightController::rememberFormation() {
    // This is a copy, so erasing rows leaves the army's own data alone.
    Rows rows = getOwnArmy().getArmyInfo()->getData();
    std::erase_if(rows, [](const auto& row) { return row[0] == ClassType::wall_none->id(); });

    // Walls are gone by now and do not count. Three rows with one wall leave two and are saved;
    // two rows with one wall leave one, and the formation remembered earlier stays.
    if (rows.size() >= 2 && !GuideBuyHighLevelUnit::SharedManager()->isGuideFight()) {
        ConfigsManager::sharedInstance().setLastFormation(std::move(rows));
    }
}

void FightController::startCountdown() {
    countdownSeconds_ = kCountdownSeconds;
    countdown_ = MyNumber::create(convertTime2String(kCountdownSeconds), 32);

    const Size screen = Director::get().getVisibleSize();
    countdown_->setAnchorPoint(Anchor::kTop);
    countdown_->setPosition(screen.width / 2,
                            screen.height - countdown_->getContentSize().height / 2);
    addChild(countdown_);

    Sprite* clock = ResourceDataHelper::createSpirte(image_ui_pvp_time);
    clock->setAnchorPoint(Anchor::kBottom);
    clock->setPosition(-20, 0);
    // As a child of the number, the clock is hidden together with it when update ends the
    // countdown.
    countdown_->addChild(clock);
}

void FightController::onMsg_WarQuit() {
    // The state only chooses the wording, leaving before the battle or quitting during it; the
    // answer goes to the mode's own onQuitDialogCallback either way.
    const bool hasStarted = getBattleManager()->getState() != BattleState::NotStarted;
    MyMessageBox::showConfirm(tr("war_title"), tr(hasStarted ? "war_fight_quite" : "war_quite"),
                              {this, &FightController::onQuitDialogCallback});
}

// Every frame

void FightController::update(float dt) {
    WarController::update(dt);

    // Read after the base class has advanced the field, so a battle that ends in this frame is
    // also treated as over in this frame.
    const bool isOver = getBattleManager()->isOver();
    if (isOver) {
        if (fightUI_ && fightUI_->getEnemyHeroInfo())
            fightUI_->getEnemyHeroInfo()->setVisible(false);
        // Clearing the pointer also keeps updateCountdown below from running, so no retreat is
        // posted for a battle that is already over.
        if (countdown_) std::exchange(countdown_, nullptr)->setVisible(false);
    }

    // While rounds are switched, neither interface is updated and endWait_ stands still.
    if (switcher_) {
        switcher_->update(dt);
    } else {
        updatePrepareUI(dt);
        updateFightingUI(dt);
        if (isOver && !waiting_) updateEnding(dt);
    }

    if (countdown_) updateCountdown();
}

void FightController::updateFightingUI(float dt) {
    if (!fightUI_) return;

    fightUI_->update(dt);
    // fightUI_ is a plain pointer, so it is cleared as the node is removed; getHeroPanel then
    // returns null instead of reaching into a removed interface.
    if (fightUI_->getState() == State::Finished)
        std::exchange(fightUI_, nullptr)->removeFromParent();
}

void FightController::updateCountdown() {
    // The time comes from the render army's frame and not from the dt of update. It is held at
    // zero, and the cast below cuts fractions: 179.9 is shown as 179 seconds.
    countdownSeconds_ = std::max(countdownSeconds_ - getRenderArmy()->getFrameDeltaTime(), 0.0f);
    countdown_->setString(convertTime2String(static_cast<int>(countdownSeconds_)));
    if (countdownSeconds_ > 0) return;

    getBattleManager()->postBattleRetreatInput();
    // Without this the next frame would find zero again and post a second retreat.
    countdown_ = nullptr;
}

// Runs its ending once. If the field settles after 2 seconds, the ending follows at 2 seconds; if
// an effect would last 5, it follows in the first frame past 3.5. Frames spent waiting for a reply
// are not counted, as update does not call this then.
void FightController::updateEnding(float dt) {
    endWait_ += dt;
    if (endHandled_ || (!hasFieldSettled() && endWait_ <= kLongestEndWait)) return;

    endHandled_ = true;
    hideAllUI();
    if (fightData_->getEnemyLayoutCout() > 1) {
        moveToNextBattle();
    } else {
        showWarResultDialog();
    }
}

bool FightController::hasFieldSettled() const {
    // A side without a hero has nothing to wait for and is passed over.
    for (RenderHero* hero : {getRenderArmy()->getSelfHero(), getRenderArmy()->getEnemyHero()}) {
        if (hero && !hero->deadPlayerOver()) return false;
    }
    return !warEffects().isAnyEntityActive();
}

// The end

void FightController::setFightWait(bool wait) {
    waiting_ = wait;
    if (wait) {
        showWaitOverlay(kReplyTimeout);
    } else {
        loading_layer::sharedManager()->hideLoading(true);
    }
}

void FightController::clearDeadUnits() {
    s_deadUnitMap.clear();
    s_deadUnitTypeMap = KillTables(kKillTableCount);
}

void FightController::markSurvivorsDead() {
    // The list is copied so that the loop does not depend on what addDead does to the army's own
    // lists. Unlike killAllUnit, this takes the hero too.
    const UnitList survivors = getOwnArmy().getAliveUnits();
    for (Unit* unit : survivors) getOwnArmy().addDead(*unit);
}

void FightController::killAllUnit() {
    const UnitList survivors = getOwnArmy().getAliveUnits();
    for (Unit* unit : survivors) {
        if (!unit->isHero()) unit->toDead();
    }
}

void FightController::tallyFallenTroops() {
    for (const Unit* unit : getOwnArmy().getDeadUnits()) {
        const int classId = unit->getClassType()->id();
        // Counts are added to those already there, so this belongs once in a round. Id 499 is
        // still counted, 500 is not.
        if (classId <= kLastTroopClass) ++s_deadUnitMap[classId];
    }
}

void FightController::tallyDeadUnits(bool won, bool bySource) {
    // The table is empty until clearDeadUnits or this line gives it its size; counts already in it
    // are kept.
    s_deadUnitTypeMap.resize(kKillTableCount);

    for (const Unit* unit : getOwnArmy().getDeadUnits()) {
        const int classId = unit->getClassType()->id();
        if (unit->isHero()) {
            // Set to 1 and not added up, so the hero is one loss at most over all rounds. After a
            // won round with more to come the hero is left out.
            if (!won || fightData_->isBattleAllDone()) s_deadUnitMap[classId] = 1;
            continue;
        }

        ++s_deadUnitMap[classId];
        // A negative value turns into a huge one here and fails the range check below, so such a
        // unit is counted by class alone.
        const auto source = static_cast<std::size_t>(unit->getInfo().levelOrType);
        if (bySource && source < kKillTableCount) ++s_deadUnitTypeMap[source][classId];
    }
}

void FightController::endWar() {
    bookLosses(getOwnArmy());

    // A run of duels goes on for as long as the player likes.
    if (getFightingType() != FightingType::Pvp && fightData_->isBattleAllDone()) {
        player().getArmyData()->quitWar();
    }
}

void FightController::moveToNextBattle() {
    // All three must hold: losing round 2 of 5 leads straight to the result, as does winning the
    // last.
    if (!fightData_->isBattleAllDone() && getBattleManager()->isLeftWin() && mayFightOn()) {
        switchToNextRound();
    } else {
        showWarResultDialog();
    }
}

void FightController::switchToNextRound() {
    getWarBackGround()->showNextBackGround();
    // From the next frame on, update sees the switcher and runs it in place of the interfaces and
    // the ending.
    switcher_ = create<FightRoundSwitcher>(*getRenderArmy(), fightData_);
}

std::unique_ptr<WarResultData> FightController::createResultData() {
    auto result = std::make_unique<WarResultData>();
    for (const auto& [classId, count] : s_deadUnitMap) result->losses.emplace_back(classId, count);
    result->killTables = s_deadUnitTypeMap;

    // A result without rewards still lists the three currencies, each with an amount of zero.
    if (rewards_.empty()) {
        for (const int currency : {Reward::kExp, Reward::kCoin, Reward::kZeus}) {
            rewards_.push_back(std::make_shared<Reward>(currency, 0, 0));
        }
    }
    // Both lists are handed over and left empty, so a second call would report zero rewards. The
    // loss statics are only copied and stay until clearDeadUnits.
    result->setRewardData(std::exchange(rewards_, {}));
    result->setSpoilsData(std::exchange(spoils_, {}));

    const BattleManager& battle = *getBattleManager();
    result->win = battle.isLeftWin();
    result->rate = battle.getBattleRate();
    result->replay = battle.getReplayJson();
    return result;
}

}  // namespace vh
