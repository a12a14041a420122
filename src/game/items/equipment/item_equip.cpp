/*
 * Builds pieces of equipment from JSON and keeps their attributes and looks up to date. Raw
 * attributes, level and colour pass through `initLevelAttr`, which rebuilds the scaled values and
 * then adds the gem's share, so it has to run after a change to any of them. Special attributes of
 * an unidentified piece wait in a map of their own until they are merged. A borrowed look
 * overwrites the piece's icon, look id and type, after its own have been saved for the way back.
 */
#include "game/items/equipment/item_equip.h"

#include "config/accum_item_data.h"
#include "config/class_type.h"
#include "config/item_equip_attr_config.h"
#include "config/upgrade_costs.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_lengend_config.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// Two families give another attribute in other players' equipment than in the player's own.
struct GemAttr {
    int family;
    int own;
    int others;
};
constexpr GemAttr kGemAttrs[] = {
    {3, 90, 88}, {4, 0, 0},   {5, 1, 1},    {6, 91, 91},  {7, 23, 33},
    {8, 31, 31}, {9, 89, 89}, {10, 21, 21}, {11, 22, 22}, {12, 27, 27},
};

// The family is the type id without its last two digits. Gem 305 belongs to family 3, so `own`
// gives attribute 90 and `others` gives 88, both with the value that the tables hold for 305. A
// family that is not listed gives an empty map.
AttrMap attrOfGem(int gemTypeId, int GemAttr::*column) {
    for (const GemAttr& row : kGemAttrs) {
        if (row.family != gemTypeId / 100) continue;
        return {{row.*column, ItemConfigs::sharedConfigs().getGemItemProperty(gemTypeId)}};
    }
    return {};
}

void readAttrs(const Json::Value& list, AttrMap& attrs) {
    for (const Json::Value& attr : JsonUtil::elements(list)) {
        // An id that comes again replaces the earlier value rather than adding to it, also across
        // lists read into the same map.
        attrs[JsonUtil::getInt(attr, "id")] = JsonUtil::getFloat(attr, "value");
    }
}

}  // namespace

std::shared_ptr<ItemEquip> ItemEquip::createItemEquipFromJson(const Json::Value& item,
                                                              const ClassType* heroClass) {
    auto piece = std::make_shared<ItemEquip>(JsonUtil::getInt(item, "item_type"));
    piece->clientId = createClientID();
    piece->posIndex = JsonUtil::getInt(item, "pos_index");
    piece->lookId = JsonUtil::getInt(item, "look_id");
    piece->level = JsonUtil::getInt(item, "level");
    piece->color = JsonUtil::getInt(item, "color");
    piece->gem = JsonUtil::getInt(item, "gem");
    piece->initLevel = JsonUtil::getInt(item, "init_level");

    piece->state = static_cast<EQUIP_STATE>(JsonUtil::getInt(item, "operate_state"));
    // Up to blue, a piece counts as identified whatever the data says. This has to be settled
    // before `getAttrFromJson`, which asks `isIdentified()` where the special attributes go.
    if (piece->color <= item_color::kBlue && !piece->isIdentified())
        piece->state = EQUIP_STATE::Plain;

    const Price price =
        ItemConfigs::sharedConfigs().getItemPriceConfig().getItemSellPrice(piece.get());
    // The price in zeus is taken only when there is none in coins.
    piece->sellPrice = price.getCoin() != 0 ? price.getCoin() : price.getZeus();

    piece->remainTime = JsonUtil::getFloat(item, "remain_operate_time");
    piece->readAssistors(JsonUtil::member(item, "operate_assist"));
    piece->reserve = static_cast<Reserve>(JsonUtil::getInt(item, "reserve"));

    // The order matters: the gem step scales the raw attributes just read, and the borrowed look
    // comes last because it first saves the icon and type that the two calls before it set.
    piece->getAttrFromJson(item);
    piece->refreshGemProperties();
    piece->initADType(heroClass);
    piece->initIconAndTexts(heroClass);
    piece->setTransmogrification(JsonUtil::member(item, "transmogrification"), heroClass);
    return piece;
}

