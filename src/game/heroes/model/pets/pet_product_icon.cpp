/*
 * Chooses the sprite for a product that a pet brings home. The item's class is tried against the
 * kinds that have a named frame, and an item that matches none of them falls back to an image of
 * its own. The main product takes the same path once its JSON has been turned into an item.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/model/pets/player_pet.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/items/kinds/usable_items.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr int kFirstTreasure = 1500;

// A cast to a base class succeeds too, so in `kindFrame` the first matching test decides.
template <class Kind>
bool is(const ItemBase& item) {
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

const char* equipmentFrame(int typeId) {
    if (typeId == item_id::kWeapon) return "ui_tab_heroweapon.png";
    // Types strictly between `kWeapon` and `kRing` get the armour frame; the rest, below the
    // weapon or from the ring up, get the ring frame.
    return typeId > item_id::kWeapon && typeId < item_id::kRing ? "ui_tab_heroarmor.png"
                                                                : "ui_tab_heroring.png";
}

/// The picture of a whole kind of product; empty for those that show their own.
std::string kindFrame(const ItemBase& item) {
    if (is<ItemCoin>(item)) return "ui_coin.png";
    if (is<ItemExp>(item)) return "ui_pet_exp";
    if (is<ItemZeus>(item)) return "ui_zenus_big";
    if (is<ItemSoldier>(item)) return "ui_pet_product_troops.png";
    if (is<ItemTreasure>(item)) {
        // The frames are numbered from the first treasure type, so type 1502 uses
        // "ui_pet_product_treasure_2.png".
        return HString::format("ui_pet_product_treasure_%d.png", item.typeId - kFirstTreasure);
    }
    if (is<ItemEquip>(item)) return equipmentFrame(item.typeId);
    if (is<ItemUsed>(item)) return "ui_pet_product_item.png";
    if (is<ItemPetExp>(item)) return "ui_petexp.png";
    return {};
}

const ImageData* ownPicture(const ItemBase& item) {
    // These two groups of types have fixed images that take precedence over the item's
    // `iconImage`.
    if (ItemBase::isPetSkillSoul(item.typeId)) return &image_ui_pet_food_big;
    if (ItemBase::isLeagueOffer(item.typeId)) return &image_union_beer;
    return item.iconImage;
}

}  // namespace

engine::Sprite* PlayerPet::getMainProductIcon() const {
    if (mainProducts.empty()) return nullptr;
    // The temporary that owns the item lives until the call returns, which is as long as the raw
    // pointer is needed.
    return getSpriteByItemBase(ItemTreasure::getTreasureItemFromJson(mainProducts.front()).get());
}

engine::Sprite* PlayerPet::getSpriteByItemBase(const ItemBase* item) {
    if (!item) return nullptr;

    const std::string frame = kindFrame(*item);
    return frame.empty() ? ResourceDataHelper::createSpirte(ownPicture(*item))
                         : engine::Sprite::createWithFrameName(frame);
}

}  // namespace vh
