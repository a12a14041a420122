/*
 * Reads the "attr" of accumulation operations into levels, replacements and texts. JSON member
 * names serve as the numeric keys that tie the three together. `OperateBase::fromJson` calls the
 * readers after it has set the type, which the reader of upgrade levels relies on.
 */
#include "game/shop/model/operations/operate_accum.h"

#include <algorithm>

#include "game/map/model/map_helper.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

int keyOf(const std::string& name) {
    return HString(name).to<int>();
}

// The map orders by number, so 9 comes before 10, where the names as text would put "10" first.
// Names that read as the same number share an entry, and the last one wins.
std::map<int, RewardList> readRewardsByKey(const Json::Value& object, const char* member) {
    const Json::Value& lists = JsonUtil::member(object, member);

    std::map<int, RewardList> rewards;
    for (const std::string& name : JsonUtil::memberNames(lists)) {
        rewards[keyOf(name)] = readRewardList(lists[name]);
    }
    return rewards;
}

// A map that is not in the list counts as position 0, level with the first ones.
int positionOfMap(int id) {
    const auto found = MapHelper::_mapIdIndex.find(id);
    return found == MapHelper::_mapIdIndex.end() ? 0 : found->second;
}

}  // namespace

bool sortById(const AccumLevel& a, const AccumLevel& b) {
    return a.key < b.key;
}

bool sortByMapId(const AccumLevel& a, const AccumLevel& b) {
    return positionOfMap(a.key) < positionOfMap(b.key);
}

void OperatePurchesAccum::readAttr(const Json::Value& attr) {
    for (auto& [key, rewards] : readRewardsByKey(attr, "details")) {
        levels.push_back({key, std::move(rewards)});
    }
    replacements = readRewardsByKey(attr, "details_replace");

    const Json::Value& strings = JsonUtil::member(attr, "strings");
    for (const std::string& name : JsonUtil::memberNames(strings)) {
        texts[keyOf(name)] = JsonUtil::asString(JsonUtil::at(strings, name, 0));
    }
}

void OperateUpgradeLevel::readAttr(const Json::Value& attr) {
    for (const std::string& name : JsonUtil::memberNames(attr)) {
        const Json::Value& level = attr[name];
        levels.push_back({keyOf(name), readRewardList(JsonUtil::member(level, "content"))});

        if (const Json::Value& strings = JsonUtil::member(level, "strings"); strings.isArray()) {
            texts[keyOf(name)] = JsonUtil::asString(JsonUtil::element(strings, 0));
        }
    }
    // Maps and levels share this reader, and the type picks the order: position in the map list
    // for maps, the number itself for levels.
    std::ranges::stable_sort(levels, typeId == OperateType::UpgradeMap ? sortByMapId : sortById);
}

void OperateDailyAccum::readAttr(const Json::Value& attr) {
    for (const Json::Value& entry : JsonUtil::elements(attr)) {
        AccumItemArray& day = days.emplace_back();
        day.replacements = readRewardsByKey(entry, "details_replace");
        for (auto& [key, rewards] : readRewardsByKey(entry, "details")) {
            // Keys and rewards are pushed in pairs, so one index serves both vectors.
            day.keys.push_back(key);
            day.rewards.push_back(std::move(rewards));
        }
    }
}

const RewardList* AccumItemArray::replacementFor(int32_t key) const {
    // The replacement for level 100 is filed under 101.
    const auto found = replacements.find(key + 1);
    return found == replacements.end() ? nullptr : &found->second;
}

}  // namespace vh