std::shared_ptr<ItemEquip> ItemEquip::createEquipByTypeID(int typeId, const Json::Value& item) {
    auto piece = std::make_shared<ItemEquip>(typeId);
    piece->clientId = createClientID();
    piece->createGUID();
    piece->posIndex = 0;
    piece->level = JsonUtil::getInt(item, "level", 1);
    piece->color = JsonUtil::getInt(item, "color");
    piece->lookId = JsonUtil::getInt(item, "look_id", 1);
    piece->sellPrice = JsonUtil::getInt(item, "sell_price", 1);

    const auto given = static_cast<EQUIP_STATE>(JsonUtil::getInt(item, "operate_state"));
    // Here a piece up to blue drops any given state, not just an unidentified one.
    piece->state = piece->color <= item_color::kBlue ? EQUIP_STATE::Plain : given;

    piece->getAttrFromJson(item);
    piece->initLevelAttr();
    piece->initADType(nullptr);
    piece->initIconAndTexts();
    return piece;
}

// Ids count up from "0", so they tell pieces apart within one run only.
std::string ItemEquip::createClientID() {
    static int32_t s_clientID = 0;
    return std::to_string(s_clientID++);
}

// The type depends on `lookId`, so this runs again when a borrowed look changes that.
void ItemEquip::initADType(const ClassType* heroClass) {
    adType =
        ItemTable::queryEquipADType(ItemHost::heroClassOr(heroClass)->toUnitType(), typeId, lookId);
}

bool ItemEquip::isSellByZeusInShop() const {
    return ItemConfigs::sharedConfigs().getItemPriceConfig().isSellByZeusInShop(*this);
}

void ItemEquip::getAttrFromJson(const Json::Value& item) {
    const Json::Value& attrs = JsonUtil::member(item, "attrs");
    readAttrs(JsonUtil::member(attrs, "base"), equipData.equipAttrs);
    readAttrs(JsonUtil::member(attrs, "common"), equipData.equipAttrs);
    // Kept apart, the special attributes of an unidentified piece stay out of `initLevelAttr`,
    // which reads `equipAttrs` alone.
    readAttrs(JsonUtil::member(attrs, "special"),
              isIdentified() ? equipData.equipAttrs : unidentifiedAttrs);

    mainAttr = JsonUtil::getInt(JsonUtil::at(attrs, "common", 0), "id");
    freshDesc();
}

void ItemEquip::initLevelAttr() {
    const AttrMap& raw = equipData.equipAttrs;
    // A legend piece takes its raw values as they are; others are scaled by level and colour.
    equipData.equipEffects =
        legend ? raw : ItemEquipAttrConfig::Instance().createEquipAttr(raw, {}, level, color);

    // Starting from a fresh copy keeps the gem from being added twice when this runs again.
    equipData.effects = equipData.equipEffects;
    addAttrs(equipData.effects, equipData.gemAttrs);
}

void ItemEquip::refreshGemProperties() {
    // In any other state the gem gives nothing, so this has to run again after a change of state
    // or gem.
    const bool gemCounts = state == EQUIP_STATE::Plain || state == EQUIP_STATE::DecorateDone;
    equipData.gemAttrs = gemCounts ? attrOfGem(gem, &GemAttr::own) : AttrMap();
    initLevelAttr();
}

AttrMap ItemEquip::getGemEquipAttr(int gemTypeId) {
    return attrOfGem(gemTypeId, &GemAttr::others);
}

void ItemEquip::mergeUnidentifiedAttr() {
    addAttrs(equipData.equipAttrs, unidentifiedAttrs);
    // Emptied so that a second merge adds nothing.
    unidentifiedAttrs.clear();
    initLevelAttr();
}

