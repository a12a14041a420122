#include "battle/heroes/hero_ai.h"

#include <array>
#include <cmath>

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

constexpr float kLongestWait = 2;
constexpr float kDrinkBelow = 0.5f;
constexpr float kHeroWeight = 2;

/// How hurt a target is; a hero counts `heroWeight` times more.
void addProfit(float& profit, const Unit& unit, float heroWeight) {
    profit += (1 - unit.getHpPercent()) * (unit.isHero() ? 1 + heroWeight : 1);
}

void addHealProfit(float& profit, const Unit& unit) {
    if (unit.isLostHp()) profit += unit.getHpPercent() <= 0.5f ? 2.0f : 1.0f;
}

/// The targets and the score that one point of a search gathers. The score is summed in the
/// order of the army's rows, as a list of the point's targets would sum it.
struct Tally {
    std::size_t targetCount = 0;
    float score = 0;
};

/// The first and the last of the whole numbers from `low` to `high` that lie in [0, `count`),
/// widened by one to either side against rounding.
std::pair<int, int> clampedSpan(float low, float high, int count) {
    return {std::max(static_cast<int>(std::floor(low)) - 1, 0),
            std::min(static_cast<int>(std::ceil(high)) + 1, count - 1)};
}

/// Keeps the point with the highest score or, while none has scored, with the most targets.
/// A tie goes to the later point.
class BestPoint {
public:
    void offer(BattlePoint point, std::size_t targetCount, float score) {
        if (targetCount == 0) return;
        if (score > 0 ? score < score_ : score_ > 0 || targetCount < targetCount_) return;

        point_ = point;
        targetCount_ = targetCount;
        score_ = score;
    }

    std::optional<BattlePoint> get() const { return point_; }

private:
    std::optional<BattlePoint> point_;
    std::size_t targetCount_ = 0;
    float score_ = 0;
};

