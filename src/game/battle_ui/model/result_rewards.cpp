/*
 * Turns the result of a war into one list of entries to show, and answers questions about each
 * entry. listRewards copies rewards and spoils and gives each a kind, while listAdvice makes
 * entries that hold only a picture and a caption. isShownDoubled and describeReward then rely on
 * the kind, the replay mark and the item id set here.
 */
#include "game/battle_ui/model/result_rewards.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "game/items/item_base.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/operations/operation_config.h"

namespace vh {

namespace {

using Kind = NewReward::Kind;

constexpr int kLastDoubleCoinLevel = 8;

struct Explanation {
    int typeId;
    const char* titleKey;
    const char* textKey;
};

constexpr Explanation kExplanations[] = {
    {item_id::kMaterialNormal, "1902_name", "1902_dis"},
    {item_id::kMaterialCore, "1903_name", "1903_dis"},
    {Reward::kPetExp, "_pet_exp", "_pet_exp_dis"},
    {Reward::kSoldierSoul, "1901_name", "1901_dis"},
    {Reward::kMedal, "honer_points", "honer_points_desc"},
    {Reward::kCoin, "silver_coins", "coins_desc"},
    {Reward::kExp, "_exp", "_exp_dis"},
};

NewReward shownAs(Kind kind, const Reward& reward) {
    NewReward shown;
    // The cast assigns only the Reward part. What NewReward adds keeps its defaults until the
    // caller fills it in.
    static_cast<Reward&>(shown) = reward;
    shown.kind = kind;
    return shown;
}

Kind getSpoilKind(const Reward& spoil) {
    // Pets are told by the object's dynamic type, before its id is looked at.
    if (dynamic_cast<const NewReward*>(&spoil)) return Kind::Pet;

    const int id = spoil.itemTypeId;
    const bool counted = spoil.isLegend || ItemBase::isUsedItem(id) || ItemBase::isGemItem(id) ||
                         ItemBase::isSpecialUsed(id) || ItemBase::isSummonBossItem(id);
    return counted ? Kind::CountedItem : Kind::Equipment;
}

NewReward makeTip(const char* picture, const char* captionKey) {
    NewReward tip;
    tip.kind = Kind::Tip;
    tip.iconFrameName = picture;
    tip.captionKey = captionKey;
    return tip;
}

}  // namespace

std::vector<NewReward> listRewards(const WarResultData& result) {
    std::vector<NewReward> list;

    for (const auto& reward : result.rewards) {
        // Rewards of nothing are left out; the spoils below are taken without this test.
        if (reward->getCount() == 0) continue;

        list.push_back(shownAs(Kind::CountedItem, *reward));
        list.back().fromReplay = result.getFromReplay();
    }

    for (const auto& spoil : result.spoils) {
        list.push_back(shownAs(getSpoilKind(*spoil), *spoil));
        // The piece found goes with its equipment cell, whose effect shows it; a counted cell has
        // no use for it.
        if (list.back().kind != Kind::Equipment) continue;

        list.back().equip =
            player().getBackpackData()->getItemEquipInBags(spoil->itemTypeId, spoil->lookId);
    }

    // Counted cells move to the front and both groups keep their order: coins, a sword and a gem
    // become coins, the gem and the sword. An unstable partition could shuffle them.
    std::ranges::stable_partition(
        list, [](const NewReward& reward) { return reward.kind == Kind::CountedItem; });
    return list;
}

std::vector<NewReward> listAdvice() {
    return {makeTip("ui_recruit_solider", "recruit_strong_solider"),
            makeTip("ui_strength_hero", "strength_hero"),
            makeTip("ui_trans_formation", "change_formation")};
}

bool isShownDoubled(const NewReward& reward) {
    // An odd count, as a purse near its cap leaves of a doubled sum, is no sum doubled: its half
    // would show a coin short, so it shows whole.
    if (reward.fromReplay || reward.getCount() % 2 != 0) return false;
    // Coins go by the player's level alone: level 8 still counts as doubled and level 9 does not.
    if (reward.itemTypeId == Reward::kCoin) return player().getLevel() <= kLastDoubleCoinLevel;

    // For experience, either the player's own remaining bonus or a running event is enough. No
    // other item is shown doubled.
    return reward.itemTypeId == Reward::kExp &&
           (player().expDoubleRemain > 0 || OperationConfig::isRunning(OperateType::DoubleExp));
}

RewardTexts describeReward(const NewReward& reward) {
    const int id = reward.itemTypeId;
    if (reward.kind == Kind::Tip || reward.kind == Kind::Pet) return {};

    // The flag is asked before the id, so a fragment gets its own text whatever the id says.
    if (reward.isLegend) return {tr("legend_fragment_title"), tr("legend_fragment_dis")};
    if (ItemBase::isEquip(id)) return {tr("fight_equip_title"), tr("fight_equip_dis")};

    if (ItemBase::isGemItem(id) || ItemBase::isSoldierSoul(id) || ItemBase::isSkillSoul(id)) {
        const ItemPtr item = ItemBase::isGemItem(id) ? ItemBase::createGemLikeItemByTypeID(id)
                                                     : ItemBase::getSpecialUsedById(id);
        // Without an item the search goes on in the table below.
        if (item) return {item->name, item->desc};
    }

    const auto* known = std::ranges::find(kExplanations, id, &Explanation::typeId);
    // An id found nowhere gets empty texts, the same as a tip or a pet.
    if (known == std::end(kExplanations)) return {};
    return {tr(known->titleKey), tr(known->textKey)};
}

}  // namespace vh
