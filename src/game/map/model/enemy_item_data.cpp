/*
 * Reads a JSON object of class ids and numbers into a sorted list of entries, and puts each entry
 * into words: a level for heroes and bosses, a rough amount for troops. A boss's hit points are
 * worked out apart from that list, the current ones from the local save and the full ones from the
 * battle configuration. Entries hold bare pointers to class types and do not own them.
 */
#include "game/map/model/enemy_item_data.h"

#include <algorithm>
#include <cstdlib>

#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/class_type.h"
#include "game/player/model/local_server.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

// A troop of 12 gives 12 / 5 = 2, the third word; from 30 on, the last word serves for any number.
constexpr int kSoldiersPerWord = 5;
constexpr const char* kAmountWords[] = {
    "NPC_army_amount_little", "NPC_army_amount_some",  "NPC_army_amount_big",
    "NPC_army_amount_huge",   "NPC_army_amount_huge1", "NPC_army_amount_huge2",
    "NPC_army_amount_huge3",
};
constexpr int kMapBossGrade = -1;

/// A hero's id has the number of his round added to it.
int withoutRound(int id) {
    // Integer division drops the last digit: 523 becomes 520, while 600 stays as it is.
    return id >= 500 && id <= 599 ? id / 10 * 10 : id;
}

bool enemyDataSortFunc(const EnemyItemData& a, const EnemyItemData& b) {
    // The greater-than puts heroes, and then higher flags, first. Equal entries compare false, as
    // a sort requires, and the stable sort keeps them in reading order.
    return std::pair(a.isHero(), a.getFlag()) > std::pair(b.isHero(), b.getFlag());
}

}  // namespace

std::vector<EnemyItemData> EnemyItemData::GetEnemyItemDatasFromJson(const Json::Value& army) {
    std::vector<EnemyItemData> entries;
    for (const std::string& id : JsonUtil::memberNames(army)) {
        const ClassType* type = ClassType::Get(withoutRound(std::atoi(id.c_str())));
        if (type) entries.emplace_back(type, JsonUtil::getInt(army, id));
    }

    std::ranges::stable_sort(entries, enemyDataSortFunc);
    return entries;
}

EnemyItemData::BossHp EnemyItemData::computeBossHp(const ClassType* boss) {
    const LocalServer& saved = *LocalServer::Instance();
    if (!boss || !saved.bossInfo.contains(boss->id())) return {};

    return {saved.getMapBossCurrentHP(boss->id()), getFullBossHp(boss)};
}

int EnemyItemData::getFullBossHp(const ClassType* boss) {
    const ClassConfig* config = BattleConfigs::sharedConfigs().getClassConfig(boss, kMapBossGrade);
    // The fraction is cut before the lower bound applies, so 0.5 becomes 0 and then 1; the maximum
    // can't be zero.
    return config ? std::max(static_cast<int>(config->hp), 1) : 1;
}

bool EnemyItemData::isHero() const {
    return classType_->isHero() || classType_->isBoss();
}

std::string EnemyItemData::toString() const {
    if (isHero()) return HString::format("Lv %d", flag_);

    const auto word = static_cast<std::size_t>(flag_ / kSoldiersPerWord);
    return tr(kAmountWords[std::min(word, std::size(kAmountWords) - 1)]);
}

}  // namespace vh
