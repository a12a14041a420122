/*
 * Runs a fight as a chain of fixed steps over the two armies, the four entity managers and a queue
 * of inputs. Posting an input merely queues it; the step under way or the next one executes the
 * queue once everything has moved, then looks for a beaten army. Defeat and retreat both take the
 * state from `Fighting` to `Over`, and whichever comes first settles the result. A seed has to be
 * set by one of the prepare calls before `startFight`, which resets the clock and opens a new
 * recording.
 */
#include "battle/battle_manager.h"

#include <cmath>
#include <utility>

#include "battle/actions/skill_action_manager.h"
#include "battle/heroes/hero.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/replay/battle_input.h"
#include "battle/replay/replay_data.h"
#include "battle/replay/replay_player.h"
#include "battle/replay/replay_recorder.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/seam/battle_listener.h"
#include "battle/spells/spell_manager.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "util/log.h"

namespace vh {
namespace {

int populationOf(const UnitArmy& army) {
    int population = 0;
    for (const Unit* unit : army.getAllUnits()) {
        // Lent troops are left out for the left army alone; a right unit with the same
        // `levelOrType` value still counts.
        const bool isLent = army.isLeft() && unit->getInfo().levelOrType == UnitSource::kLent;
        if (!unit->isHero() && !unit->isShadowUnit() && !isLent) population += unit->getPopu();
    }
    return population;
}

}  // namespace

// The parts get `*this` while it is still being built, in the order in which the header declares
// them. Their constructors may keep the reference but must not reach through it for a part that is
// declared later.
BattleManager::BattleManager(const BattleSeam& seam)
    : seam_(seam),
      leftArmy_(std::make_unique<UnitArmy>(*this, true)),
      rightArmy_(std::make_unique<UnitArmy>(*this, false)),
      skillActionManager_(std::make_unique<SkillActionManager>(*this)),
      pickManager_(std::make_unique<BattlePickManager>(*this)),
      spellManager_(std::make_unique<SpellManager>(*this)),
      thrownManager_(std::make_unique<ThrownManager>(*this)) {}

// Defined here because the header only forward-declares the parts, and a `unique_ptr` needs the
// complete type to delete what it owns.
BattleManager::~BattleManager() = default;

void BattleManager::prepareFight() {
    random_.SetRandomSeed(host().getClockSeed());
}

void BattleManager::prepareReplay(std::shared_ptr<ReplayData> data, bool mirrored) {
    mirrored_ = mirrored;
    // From here on `isReplay()` is true, which keeps `executeInputs` from recording.
    player_ = std::make_unique<ReplayPlayer>();
    player_->prepare(*this, std::move(data));
}

void BattleManager::prepareReplayInternal(const ReplayData& data) {
    random_.SetRandomSeed(data.seed);
    leftArmy_->initWithArmyInfo(*data.getLeftArmy(), true);
    rightArmy_->initWithArmyInfo(*data.getRigthArmy(), true);
}

// Inputs posted before this call are thrown away with the old queue, so post them after the start.
void BattleManager::startFight() {
    inputs_.clear();
    frameCount_ = 0;
    lastStepTime_ = 0;
    remainder_ = 0;

    numberUnits();
    leftArmy_->startFight();
    rightArmy_->startFight();
    state_ = BattleState::Fighting;

    recorder_ = std::make_unique<ReplayRecorder>();
    recorder_->start(leftArmy_->getArmyInfo(), rightArmy_->getArmyInfo(), random_.random_seed());
}

// By place and not by the order of placing, which a replay does not know.
void BattleManager::numberUnits() {
    // The count runs on from one army to the other, so the sides share no number: with three units
    // on the left, these get 0 to 2 and the right begins at 3.
    int number = 0;
    for (const UnitArmy* army : {leftArmy_.get(), rightArmy_.get()}) {
        for (Unit* unit : army->getRows()) unit->setNumber(number++);
    }
}

void BattleManager::update(float dt) {
    if (state_ == BattleState::NotStarted) return;

    // With `dt` 0.05 and nothing left over, two steps run, `lastStepTime_` becomes 0.04 and 0.01
    // is kept. A next frame of 0.035 makes 0.045, so two more steps run and 0.005 stays. A frame
    // too short for a step still sets `lastStepTime_`, to 0.
    const float total = dt + remainder_;
    const int steps = static_cast<int>(total / kStepTime);
    for (int done = 0; done < steps; ++done) step();

    lastStepTime_ = static_cast<float>(steps) * kStepTime;
    remainder_ = total - lastStepTime_;
}

// The order is part of the rules of the fight. The parts share one random generator, so moving a
// call would hand the draws to other fighters and make recorded fights play out differently.
void BattleManager::step() {
    updateArmy(*leftArmy_);
    updateArmy(*rightArmy_);

    skillActionManager_->updateEntities(kStepTime);
    thrownManager_->updateEntities(kStepTime);
    spellManager_->updateEntities(kStepTime);
    pickManager_->updateEntities(kStepTime);

    // Comes before `executeInputs`, so that whatever the player posts for this frame is executed
    // in this same step.
    if (player_) player_->update(frameCount_);
    executeInputs();
    checkForDefeat();

    // Raised after the inputs ran, so the inputs of the first step carry frame 0, while the
    // listener already reads 1.
    ++frameCount_;
    listener().onBattle_Step();
}

void BattleManager::updateArmy(UnitArmy& army) {
    if (Hero* hero = army.getHero()) hero->updateEquipRing(kStepTime);
    army.update(kStepTime);
}

void BattleManager::executeInputs() {
    // The queue is emptied before the loop. An input posted while another executes lands in the
    // new queue and waits for the next step, instead of growing the vector that is being walked.
    for (const auto& input : std::exchange(inputs_, {})) {
        if (!isReplay()) recorder_->recordInput(input);
        input->frame = frameCount_;
        input->execute(*this);
    }
}

// Steps go on after the end, so this is still asked then; `endFight` returns at once unless the
// state is `Fighting`.
void BattleManager::checkForDefeat() {
    // The left side is asked first, so a draw goes to the defender.
    if (leftArmy_->isLose()) {
        endFight(*rightArmy_);
    } else if (rightArmy_->isLose()) {
        endFight(*leftArmy_);
    }
}

void BattleManager::endFight(const UnitArmy& winner) {
    // Keeps the first result. When a retreat was executed among the inputs of this step, the
    // defeat check that follows changes nothing.
    if (state_ != BattleState::Fighting) return;
    state_ = BattleState::Over;

    const bool leftWon = winner.isLeft();
    // Both armies learn their result before the listener is told, because `isLeftWin` reads it
    // from the left army.
    getArmy(leftWon).win();
    getArmy(!leftWon).lose();
    announceEnd(leftWon);

    for (const UnitArmy* army : {leftArmy_.get(), rightArmy_.get()}) {
        for (Unit* unit : army->getAllUnits()) effects().warOver(*unit);
    }
}

void BattleManager::retreatWar() {
    if (state_ != BattleState::Fighting) return;
    state_ = BattleState::Over;
    // Set ahead of `announceEnd`, so a listener that asks for the result gets `Retreated` and not
    // `Lost`. A retreat that comes after the end does not get this far and leaves the result
    // alone.
    retreated_ = true;

    leftArmy_->lose();
    rightArmy_->win();
    announceEnd(false);

    leftArmy_->DebugPrint();
    rightArmy_->DebugPrint();
    logInfo("used frameCount %d", frameCount_);
}

// Only skill actions and pickups are told to stop. Armies, thrown things and spells are still
// updated by the steps that follow.
void BattleManager::announceEnd(bool leftWon) {
    listener().onBattle_End(leftWon);
    skillActionManager_->setStopUpdate(true);
    pickManager_->setStopUpdate(true);
}

void BattleManager::postBattleInput(std::shared_ptr<BattleInput> input) {
    inputs_.push_back(std::move(input));
}

void BattleManager::postBattlePickInput(int index) {
    postBattleInput(std::make_shared<PickItemInput>(index));
}

void BattleManager::postBattleClickIceInput(int column, int row) {
    postBattleInput(std::make_shared<IceFrozenClickInput>(column, row));
}

void BattleManager::postBattleRetreatInput() {
    if (!std::exchange(retreatPosted_, true)) postBattleInput(std::make_shared<RetreatInput>());
}

void BattleManager::stealOrStolenMoney(int amount, bool isSteal) {
    int& total = isSteal ? stealMoney_ : stolenMoney_;
    // Added up as `double`, so the sum cannot overflow an `int` before `toWhole` caps it:
    // 1,999,999,000 plus 5,000 gives 2,000,000,000.
    total = toWhole(static_cast<double>(total) + amount);
}

bool BattleManager::canBuyBattleItem(int itemId) const {
    // Starts with the price of the one more item. At a price of 30 with two already bought, 30 +
    // 60 = 90 is compared with what the host says the player has.
    int price = host().getBattleItemPrice(itemId);
    for (const auto& [id, count] : battleBuyItems_) price += host().getBattleItemPrice(id) * count;
    return price <= host().getZeus();
}

int BattleManager::getHpCost() const {
    // The counter itself goes on counting in a purchase guide fight; just the reported cost is 0.
    return host().isPurchaseGuideFight() ? 0 : hpItemCost_;
}

int BattleManager::getMpCost() const {
    return host().isPurchaseGuideFight() ? 0 : mpItemCost_;
}

std::map<int, int> BattleManager::getBattleBuyItem() const {
    if (host().isPurchaseGuideFight()) return {};
    return battleBuyItems_;
}

Json::Value BattleManager::getSpellInfo() const {
    Json::Value casts(Json::arrayValue);
    // The map is keyed by second, so casts come out in order of time, and a later cast within the
    // same second has replaced the earlier one. Spell 7 at second 12 becomes [7, 12].
    for (const auto& [second, spellId] : spellsUsed_) {
        Json::Value& cast = casts.append(Json::arrayValue);
        cast.append(spellId);
        cast.append(second);
    }
    return casts;
}

BattleResult BattleManager::getBattleResult() const {
    if (isLeftWin()) return BattleResult::Won;
    return retreated_ ? BattleResult::Retreated : BattleResult::Lost;
}

bool BattleManager::isLeftWin() const {
    return leftArmy_->isWin();
}

int BattleManager::getBattleTotalTime() const {
    // 151 steps last 3.02 seconds and are reported as 4.
    return static_cast<int>(std::ceil(static_cast<float>(frameCount_) * kStepTime));
}

int BattleManager::getBattleRate() const {
    return UnitHelper::getBattleRateScore(*rightArmy_);
}

int BattleManager::getLeftArmyPop() const {
    return populationOf(*leftArmy_);
}

int BattleManager::getRightArmyPop() const {
    return populationOf(*rightArmy_);
}

Json::Value BattleManager::getReplayJson() const {
    return recorder_ ? recorder_->getReplayJson() : Json::Value();
}

Hero* BattleManager::getLogicLeftHero() const {
    return leftArmy_->getHero();
}

Hero* BattleManager::getLogicRightHero() const {
    return rightArmy_->getHero();
}

}  // namespace vh
