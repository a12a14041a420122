/*
 * Makes up a whole fight from its number and plays it with random input, recording a state hash
 * after each step. RandomFight deals both armies, the seeds and the equipment; RandomPlayer starts
 * a headless battle from them and acts for the left side. Equal numbers and limits give equal
 * fights as long as the order of the random draws is kept. Class and spell configs must be loaded
 * before a RandomFight is built, since dealing reads them.
 */
#include "battle/random_fight.h"

#include "battle/heroes/hero.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/pickups/pick_item.h"
#include "battle/plain_tables.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/battle_configs.h"

namespace vh::test {
namespace {

std::vector<int> getClassIds(bool leaders) {
    std::vector<int> ids;
    for (const ClassType& type : ClassType::values()) {
        if (leaders ? type.isHero() : type.isCommonUnit() || type.isMonster())
            ids.push_back(type.id());
    }
    return ids;
}

/// Makes up the rows of one side.
class ArmyDealer {
public:
    ArmyDealer(BattleRandom& random, int turn, int mostLevel)
        : random_(random), turn_(static_cast<std::size_t>(turn)), mostLevel_(mostLevel) {}

    // One turn in eight goes without a leader and one in four without a pet; turn 7 lacks both.
    // The leader has to be dealt before the troops, because addLeader counts on an empty grid. The
    // first troop follows the turn, so consecutive turns go through the classes, and the others
    // are drawn.
    ArmyInfo::Rows deal(int mostTroops) {
        rows_.push_back({ClassType::wall_none->id(), 500 + random_.RandomInt(3000)});
        if (turn_ % 8 != 7) addLeader();

        const std::vector<int> troops = getClassIds(false);
        addTroop(inTurn(troops));
        for (int count = random_.RandomInt(mostTroops); count > 0; --count) addTroop(anyOf(troops));

        if (turn_ % 4 != 3) addPet();
        return rows_;
    }

private:
    int inTurn(const std::vector<int>& ids) const { return ids[turn_ % ids.size()]; }
    int anyOf(const std::vector<int>& ids) { return ids[random_.randomIndex(ids.size())]; }
    int anyLevel() { return 1 + random_.RandomInt(mostLevel_); }

    /// Adds [class, 0, column, row] if it finds room within a few tries.
    bool place(int classId) {
        // Dereferenced unchecked, so each class dealt needs a level 1 config.
        const ClassConfig& size =
            *BattleConfigs::sharedConfigs().getClassConfig(ClassType::Get(classId), 1);
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int column = random_.RandomInt(size.width - 1, BattleGrid::kGridColums);
            const int row = random_.RandomInt(BattleGrid::kGridRows - size.height + 1);

            // One bit per cell, eight to a column, so the grid must fit into 8 by 8. The column is
            // the rightmost one covered, which is why its lowest draw is width - 1. A 2 by 2 class
            // at column 3, row 1 sets bits 25, 17, 26 and 18.
            uint64_t cells = 0;
            for (int cell = 0; cell < size.width * size.height; ++cell) {
                cells |= uint64_t{1}
                         << ((column - cell % size.width) * 8 + row + cell / size.width);
            }
            if (cells & taken_) continue;

            taken_ |= cells;
            rows_.push_back({classId, 0, column, row});
            return true;
        }
        return false;
    }

    void addTroop(int classId) {
        // A full grid just means fewer troops. Going on would append the level and gem to somebody
        // else's row.
        if (!place(classId)) return;

        const int level = anyLevel();
        // Half of the choices are 0, so about every second troop carries no gem.
        const int gem = anyOf({0, 0, 0, 0, 0, 2101, 2201, 2301, 2401, 2501});
        rows_.back().insert(rows_.back().end(), {level, gem});
    }

    void addLeader() {
        const std::vector<int> leaders = getClassIds(true);
        const int classId = turn_ % 5 == 0 ? inTurn(leaders) : anyOf({500, 510, 520});
        // The result can be ignored: nothing is taken yet, so the first attempt succeeds and the
        // last row is the leader's.
        place(classId);

        const std::vector<int> spells = SpellConfig::allIds();
        std::vector<int>& row = rows_.back();
        // Replaces the 0 that place() wrote; for a leader the level stands here, not after the
        // position as for troops.
        row[1] = anyLevel();
        row.insert(row.end(), {1, 0, -1, inTurn(spells), 1});
        for (int count = 0; count < 2; ++count) row.insert(row.end(), {anyOf(spells), 2});
        row.insert(row.end(), {-1, 1, 1, 0, 0, 1});
    }

    void addPet() {
        const int active = inTurn({1, 2, 3, 4, 5});
        const int passive = anyOf({6, 7, 8, 9, 10});
        const int wall = anyOf({11, 12, 13, 14, 15});
        rows_.push_back({ClassType::pet_none->id(), 1, 1, active, 1, passive, 1, wall, 1});
    }

