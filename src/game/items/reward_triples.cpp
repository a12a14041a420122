/*
 * Answers questions about a reward that is still a triple: its type id, count, name and icon. The
 * kind t0 decides how t1 and t2 are read, so t1 may be an item type, a spell, a class or a
 * currency. Each function switches on the kind by itself, and a new kind has to be considered in
 * all of them.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/accum_item_data.h"
#include "config/class_type.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_host.h"
#include "game/items/spell_texts.h"
#include "util/hstring.h"

namespace vh {
namespace {

std::string currencyName(int t1) {
    // The position in this array is the currency's t1, the same number that currencyIcon casts to
    // CurrencyKind. Thus 0 gives "coin" and 3 gives "223_name", while -1 or 4 gives an empty name.
    constexpr const char* kKeys[] = {"coin", "zeus", "fragment", "223_name"};
    return t1 >= 0 && t1 < std::ssize(kKeys) ? tr(kKeys[t1]) : std::string();
}

const ImageData* currencyIcon(int t1, bool large) {
    switch (static_cast<CurrencyKind>(t1)) {
        case CurrencyKind::Coin: return large ? &image_ui_item_coin_big : &image_ui_item_coin;
        case CurrencyKind::Zeus: return large ? &image_ui_item_zeus_big : &image_ui_item_zeus;
        case CurrencyKind::Material: return large ? &image_material_big : &image_material_little;
        case CurrencyKind::SlotCoin: return &image_ui_item_slots_coin_icon;
        // An unknown currency still gets an icon, the small material one, even when a large one is
        // asked for.
        default: return &image_material_little;
    }
}

}  // namespace

int ItemBase::getTypeIdFromT0T1(int t0, int t1) {
    switch (static_cast<RewardKind>(t0)) {
        case RewardKind::UsedItem:
        case RewardKind::SpellScroll:
        case RewardKind::Gem:
        case RewardKind::Treasure:
        case RewardKind::SummonBoss:
        case RewardKind::SpecialUsed: return t1;
        case RewardKind::Currency:
            if (static_cast<CurrencyKind>(t1) == CurrencyKind::Coin) return item_id::kCoin;
            // Only coins and zeus have a type id among the currencies; the others give -1, as do
            // kinds without an item type.
            return static_cast<CurrencyKind>(t1) == CurrencyKind::Zeus ? item_id::kZeus : -1;
        default: return -1;
    }
}

int ItemBase::getItemCountByT0T1T2(const AccumItemData& reward) {
    const RewardKind kind = reward.kind();
    // The range test relies on the order of RewardKind: a kind added outside these two ends counts
    // as 0.
    if (kind < RewardKind::UsedItem || kind > RewardKind::SpecialUsed) return 0;
    if (kind == RewardKind::Pet) return 0;

    // For a legend piece t2 helps to choose the piece, so it can't be a quantity. With t2 = 5, a
    // currency reward counts 5 and a legend piece counts 1.
    return kind == RewardKind::Equipment || kind == RewardKind::LegendPiece ? 1 : reward.t2;
}

std::string ItemBase::getItemNameByT0T1T2(const AccumItemData& reward) {
    switch (reward.kind()) {
        case RewardKind::UsedItem:
        case RewardKind::Gem:
        case RewardKind::Treasure:
        case RewardKind::SpecialUsed: return getItemName(reward.t1);
        case RewardKind::SpellScroll: return SpellTexts(reward.t1).getName();
        case RewardKind::Currency: return currencyName(reward.t1);
        case RewardKind::Soldier: {
            const ClassType* unitClass = ClassType::Get(reward.t1);
            return unitClass ? tr(unitClass->name()) : std::string();
        }
        case RewardKind::LegendPiece: return ItemLengendEquip::getPieceName(reward.t1, reward.t2);
        case RewardKind::SummonBoss: return HString::format("item_%d", reward.t1);
        default: return {};
    }
}

const ImageData* ItemBase::getImageDataByT0T1T2(const AccumItemData& reward, bool large) {
    switch (reward.kind()) {
        case RewardKind::UsedItem:
        case RewardKind::Gem:
        case RewardKind::Treasure:
        case RewardKind::SummonBoss: return getImageData(reward.t1);
        // Only this kind and currencies heed the large flag; the rest return the same image for
        // both sizes.
        case RewardKind::SpecialUsed: return getImageData(reward.t1, 0, nullptr, large);
        case RewardKind::SpellScroll:
            return ResourceDataHelper::getItemUIImageDataForScrollSpell(reward.t1);
        case RewardKind::Equipment: return &image_ui_random_equip;
        case RewardKind::Currency: return currencyIcon(reward.t1, large);
        case RewardKind::Soldier: {
            const ClassType* unitClass = ClassType::Get(reward.t1);
            return unitClass ? ResourceDataHelper::getUnitClassImageData(unitClass) : nullptr;
        }
        case RewardKind::LegendPiece: {
            const auto piece = ItemHost::current().getLengendItem(reward.t1, reward.t2);
            // The icon belongs to one particular piece, so the host is asked for it, and no piece
            // means no icon.
            return piece ? piece->iconImage : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace vh
