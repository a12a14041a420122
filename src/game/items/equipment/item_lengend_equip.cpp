/*
 * Builds the parts of legend suits from a configuration table and then applies the player's
 * progress to them. `create` makes a locked piece with the table's default attributes, and
 * `fromJson` later gives it its level, gem, work and look. The table is looked up by `suitId` and
 * `partId`, so both must be set before anything else is asked of a piece. A change of level
 * replaces the raw attributes with the table's row instead of scaling the old ones.
 */
#include "game/items/equipment/item_lengend_equip.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_lengend_config.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

// `keyPattern` must take the class id, the suit and the part, in this order. A part the class
// lacks yields an empty text without a lookup of its key.
std::string pieceText(const char* keyPattern, int suitId, int partId, const ClassType* heroClass) {
    heroClass = ItemHost::heroClassOr(heroClass);
    if (!ItemLengendConfig::Instance().hasPart(heroClass, suitId, partId)) return {};

    return tr(HString::format(keyPattern, heroClass->id(), suitId, partId));
}

}  // namespace

ItemLengendEquip::ItemLengendEquip() {
    legend = true;
    level = kLockedLevel;
}

// The type follows from the part: 3 becomes 103, while 7 is capped to the ring's type, the same as
// 6. `level` stays at `kLockedLevel`, although the attributes shown are those of the default
// level.
std::shared_ptr<ItemLengendEquip> ItemLengendEquip::create(int suitId, int partId,
                                                           const ClassType* heroClass) {
    auto piece = std::make_shared<ItemLengendEquip>();
    piece->suitId = suitId;
    piece->partId = partId;
    // Parts 6 and 7 are both rings.
    piece->typeId = std::min(partId, item_id::kRing - 100) + 100;
    piece->state = EQUIP_STATE::Plain;

    const LengendConfig& config = piece->getConfig(heroClass);
    piece->initLevel = config.defaultGrade;
    piece->lookId = config.lookId;
    piece->color = config.quality;
    piece->priceZeus = config.priceZeus;
    piece->takeDefaultAttrs(config);

    piece->initADType(heroClass);
    // Comes after the type and look are filled in, since the icon and the texts are chosen by
    // them.
    piece->initIconAndTexts(heroClass);
    return piece;
}

std::string ItemLengendEquip::getPieceName(int suitId, int partId, const ClassType* heroClass) {
    return pieceText("%d_%d_%d_name", suitId, partId, heroClass);
}

void ItemLengendEquip::fromJson(const Json::Value& piece, int suit, int part) {
    const Json::Value& info = JsonUtil::member(piece, "info");
    suitId = suit;
    partId = part;
    gem = JsonUtil::getInt(info, "gem");

    equipped = JsonUtil::getInt(piece, "equipped") == 1;
    if (equipped) setLegendPos(JsonUtil::getInt(info, "equip_grid", -1), LegendPos::EquipPack);

    initLevel = getDefaultLevel();
    level = JsonUtil::getInt(info, "level");
    // Has to follow the placing in the equip pack: a worn piece that is at work ends up in the
    // identify pack with `equipPos` -1, while `equipped` stays true.
    readWork(JsonUtil::member(info, "operate"));
    // `level` is already set; this call loads the attributes that belong to it. The gem and the
    // state must have been read before, because they decide whether the gem's attribute counts.
    setLevel(level);
    setTransmogrification(JsonUtil::member(info, "transmogrification"), nullptr);
}

void ItemLengendEquip::readWork(const Json::Value& operate) {
    constexpr int kNoSlot = -3;

    // Without a state the piece counts as plain, and the rest of `operate` is not read.
    state = static_cast<EQUIP_STATE>(
        JsonUtil::getInt(operate, "state", static_cast<int>(EQUIP_STATE::Plain)));
    if (state == EQUIP_STATE::Plain) return;

    remainTime = JsonUtil::getFloat(operate, "remain_time");
    reserve = static_cast<Reserve>(JsonUtil::getInt(operate, "reserve"));
    readAssistors(JsonUtil::member(operate, "assist"));

    const int slot = JsonUtil::getInt(operate, "grid", kNoSlot);
    // `shared_from_this` needs a piece that a `shared_ptr` already owns, as one from `create` is.
    ItemHost::current().addToIdentifyPack(shared_from_this(), slot);
    setLegendPos(slot, LegendPos::IdentifyPack);
}

// At most one of the two indices is in use. Index 2 with `EquipPack` gives `equipPos` 2 and
// `posIndex` -1; `Nowhere` sets both to -1, whatever the index.
void ItemLengendEquip::setLegendPos(int index, LegendPos where) {
    equipPos = where == LegendPos::EquipPack ? index : -1;
    posIndex = where == LegendPos::IdentifyPack ? index : -1;
    location = where;
}

const LengendConfig& ItemLengendEquip::getConfig(const ClassType* heroClass) const {
    return ItemLengendConfig::Instance().getLengendConfig(heroClass, suitId, partId);
}

int ItemLengendEquip::getFragment() const {
    return ItemLengendConfig::Instance().getLengedFragmentConfig(suitId, partId).fragmentCount;
}

int ItemLengendEquip::getDefaultLevel() const {
    return getConfig().defaultGrade;
}

void ItemLengendEquip::initDefalutLevel() {
    takeDefaultAttrs(getConfig());
}

void ItemLengendEquip::takeDefaultAttrs(const LengendConfig& config) {
    // A default grade of 0 takes the attributes of level 1, though `initLevel` keeps the 0.
    equipData.equipAttrs = config.getAttrs(std::max(config.defaultGrade, 1));
    initLevelAttr();
}

void ItemLengendEquip::initTxtresource() {
    if (ItemLengendConfig::Instance().hasPart(nullptr, suitId, partId))
        ItemEquip::initTxtresource();

    // Must come after the base call, which writes `name` too. What remains of that call is
    // `baseName`.
    name = getPieceName(suitId, partId);
    desc = pieceText("%d_%d_%d_dis", suitId, partId, nullptr);
}

void ItemLengendEquip::setLevel(int newLevel) {
    level = newLevel;
    equipData.equipAttrs = getConfig().getAttrs(level);
    refreshGemProperties();
}

bool ItemLengendEquip::canLevelUp() const {
    // The lock is tested first because its level of -1 would pass as lower than the player's. With
    // the player at level 12, a piece of level 11 may rise and one of level 12 may not.
    return !isLock() && level < ItemHost::current().getLevel() &&
           ItemLengendConfig::Instance().hasUpgradeStep(level);
}

}  // namespace vh
