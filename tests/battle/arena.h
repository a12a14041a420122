#pragma once

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "battle/actions/skill_action_manager.h"
#include "battle/headless/headless_battle.h"
#include "battle/heroes/hero.h"
#include "battle/plain_tables.h"
#include "battle/units/unit_army.h"
#include "config/class_type.h"

namespace vh::test {

inline constexpr bool kLeft = true;
inline constexpr bool kRight = false;
inline constexpr int kWallHp = 5000;

/// What each of `Arena::dummies` has lost.
using Losses = std::vector<float>;

/// A fight on the plain tables, set up fighter by fighter.
class Arena : public HeadlessBattle {
public:
    /// The indices of the dummies. The first three stand in row 2, one behind the other.
    enum Dummy { kFirst, kSecond, kThird, kAbove, kTwoAbove, kBelow };

    explicit Arena(HeadlessWorld world = makePlainWorld());

    Unit& place(bool isLeft, const ClassType* type, int column, int row, int level = 1,
                int gem = 0);
    Unit& placeDummy(bool isLeft, int column, int row, int gem = 0);
    /// Six on the right, and none of them farther than column 2.
    void placeDummies();
    /// In row 2, with its spells at level 1 and without an AI.
    Hero& placeHero(bool isLeft, const ClassType* type, int column,
                    const std::vector<int>& spellIds = {},
                    const std::map<int, float>& equipment = {});
    Unit& place(bool isLeft, const std::shared_ptr<UnitInfo>& info);

    void start() { getManager().startFight(); }
    /// Lets a fighter make its first strike, and then holds it for good.
    void strikeOnce(Unit& attacker);
    /// Casts at the first dummy's place.
    void cast(Hero& hero, int spellId);

    Losses getLosses() const;
    SkillActionManager& skills() { return getManager().getSkillActionManager(); }
    Unit& dummy(Dummy which) const { return *dummies[which]; }

    UnitList dummies;
};

inline float lossOf(const Unit& unit) {
    return unit.getHp_Orginal() - unit.getHp_Real();
}

inline SuspendKind holdOf(const Unit& unit) {
    return unit.getSuspend().getMainSuspendState();
}

inline auto areLosses(const Losses& losses) {
    return testing::Pointwise(testing::FloatNear(0.01f), losses);
}

/// Loads the tables in which nobody walks.
class StillTest : public testing::Test {
protected:
    StillTest() { loadPlainTables(Tables::Still); }
};

}  // namespace vh::test
