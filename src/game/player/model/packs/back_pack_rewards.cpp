// Receiving lists of rewards: chests, mail, level and map rewards, missions and shop purchases.

#include <algorithm>
#include <set>

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/table_util.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/map/model/healer_manager.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

using namespace pack_ops;

template <class Kind>
const Kind* as(const ItemBase& item) {
    // Gives null when the item is of another kind, so it serves both as a test and as a cast.
    return dynamic_cast<const Kind*>(&item);
}

/// What goes to the purse, the legend pack, the army or the pets.
bool bypassesBag(const ItemBase& item) {
    return item.typeId == item_id::kCoin || item.typeId == item_id::kZeus ||
           as<ItemLengendEquip>(item) || as<ItemSoldier>(item) || as<ItemPet>(item);
}

// Each item of these kinds needs an empty grid of its own, and placeAsNew puts the object itself
// there.
bool takesGridItself(const ItemBase& item) {
    const RewardKind kind = ItemTreasure::getTreasueItemTypeByItem(&item);
    return kind == RewardKind::Equipment || kind == RewardKind::Treasure;
}

bool exceedsScrollLimit(const ItemBase& scroll) {
    const int owned = player().getSpellData()->getScrollCountById(scroll.typeId);
    // If the limit were 99 and the player owned 97, 2 scrolls would pass and 3 would exceed it.
    return scroll.count > SpellInfo::kScrollLimit - owned;
}

// Notes the grid in `reserved` without changing the bag, so repeated calls with the same list give
// different grids. On failure the list stays as it was.
bool reserveGrid(const BackPackData& bag, std::vector<int>& reserved) {
    const int grid = bag.findEmptyIndexWithExclude(reserved);
    if (grid == BackPackData::kNoGrid) return false;

    reserved.push_back(grid);
    return true;
}

/// The normal and core materials that a piece turns into when the player has it already.
std::pair<int, int> materialsOf(const ItemLengendEquip& piece) {
    return ItemLengendConfig::Instance().getLengedFragment2Materials(piece.suitId, piece.partId,
                                                                     piece.getFragment());
}

void giveSoldiers(const ItemSoldier& soldiers) {
    // The only step that credits soldiers, shared by ordinary rewards and map missions.
    player().getArmyData()->addGiftWarrior(ClassType::Get(soldiers.classId), soldiers.count);
}

Json::Value rewardEntry(RewardKind kind, int amount) {
    return JsonUtil::object({{"type", kind}, {"add_num", amount}});
}

Json::Value takePet(const ItemPet& pet) {
    Json::Value entry = JsonUtil::object(
        {{"type", RewardKind::Pet}, {"pet_id", pet.petId}, {"pet_type", pet.petType}});

    PetsManager& pets = *PetsManager::getInstance();
    // Ownership goes by pet type, not by pet id. A type the player has already is turned into its
    // base pet's price in zeus, and replace_zeus in the entry marks that this happened.
    if (!pets.isPetOwned(pet.petType)) {
        pets.addPetByTypeWithID(pet.petType, pet.petId);
        return entry;
    }

    const int worth = pets.getBasePetWithType(pet.petType)->costZeus;
    Purse().gainZeus(worth).store();
    entry["replace_zeus"] = worth;
    Toast::showWarning(tr("pet_convert_to_zeus"));
    return entry;
}

// The count is passed separately because a shop purchase may take a different number than the item
// itself carries.
Json::Value takeFragments(const ItemLegendFragment& fragments, int count) {
    player().getLengendpackData()->gainLegendFragmentItem(fragments.suitId, fragments.partId,
                                                          count);

    Json::Value entry = rewardEntry(RewardKind::LegendFragment, count);
    entry["suit_id"] = fragments.suitId;
    entry["sub_id"] = fragments.partId;
    return entry;
}

