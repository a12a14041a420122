#pragma once

#include "battle/headless/headless_battle.h"
#include "config/configs_manager.h"
#include "game/fight/model/defence.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/mail/war_report_manager.h"
#include "util/json_util.h"

namespace vh::test {

/// The replay of a battle between two configured formations, fought to its end.
inline Json::Value replayOf(int attackers, int defenders) {
    const auto army = [](int id) {
        return ConfigsManager::sharedInstance().getBattleLayoutByformationId(id)->getArmyInfo();
    };
    HeadlessBattle fight;
    fight.startFight(*army(attackers), *army(defenders));
    while (!fight.getManager().isOver()) fight.runSteps(1);
    return fight.getManager().getReplayJson();
}

/// Files the report of a raid that has overrun the player's defence.
inline void sufferRaid(int recordId) {
    ArmyInfo defenders;
    defenders.initiate(toDefenceRows(player().getHeroData()->getFormationRows()), 1);
    const auto raiders = ConfigsManager::sharedInstance().getBattleLayoutByformationId(20);

    HeadlessBattle raid;
    raid.startFight(*raiders->getArmyInfo(), defenders);
    while (!raid.getManager().isOver()) raid.runSteps(1);

    WarReportManager::getInstance()->addReportFromJson(
        JsonUtil::object({{"record_id", recordId}, {"record", raid.getManager().getReplayJson()}}),
        false);
}

}  // namespace vh::test
