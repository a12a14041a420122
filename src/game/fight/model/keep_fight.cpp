/*
 * Prepares the paid continuation of a lost fight: it works out the price, and builds a new enemy
 * formation from the survivors, whose remaining health travels in `presetHp`.
 */
#include "game/fight/model/keep_fight.h"

#include <algorithm>

#include "battle/records/army_info.h"
#include "battle/records/hero_info.h"
#include "battle/units/unit_army.h"
#include "game/fight/model/war_info_data.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/battle_layout.h"

namespace vh {
namespace {

/// Far above any purse, and still an `int`.
constexpr float kHighestPrice = 1e9f;

/// Everything about a hero that his row of numbers does not hold.
void copyOutfit(const HeroInfo& from, HeroInfo& to) {
    // A `HeroInfo` field that is not in the row has to be copied here too, or the hero loses it in
    // the next fight.
    to.spells = from.spells;
    to.isScrollSpells = from.isScrollSpells;
    to.redItemCount = from.redItemCount;
    to.blueItemCount = from.blueItemCount;
    to.lookIds = from.lookIds;
    to.equipAttrs = from.equipAttrs;
    to.legendSuit = from.legendSuit;
}

std::shared_ptr<UnitInfo> createWoundedRow(const Unit& survivor) {
    const UnitInfo& old = survivor.getInfo();
    std::shared_ptr<UnitInfo> row = ArmyInfo::createUnitInfo(old.getData(), kReplayVersion);
    row->canDrag = old.canDrag;
    row->aiHero = old.aiHero;

    // No health at all would mean an unhurt fighter.
    row->presetHp = std::max(static_cast<int>(survivor.getHp_Real()), 1);

    if (const auto* hero = dynamic_cast<const HeroInfo*>(&old)) {
        // The cast relies on `createUnitInfo` making a `HeroInfo` from a hero's row.
        copyOutfit(*hero, static_cast<HeroInfo&>(*row));
    }
    return row;
}

}  // namespace

int getKeepFightZeus(int keepFightCount) {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    auto price = static_cast<float>(configs.continueFightPrice);
    // Multiplied once less than the count: with a price of 10 and a ratio of 2, counts 1, 2 and 3
    // cost 10, 20 and 40.
    for (int paid = 1; paid < keepFightCount; ++paid) price *= configs.continueFightRatio;
    // Capped while still a float, since converting one beyond the range of `int` is undefined.
    return static_cast<int>(std::min(price, kHighestPrice));
}

std::shared_ptr<FightInfoData> createKeepFight(const FightInfoData& lost, const UnitArmy& enemy) {
    auto army = std::make_shared<ArmyInfo>();
    for (const Unit* unit : enemy.getAliveUnits()) {
        if (unit->isHero() || unit->isUnit()) army->addUnitInfo(createWoundedRow(*unit));
    }
    // The loop above admits only heroes and troops, so the wall is added separately.
    if (const Unit* wall = enemy.getWall()) army->addUnitInfo(createWoundedRow(*wall));

    auto survivors = std::make_shared<BattleLayout>();
    survivors->setArmyInfo(std::move(army));
    survivors->setFormationLevel(lost.enemyLayouts.front()->getFormationLeve());

    std::shared_ptr<FightInfoData> next = lost.getCopy();
    next->enemyLayouts[next->currentIndex] = std::move(survivors);
    next->selfLayout = nullptr;
    return next;
}

}  // namespace vh