/// Credits a reward that is only an amount, and gives its entry.
Json::Value takeAmount(const ItemBase& item) {
    if (as<ItemSkill>(item)) {
        player().getSpellData()->buyScrollSpellById(item.typeId, item.count);
        return rewardEntry(RewardKind::SpellScroll, item.count);
    }
    if (const auto* soldiers = as<ItemSoldier>(item)) {
        giveSoldiers(*soldiers);
        return rewardEntry(RewardKind::Soldier, item.count);
    }
    if (const auto* experience = as<ItemPetExp>(item)) {
        const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(experience->petKind);
        if (pet) pet->addExp(experience->amount);
        return rewardEntry(RewardKind::Currency, experience->amount);
    }
    // Healer points share the Currency kind with other amounts, so money_type is added to tell
    // them apart.
    if (const auto* points = as<ItemHealerPoint>(item)) {
        HealerManager::shareManager()->addHealerPoint(points->amount);
        Json::Value entry = rewardEntry(RewardKind::Currency, points->amount);
        JsonBuilderRef(entry).set("money_type", CurrencyKind::HealerPoint);
        return entry;
    }

    // At most one of the two tests holds, as an item has a single type. The entry has the same
    // form for either.
    if (item.typeId == item_id::kCoin) Purse().gainCoin(item.count).store();
    if (item.typeId == item_id::kZeus) Purse().gainZeus(item.count).store();
    return rewardEntry(RewardKind::Currency, item.count);
}

/// Credits a purchase that never lies in the bag.
void takePurchase(const ItemBase& entry, int count) {
    // Fetched ahead of the chain because two branches need it: a spell that is not a scroll is
    // learnt, while a scroll falls through to takeAmount and is counted.
    const auto* spell = as<ItemSkill>(entry);

    if (entry.typeId == item_id::kCoin) {
        Purse().gainCoin(count).store();
    } else if (entry.typeId == item_id::kZeus) {
        Purse().gainZeus(count).store();
    } else if (const auto* piece = as<ItemLengendEquip>(entry)) {
        player().getLengendpackData()->gainLegendItem(piece->suitId, piece->partId);
    } else if (spell && !spell->getIsScrollSkill()) {
        player().getSpellData()->buySpellById(entry.typeId);
    } else if (spell || as<ItemSoldier>(entry)) {
        takeAmount(entry);
    } else if (const auto* pet = as<ItemPet>(entry)) {
        PetsManager::getInstance()->addPetByTypeWithID(pet->petType, pet->petId);
    }
}

}  // namespace

// Room.

PlaceResult BackPackData::reserveRoom(const ItemBase& item, std::vector<int>& reserved) const {
    // These go to other stores, so they neither fail here nor reserve a grid.
    if (bypassesBag(item) || as<ItemPetExp>(item)) return PlaceResult::Fits;
    if (as<ItemSkill>(item)) {
        return exceedsScrollLimit(item) ? PlaceResult::ScrollFull : PlaceResult::Fits;
    }
    // A stack that exists must take the whole count, since no second one is opened. Items are
    // measured against the bag as it stands: two rewards of a type new to the bag reserve two
    // grids, although addToStack will merge them.
    if (isStackable(item) && haveItemByType(item.typeId)) {
        if (canPlaceItemByType(item.typeId, item.count)) return PlaceResult::Fits;
        return as<ItemUsed>(item) ? PlaceResult::UsedItemFull : PlaceResult::StackFull;
    }
    return reserveGrid(*this, reserved) ? PlaceResult::Fits : PlaceResult::NoGrid;
}

// Stops at the first item that does not fit and gives its reason. The bag stays unchanged;
// `reserved` only keeps two items of one list from claiming the same grid.
PlaceResult BackPackData::checkPlaceItems(const ItemList& items, bool ignoreCoin) const {
    std::vector<int> reserved;
    for (const ItemPtr& item : items) {
        const bool countsAsCoin = item->typeId == item_id::kCoin && !ignoreCoin;
        if (countsAsCoin && item->count > player().getMaxCoin() - player().getCoin()) {
            return PlaceResult::CoinFull;
        }

        const PlaceResult result = reserveRoom(*item, reserved);
        if (result != PlaceResult::Fits) return result;
    }
    return PlaceResult::Fits;
}

