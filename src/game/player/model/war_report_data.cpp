/*
 * Turns one battle report from the server into fields told from the player's side. fromJson clears
 * the lists, reads the plain fields, lets readMineRobbery replace the verdict and add robbed
 * items, turns the verdict round for a defender, then builds the replay, the enemy's units and the
 * rewards. The order matters: isAttack steers the later steps, and the verdict may be turned only
 * after its last source has been read.
 */
#include "game/player/model/war_report_data.h"

#include "battle/replay/replay_data.h"
#include "game/items/kinds/item_treasure.h"

namespace vh {
namespace {

/// An army's rows without its wall, its pet and the camp's characters.
std::vector<ClassType_CountData> countFighters(const Json::Value& army) {
    auto counts = ClassType_CountData::countRows(JsonUtil::getIntegerArrayArray(army));
    // An id without a class counts as no boss, so it is dropped when it is wall_none's id or
    // higher and kept when it is lower.
    std::erase_if(counts, [](const ClassType_CountData& row) {
        const bool isBoss = row.getClassType() && row.getClassType()->isBoss();
        return row.getType() >= ClassType::wall_none->id() && !isBoss;
    });
    return counts;
}

}  // namespace

void WarReportData::fromJson(const Json::Value& report, bool attack) {
    // readMineRobbery and readRewards append, so without this a second parse would add to the
    // lists of the first.
    reset();
    isAttack = attack;
    recordId = JsonUtil::getInt(report, "record_id", -1);
    reportState = JsonUtil::getInt(report, "state");
    star = JsonUtil::getInt(report, "star", -1);
    revenge = JsonUtil::getInt(report, "revenge");
    pastTime = static_cast<float>(JsonUtil::getInt(report, "past_time"));
    if (isAttack) {
        round = JsonUtil::getInt(report, "round");
        roundTotal = JsonUtil::getInt(report, "round_total");
    }

    enemyId = JsonUtil::getInt(report, "enemy_id", -1);
    level = JsonUtil::getInt(report, "level", 30);
    name = JsonUtil::getString(report, "name", "Empty");
    country = JsonUtil::getString(report, "country", country);
    league = JsonUtil::getString(report, "league", "Empty");

    // The server speaks for the attacker.
    isWin = star > 0;
    isMineReport = JsonUtil::getBool(report, "pvp_type");
    if (isMineReport) readMineRobbery(JsonUtil::member(report, "info"));
    // With star 2 the attacker has won, so a withstood attack becomes a loss here. The is_win of a
    // mine report is turned in the same way, which is why it has to be read before this line.
    if (!isAttack) isWin = !isWin;

    const Json::Value& record = JsonUtil::member(report, "record");
    replay = std::make_shared<ReplayData>();
    replay->fromJson(record);
    enemyUnits = countFighters(JsonUtil::member(record, isAttack ? "ra" : "la"));

    readRewards(report);
}

void WarReportData::readMineRobbery(const Json::Value& info) {
    if (!info.isObject()) return;

    isWin = JsonUtil::getBool(info, "is_win");
    mineType = JsonUtil::getInt(info, "mine_type");
    for (const char* part : {"main", "sub"}) {
        const ItemList items =
            ItemTreasure::getTreasureItemsFromJson(JsonUtil::at(info, "robbed", part));
        robbedItems.insert(robbedItems.end(), items.begin(), items.end());
    }
}

void WarReportData::readRewards(const Json::Value& report) {
    const auto add = [&](int kind, const char* key) {
        rewards.push_back(std::make_shared<Reward>(kind, 0, JsonUtil::getInt(report, key)));
    };

    add(Reward::kCoin, "money");
    add(Reward::kMedal, "medal");
    // An amount of zero or above leaves no entry, so amountOf gives 0 for it.
    if (JsonUtil::getInt(report, "salary") < 0) add(Reward::kSalary, "salary");
    if (isAttack) add(Reward::kZeus, "zeus");
}

int WarReportData::amountOf(int kind) const {
    for (const auto& reward : rewards) {
        // The first entry of the kind decides; amounts are not summed.
        if (reward && reward->itemTypeId == kind) return reward->getCount();
    }
    return 0;
}

void WarReportData::reset() {
    replay.reset();
    enemyUnits.clear();
    robbedItems.clear();
    rewards.clear();
}

}  // namespace vh
