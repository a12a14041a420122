/*
 * Works out what a barrack on the map hires out and carries out the hiring. `of` builds the offer
 * from the map object, the player's unit lines and the recruit table. `hire` then pays, records
 * the operation, adds the soldiers and notes the time, from which `getSecondsLeft` counts the
 * cooldown.
 */
#include "game/map/model/barrack_offer.h"

#include "assets/loading/tmx_objects.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_operations.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "util/time_util.h"

namespace vh {

std::optional<BarrackOffer> BarrackOffer::of(int barrackId) {
    const TmxServerObject* record = MapHelper::findMapObject(barrackId);
    const int line = record ? record->unitId / 10 - 1 : -1;
    if (line < 0 || line >= ArmyData::kLineCount) return std::nullopt;

    const ClassType* unitClass = ClassType::Get(player().getArmyData()->getUnitLines()[line]);
    const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(unitClass);
    if (!recruit) return std::nullopt;

    const auto campPrice = static_cast<float>(recruit->getCoin() * record->unitCount);
    return BarrackOffer{
        .barrackId = barrackId,
        .unitClass = unitClass,
        .count = record->unitCount,
        .cost = static_cast<int>(campPrice * record->expU * MapHelper::getBarrackExpense()),
        .population = recruit->getPopu() * record->unitCount,
        .cooldown = record->cooldownTime,
    };
}

int BarrackOffer::getSecondsLeft() const {
    const int hiredAt = MapData::instance().getLocalData().getBarrackData(barrackId);
    // With a cooldown of 3600 and a hiring 600 seconds ago, 3000 are left.
    return cooldown - (getCurrentTimeInSec() - hiredAt);
}

void BarrackOffer::hire() const {
    Purse purse;
    // Paid before the operation is filled in, which thus carries the balances after the payment.
    purse.payCoin(cost).store();

    barrackOperation operation(barrackId);
    operation.moneyPrice = cost;
    operation.playerMoney = purse.coin();
    operation.playerZeus = purse.zeus();
    operation.soldiers[std::to_string(unitClass->id())] = count;

    MapData& map = MapData::instance();
    map.addOpList(operation);
    player().getArmyData()->addGiftWarrior(unitClass, count);
    // Starts the cooldown. Nothing here checks that the last one is over, so the caller must ask
    // `getSecondsLeft` first.
    map.getLocalData().setBarrackData(barrackId, getCurrentTimeInSec());
}

}  // namespace vh