ItemList BackPackData::getPackageArrangeItems(const ItemList& items) const {
    std::vector<int> reserved;
    const auto fits = [&](const ItemBase& item) {
        if (bypassesBag(item)) return true;
        if (as<ItemSkill>(item)) return !exceedsScrollLimit(item);
        if (isStackable(item) && isItemReachMaxCount(item.typeId, item.count)) return false;
        return reserveGrid(*this, reserved);
    };

    // One item that does not fit does not end the search: later ones are still tried, and the
    // leftovers keep their order.
    ItemList leftover;
    for (const ItemPtr& item : items) {
        if (!fits(*item)) leftover.push_back(item);
    }
    return leftover;
}

// A positive result is the number of grids lacking; zero or less means there is enough room. With
// 2 grids reserved for items, 1 new material stack and 2 empty grids, it is 2 + 1 - 2 = 1.
int BackPackData::countMissingMaterialGrids(const ItemList& items) const {
    std::vector<int> reserved;
    std::set<std::pair<int, int>> piecesSeen;
    std::set<int> stacksNeeded;

    for (const ItemPtr& item : items) {
        // Called for what it adds to `reserved`. The result can be ignored, because insertItems
        // has already passed checkPlaceItems with the same list.
        reserveRoom(*item, reserved);

        const auto* piece = as<ItemLengendEquip>(*item);
        if (!piece) continue;

        // emplace reports false when the pair is in the set already. A piece that comes twice in
        // one list is thus gained the first time and turned into materials the second, even if the
        // player did not have it before.
        const bool isRepeat = !piecesSeen.emplace(piece->suitId, piece->partId).second;
        const LengendPackData& legends = *player().getLengendpackData();
        if (!isRepeat && !legends.isLegendItemGained(piece->suitId, piece->partId)) continue;

        const auto [normal, core] = materialsOf(*piece);
        // A set, because several pieces that yield the same material share one stack and need one
        // grid.
        if (normal > 0) stacksNeeded.insert(item_id::kMaterialNormal);
        if (core > 0) stacksNeeded.insert({item_id::kMaterialCore, item_id::kPetSkillSoul});
    }

    // Materials with a stack in the bag join it and need no new grid.
    std::erase_if(stacksNeeded, [this](int typeId) { return haveItemByType(typeId); });
    // The sum of sizes is unsigned. It is cast to int before the subtraction so that spare grids
    // give a negative number instead of wrapping around.
    return static_cast<int>(stacksNeeded.size() + reserved.size()) - getEmptyCount();
}

// Placing.

Json::Value BackPackData::addToStack(int typeId, int count) {
    if (const ItemPtr stack = findItemByType(typeId)) {
        // Fills the stack up to its maximum and no further: with a maximum of 99, adding 10 to 95
        // gives 99 and the other 6 are not kept. A caller that must lose nothing checks for room
        // first.
        stack->count += std::min(count, stack->maxCount - stack->count);
        return updated(*stack);
    }

    const ItemPtr stack = openStack(typeId, count);
    // A null result tells the caller that no stack could be opened; takeMissionStack tests for it.
    return stack ? inserted(*stack) : Json::Value();
}

Json::Value BackPackData::addUnnamed(int typeId, int count) {
    if (haveItemByType(typeId)) return addToStack(typeId, count);

    const ItemPtr stack = openStack(typeId, count);
    if (!stack) return {};

    // Only a newly opened stack loses its guid, and it does so before inserted() describes it. A
    // stack that was there already keeps its own.
    stack->guid.clear();
    return inserted(*stack);
}

Json::Value BackPackData::addMaterial(int typeId, int count) {
    Json::Value op;
    // Pieces may yield none of a material. A count of 0 leaves the bag alone and gives a null
    // operation.
    if (count > 0) insertSpecialUsedItemByTypeID(typeId, count, op);
    return op;
}

