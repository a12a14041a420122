/*
 * Prepares the armies behind a defence: rows fit to be stored, the guards of a mine, and the
 * fallen of the latest defence that can still be collected. A row is a list of numbers that begins
 * with the class id and the level. Finding an uncollected defence and collecting it belong
 * together, since the second stores the record id by which the first passes over that report.
 */
#include "game/fight/model/defence.h"

#include <algorithm>

#include "battle/battle_constants.h"
#include "battle/replay/replay_data.h"
#include "config/class_type.h"
#include "config/configs_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/camp/model/mine_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/war_report_data.h"
#include "game/social/model/mail/war_report_manager.h"

namespace vh {
namespace {

constexpr std::size_t kStoredFields = 5;
constexpr int kFirstHeroId = 500;
/// The "revenge" of a report that leaves nothing to collect.
constexpr int kRevengeWithoutGraves = 3;
constexpr int kNoRecord = -1;

ArmyInfo::Rows getFighters(const std::shared_ptr<BattleLayout>& layout) {
    if (!layout || !layout->getArmyInfo()) return {};
    return layout->getArmyInfo()->getDataNowall();
}

bool hasGraves(const ArmyInfo& army) {
    return std::ranges::any_of(army.getUnitInfos(), [](const auto& fighter) {
        // The wall can fall too but leaves no grave, so its column is not counted.
        return fighter->getDeadFrame() > 0 && fighter->left != BattleGrid::kWallColumn;
    });
}

bool hasPlayersHero(const ArmyInfo& army) {
    return std::ranges::any_of(army.getUnitInfos(), [](const auto& fighter) {
        return fighter->classType == player().getHeroType();
    });
}

}  // namespace

ArmyInfo::Rows toDefenceRows(const ArmyInfo::Rows& rows) {
    ArmyInfo::Rows kept;
    bool hasHero = false;

    // Each row is copied, so it can be changed and moved on without touching the caller's.
    for (std::vector<int> row : rows) {
        // A row needs an id and a level, since row[1] is read below. Shorter rows, unknown
        // classes, walls and pets are dropped.
        const ClassType* type = row.size() > 1 ? ClassType::Get(row[0]) : nullptr;
        if (!type || type->isWall() || type->isPet()) continue;

        if (type->isHero()) {
            if (std::exchange(hasHero, true)) break;
            row[1] = std::max(row[1], 1);
        }
        // Only surplus fields are cut: 7 become 5, while a row of 4 stays at 4.
        row.resize(std::min(row.size(), kStoredFields));
        kept.push_back(std::move(row));
    }

    // A defence without a hero gets the player's own, at level 1 or above, in the last column. If
    // his hero type is null, none is added.
    if (const ClassType* hero = player().getHeroType(); hero && !hasHero) {
        kept.push_back(
            {hero->id(), std::max(player().getLevel(), 1), BattleGrid::kGridColums - 1, 0});
    }
    return kept;
}

ArmyInfo::Rows getMineGuards(const MineData& mine) {
    ArmyInfo::Rows rows = getFighters(mine.layout);
    // With no more than one fighter the stored layout is not used, and the formation configured
    // for the mine takes its place.
    if (rows.size() < 2) {
        const ConfigsManager& configs = ConfigsManager::sharedInstance();
        rows = getFighters(configs.getBattleLayoutByformationId(mine.defenderFormationBaseId));
    }

    bool hasHero = false;
    std::erase_if(rows, [&hasHero](const std::vector<int>& row) {
        if (row[0] < kFirstHeroId) return false;
        // Of the heroes only the first one of the player's class stays. If that class is 500, the
        // rows 500, 501 and 500 leave just the first. The flag is set only for a matching class,
        // because || stops at a foreign hero.
        return ClassType::Get(row[0]) != player().getHeroType() || std::exchange(hasHero, true);
    });
    return rows;
}

std::shared_ptr<WarReportData> findUncollectedDefence() {
    const WarReportManager::Reports& reports = WarReportManager::getInstance()->getDefenceReports();
    if (reports.empty()) return nullptr;

    // Only the first report is looked at; older ones are not searched if it does not qualify.
    const WarReportData& report = *reports.front();
    const bool isNew = report.recordId != kNoRecord &&
                       report.recordId != player().getOwnData()->getPvpDefendRecordID();
    // The replay has to be tested before the armies are taken from it below.
    if (!isNew || report.revenge == kRevengeWithoutGraves || !report.replay) return nullptr;

    const ArmyInfo& defenders = *report.replay->getRigthArmy();
    const bool anyFell = hasGraves(*report.replay->getLeftArmy()) || hasGraves(defenders);
    // A grave on either side is enough, but the player's hero must stand among the defenders, who
    // are the army on the right.
    return anyFell && hasPlayersHero(defenders) ? reports.front() : nullptr;
}

void markFallen(const ArmyInfo& army, const ArmyInfo& defenders) {
    for (const auto& fighter : army.getUnitInfos()) {
        for (const auto& defender : defenders.getUnitInfos()) {
            // Fighters are matched by place and class, since the two armies hold separate objects.
            // The infos are pointers, so the caller's fighters are changed although the army is
            // const.
            if (fighter->left == defender->left && fighter->bottom == defender->bottom &&
                fighter->classType == defender->classType) {
                fighter->setDeadFrame(defender->getDeadFrame());
            }
        }
    }
}

void c2s_getLayoutGrave(int recordId, int coins, int zeus) {
    Purse().gainCoin(coins).gainZeus(zeus).store();
    // The id is stored before the request goes out, which has no callback. From then on
    // findUncollectedDefence no longer returns this report, so it cannot be collected twice.
    player().getOwnData()->setPvpDefendRecordID(recordId);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);

    Request("PVPDefendBonus")
        .tag("c2s_getLayoutGrave")
        .set("record_id", recordId)
        .set("add_money", coins)
        .set("add_zeus", zeus)
        .with(addTotals)
        .send();
}

}  // namespace vh