    BattleRandom& random_;
    std::size_t turn_;
    int mostLevel_;
    ArmyInfo::Rows rows_;
    uint64_t taken_ = 0;
};

ArmyInfo makeArmy(const ArmyInfo::Rows& rows, const std::map<int, float>& equipment) {
    ArmyInfo army;
    army.initiate(rows, kReplayVersion);
    // Runs after initiate, which is given the rows that the heroes come from.
    for (const auto& hero : army.getHeroInfos()) hero->setEquipAttr(equipment);
    return army;
}

}  // namespace

RandomFight::RandomFight(int number, int mostTroops, int mostLevel) : world(makePlainWorld()) {
    // Unsigned multiplication wraps without undefined behaviour and spreads neighbouring numbers
    // far apart. The + 1 keeps fight 0 from a zero seed: it gets 2654435761, which is -1640531535
    // as a signed value.
    BattleRandom random(static_cast<int32_t>(static_cast<uint32_t>(number + 1) * 2654435761u));
    world.battleSeed = random.RandomInt(1 << 30);
    world.systemSeed = random.RandomInt(1 << 30);
    autoFight = number % 3 == 0;

    left = ArmyDealer(random, number, mostLevel).deal(mostTroops);
    // With this turn the two sides never both lack a leader, nor both a pet: fight 7 has no left
    // leader, fight 4 (turn 31) no right one.
    right = ArmyDealer(random, number * 7 + 3, mostLevel).deal(mostTroops);

    constexpr int kAttributeCount = 93;
    equipment[number % kAttributeCount] = 3;
    for (int count = 0; count < 4; ++count) {
        const int id = random.RandomInt(9, 36);
        // A repeated id overwrites the earlier value, even the 3 set above, so the map holds one
        // to five attributes.
        equipment[id] = std::round(random.Random(1, 60));
    }
}

// The player's whims have a generator of their own, seeded from the fight so that they repeat.
RandomPlayer::RandomPlayer(const RandomFight& fight)
    : HeadlessBattle(fight.world), whim_(fight.world.battleSeed + 1) {
    autoFight = fight.autoFight;
    // Set before startFight so that no step goes unseen. The second check is needed because
    // observe() may just have ended the fight. The lambda holds this, so the player must stay
    // where it was built.
    afterStep = [this] {
        if (!isDone_) observe();
        if (!isDone_) act();
    };
    startFight(makeArmy(fight.left, fight.equipment), makeArmy(fight.right, fight.equipment));
}

// Reuses the frame times in a circle; the list must not be empty, as the remainder would divide by
// zero.
void RandomPlayer::playOut(const std::vector<float>& frameTimes) {
    for (std::size_t frame = 0; !isDone_; ++frame)
        getManager().update(frameTimes[frame % frameTimes.size()]);
}

void RandomPlayer::observe() {
    BattleManager& battle = getManager();
    // Hashed before the end is checked, so the final state is recorded too.
    hashes.push_back(hashState());
    isDone_ = battle.isOver() || battle.getFrameCount() > kRetreatStep + 1;

    for (const bool isLeft : {true, false}) {
        for (const Unit* unit : battle.getArmy(isLeft).getRows()) {
            const UnitBattleData& data = unit->getCurrentData();
            sawConjured |= unit->isShadowUnit();
            // One NaN or infinity makes the whole sum non-finite, so a single test covers all
            // seven values.
            sawNaN |= !std::isfinite(unit->getX() + unit->getStateTime() + data.hp + data.mp +
                                     data.attack + data.defence + data.speed);
        }
    }
}

void RandomPlayer::act() {
    BattleManager& battle = getManager();
    // Stands before the whim so that the retreat is certain; observe() then leaves it time to take
    // effect before giving up.
    if (battle.getFrameCount() == kRetreatStep) battle.postBattleRetreatInput();
    if (!whim_.RandomBoolean(0.05f)) return;

    if (const Entity* ball = battle.getPickManager().getActiveEntities().getFirst()) {
        battle.postBattlePickInput(static_cast<const PickItem*>(ball)->getIndex());
    }
    for (const Unit* unit : battle.getLeftArmy().getAliveUnits()) {
        if (unit->getSuspend().getMainSuspendState() != SuspendKind::Freeze) continue;

        battle.postBattleClickIceInput(unit->getInfo().left, unit->getInfo().bottom);
    }

    // Null for an army dealt without a leader.
    Hero* hero = battle.getLogicLeftHero();
    if (!hero || !hero->isAlive()) return;

    HeroRedBlueItem& potion = hero->getHpItem();
    if (hero->isWeak() && potion.isReady() && !potion.isBuyNotReady())
        hero->postUseHeroItem(true, true);

    for (const auto& launcher : hero->getLaunchers()) {
        if (!UnitHelper::canHeroLaunchSpell(*hero, *launcher)) continue;

        // Two statements fix the order of the draws; as call arguments they could be evaluated in
        // either order.
        const float x = whim_.Random(4, 11);
        const float y = whim_.Random(6);
        // Returns after the first spell that can be launched, so one whim casts at most one.
        return hero->postLaunchSpell(launcher->getSpellID(), x, y, launcher->getIsScrollSpell());
    }
}

}  // namespace vh::test