Json::Value BackPackData::placeAsNew(const ItemPtr& item) {
    const int grid = findEmptyIndex();
    // Returns before the item is changed, so a piece that finds no grid is still as it was and may
    // be sold by the caller.
    if (grid == kNoGrid) return {};

    item->isNew = true;
    addItem(item, grid);
    return inserted(*item);
}

// Reward lists.

Json::Value BackPackData::takeLegendReward(const ItemLengendEquip& piece) {
    Json::Value entry = JsonUtil::object({{"type", RewardKind::LegendPiece}});
    // gainLegendItem answers whether the piece was new. If so, the entry holds only its type;
    // otherwise the piece is replaced by its materials, and both replacement members are written
    // even when a count is 0.
    if (player().getLengendpackData()->gainLegendItem(piece.suitId, piece.partId)) return entry;

    const auto replaceBy = [this](int typeId, int count) {
        return JsonUtil::object(
            {{"add_num", count}, {"item_ops", JsonUtil::array(addMaterial(typeId, count))}});
    };
    const auto [normal, core] = materialsOf(piece);
    entry["replace_material"] = replaceBy(item_id::kMaterialNormal, normal);
    entry["replace_adv_material"] = replaceBy(item_id::kMaterialCore, core);
    return entry;
}

Json::Value BackPackData::takeReward(const ItemPtr& item) {
    const RewardKind kind = ItemTreasure::getTreasueItemTypeByItem(item.get());

    // Stackable rewards are tested first. They hand over only type and count, so the reward object
    // stays out of the bag, while equipment and treasures below are placed as objects.
    if (isStackable(*item)) {
        Json::Value entry = rewardEntry(kind, item->count);
        entry["item_ops"].append(addToStack(item->typeId, item->count));
        return entry;
    }
    if (takesGridItself(*item)) {
        return JsonUtil::object({{"type", kind}, {"item_ops", JsonUtil::array(placeAsNew(item))}});
    }

    if (const auto* piece = as<ItemLengendEquip>(*item)) return takeLegendReward(*piece);
    if (const auto* fragments = as<ItemLegendFragment>(*item)) {
        return takeFragments(*fragments, item->count);
    }
    if (const auto* pet = as<ItemPet>(*item)) return takePet(*pet);
    return takeAmount(*item);
}

bool BackPackData::insertItems(const ItemList& items, Json::Value& produce) {
    // Both checks come before the first reward is taken, which makes the list all or nothing.
    // takeReward does not report failure, so anything that can refuse belongs up here.
    if (checkPlaceItems(items, false) != PlaceResult::Fits) return false;

    // Legend pieces bypass the bag in the first check, but a piece owned already becomes materials
    // that may need grids. This second check covers those.
    if (const int missing = countMissingMaterialGrids(items); missing > 0) {
        Toast::showWarning(HString::format(tr("legend_replace_fragment_lack_grid"), missing));
        return false;
    }

    // Entries are keyed by their place in the list, "0", "1", "2" and so on, which ties each one
    // to its reward.
    for (int position = 0; const ItemPtr& item : items) {
        produce[std::to_string(position++)] = takeReward(item);
    }
    return true;
}

bool BackPackData::insertRewardsOf(Json::Value header, const ItemList& items, Json::Value& op) {
    // The header is a private copy that is filled first and moved into `op` only on success. A
    // refused list therefore leaves the caller's `op` untouched.
    if (!insertItems(items, header["produce"])) return false;

    op = std::move(header);
    addTotals(op);
    return true;
}

bool BackPackData::insertTreasureItems(const ItemList& items, Json::Value& op,
                                       const std::string& guid) {
    // Only names the opened treasure for the server; its removal from the bag is not part of this
    // call.
    const Json::Value treasure = JsonUtil::object({{"item_guid", guid}});
    return insertRewardsOf(stamped({{"op", BagOp::OpenTreasure}, {"consume", treasure}}), items,
                           op);
}

