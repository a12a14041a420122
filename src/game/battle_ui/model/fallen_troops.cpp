/*
 * Makes up for the units lost in a fight, which come as one table of class ids and counts for each
 * source. A revival puts back the units of all four sources, takes the payment and reports it in
 * one request. Recruiting looks only at the player's own unlocked classes and places its orders
 * through the recruiting manager.
 */
#include "game/battle_ui/model/fallen_troops.h"

#include "battle/records/unit_info.h"
#include "core/net/request.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {

namespace {

// Pairs the request's field for a source with the army method that takes its units back.
struct Pool {
    const char* member;
    void (ArmyData::*add)(const ClassType*, int);
};

/// By `UnitSource`.
constexpr Pool kPools[] = {{"self_killed", &ArmyData::addWarrior},
                           {"league_killed", &ArmyData::addWarriortDonated},
                           {"gift_killed", &ArmyData::addGiftWarrior},
                           {"purchase_killed", &ArmyData::addBuyedWarrior}};

UnitCounts getFallen(const KillTables& fallen, size_t source) {
    UnitCounts units;
    // A result with fewer tables than sources counts as no losses for the rest.
    if (source >= fallen.size()) return units;

    for (const auto& [id, count] : fallen[source]) {
        // Ids that no class answers to are dropped.
        if (const ClassType* type = ClassType::Get(id)) units[type] = count;
    }
    return units;
}

UnitCounts getRecruitable(const KillTables& fallen) {
    UnitCounts units = getFallen(fallen, UnitSource::kOwn);
    std::erase_if(units, [](const auto& entry) {
        return !UnitLevelManager::getInstance()->isUnitUnlocked(entry.first->id());
    });
    return units;
}

}  // namespace

void c2s_soldierRevive(const KillTables& fallen) {
    Request request("SoldierRevive");
    request.set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState());

    for (size_t source = 0; source < std::size(kPools); ++source) {
        // Made an object from the start, so that a source without losses is sent as {} and not as
        // null.
        Json::Value table(Json::objectValue);
        for (const auto& [type, count] : getFallen(fallen, source)) {
            table[std::to_string(type->id())] = count;
            (player().getArmyData()->*kPools[source].add)(type, count);
        }
        request.set(kPools[source].member, table);
    }

    // Read before the revive count goes up, so that the price paid and the one reported are both
    // that of this revival.
    const int price = player().getReviveZeus();
    Purse().payZeus(price).store();
    player().addReviveCount();

    request.set("cost_zeus", price)
        .set("self_popu", player().getPopulationLeft())
        .set("league_popu", player().getLeaguePopulationMax() - player().getLeaguePopulation())
        .with(addTotals)
        .send();
}

int getRecruitPrice(const KillTables& fallen) {
    int price = 0;
    for (const auto& [type, count] : getRecruitable(fallen)) {
        const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(type);
        // Three fallen at 50 coins each add 150; a class without a recruit entry adds nothing.
        if (recruit) price += recruit->getCoin() * count;
    }
    return price;
}

void recruitAgain(const KillTables& fallen) {
    UnitCounts wanted = getRecruitable(fallen);

    for (int classId : player().getArmyData()->getUnitLines()) {
        const ClassType* type = ClassType::Get(classId);
        // A class without losses gets a count of 0 from the lookup, so the loop body does not run
        // for it.
        for (int i = 0; i < wanted[type]; ++i) {
            Json::Value op;
            // Each order is for one soldier. One that is refused is not committed, and the next is
            // still tried.
            if (RecruitingManager::getInstance()->recruitUnit(0, type, op)) {
                RecruitingManager::commit(op);
            }
        }
    }
}

}  // namespace vh
