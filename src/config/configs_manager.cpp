/*
 * Keeps class skins, equipment looks, enemy formations and the player's last formation in one
 * shared object. The load methods fill the tables from JSON, and the getters search them, with
 * fallbacks for some unknown ids. Formations are built by a callback and handed out as shared
 * pointers.
 */
#include "config/configs_manager.h"

#include <filesystem>

#include "config/global_type.h"
#include "config/table_util.h"
#include "util/math_utils.h"

namespace vh {

ConfigsManager& ConfigsManager::sharedInstance() {
    static ConfigsManager manager;
    return manager;
}

// Empties all the tables and the last formation. Pointers from getSkinDataByClass dangle
// afterwards, but layouts still held by a caller live on.
void ConfigsManager::reset() {
    *this = ConfigsManager();
}

void ConfigsManager::transferUnit(int fromClassId, int toClassId) {
    for (std::vector<int>& row : lastFormation_) {
        // The first number of a row is its class id; the rest stays as it is. Changing 10 to 11
        // turns {10, 5} into {11, 5}.
        if (!row.empty() && row[0] == fromClassId) row[0] = toClassId;
    }
}

void ConfigsManager::loadClassSkinData(const Json::Value& list) {
    skins_.clear();
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        const ClassType* type = ClassType::Get(JsonUtil::getInt(entry, "t"));
        if (!type) continue;

        const Json::Value& bones = JsonUtil::member(entry, "v");
        // The first entry for a class wins; a later duplicate is ignored.
        skins_.try_emplace(type, SkinData::createFromJson(bones, /*activate=*/true));
    }
}

void ConfigsManager::loadEquipLookIDMap(const Json::Value& document) {
    for (const auto& [typeId, list] : numberedMembers(document)) {
        // The ids are written as texts, which only the long read accepts.
        const auto ids = JsonUtil::AsVector<int64_t>(list);
        // The set sorts the ids and removes repeats, and getLookID relies on that order to cut out
        // a band.
        lookIds_.try_emplace(typeId, ids.begin(), ids.end());
    }
}

void ConfigsManager::loadTestLayout(const Json::Value& document, const LayoutBuilder& build) {
    // A document without formations leaves the ones already loaded in place.
    if (!JsonUtil::has(document, "formations")) return;

    formations_.clear();
    for (const auto& [number, entry] : numberedMembers(JsonUtil::member(document, "formations"))) {
        const auto id = static_cast<unsigned>(JsonUtil::getInt(entry, "id"));
        // The entry's own id is the key, while the builder gets the member's number. The builder
        // runs even for a duplicate id, whose layout is then discarded.
        formations_.try_emplace(id,
                                Formation{JsonUtil::getInt(entry, "level"), build(number, entry)});
    }
}

const SkinData* ConfigsManager::getSkinDataByClass(const ClassType* classType) const {
    return findEntry(skins_, classType);
}

std::shared_ptr<BattleLayout> ConfigsManager::getRandomBattleLayout() const {
    return formations_.empty() ? nullptr : formations_.begin()->second.layout;
}

std::shared_ptr<BattleLayout> ConfigsManager::getBattleLayoutByformationId(unsigned id) const {
    const Formation* formation = findEntry(formations_, id);
    return formation ? formation->layout : getRandomBattleLayout();
}

std::shared_ptr<BattleLayout> ConfigsManager::getBattleLayoutByformationLevel(int level) const {
    const std::vector<unsigned> ids = getBattleLayoutIDsByformationLevel(level);
    return ids.empty() ? nullptr : getBattleLayoutByformationId(ids.front());
}

std::vector<unsigned> ConfigsManager::getBattleLayoutIDsByformationLevel(int level) const {
    std::vector<unsigned> ids;
    for (const auto& [id, formation] : formations_) {
        if (formation.level == level) ids.push_back(id);
    }
    // The ids come out in ascending order because the map is sorted, so the first one is the
    // lowest.
    return ids;
}

int ConfigsManager::getLookID(int typeId, int group, int wanted) const {
    constexpr int kBandSize = 10;

    const std::set<int>* looks = findEntry(lookIds_, typeId);
    if (!looks) return 0;

    const int base = group * kBandSize;
    // The whole set is searched, so a wanted look may lie outside the group's band.
    if (wanted != kAnyLook) return looks->contains(wanted) ? wanted : base;

    // For group 2 and looks {20, 23, 31}, the bounds 20 and 30 cut out {20, 23}.
    const std::vector<int> band(looks->lower_bound(base), looks->lower_bound(base + kBandSize));
    return band.empty() ? base : band[randomInt(static_cast<int>(band.size()))];
}

std::vector<const GlobalType*> ConfigsManager::getUnitArrayByHeroType(const GlobalType*) {
    using G = GlobalType;
    return {G::pikeman,   G::shooter, G::orge,   G::knight,   G::mask,        G::goblin,
            G::nightmare, G::viking,  G::kirin,  G::hero_orc, G::hero_undead, G::hero_elf,
            G::anubis,    G::bear,    G::spider, G::snowman,  G::skull,       G::zombie};
}

bool ConfigsManager::makeDirectory(const std::string& path) {
    std::error_code ignored;
    // Gives false both on failure and when the directory already exists, without throwing a
    // filesystem error. Missing parent directories are not created.
    return std::filesystem::create_directory(path, ignored);
}

}  // namespace vh