bool BackPackData::insertMailItems(const ItemList& items, Json::Value& op, int serial) {
    return insertRewardsOf(stamped({{"op", BagOp::TakeMail}, {"mail_serial", serial}}), items, op);
}

bool BackPackData::insertAdsBoxItems(const ItemList& items, Json::Value& op) {
    return insertRewardsOf(stamped({{"op", BagOp::TakeAdsBox}}), items, op);
}

bool BackPackData::insertMapOrLvlItems(const ItemList& items, Json::Value& op, bool isLevel,
                                       int value) {
    // `value` is the level's number or the map's id, depending on `isLevel`, and each goes under
    // its own operation and member name.
    const Json::Value header = isLevel ? stamped({{"op", BagOp::TakeLevelReward}, {"level", value}})
                                       : stamped({{"op", BagOp::TakeMapReward}, {"map_id", value}});
    return insertRewardsOf(header, items, op);
}

// Map missions.

/// The operation as it grows, and the sums that are paid out at its end.
struct BackPackData::MissionTally {
    /// Adds to a number of one of the operation's objects.
    static void add(Json::Value& object, const std::string& key, int64_t amount) {
        // Rewards of the same key are summed, not replaced: 3 and then 4 of one scroll are
        // reported as 7.
        object[key] = JsonUtil::toJson(JsonUtil::getInt64(object, key) + amount);
    }

    void sell(const char* list, const std::string& key, const ItemBase& item) {
        const int64_t value = getSaleValue(item);
        add(op[list][key], "num", item.count);
        add(op[list][key], "cost", value);
        // The coins are not paid at once. They gather here, and insertMapTaskRewardItems pays them
        // in one go at the end.
        sales += value;
    }

    void takeScroll(const ItemBase& scroll) {
        const std::string id = std::to_string(scroll.typeId);
        // A reward above the limit is sold whole, not just the part above it. Without sellWhenFull
        // the limit is not tested here.
        if (sellWhenFull && exceedsScrollLimit(scroll)) return sell("sell_spells", id, scroll);

        SpellPackData& spells = *player().getSpellData();
        spells.buyScrollSpellById(scroll.typeId, scroll.count);
        // add_spells holds the sum gained, while player_spells gets the count owned after the
        // purchase, so the purchase must come first.
        add(op["add_spells"], id, scroll.count);
        op["player_spells"].append(
            JsonUtil::object({{id, spells.getScrollCountById(scroll.typeId)}}));
    }

    void takeSoldiers(const ItemSoldier& soldiers) {
        const std::string id = std::to_string(soldiers.classId);
        giveSoldiers(soldiers);

        // Read after the soldiers are given, so the number includes them.
        const int owned =
            entryOr(player().getArmyData()->getGiftUnits(), ClassType::Get(soldiers.classId));
        add(op["add_soldiers"], id, soldiers.count);
        op["player_soldiers"].append(JsonUtil::object({{id, owned}}));
    }

    // The tally writes straight into the caller's operation, which must outlive it. The first two
    // fields are set by position where the tally is made, so their order matters.
    Json::Value& op;
    bool sellWhenFull;
    int64_t coin = 0;
    int32_t zeus = 0;
    int64_t sales = 0;
};

// Coins and zeus are only summed here and paid at the end; the other kinds take effect at once.
// Kinds outside this chain leave no entry.
void BackPackData::takeMissionReward(const ItemPtr& item, MissionTally& tally) {
    if (item->typeId == item_id::kCoin) {
        tally.coin += item->count;
    } else if (item->typeId == item_id::kZeus) {
        tally.zeus += item->count;
    } else if (as<ItemSkill>(*item)) {
        tally.takeScroll(*item);
    } else if (const auto* soldiers = as<ItemSoldier>(*item)) {
        tally.takeSoldiers(*soldiers);
    } else if (isStackable(*item)) {
        takeMissionStack(*item, tally);
    } else if (item->isEquip() && takesGridItself(*item)) {
        const Json::Value placed = placeAsNew(item);
        // A null result means that no grid was free. The piece is then sold if selling is allowed,
        // and otherwise leaves no entry.
        if (!placed.isNull()) tally.op["equip_ops"].append(placed);
        if (placed.isNull() && tally.sellWhenFull) tally.sell("sell_equips", item->guid, *item);
    }
}

