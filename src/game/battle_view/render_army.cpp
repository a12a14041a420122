/*
 * Ties the simulation to its views. Init must come first, since it stores the controller that
 * nearly everything else reads; a prepare call then builds the BattleManager with this object as
 * its listener. From then on the manager reports fighters that come and go, and the listener
 * methods create or drop their views. Each frame advances the simulation, then the views, then the
 * effects, all by the same scaled time.
 */
#include "game/battle_view/render_army.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/pets/war_pet.h"
#include "battle/units/shadow_unit.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_creator.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/field_feedback.h"
#include "game/battle_view/rounds/fight_round_switcher.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/war_helper.h"
#include "game/heroes/model/pets/pets_manager.h"

namespace vh {
namespace {

constexpr int kFightBatchSize = 180;
constexpr int kLayoutBatchSize = 2;
/// Every figure lies below 0, so the batch is visited after them all.
constexpr int kBatchZ = 1;
/// The figures need a few frames to find their poses before effects are pinned to them.
constexpr int kSettlingFrames = 3;

// A failed creation and a failed init both come back as null, so callers have one case to test.
Unit* enterField(Unit* unit) {
    return unit && unit->init() ? unit : nullptr;
}

// Reading the flag removes it, so one request shows its effect once.
bool takeFlag(const char* key) {
    return blackboard().getAndRemoveValue<bool>(key);
}

/// Nine marks over the half that starts at this battle x.
void markHalf(float left) {
    // With left at 0 the marks stand at x 1, 3.5 and 6; the other half has the same pattern,
    // shifted by left.
    for (const float x : {1.0f, 3.5f, 6.0f}) {
        for (const float y : {0.5f, 2.5f, 4.5f}) {
            fieldEffects().startFightGuideEffect({left + x, y});
        }
    }
}

// A definite type wins everywhere. Only the default choice depends on the mine, where the first
// idle pet is taken, or null if none is idle.
PlayerPetPtr choosePet(int petType, bool inMine) {
    if (petType != RenderArmy::kBattlePet) return PetsManager::getPlayerPetWithType(petType);
    if (!inMine) return PetsManager::getInstance()->petForBattle();

    const std::vector<PlayerPetPtr> idle = PetsManager::petsPrepareForBattle();
    return idle.empty() ? nullptr : idle.front();
}

/// The pet brings its own active and wall skills, and the passive ones of all the player's pets.
std::vector<int> makePetRow(const PlayerPet& pet) {
    // The row starts with class, pet type and level, and goes on in pairs of skill type and skill
    // level. A pet of type 2 at level 5 with an active skill 11 at level 3 gives {class, 2, 5, 11,
    // 3}, followed by the passive pairs.
    std::vector<int> row = {ClassType::pet_none->id(), pet.petType, pet.level};
    for (const PlayerPetSkill& skill : pet.skills) {
        if (PetSkill::isWarActiveSpell(skill.type) || PetSkill::isWarWallSpell(skill.type)) {
            row.insert(row.end(), {skill.type, skill.level});
        }
    }

    for (const PlayerPetPtr& owned : PetsManager::getAllPlayerPets()) {
        for (const PlayerPetSkill& skill : owned->skills) {
            if (PetSkill::isWarPassiveSpell(skill.type)) {
                row.insert(row.end(), {skill.type, skill.level});
            }
        }
    }
    return row;
}

}  // namespace

RenderArmy::RenderArmy() = default;

// This body runs before the members are destroyed, so the effects end while the views and the
// battle still exist.
RenderArmy::~RenderArmy() {
    fieldEffects().clearEffects();
}

bool RenderArmy::init(FieldController& controller) {
    controller_ = &controller;

    // Reading the controller type goes through controller_, so the pointer has to be set before
    // this.
    const bool isEditing = getControllerType() == ControllerType::SetLayout;
    spineBatch_ = engine::create<SpineBatch>(isEditing ? kLayoutBatchSize : kFightBatchSize);
    addChild(spineBatch_, kBatchZ);

    // Code that has no army at hand, such as the field effects, finds it through this pointer.
    WarHelper::_renderArmy = this;
    return true;
}

void RenderArmy::createBattle(WARSTATE state) {
    // Static, so it outlives every battle that is given it.
    static FieldFeedback feedback;

    warState_ = state;
    battle_ =
        std::make_unique<BattleManager>(BattleSeam{getHost(), *this, fieldEffects(), feedback});
}

void RenderArmy::preapreSetLayout() {
    createBattle(WARSTATE::SetLayout);
    battle_->prepareFight();
}

void RenderArmy::prepareForFight() {
    createBattle(WARSTATE::Prepared);
    battle_->prepareFight();
}

void RenderArmy::prepareForReplay(std::shared_ptr<ReplayData> data, bool mirrored) {
    createBattle(WARSTATE::Prepared);
    battle_->prepareReplay(std::move(data), mirrored);
}

Unit* RenderArmy::addUnitByInput(int column, int row, bool isLeft, const ClassType* type,
                                 int levelOrType) {
    return enterField(UnitCreator(*battle_).createUnit(column, row, type, isLeft, levelOrType));
}

Unit* RenderArmy::addShadowUnit(int column, int row, bool isLeft, const ClassType* type) {
    return enterField(UnitCreator(*battle_).createShadowUnit(column, row, type, isLeft));
}

void RenderArmy::removeUnitByInput(RenderUnit& view) {
    view.getLogicUnit().removeFromBattle();
}

void RenderArmy::rebuildSelfHero() {
    RenderHero* hero = getSelfHero();
    if (!hero) return;

    // The cell and the class are copied out before the removal, because neither the view nor this
    // reference may be used after it.
    const UnitInfo& place = hero->getLogicUnit().getInfo();
    const int left = place.left;
    const int bottom = place.bottom;
    const ClassType* type = hero->getLogicUnit().getClassType();
    removeUnitByInput(*hero);
    addUnitByInput(left, bottom, true, type, -1);
}

void RenderArmy::createWall(int wallHp, bool isLeft) {
    enterField(UnitCreator(*battle_).createWall(wallHp, isLeft));
}

// The pet always joins the left side; without a suitable pet nothing is created.
void RenderArmy::createSelfWarPet(int petType) {
    if (const PlayerPetPtr pet = choosePet(petType, getControllerType() == ControllerType::Mine)) {
        enterField(UnitCreator(*battle_).createWarPet(makePetRow(*pet), true));
    }
}

// Walls and pets are kept outside views_, so they aren't coloured.
void RenderArmy::setUnitsColorType(int kind) {
    for (const auto& view : views_) view->setExternalColor(kind);
}

void RenderArmy::startFight() {
    warState_ = WARSTATE::Fighting;
    battle_->startFight();
    fieldEffects().onWarStart();
}

void RenderArmy::pauseFight(bool pause) {
    // Only a running or paused fight can change here, so a late call can't bring an ended fight
    // back to life or start a prepared one.
    if (warState_ != WARSTATE::Fighting && warState_ != WARSTATE::Paused) return;

    warState_ = pause ? WARSTATE::Paused : WARSTATE::Fighting;
}

void RenderArmy::endFight() {
    warState_ = WARSTATE::Ended;
    clearTouchItems();
    if (TouchAbleManager* pickUps = fieldEffects().getTouchTargets()) pickUps->clearTouchItems();
}

bool RenderArmy::isWarReplay() const {
    return battle_ && battle_->isReplay();
}

// Replays ignore touches. The army's own items react in any state, the pick-ups only while the
// fight runs.
void RenderArmy::touchDown(engine::Vec2 point) {
    if (isWarReplay()) return;

    TouchAbleManager::touchDown(point);

    TouchAbleManager* pickUps = fieldEffects().getTouchTargets();
    if (pickUps && warState_ == WARSTATE::Fighting) pickUps->touchDown(point);
}

void RenderArmy::update(float dt) {
    // Cleared first, so that the early returns below leave 0 as the frame's battle time.
    frameDeltaTime_ = 0;
    if (!battle_) return;

    if (warState_ == WARSTATE::Paused) {
        // A battle that is over can still be in the paused state; the enemy hero's grave then
        // keeps moving while all else stands still.
        if (battle_->isOver() && enemyHero_) enemyHero_->updateGrave(dt);
        return;
    }

    // At speed 2, a frame of 0.02 seconds advances the battle by 0.04.
    frameDeltaTime_ = dt * updateSpeed_;
    // Once the fight has ended and a round switcher is there, the field is left alone, but the
    // effects play on.
    const bool isBetweenRounds = warState_ == WARSTATE::Ended && controller_->getFightSwitcher();
    if (!isBetweenRounds) updateField(frameDeltaTime_);

    fieldEffects().updateEffects(frameDeltaTime_);
}

void RenderArmy::updateField(float dt) {
    // The simulation goes first, so the views are updated from this frame's state.
    battle_->update(dt);

    const FightRoundSwitcher* switcher = controller_->getFightSwitcher();
    // A switcher that drives all figures takes over views_ only; walls and pets are still updated
    // below.
    if (!switcher || !switcher->drivesAllFigures()) {
        for (const auto& view : views_) view->update(dt);
    }

    for (const bool isLeft : {true, false}) {
        if (RenderWall* wall = getWall(isLeft)) wall->update(dt);
        if (RenderWarPet* pet = getWarPet(isLeft)) pet->update(dt);
    }

    showOpeningEffects();
}

void RenderArmy::showOpeningEffects() {
    if (warState_ == WARSTATE::SetLayout && takeFlag(MyProtocal::kShowSelfLevelEffect)) {
        for (Unit* unit : battle_->getLeftArmy().getAllUnits()) {
            if (unit->getClassType()->isMonster()) fieldEffects().startEnemyLevelEffect(*unit);
        }
    }

    // The counter rises only in the prepared state. Its values 0, 1 and 2 return here, so the
    // flags are first read on the fourth such frame and stay on the blackboard until then.
    if (warState_ != WARSTATE::Prepared || preparedFrames_++ < kSettlingFrames) return;

    if (takeFlag(MyProtocal::kShowEnemyLevelEffect)) {
        for (Unit* unit : battle_->getRightArmy().getAllUnits()) {
            fieldEffects().startEnemyLevelEffect(*unit);
        }
    }
    if (takeFlag(MyProtocal::kHeroResurrection)) showResurrection();
}

void RenderArmy::showResurrection() {
    // The guide fight marks the left half and shows nothing else.
    if (getHost().isFightGuide()) return markHalf(0);

    if (Hero* hero = battle_->getLogicLeftHero()) fieldEffects().startHeroResurrectionEffect(*hero);
    if (controller_->isMapBossFight()) markHalf(WarHelper::kGridRightCenter);
}

void RenderArmy::onBattle_End(bool /*leftWon*/) {
    // The state is set to ended before the message goes out, so its receivers find the fight
    // already closed.
    endFight();
    EventUtil::postEvent(MyProtocal::Msg_WarEnd);
}

void RenderArmy::onBattle_AddUnit(Unit& unit) {
    if (unit.isWarPet()) {
        // The bool is the index: 0 is the right side and 1 the left. A newcomer replaces the view
        // that its side had.
        pets_[unit.isLeft()] =
            std::make_unique<RenderWarPet>(static_cast<WarPet&>(unit), *this, true);
    } else if (unit.isWall()) {
        walls_[unit.isLeft()] = std::make_unique<RenderWall>(unit, *this, true);
        walls_[unit.isLeft()]->showBorn();
    } else {
        addView(unit);
    }
}

void RenderArmy::addView(Unit& unit) {
    if (Hero* hero = unit.asHero()) {
        auto view = std::make_unique<RenderHero>(*this, *hero);
        // These are plain pointers into views_, which owns the view. An AI hero on the left is not
        // taken as the own hero.
        if (!unit.isLeft()) enemyHero_ = view.get();
        if (unit.isLeft() && !unit.getInfo().aiHero) selfHero_ = view.get();
        views_.push_back(std::move(view));
    } else {
        views_.push_back(std::make_unique<RenderUnit>(*this, unit));
    }
    views_.back()->init();
}

void RenderArmy::onBattle_RemoveUnit(Unit& unit) {
    if (unit.isWarPet()) return pets_[unit.isLeft()].reset();

    RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(unit);
    // A null view matches no entry, so a fighter without a view ends at the next line.
    const auto place = std::ranges::find(views_, view, &std::unique_ptr<RenderUnit>::get);
    if (place == views_.end()) return;

    // Both pointers are cleared before the view can be destroyed, so neither is left dangling.
    if (view == selfHero_) selfHero_ = nullptr;
    if (view == enemyHero_) enemyHero_ = nullptr;
    view->getSkeleton()->removeFromParent();
    view->removeFromTouchManager();

    // Once the fight has started the view moves to removedViews_ and lives on; before that, the
    // erase destroys it. Erasing keeps the others in their order.
    if (battle_->getState() != BattleState::NotStarted) removedViews_.push_back(std::move(*place));
    views_.erase(place);
}

void RenderArmy::onBattle_AddThrown(Thrown& thrown) {
    fieldEffects().startThrownEfect(thrown);
}

void RenderArmy::onBattle_AddPickItem(PickItem& item) {
    fieldEffects().startRedBluePickEffect(item);
}

}  // namespace vh
