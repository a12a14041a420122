// What fights and shots do to the map.

#include <algorithm>

#include "config/table_util.h"
#include "core/net/request.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_earnings.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_units_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "ui/notices/loading_layer.h"

namespace vh {
namespace {

/// The operation of a shot, with its tool taken from the bag.
shotCannonOperation fire(int toolItemType, int targetId) {
    shotCannonOperation shot(MapOp::ShootCannon, targetId);
    shot.itemType = toolItemType;

    Json::Value bagOperation;
    // The bag fills in its own operation, which travels inside the shot. If the bag refuses, the
    // shot goes on with no item operation.
    if (player().getBackpackData()->useUsedItemBytTypeIDinMap(toolItemType, bagOperation)) {
        shot.itemOps.push_back(bagOperation);
    }
    return shot;
}

// Works on a copy, so the reward in the tables keeps its base values and is not boosted twice.
EnemyReward withBoosts(EnemyReward reward) {
    if (OperationConfig::isRunning(OperateType::DoubleCoins)) reward.money *= 2;

    const bool doubled =
        player().expDoubleRemain > 0 || OperationConfig::isRunning(OperateType::DoubleExp);
    // The two experience boosts do not add up: either or both give a factor of 2. With 5
    // experience and a rate of 1.25 the result is 1.25 * 10 = 12.5, cut to 12.
    const int factor = doubled ? 2 : 1;
    const float rate = player().getPlayInfoData()->getExpRateForStateBuff();
    reward.exp = static_cast<int>(std::floor(rate * (reward.exp * factor)));
    return reward;
}

/// True when the hero has gained a level.
bool collect(const EnemyReward& reward, shotCannonOperation& shot) {
    // Taken before the purse is filled, since a capped purse may accept less than the reward. With
    // room for 10 coins and a reward of 50, shotCoinsTaken becomes 10 while the earnings still
    // record 50.
    const int coins = player().getCoin();
    Purse().gainCoin(reward.money).gainZeus(reward.zeus).store();
    MapData::instance().shotCoinsTaken = std::max(player().getCoin() - coins, 0);

    shot.addGvgMedal = reward.gvgMedal;
    shot.earnings = {.addMoney = reward.money, .addZeus = reward.zeus, .addExp = reward.exp};
    const bool levelUp = gainMapExperience(shot.earnings);
    shot.petExp = reward.exp;
    PetsManager::getInstance()->addBattleExp(reward.exp);

    // These missions count money, so the money won feeds them, not the experience.
    reportMapMission(MapTaskType::FightMoney, reward.money);
    reportMapMission(MapTaskType::AnyMoney, reward.money);
    return levelUp;
}

}  // namespace

void MapData::setFightResult(const std::string& result, bool won, bool unitDefeated) {
    if (!hero_ || !units_) return;

    const engine::Vec2 retreat = getLastHeroPos();
    // An unset position has x = -1. Comparing with -0.5 tells it from 0 and up without testing
    // floats for equality.
    const bool hasRetreat = retreat.x > -0.5f;
    // Covers both a lost fight and one left before it began; for the latter this is the final
    // position, as the next line returns without saving.
    if (hasRetreat && !won) hero_->setVPosition(retreat, false);
    if (result == kNoFight) return hero_->setGoHome(false);

    if (won) {
        lastFoughtId = JsonUtil::getInt(JsonUtil::GetJsonFromString(result), "CreepID");
        tables_.setEnemyHealth(lastFoughtId, 0);
        if (unitDefeated) {
            units_->setUnitState(lastFoughtId, MapUnitState::Defeated);
        } else if (hasRetreat) {
            // The object still stands after this victory, so the hero goes back to where he came
            // from.
            hero_->setVPosition(retreat, false);
        }
        hero_->setGoHome(false);
    } else {
        // The tomb marks the retreat point, while the hero himself is left without a position.
        getLocalData().setTombData(retreat);
        hero_->setVPosition({}, false);
    }
    // Comes last, so that the save sees the unit states, health and hero position set above.
    save(false);
}

bool MapData::addMapConnonOp(int targetId, int toolItemType) {
    const int damage = entryOr(ItemConfigs::sharedConfigs().cannonAttack, toolItemType);
    shotCannonOperation shot = fire(toolItemType, targetId);
    // May fall below zero: 30 health less 50 damage is -20. Anything under 1 counts as defeated.
    shot.leftHp = tables_.getEnemyHealth(targetId) - damage;

    bool levelUp = false;
    if (shot.leftHp < 1) {
        if (stage_) stage_->disableObject(targetId);
        levelUp = collect(withBoosts(tables_.getEnemyReward(targetId)), shot);
        if (units_) units_->setUnitState(targetId, MapUnitState::Defeated);
        // Touch is still off when this returns; the caller learns from the result whether a
        // level-up has to follow.
        if (stage_) stage_->setMapTouchEnabled(false);
    }

    tables_.setEnemyHealth(targetId, shot.leftHp);
    // The earnings must be complete and the totals noted before the shot is queued.
    notePlayerTotals(shot.earnings);
    addOpList(shot);
    return levelUp;
}

void MapData::onCreepRewardFromServerForSuperCannon(const Reply& reply) {
    if (!stage_ || !units_) return;

    // One tool is spent for the whole volley, and the shot names no single target; its objects are
    // added further down. The check above comes first, so no tool is used without a stage and
    // units.
    shotCannonOperation shot = fire(map_tool::kSuperCannon, Operation::kUnset);
    EnemyReward total;
    // The purse stops at its cap: each fallen enemy shows only the coins that still find room.
    int room = player().getCoinRoom();
    for (const auto& [objId, json] : numberedMembers(reply["data"])) {
        EnemyReward reward = MapTables::readReward(json);
        total.exp += reward.exp;
        total.money += reward.money;
        total.zeus += reward.zeus;

        reportMapMission(MapTaskType::KillHeroes, 1);
        units_->setUnitState(objId, MapUnitState::Defeated);
        // With room for 100 coins, two enemies worth 60 and 70 show 60 and 40. The total keeps the
        // full 130, because collect leaves the capping to the purse.
        reward.money = std::clamp(reward.money, 0, room);
        room -= reward.money;
        stage_->showSuperCannonKill(objId, reward);
    }

    const bool levelUp = collect(total, shot);
    notePlayerTotals(shot.earnings);
    addOpList(shot);
    // Written straight into the queued JSON, so it must follow addOpList, while this shot is the
    // last in the list, and precede the sync.
    operations_.back()["obj_ids"] = reply["objs"];
    sync();
    hideWaitOverlay();

    // After a level-up touch stays off here, and the wait overlay returns until the new rewards
    // arrive.
    if (levelUp) {
        caclObjsRewardForleveup();
    } else {
        stage_->setMapTouchEnabled(true);
    }
}

void MapData::caclObjsRewardForleveup() {
    // Saves and commits the experience just won before asking, as the rewards are to match the
    // hero's new level.
    sync();
    showWaitOverlay();
    Request("CaclObjsReward").commit({this, &MapData::onCreepRewardFromServer});
}

void MapData::onCreepRewardFromServer(const Reply& reply) {
    // Stored before the stage is checked, so later shots use the new rewards even if the view has
    // gone meanwhile.
    tables_.enemyRewards = reply["data"];
    if (!stage_) return;

    hideWaitOverlay();
    stage_->playHeroLevelUp();
}

}  // namespace vh
