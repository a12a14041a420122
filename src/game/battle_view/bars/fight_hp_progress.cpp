/*
 * Creates a health bar and a spell arrow for each fighter, and a bar for a pet that has a figure,
 * then refreshes them once a frame. fightType only registers for Msg_Start; the handler reads both
 * armies through the controller's battle layer and fills bars_, petBars_ and arrows_. Tip requests
 * and spell marks travel through flags on the units, which update sets or clears before the bars
 * and arrows read them.
 */
#include "game/battle_view/bars/fight_hp_progress.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/pets/war_pet.h"
#include "battle/units/unit_army.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/battle_view/bars/unit_bars.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/render_army.h"

namespace vh {
namespace {

// One depth for each sort, so that the bars are drawn together.
constexpr int kBarZ = 0;
constexpr int kPetBarZ = 1;
constexpr int kArrowZ = 2;

// Follows the battle layer and its render army unchecked, so both must be set before the start is
// posted.
const BattleManager& getBattle(const FieldController& controller) {
    return *controller.getBattleLayer()->getRenderArmy()->getBattleManager();
}

}  // namespace

bool FightHpProgress::init(FieldController& controller) {
    controller_ = &controller;
    return true;
}

void FightHpProgress::fightType(FightingType type) {
    if (type == FightingType::SetLayout || type == FightingType::MineGuide) return;

    EventUtil::addListener(this, &FightHpProgress::onMsg_WarStart, MyProtocal::Msg_Start);
}

void FightHpProgress::removeMsgListener() {
    EventUtil::removeListener(this, MyProtocal::Msg_Start);
}

void FightHpProgress::onMsg_WarStart() {
    for (const bool isLeft : {false, true}) addArmy(getBattle(*controller_).getArmy(isLeft));
    // Taken off after the first start, as a second one would add another set of bars.
    removeMsgListener();
}

void FightHpProgress::addArmy(const UnitArmy& army) {
    WarPet* pet = army.getWarPet();
    if (auto* bar = pet ? engine::create<PetSpProgress>(*pet) : nullptr) {
        petBars_.push_back(bar);
        addChild(bar, kPetBarZ);
    }

    for (Unit* unit : army.getAllUnits()) addFighter(*unit);
    if (Unit* wall = army.getWall()) addFighter(*wall);
}

void FightHpProgress::addFighter(Unit& unit) {
    bars_.push_back(engine::create<HpProgress>(unit));
    addChild(bars_.back(), kBarZ);

    arrows_.push_back(engine::create<SpellHitArrow>(unit));
    addChild(arrows_.back(), kArrowZ);
}

void FightHpProgress::initShadowUnitHP(const std::vector<Unit*>& units) {
    for (Unit* unit : units) addFighter(*unit);
}

HpProgress* FightHpProgress::findBar(const Unit& unit) const {
    for (HpProgress* bar : bars_) {
        if (&bar->getUnit() == &unit) return bar;
    }
    return nullptr;
}

void FightHpProgress::coverSide(bool isLeft, bool on) {
    for (const SpellHitArrow* arrow : arrows_) {
        if (arrow->getUnit().isLeft() == isLeft) arrow->getUnit().setSpellCovered(on);
    }
}

void FightHpProgress::forceShowHP(bool show) {
    for (HpProgress* bar : bars_) bar->forceShow(show);
}

void FightHpProgress::update(float dt) {
    if (bars_.empty()) return;

    const BattleManager& battle = getBattle(*controller_);
    const Hero* caster = battle.getLogicLeftHero();
    // Clears the marks before the arrows are updated below, so that they vanish in this same
    // frame.
    if (battle.isOver() || !caster || !caster->isAlive()) {
        for (const bool isLeft : {true, false}) coverSide(isLeft, false);
    }

    for (PetSpProgress* bar : petBars_) {
        bar->setVisible(!battle.isOver());
        bar->refresh();
    }

    for (HpProgress* bar : bars_) {
        Unit& unit = bar->getUnit();
        // HpProgress::update clears this flag when it reads it, so a standing request sets it
        // again each frame. Two requests and one withdrawal leave 1, and the bars stay.
        if ((unit.isLeft() ? selfRequests_ : enemyRequests_) >= 1) unit.setShowHpBar(true);
        bar->update(dt, battle.isOver());
    }

    for (SpellHitArrow* arrow : arrows_) arrow->update(dt);
}

}  // namespace vh