void ItemEquip::identifyComplete() {
    state = EQUIP_STATE::Plain;
    mergeUnidentifiedAttr();
}

void ItemEquip::setState(EQUIP_STATE newState) {
    state = newState;
    switch (state) {
        case EQUIP_STATE::Unidentified:
        case EQUIP_STATE::IdentifyDone:
        case EQUIP_STATE::Plain:
        case EQUIP_STATE::DecorateDone:
        case EQUIP_STATE::DismantleDone:
        case EQUIP_STATE::RecycleDone:
        // These states drop the helpers, so that the next work starts without them; the others
        // keep theirs.
        case EQUIP_STATE::ComposeDone: clearAssistor(); break;
        default: break;
    }
}

void ItemEquip::saveOwnLook() {
    savedIconImage = iconImage;
    savedLookId = lookId;
    savedAdType = adType;
}

// Only the look is taken over: level, colour and attributes stay, and the other's name goes to
// `lookName`, not `name`.
void ItemEquip::migration(const ItemEquip& other) {
    saveOwnLook();
    iconImage = other.iconImage;
    lookId = other.lookId;
    adType = other.adType;
    lookName = other.name;
}

void ItemEquip::migrationRestore() {
    if (!hasBorrowedLook()) return;

    iconImage = savedIconImage;
    lookId = savedLookId;
    adType = savedAdType;
    savedIconImage = nullptr;
}

void ItemEquip::setTransmogrification(const Json::Value& transmogrification,
                                      const ClassType* heroClass) {
    // A missing "t" reads as -1. Kinds other than these two return before anything is saved or
    // changed.
    const auto kind = static_cast<RewardKind>(JsonUtil::getInt(transmogrification, "t", -1));
    if (kind != RewardKind::Equipment && kind != RewardKind::LegendPiece) return;

    const Json::Value& look = JsonUtil::member(transmogrification, "template");
    heroClass = ItemHost::heroClassOr(heroClass);
    saveOwnLook();

    if (kind == RewardKind::Equipment) {
        lookId = JsonUtil::getInt(look, "look_id");
        // The name is made from the template's main attribute and colour, not from the piece's
        // own.
        lookName = getItemName(typeId, lookId, JsonUtil::getInt(look, "main_attr"),
                               JsonUtil::getInt(look, "color"), heroClass);
    } else {
        const int suitId = JsonUtil::getInt(look, "suit_id");
        const int partId = JsonUtil::getInt(look, "sub_id");
        lookId = ItemLengendConfig::Instance().getLengendConfig(heroClass, suitId, partId).lookId;
        lookName = ItemLengendEquip::getPieceName(suitId, partId, heroClass);
    }

    // Type and picture both follow from `lookId`, so they wait until either branch has set it.
    initADType(heroClass);
    iconImage = getImageData(typeId, lookId, heroClass);
}

// The level must be below the host's: with the host at 10, a piece at 9 can rise and one at 10
// cannot. A level of -1 never can.
bool ItemEquip::canLevelUp() const {
    return level != -1 && level < ItemHost::current().getLevel() &&
           ItemEquipUpdateConfig::Instance().hasStep(color, level);
}

// A piece that began at 8 and is now 12 counts; one at 10 does not, nor does one whose first level
// is 0.
bool ItemEquip::isLevelUp() const {
    return level > 10 && initLevel != 0 && initLevel < level;
}

// `clientId` is left alone, so the two remain separate pieces. `equipData` arrives already scaled
// and needs no `initLevelAttr`.
void ItemEquip::copyData(const ItemEquip& other) {
    typeId = other.typeId;
    state = other.state;
    level = other.level;
    color = other.color;
    lookId = other.lookId;
    sellPrice = other.sellPrice;
    iconName = other.iconName;
    iconImage = other.iconImage;
    name = other.name;
    desc = other.desc;
    equipData = other.equipData;
    posIndex = 0;
}

}  // namespace vh
