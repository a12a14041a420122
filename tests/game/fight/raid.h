#pragma once

#include "battle/headless/headless_battle.h"
#include "config/configs_manager.h"
#include "game/fight/model/defence.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/mail/war_report_manager.h"
#include "util/json_util.h"

namespace vh::test {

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
