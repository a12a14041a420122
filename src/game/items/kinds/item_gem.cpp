/*
 * Makes gems from a type id or a bag object and derives their values and texts from that id.
 * Either way initFromType does the shared part: it looks up price and properties in ItemConfigs
 * and then builds the icon and texts, so typeId has to be set before it runs. A gem read from a
 * bag object also gets back the state of its compose work and what that took.
 */
#include "game/items/kinds/item_gem.h"

#include <algorithm>
#include <cmath>

#include "assets/strings/localized_string.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_configs.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

int truncated(float value) {
    return static_cast<int>(value);
}

int ceiling(float value) {
    return static_cast<int>(std::ceil(value));
}

// Type ids from firstId to lastId, both included, show `property` under `key`; a secondKey adds
// `propertyEx` with the same rounding.
struct ShownProperty {
    int firstId;
    int lastId;
    const char* key;
    int (*round)(float);
    const char* secondKey = nullptr;
};

constexpr ShownProperty kShownProperties[] = {
    {301, 309, "poison_accumlate", truncated},
    {401, 409, "hp_add", roundUpPrice},
    {501, 509, "mp_add", roundUpPrice},
    {601, 609, "critical_strike", roundUpPrice},
    {701, 709, "teammate_attack_speed", ceiling},
    {801, 809, "attack_value", roundUpPrice},
    {901, 909, "burning_accumlate", truncated},
    {1001, 1009, "teammate_recover_hp", roundUpPrice},
    {1101, 1109, "teammate_attack_blood", ceiling},
    {1201, 1209, "enemy_attack_speed", ceiling},
    {2101, 2200, "burning_hurt", roundUpPrice},
    {2201, 2300, "bounce_hurt", roundUpPrice},
    {2301, 2400, "hp_recover_speed", truncated, "mp_recover_speed"},
    {2401, 2500, "attack_speed_add", truncated, "lose_blood_speed"},
    {2501, 2509, "unit_spdefend", roundUpPrice},
};

}  // namespace

std::shared_ptr<ItemGem> ItemGem::createItemGemByTypeID(int typeId) {
    auto gem = std::make_shared<ItemGem>();
    gem->resetItemGemByTypeID(typeId);
    return gem;
}

std::shared_ptr<ItemGem> ItemGem::createItemGemFromJson(const Json::Value& item) {
    auto gem = std::make_shared<ItemGem>();
    gem->clientId = JsonUtil::getString(item, "item_id");
    gem->readStack(item);
    // Has to follow readStack, which sets the type id that everything here derives from.
    gem->initFromType();

    gem->state = static_cast<GemState>(
        JsonUtil::getInt(item, "operate_state", static_cast<int>(GemState::Plain)));
    gem->remainTime = JsonUtil::getFloat(item, "remain_operate_time");
    gem->readAssistors(JsonUtil::member(item, "operate_assist"));

    gem->stuff = JsonUtil::getInt(item, "operate_stuff", -1);
    if (gem->stuff > 0 && gem->stuff < gem->typeId) {
        const ItemHost& host = ItemHost::current();
        // The host counts from `from` - 1, hence the + 1: a compose from 301 to 304 asks for 302
        // to 304. If `stuff` fails the test above, both amounts stay -1.
        gem->stuffCoin = host.calcGemCoinFromLvToLv(gem->stuff + 1, gem->typeId);
        gem->stuffCount = host.calcGemCountFromLvToLv(gem->stuff + 1, gem->typeId);
    }
    return gem;
}

void ItemGem::resetItemGemByTypeID(int type) {
    typeId = type;
    clientId.clear();
    posIndex = 0;
    count = 1;
    createGUID();
    initFromType();
}

void ItemGem::initFromType() {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    maxCount = MAX_GEM_COUNT;
    sellPrice = configs.getGemItemPrice(typeId);
    property = configs.getGemItemProperty(typeId);
    propertyEx = configs.getGemItemPropertyEx(typeId);
    level = typeId % 100;
    // Grade 3 is blue (2), and from grade 5 on the quality stays purple (4): grade 7 gives min(6,
    // 4).
    color = std::min(level - 1, item_color::kPurple);
    // Comes last because the description prints `property` and `propertyEx`.
    initIconAndTexts();
}

void ItemGem::setState(GemState newState) {
    state = newState;
    if (state != GemState::Composing) clearAssistor();
}

std::vector<CanChangedValue> ItemGem::getCanChangedValue() const {
    std::vector<CanChangedValue> values;
    for (const ShownProperty& row : kShownProperties) {
        // Type 2350 matches one row and yields two values, both truncated; a type that no row
        // covers, such as 2100, yields an empty list.
        if (typeId < row.firstId || typeId > row.lastId) continue;

        values.push_back({tr(row.key), row.round(property)});
        if (row.secondKey) values.push_back({tr(row.secondKey), row.round(propertyEx)});
    }
    return values;
}

void ItemGem::initTxtresource() {
    if (!isGem()) return;

    const int family = typeId / 100 * 100;
    name = numberedText("%d_gem_name", family);
    desc = describe(numberedText("%d_gem_dis", family));
}

std::string ItemGem::describe(const std::string& pattern) const {
    const auto within = [this](int first, int last) { return typeId >= first && typeId <= last; };

    // The arguments must fit the conversions in the localized pattern: 701 to 709 and 2401 to 2509
    // pass floats, the other branches whole numbers. The rounding is separate from
    // kShownProperties, so changing one leaves the other as it was.
    if (within(701, 709)) return HString::format(pattern, property);
    if (within(901, 909)) return HString::format(pattern, truncated(property));
    if (within(2301, 2400))
        return HString::format(pattern, truncated(property), truncated(propertyEx));
    if (within(2401, 2509)) return HString::format(pattern, property, propertyEx);
    return HString::format(pattern, roundUpPrice(property));
}

}  // namespace vh