/// Tries the corners and the centres of the cells: rows of points half a cell apart, every other
/// one shifted by half a cell. Each fighter is visited once, and tallied at the points near it.
template <class Score>
std::optional<BattlePoint> searchLattice(const Hero& hero, const SpellLauncher& launcher,
                                         Score score) {
    constexpr int kLines = 2 * BattleGrid::kGridRows + 1;
    constexpr int kColumns = BattleGrid::kWidth;
    const auto pointAt = [](int line, int column) {
        return BattlePoint{static_cast<float>(2 * column + line % 2) / 2,
                           static_cast<float>(line) / 2};
    };

    const SpellConfig* config =
        BattleConfigs::sharedConfigs().getSpellConfig(launcher.getSpellID());
    const float range = config ? config->getRange(launcher.getSpellLevel()) : 0;
    const Side side = *SpellHelper::getSideAroundPoint(launcher.getSpellID());
    const UnitArmy& army = side == Side::Enemy ? hero.getEnemyArmy() : hero.getArmy();

    std::array<std::array<Tally, kColumns>, kLines> tallies{};
    for (const Unit* unit : army.getRows()) {
        if (!SpellHelper::canReach(*unit)) continue;

        // Only points within the range of the box can reach it.
        const UnitBox& box = unit->getBox();
        const auto [firstLine, lastLine] =
            clampedSpan(2 * (box.bottom - range), 2 * (box.top + range), kLines);
        const auto [firstColumn, lastColumn] =
            clampedSpan(box.left - range, box.right + range, kColumns);
        for (int line = firstLine; line <= lastLine; ++line) {
            for (int column = firstColumn; column <= lastColumn - line % 2; ++column) {
                if (!UnitHelper::isTargetInRange(*unit, pointAt(line, column), range)) continue;

                Tally& tally =
                    tallies[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
                ++tally.targetCount;
                score(tally.score, *unit);
            }
        }
    }

    BestPoint best;
    for (int line = 0; line < kLines; ++line) {
        for (int column = 0; column < kColumns - line % 2; ++column) {
            const Tally& tally =
                tallies[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
            best.offer(pointAt(line, column), tally.targetCount, tally.score);
        }
    }
    return best.get();
}

}  // namespace

HeroAI::HeroAI(Hero& hero)
    : hero_(hero),
      waits_(hero.getLaunchers().size(), hero.getBattleManager().host().getSpellWaitTime()) {}

void HeroAI::update(float dt) {
    if (!deposit_) return;

    updateSpells(dt);
    updatePotions();
}

void HeroAI::updateSpells(float dt) {
    for (std::size_t index = 0; index < waits_.size(); ++index) {
        SpellLauncher& launcher = *hero_.getLaunchers()[index];
        float& wait = waits_[index];
        if (!launcher.isReady()) continue;

        if (wait > 0) {
            wait -= dt;
        } else if (tryLaunchSpell(launcher)) {
            BattleHost& host = hero_.getBattleManager().host();
            wait = kLongestWait * host.drawCappedRandom();
            host.setSpellWaitTime(wait);
        }
    }
}

void HeroAI::updatePotions() {
    const auto drink = [this](HeroRedBlueItem& slot) {
        if (!slot.isReady() || slot.getItemCount() <= 0) return;

        slot.execute();
        if (hero_.isLeft()) hero_.getBattleManager().addHpMpCost(slot.isHpItem());
    };

    if (hero_.getHpPercent() < kDrinkBelow) drink(hero_.getHpItem());
    if (hero_.getCurrentData().mp < kDrinkBelow * hero_.getBaseData().mp) drink(hero_.getMpItem());
}

bool HeroAI::tryLaunchSpell(SpellLauncher& launcher) {
    if (!UnitHelper::canHeroLaunchSpell(hero_, launcher)) return false;

    const std::optional<BattlePoint> point = findCastPoint(launcher);
    if (!point) return false;

    launcher.setXY(point->x, point->y);
    launcher.launchSpell();
    if (hero_.isLeft() && launcher.getIsScrollSpell()) {
        hero_.effects().showScrollSpellNum(launcher.getSpellID());
    }
    return true;
}

std::optional<BattlePoint> HeroAI::findCastPoint(const SpellLauncher& launcher) const {
    using namespace spell_id;

    const int spellId = launcher.getSpellID();
    const int level = launcher.getSpellLevel();
    const auto castIf = [](bool worthwhile) {
        return worthwhile ? std::optional(BattlePoint()) : std::nullopt;
    };

    switch (spellId) {
        case kUndeadSword:
        case kOrcWarroar:
        case kOrcForwardbugle: return castIf(true);
        case kOrcTransform: return castIf(hero_.getAttackTarget() != nullptr);
        case kUndeadFireSmash:
        case kUndeadBlade:
        case kOrcEarthShock:
        case kBossBlackSmith0:
        case kBossBlackSmith1:
            return castIf(!SpellHelper::getSpellTargets(hero_, spellId, level, {}).empty());
        case kUndeadBlood:
        case kOrcThrowStone:
        case kElfSkyRock:
        case kElfPig:
        case kElfIceFrozen: return getMaxProfit(launcher);
        case kUndeadGrave: return getUndeadGravMaxProfit(launcher);
        case kElfAddHP: return getElfAddProfit(launcher);
        default: break;
    }

    const Unit* target = SpellHelper::getSpellTargetForEnemyAI(hero_, spellId, level);
    if (!target) return std::nullopt;
    return BattlePoint{target->getX(), target->getBox().bottom};
}

std::optional<BattlePoint> HeroAI::getMaxProfit(const SpellLauncher& launcher) const {
    return searchLattice(hero_, launcher, [](float& profit, const Unit& unit) {
        addProfit(profit, unit, kHeroWeight);
    });
}

std::optional<BattlePoint> HeroAI::getElfAddProfit(const SpellLauncher& launcher) const {
    return searchLattice(hero_, launcher, addHealProfit);
}

/// Tries the centres of the cells, each with the cross of the grave around it. A fighter is in
/// the cross of a centre when it is near one of the cross's points, which lie on the centres too,
/// inside the field or beyond it. So each fighter is visited once: the centres that it is near,
/// and then those whose arms pass through one of them.
std::optional<BattlePoint> HeroAI::getUndeadGravMaxProfit(const SpellLauncher& launcher) const {
    constexpr int kRows = BattleGrid::kGridRows;
    constexpr int kColumns = BattleGrid::kWidth;
    constexpr float kRange = SpellHelper::kGraveRange;
    const auto centreOf = [](int column, int row) {
        return BattlePoint{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
    };

    const auto& level = launcher.getSpellConfig().getLevelConfig(launcher.getSpellLevel());
    const auto [arms, armRows] = SpellHelper::getGraveArms(level.rangeX, level.rangeY);

    std::array<std::array<Tally, kColumns>, kRows> tallies{};
    for (const Unit* unit : hero_.getEnemyArmy().getRows()) {
        if (!SpellHelper::canReach(*unit)) continue;

        std::array<std::array<bool, kColumns>, kRows> crossed{};
        const UnitBox& box = unit->getBox();
        const int lowest = static_cast<int>(std::floor(box.bottom - kRange)) - 1;
        const int highest = static_cast<int>(std::ceil(box.top + kRange)) + 1;
        const int leftmost = static_cast<int>(std::floor(box.left - kRange)) - 1;
        const int rightmost = static_cast<int>(std::ceil(box.right + kRange)) + 1;
        for (int nearRow = lowest; nearRow <= highest; ++nearRow) {
            for (int nearColumn = leftmost; nearColumn <= rightmost; ++nearColumn) {
                if (!UnitHelper::isTargetInRange(*unit, centreOf(nearColumn, nearRow), kRange))
                    continue;

                // The centres whose upright arm or whose level arm passes through this one.
                if (nearColumn >= 0 && nearColumn < kColumns) {
                    for (int row = std::max(nearRow - armRows, 0);
                         row <= std::min(nearRow + armRows, kRows - 1); ++row) {
                        crossed[static_cast<std::size_t>(row)]
                               [static_cast<std::size_t>(nearColumn)] = true;
                    }
                }
                if (nearRow >= 0 && nearRow < kRows) {
                    for (int column = std::max(nearColumn - arms, 0);
                         column <= std::min(nearColumn + arms, kColumns - 1); ++column) {
                        crossed[static_cast<std::size_t>(nearRow)]
                               [static_cast<std::size_t>(column)] = true;
                    }
                }
            }
        }

        for (std::size_t row = 0; row < kRows; ++row) {
            for (std::size_t column = 0; column < kColumns; ++column) {
                if (!crossed[row][column]) continue;

                ++tallies[row][column].targetCount;
                addProfit(tallies[row][column].score, *unit, 0);
            }
        }
    }

    BestPoint best;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Tally& tally =
                tallies[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            best.offer(centreOf(column, row), tally.targetCount, tally.score);
        }
    }
    return best.get();
}

}  // namespace vh
