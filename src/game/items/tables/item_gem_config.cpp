/*
 * Reads the gem tables from JSON and answers what gems cost, how long work on them takes and where
 * they fit. Queries follow one of two paths: costs and times come from arrays indexed by the grade
 * held in the last two digits of a type id, while properties and inlay positions come from a map
 * keyed by the whole id. Both paths answer with zeros or an empty record when nothing matches,
 * which is also the state before loadConfig has run. The fee for keeping both equipment and gem
 * also draws on ItemConfigs for the equipment's price and for turning coins into zeus.
 */
#include "game/items/tables/item_gem_config.h"

#include "config/table_util.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_configs.h"

namespace vh {
namespace {

GemConfig readGemType(const Json::Value& entry) {
    // Goes through a vector into a set, so a repeated id collapses into one and
    // canDecorateGemToEquip can test membership directly.
    const auto positions = JsonUtil::AsVector<int>(JsonUtil::member(entry, "inlay_pos"));
    return {
        .property = JsonUtil::getFloat(entry, "property_id"),
        .propertyEx = JsonUtil::getFloat(entry, "property_id_ex"),
        .price = JsonUtil::getInt(entry, "price"),
        .name = JsonUtil::getString(entry, "name"),
        .propertyName = JsonUtil::getString(entry, "property_name"),
        .inlayPositions = {positions.begin(), positions.end()},
    };
}

}  // namespace

ItemGemConfig& ItemGemConfig::Instance() {
    static ItemGemConfig config;
    return config;
}

ItemGemConfig::Grade ItemGemConfig::readGrade(const Json::Value& entry) {
    return {
        .composeSilver = JsonUtil::getInt(entry, "compose_silver"),
        .composeTime = JsonUtil::getInt(entry, "compose_time"),
        .decomposeSilver = JsonUtil::getInt(entry, "decompose_silver"),
        .decomposeTime = JsonUtil::getInt(entry, "decompose_time"),
        .decorateSilver = JsonUtil::getInt(entry, "decorate_silver"),
        .decorateTime = JsonUtil::getInt(entry, "decorate_time"),
        .price = JsonUtil::getInt(entry, "price"),
    };
}

void ItemGemConfig::loadConfig(const Json::Value& document) {
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        const std::string key = std::to_string(grade);
        // Grades count from 1 in the file and from 0 in the arrays: key "1" fills index 0 and key
        // "9" index 8.
        gemGrade_[grade - 1] = readGrade(JsonUtil::at(document, "gem_grade", key));
        soldierGemGrade_[grade - 1] = readGrade(JsonUtil::at(document, "soldier_gem_grade", key));
    }

    // An update may drop a gem: the table is the file's alone.
    gemTypes_.clear();
    for (const auto& [typeId, entry] : numberedMembers(JsonUtil::member(document, "gem_type"))) {
        gemTypes_[typeId] = readGemType(entry);
    }

    const Json::Value& retain = JsonUtil::member(document, "decompose_retain_both_cost");
    // Without this section the parameters and factors of an earlier load stay in force, unlike the
    // gem types, which are cleared above.
    if (retain.isNull()) return;

    retainBothParam1_ = JsonUtil::getFloat(retain, "param1");
    retainBothParam2_ = JsonUtil::getFloat(retain, "param2");
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        retainBothFactors_[grade - 1] =
            JsonUtil::asFloat(JsonUtil::at(retain, "param3", std::to_string(grade)));
    }
}

template <class T>
T ItemGemConfig::atGradeOf(const ByGrade<T>& table, int typeId) {
    // The last two digits are the grade: 1205 gives 5 and reads index 4, while 1210 gives 10 and
    // gets a value-initialised T. A negative id leaves a remainder of 0 or less, so it fails the
    // range check too.
    const int grade = typeId % 100;
    return grade >= 1 && grade <= kGradeCount ? table[grade - 1] : T();
}

ItemGemConfig::Grade ItemGemConfig::gradeOf(int typeId) const {
    return atGradeOf(ItemBase::isGemUnitItem(typeId) ? soldierGemGrade_ : gemGrade_, typeId);
}

float ItemGemConfig::getComposePrice(int typeId) const {
    return static_cast<float>(gradeOf(typeId).composeSilver);
}

float ItemGemConfig::getDecoratePrice(int typeId) const {
    return static_cast<float>(gradeOf(typeId).decorateSilver);
}

float ItemGemConfig::getDismantlePrice(int typeId) const {
    return static_cast<float>(gradeOf(typeId).decomposeSilver);
}

int ItemGemConfig::getTypePrice(int typeId) const {
    // Reads gemGrade_ directly, because gradeOf would send a soldier gem to the other table.
    return atGradeOf(gemGrade_, typeId).price;
}

const GemConfig& ItemGemConfig::getGemConfig(int typeId) const {
    return entryOrEmpty(gemTypes_, typeId);
}

bool ItemGemConfig::canDecorateGemToEquip(const ItemEquip& equip, int gemTypeId) const {
    // An unknown gem gets the empty record, whose set of positions is empty, so the answer is
    // false.
    return getGemConfig(gemTypeId).inlayPositions.contains(equip.typeId);
}

Price ItemGemConfig::getItemSellPrice(const ItemBase& gem) const {
    return {getTypePrice(gem.typeId), 0};
}

Price ItemGemConfig::getItemRecyclePrice(const ItemBase& gem) const {
    const auto worth = static_cast<float>(getTypePrice(gem.typeId));
    return {roundUpPriceToAtLeastOne(worth * ItemPriceConfig::sRecycle_used_ratio), 0};
}

// With equipment worth 200 zeus, a gem worth 50, parameters 0.5 and 1 and a factor of 2, the sum
// is (100 + 50) * 2 + 100 = 400.
int ItemGemConfig::getDismantleZeus(const ItemEquip& equip) const {
    constexpr float kFlatFee = 100.0f;

    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    const Price price = configs.getItemPriceConfig().getItemSellPrice(&equip);
    // A price in zeus wins outright; coins are converted just when there is no zeus part.
    const int equipZeus =
        price.getZeus() != 0 ? price.getZeus() : configs.convertToZeus(price.getCoin());
    const int gemZeus = configs.convertToZeus(getTypePrice(equip.gem));

    const float worth = static_cast<float>(equipZeus) * retainBothParam1_ +
                        static_cast<float>(gemZeus) * retainBothParam2_;
    // The fee is added after the factor and so is not scaled by it. A gem id without a valid grade
    // has factor 0, which leaves the fee alone.
    return roundUpPriceToAtLeastOne(worth * atGradeOf(retainBothFactors_, equip.gem) + kFlatFee);
}

}  // namespace vh