void BackPackData::takeMissionStack(const ItemBase& item, MissionTally& tally) {
    const std::string type = std::to_string(item.typeId);
    // The count is not split: if it does not fit whole, all of it is sold and the stack stays as
    // it was.
    if (tally.sellWhenFull && !canPlaceItemByType(item.typeId, item.count)) {
        return tally.sell("sell_items", type, item);
    }

    // Must be read before addToStack, after which the type would be present in either case. It
    // decides whether the number is reported as "added" to an old stack or as the "count" of a new
    // one.
    const bool hadStack = haveItemByType(item.typeId);
    Json::Value placed = addToStack(item.typeId, item.count);
    if (placed.isNull()) return;

    placed[hadStack ? "added" : "count"] = item.count;
    tally.op["item_ops"][type].append(placed);
}

void BackPackData::insertMapTaskRewardItems(const ItemList& items, Json::Value& op,
                                            bool sellWhenFull) {
    // The server expects each of these, if only as null.
    op = stamped({{"op", MapOp::TakeMissionReward}});
    for (const char* list : {"add_spells", "add_soldiers", "player_spells", "player_soldiers",
                             "item_ops", "equip_ops"}) {
        op[list] = Json::nullValue;
    }
    // The sale lists are present only when selling is allowed. Their absence shows that it was
    // not.
    if (sellWhenFull) op["sell_spells"] = op["sell_items"] = op["sell_equips"] = Json::nullValue;

    MissionTally tally{op, sellWhenFull};
    for (const ItemPtr& item : items) takeMissionReward(item, tally);

    Purse purse;
    // Reports the purse's growth over the player's coins rather than the tally, so a gain cut by a
    // limit would show as what was really added. It has to be worked out before store(), while the
    // player still has the old amount.
    op["add_money"] = std::max(purse.gainCoin(tally.coin).coin() - player().getCoin(), 0);
    op["add_zeus"] = tally.zeus;
    MapHelper::s_mapRewardZeus += tally.zeus;
    // Sales join the purse only after add_money is worked out. They appear as "cost" in the sell
    // lists instead and would otherwise be counted as a reward too.
    purse.gainZeus(tally.zeus).gainCoin(tally.sales).store();
    addTotals(op);
}

// The refreshable shops.

bool BackPackData::insertRefreshedShopItem(const ItemPtr& entry, int count, Json::Value& op,
                                           bool& consumed) {
    // Set before the checks, so a refused purchase also leaves a definite value.
    consumed = false;
    if (!entry || !canInsertRefreshedShopItem(*entry, count)) return false;

    // The entry is used up once its stock falls below 1: buying 5 of 5 leaves 0 and sets
    // `consumed`, while buying 2 of 5 leaves 3.
    const auto takeFromStock = [&] {
        entry->shopStock -= count;
        consumed = entry->shopStock < 1;
    };

    if (isStackable(*entry)) {
        op = addUnnamed(entry->typeId, count);
        takeFromStock();
    } else if (takesGridItself(*entry)) {
        // The shop's own object moves into the bag, so its shop data and guid are cleared before
        // placeAsNew describes it. The entry is then gone from the shop whatever its stock was.
        entry->resetShopData();
        entry->guid.clear();
        op = placeAsNew(entry);
        // placeAsNew marks whatever it places as new; this takes the mark off again for treasures.
        entry->isNew = entry->isEquip();
        consumed = true;
    } else if (const auto* fragments = as<ItemLegendFragment>(*entry)) {
        takeFragments(*fragments, count);
        takeFromStock();
    } else {
        takePurchase(*entry, count);
    }
    return true;
}

}  // namespace vh
