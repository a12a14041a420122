/*
 * Turns a finished battle into the members of a result request, and passes its figures on to the
 * achievements and the map missions. Filling the request also makes the player pay, since the
 * potions leave the bag on the way. So a battle goes through either `addBattleReport` or
 * `addBattleCosts`, and only once. The two clearing functions blank members that `addFallenTroops`
 * writes, and therefore have to run after it.
 */
#include "game/fight/model/fight_report.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/records/army_info.h"
#include "battle/units/unit_army.h"
#include "config/table_util.h"
#include "core/net/request.h"
#include "game/guide/model/achievement_manager.h"
#include "game/items/item_ids.h"
#include "game/map/model/map_missions.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {
namespace {

/// By `UnitSource`.
constexpr const char* kFallenMembers[] = {"soldiers_killed", "league_killed", "gift_killed",
                                          "purchase_killed"};
// Where class ids are compared with this, 499 is still a troop and 500 is not.
constexpr int kFirstHeroClass = 500;

/// Null without an entry.
Json::Value countsToJson(const std::map<int, int>& counts) {
    // A default `Json::Value` is null and turns into an object with its first member. The ids
    // become text: 12 with a count of 3 gives {"12": 3}.
    Json::Value json;
    for (const auto& [id, count] : counts) json[std::to_string(id)] = count;
    return json;
}

/// How many were taken: all or none.
int takePotions(int itemType, int count, OpList& ops) {
    // The count is tested first, so a battle without potions leaves the bag and `ops` alone.
    const bool taken =
        count > 0 && player().getBackpackData()->reduceItemByTypeID(itemType, count, ops);
    return taken ? count : 0;
}

// The achievement counts the whole haul, the purse only the difference. With 500 stolen and 200
// lost, the achievement grows by 500 and the purse by 300; the other way round, the purse loses
// 300.
void settleThefts(const BattleManager& battle) {
    AchievementManager::getInstance()->addValue(AchieveType::CoinsStolen, battle.getStealMoney());

    const int change = battle.getStealMoney() - battle.getStolenMoney();
    Purse purse;
    (change >= 0 ? purse.gainCoin(change) : purse.loseCoin(-change)).store();
}

// Potions from the bag and those bought during the battle count together: 2 and 1 are reported as
// 3.
void reportPotions(int itemType, int fromBag, const BattleManager& battle) {
    const int count = fromBag + entryOr(battle.getBattleBuyItem(), itemType);
    if (count <= 0) return;

    using enum MapTaskType;
    for (const MapTaskType type : {UseItemSparingly, AvoidItems, UseItem}) {
        reportMapMission(type, itemType, count);
    }
}

}  // namespace

void addBattleCosts(Request& request, const BattleManager& battle) {
    // Added here because `settleThefts`, which otherwise does it, is not called. The purse stays
    // unchanged.
    AchievementManager::getInstance()->addValue(AchieveType::CoinsStolen, battle.getStealMoney());

    OpList bagOps;
    // Both calls append to the same `bagOps`, so they have to come before "item_ops" is set.
    const int hpPotions = takePotions(item_id::kHpPotion, battle.getHpCost(), bagOps);
    const int mpPotions = takePotions(item_id::kMpPotion, battle.getMpCost(), bagOps);

    request.set("result", battle.getBattleResult())
        .set("spell_consume", battle.getScrollSpellCostJson())
        .set("items_overspend", countsToJson(battle.getBattleBuyItem()))
        .set("steal_money", battle.getStealMoney())
        .set("stolen_money", battle.getStolenMoney())
        .set("self_formation", battle.getLeftArmy().getArmyInfo()->getData())
        .set("oppo_formation", battle.getRightArmy().getArmyInfo()->getData())
        .set("duration", battle.getBattleTotalTime());
    // A potion count of 0 is left out here, whereas `addBattleReport` sends it as 0.
    if (hpPotions > 0) request.set("hp_consume", hpPotions);
    if (mpPotions > 0) request.set("mp_consume", mpPotions);
    request.set("item_ops", bagOps.empty() ? Json::Value() : JsonUtil::toJson(bagOps))
        .set("population", player().getPopulationLeft());
}

