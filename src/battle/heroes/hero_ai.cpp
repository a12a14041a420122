#include "battle/heroes/hero_ai.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

constexpr float kLongestWait = 2;
constexpr float kDrinkBelow = 0.5f;
constexpr float kHeroWeight = 2;

/// How hurt the targets are; a hero counts `heroWeight` times more.
float getProfit(const UnitList& targets, float heroWeight) {
    float profit = 0;
    for (const Unit* unit : targets) {
        profit += (1 - unit->getHpPercent()) * (unit->isHero() ? 1 + heroWeight : 1);
    }
    return profit;
}

float getAddHPProfit(const UnitList& targets) {
    float profit = 0;
    for (const Unit* unit : targets) {
        if (unit->isLostHp()) profit += unit->getHpPercent() <= 0.5f ? 2.0f : 1.0f;
    }
    return profit;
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

/// Tries the corners and the centres of the cells.
template <class Score>
std::optional<BattlePoint> searchLattice(const Hero& hero, const SpellLauncher& launcher,
                                         Score score) {
    BestPoint best;
    for (int line = 0; line <= 2 * BattleGrid::kGridRows; ++line) {
        const int stagger = line % 2;
        for (int column = 0; column < BattleGrid::kWidth - stagger; ++column) {
            const BattlePoint point = {static_cast<float>(2 * column + stagger) / 2,
                                       static_cast<float>(line) / 2};
            const UnitList targets = SpellHelper::getSpellTargets(hero, launcher.getSpellID(),
                                                                  launcher.getSpellLevel(), point);
            best.offer(point, targets.size(), score(targets));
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
    return searchLattice(hero_, launcher,
                         [](const UnitList& targets) { return getProfit(targets, kHeroWeight); });
}

std::optional<BattlePoint> HeroAI::getElfAddProfit(const SpellLauncher& launcher) const {
    return searchLattice(hero_, launcher, getAddHPProfit);
}

std::optional<BattlePoint> HeroAI::getUndeadGravMaxProfit(const SpellLauncher& launcher) const {
    const auto& level = launcher.getSpellConfig().getLevelConfig(launcher.getSpellLevel());

    BestPoint best;
    for (int row = 0; row < BattleGrid::kGridRows; ++row) {
        for (int column = 0; column < BattleGrid::kWidth; ++column) {
            const BattlePoint point = {static_cast<float>(column) + 0.5f,
                                       static_cast<float>(row) + 0.5f};
            const auto cross = SpellHelper::getGraveGrid(point, level.rangeX, level.rangeY);
            const UnitList targets = SpellHelper::getUndeadCrossTargets(hero_, cross);
            best.offer(point, targets.size(), getProfit(targets, 0));
        }
    }
    return best.get();
}

}  // namespace vh
