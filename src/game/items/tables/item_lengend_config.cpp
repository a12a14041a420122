/*
 * Loads legend suits into nested maps, from hero class to suit id to parts and set bonuses, and
 * keeps fragment yields and upgrade costs beside them. The lookups build on each other: a part is
 * found through its suit, and a suit through its class, with an empty record standing in at
 * whichever step finds nothing. loadConfig refreshes suits and fragments together, whereas upgrade
 * costs arrive by their own call. Suits and parts are handed out by reference into the maps, so a
 * reference must not be kept across a reload.
 */
#include "game/items/tables/item_lengend_config.h"

#include "assets/strings/localized_string.h"
#include "config/table_util.h"
#include "game/items/item_host.h"
#include "util/hstring.h"

namespace vh {
namespace {

AttrMap readAttrList(const Json::Value& entry) {
    AttrMap attrs;
    for (const Json::Value& attr : JsonUtil::elements(entry, "attr")) {
        // If an attribute id occurs twice in the list, the later value replaces the earlier one;
        // they are not summed.
        attrs[JsonUtil::getInt(attr, "attrID")] = JsonUtil::getFloat(attr, "v");
    }
    return attrs;
}

}  // namespace

void LengendConfig::fromJson(const Json::Value& part) {
    equipType = JsonUtil::getInt(part, "equip_type");
    quality = JsonUtil::getInt(part, "equip_quality");
    lookId = JsonUtil::getInt(part, "look_id");
    defaultGrade = JsonUtil::getInt(part, "default_grade");
    // A missing price becomes -1, which keeps it apart from a price of 0.
    priceZeus = JsonUtil::getInt(part, "price_zeus", -1);
    levels = readNumberedTable(JsonUtil::member(part, "level"), readAttrList);
}

const AttrMap& LengendConfig::getAttrs(int level) const {
    return entryOrEmpty(levels, level);
}

void LengendOutfitConfig::fromJson(const Json::Value& suit, int id, const ClassType* heroClass) {
    suitId = id;
    // The text key joins class and suit, so suit 3 of class 2 looks up "2_3_name". The class is
    // dereferenced here and must not be null.
    name = tr(HString::format("%d_%d_name", heroClass->id(), suitId));
    desc = tr(HString::format("%d_%d_dis", heroClass->id(), suitId));
    extra = readNumberedTable(JsonUtil::member(suit, "ex"), readAttrList);

    for (const auto& [partId, part] : numberedMembers(JsonUtil::member(suit, "equips"))) {
        // Ids outside 1 to 7 are skipped, since they would index past the array. A part that the
        // file leaves out keeps its defaults, and hasPart then reports it as missing.
        if (isPartId(partId)) parts[partId - 1].fromJson(part);
    }
}

AttrMap LengendOutfitConfig::getAllExtraAttrUnderCount(int count) const {
    AttrMap total;
    for (const auto& [needed, bonus] : extra) {
        // Bonuses accumulate: with entries at 2 and 4 parts, a count of 3 adds the first and a
        // count of 5 adds both.
        if (needed <= count) addAttrs(total, bonus);
    }
    return total;
}

ItemLengendConfig& ItemLengendConfig::Instance() {
    static ItemLengendConfig config;
    return config;
}

void ItemLengendConfig::loadConfig(const Json::Value& document) {
    outfits_.clear();
    for (const ClassType* heroClass : ClassType::getHeroClassTypeArray()) {
        const Json::Value& suits =
            numberedMember(JsonUtil::member(document, "outfits"), heroClass->id());
        for (const auto& [suitId, suit] : numberedMembers(suits)) {
            // The entry for a class is created here, on its first suit, so a class without suits
            // has none and is answered with an empty map.
            outfits_[heroClass][suitId].fromJson(suit, suitId, heroClass);
        }
    }
    loadFragmentsConfig(JsonUtil::member(document, "suit_fragments"));
}

void ItemLengendConfig::loadFragmentsConfig(const Json::Value& fragments) {
    // The old table goes before the new one is read, so a document without fragment entries leaves
    // it empty.
    fragments_.clear();
    for (const Json::Value& entry : JsonUtil::elements(fragments, "conf")) {
        // The key is suit and part together, as part ids repeat from suit to suit. A repeated pair
        // keeps its last entry.
        fragments_[{JsonUtil::getInt(entry, "suit_id"), JsonUtil::getInt(entry, "sub_id")}] = {
            .fragmentCount = JsonUtil::getInt(entry, "fragment_count"),
            .material = JsonUtil::getFloat(entry, "material"),
            .advMaterial = JsonUtil::getFloat(entry, "adv_material"),
        };
    }
}

void ItemLengendConfig::loadUpgradeCostConfig(const Json::Value& costs) {
    upgradeCosts_ = UpgradeSteps::fromJson(costs);
}

const std::map<int, LengendOutfitConfig>& ItemLengendConfig::getAllOutfitConfigs(
    const ClassType* heroClass) const {
    // A null class is resolved before the lookup, and the suit and part queries inherit that by
    // coming through here.
    return entryOrEmpty(outfits_, ItemHost::heroClassOr(heroClass));
}

int ItemLengendConfig::getOutfitCount(const ClassType* heroClass) const {
    return static_cast<int>(getAllOutfitConfigs(heroClass).size());
}

const LengendOutfitConfig& ItemLengendConfig::getLengendOutfigConfig(const ClassType* heroClass,
                                                                     int suitId) const {
    return entryOrEmpty(getAllOutfitConfigs(heroClass), suitId);
}

const LengendConfig& ItemLengendConfig::getLengendConfig(const ClassType* heroClass, int suitId,
                                                         int partId) const {
    // Static, because the function returns a reference that must outlive the call.
    static const LengendConfig kNoPart;
    if (!LengendOutfitConfig::isPartId(partId)) return kNoPart;

    return getLengendOutfigConfig(heroClass, suitId).parts[partId - 1];
}

bool ItemLengendConfig::hasPart(const ClassType* heroClass, int suitId, int partId) const {
    const LengendConfig& part = getLengendConfig(heroClass, suitId, partId);
    // Either sign is enough: a part with levels counts even if its equipment type is 0.
    return part.equipType != 0 || !part.levels.empty();
}

LengendFragmentConfig ItemLengendConfig::getLengedFragmentConfig(int suitId, int partId) const {
    return entryOr(fragments_, std::pair(suitId, partId));
}

std::pair<int, int> ItemLengendConfig::getLengedFragment2Materials(int suitId, int partId,
                                                                   int count) const {
    const LengendFragmentConfig config = getLengedFragmentConfig(suitId, partId);
    const auto fragments = static_cast<float>(count);
    // The fraction is dropped after multiplying by the whole count: 5 fragments at 0.5 give 2.5
    // and so 2, whereas converting them one at a time would give 0 each time.
    return {static_cast<int>(fragments * config.material),
            static_cast<int>(fragments * config.advMaterial)};
}

}  // namespace vh
