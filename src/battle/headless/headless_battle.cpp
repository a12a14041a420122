/*
 * Drives a whole fight in fixed steps and condenses its state into one number for comparison. A
 * fight is prepared, given its armies or replay data, and started before `runSteps` advances it.
 * After a step the view's animations move on first, then `afterStep` runs, which may call
 * `hashState`.
 */
#include "battle/headless/headless_battle.h"

#include <bit>

#include "battle/actions/skill_action_manager.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/replay/replay_data.h"
#include "battle/spells/spell_manager.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"

namespace vh {
namespace {

/// FNV-1a over whole words.
class Digest {
public:
    template <class... Values>
    void add(Values... values) {
        (addWord(toWord(values)), ...);
    }

    uint64_t get() const { return hash_; }

private:
    // Takes the exact bits, so even the smallest rounding difference, or 0 against -0, changes the
    // digest.
    static uint32_t toWord(float value) { return std::bit_cast<uint32_t>(value); }

    template <class Value>
    static uint32_t toWord(Value value) {
        // Keeps the low 32 bits of wider values such as the entity counts.
        return static_cast<uint32_t>(value);
    }

    // Unsigned overflow wraps, as the hash needs. The result depends on the order of the words, so
    // values must be added in a fixed order.
    void addWord(uint32_t word) { hash_ = (hash_ ^ word) * 0x100000001b3; }

    uint64_t hash_ = 0xcbf29ce484222325;
};

void addUnit(Digest& digest, const Unit& unit) {
    const UnitBattleData& data = unit.getCurrentData();
    digest.add(unit.getState(), unit.getStateTime(), unit.getX(), unit.getSuspend().getMainTime());
    digest.add(data.hp, data.mp, data.attack, data.defence, data.speed);
}

}  // namespace

void HeadlessBattle::startFight(const ArmyInfo& left, const ArmyInfo& right) {
    battle_.prepareFight();
    battle_.getLeftArmy().initWithArmyInfo(left, true);
    battle_.getRightArmy().initWithArmyInfo(right, true);
    battle_.startFight();
}

// Fills no army itself: the fighters have to come from the replay data.
void HeadlessBattle::startReplay(const Json::Value& document) {
    auto data = std::make_shared<ReplayData>();
    data->fromJson(document);
    battle_.prepareReplay(std::move(data), false);
    battle_.startFight();
}

void HeadlessBattle::runSteps(int count) {
    for (int done = 0; done < count; ++done) battle_.update(kStepTime);
}

uint64_t HeadlessBattle::hashState() {
    Digest digest;
    digest.add(battle_.getFrameCount(), battle_.getState(),
               battle_.getBattleRandom().random_seed());
    digest.add(battle_.getSkillActionManager().getActiveEntities().size(),
               battle_.getThrownManager().getActiveEntities().size(),
               battle_.getSpellManager().getActiveEntities().size(),
               battle_.getPickManager().getActiveEntities().size());

    // The left army always goes first, since swapping the two would give another digest for the
    // same fight.
    for (const bool isLeft : {true, false}) {
        for (const Unit* unit : battle_.getArmy(isLeft).getRows()) addUnit(digest, *unit);
    }
    return digest.get();
}

void HeadlessBattle::onBattle_Step() {
    // Runs first, so that `afterStep` sees animation counts and blood streaks already advanced for
    // this step.
    HeadlessView::onBattle_Step();
    if (afterStep) afterStep();
}

}  // namespace vh