void addBattleReport(Request& request, const BattleManager& battle) {
    // Only the purse gets the net sum; the request below still carries both amounts in full.
    settleThefts(battle);

    OpList bagOps;
    const int hpPotions = takePotions(item_id::kHpPotion, battle.getHpCost(), bagOps);
    const int mpPotions = takePotions(item_id::kMpPotion, battle.getMpCost(), bagOps);

    request.set("record", battle.getReplayJson())
        .set("use_spell", battle.getSpellInfo())
        .set("self_formation", battle.getLeftArmy().getArmyInfo()->getData())
        .set("oppo_formation", battle.getRightArmy().getArmyInfo()->getData())
        .set("result", battle.getBattleResult())
        .set("spell_consume", battle.getScrollSpellCostJson())
        .set("items_overspend", countsToJson(battle.getBattleBuyItem()))
        .set("steal_money", battle.getStealMoney())
        .set("stolen_money", battle.getStolenMoney())
        .set("duration", battle.getBattleTotalTime())
        .set("hp_consume", hpPotions)
        .set("mp_consume", mpPotions)
        .set("item_ops", bagOps)
        .set("population", player().getPopulationLeft());
}

// Groups the dead by pool, then by class. Three dead of class 12 in the first pool give
// "soldiers_killed" as {"12": 3}.
void addFallenTroops(Request& request, const BattleManager& battle) {
    std::map<int, std::map<int, int>> fallen;
    for (const Unit* unit : battle.getLeftArmy().getDeadUnits()) {
        const int classId = unit->getClassType()->id();
        // `levelOrType` is taken as a pool only for troops, so heroes must be skipped before it is
        // used as a key.
        if (classId < kFirstHeroClass) ++fallen[unit->getInfo().levelOrType][classId];
    }

    // All four members are set each time; a pool without losses sends null.
    for (int source = 0; source < std::ssize(kFallenMembers); ++source) {
        request.set(kFallenMembers[source], countsToJson(fallen[source]));
    }
}

void clearFallenTroops(Request& request) {
    for (const char* member : kFallenMembers) request.set(member, Json::Value());
}

void clearFallenBoughtTroops(Request& request) {
    request.set(kFallenMembers[UnitSource::kBought], Json::Value());
}

void reportKillsToAchievements(const BattleManager& battle) {
    if (!battle.isLeftWin()) return;

    // Counts the troops in the enemy's formation, not its list of dead: a victory credits them
    // all.
    const UnitArmy& enemy = battle.getRightArmy();
    const auto isTroop = [](const std::vector<int>& row) { return row[0] < kFirstHeroClass; };
    const auto troops = std::ranges::count_if(enemy.getArmyInfo()->getDataNowall(), isTroop);

    AchievementManager& achievements = *AchievementManager::getInstance();
    achievements.addValue(AchieveType::UnitsKilled, static_cast<int>(troops));
    if (enemy.getHero()) achievements.addValue(AchieveType::HeroesKilled, 1);
}

void reportBattleToMapMissions(const BattleManager& battle) {
    const UnitArmy& own = battle.getLeftArmy();
    const UnitList& dead = own.getDeadUnits();
    const auto heroes = static_cast<int>(std::ranges::count_if(dead, &Unit::isHero));
    // Whatever among the dead is not a hero counts as a troop.
    const int troops = static_cast<int>(dead.size()) - heroes;

    if (heroes > 0) reportMapMission(MapTaskType::HeroLosses, heroes);
    if (troops > 0) reportMapMission(MapTaskType::UnitLosses, troops);
    // One report for each fighter, fallen or not: three of the same class are reported three
    // times.
    for (const Unit* unit : own.getAllUnits()) {
        reportMapMission(MapTaskType::AvoidUnits, unit->getClassType()->id(), 1);
    }

    reportPotions(item_id::kHpPotion, battle.getHpCost(), battle);
    reportPotions(item_id::kMpPotion, battle.getMpCost(), battle);
}

}  // namespace vh
