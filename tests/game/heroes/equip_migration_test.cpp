/*
 * Checks how a worn piece takes over the look of a template from the bag, what that costs, and how
 * its own look comes back. The flow is templatesFor to find a template, costOf to price it,
 * payAndCommit to charge and report it, then apply to change the piece in memory. Paying comes
 * first because it can refuse, and apply neither asks nor charges. The tests that log in again
 * compare the server's record with the game's, while the others work on objects in memory alone.
 */
#include <gtest/gtest.h>

#include "core/net_ops.h"
#include "game/heroes/model/equip_migration.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_ids.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

using EquipPtr = std::shared_ptr<ItemEquip>;

// Each test logs in afresh, so changes to the worn pieces and the purse do not reach the next one.
struct Migration : testing::Test {
    Migration() { logIn(game); }

    // Looks the slot up at each call. After a new login it has to be called again, since a pointer
    // kept from before still shows the old piece.
    static EquipPtr worn(int slot) { return player().getEquippackData()->getEquip(slot); }

    /// The first template in the bag for the worn piece of a slot.
    static EquipPtr lookFor(int slot) {
        // Gives null when the bag has no template for the slot. The worn piece itself must exist,
        // as it is dereferenced unchecked.
        const ItemList looks = equip_migration::templatesFor(*worn(slot));
        return looks.empty() ? nullptr : std::dynamic_pointer_cast<ItemEquip>(looks.front());
    }

    static int materials() {
        return player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);
    }

    GameDriver game;
};

TEST_F(Migration, TheWeaponTakesTheBagWeaponsLookUntilItIsRestoredAndTheServerKeepsBoth) {
    const EquipPtr weapon = worn(EquipPackData::kWeaponSlot);
    const EquipPtr look = lookFor(EquipPackData::kWeaponSlot);
    ASSERT_TRUE(weapon && look);
    // Copied as a number, because apply overwrites lookId on this very object.
    const int ownLook = weapon->lookId;
    ASSERT_NE(look->lookId, ownLook);

    // Levels 14 and 10 of pieces whose looks fight alike: the plain prices.
    const equip_migration::Cost cost = equip_migration::costOf(*weapon, *look);
    // The levels of both pieces count: 14 + 10 = 24, at 50 coins and 2 materials a level.
    EXPECT_EQ(cost.coin, 1200);
    EXPECT_EQ(cost.material, 48);
    EXPECT_FALSE(cost.attrChanged);

    const int coins = player().getCoin();
    const int held = materials();
    // Takes the coins and materials and sends the operation, but leaves the look as it is; the
    // next call changes that.
    ASSERT_TRUE(equip_migration::payAndCommit(*weapon, *look, cost));
    equip_migration::apply(*weapon, *look);
    settleRequests(game);
    const Json::Value op = game.network().last("CommitEquipOps").body["operations"][0];
    EXPECT_EQ(op["op"].asInt(), static_cast<int>(EquipOp::MigrateLook));
    EXPECT_EQ(op["target_guid"].asString(), weapon->guid);
    EXPECT_EQ(op["template_guid"].asString(), look->guid);
    EXPECT_EQ(op["cost_material"].asInt(), 48);
    // The operation carries the purse as it stands after the payment, not the price.
    EXPECT_EQ(op["player_money"].asInt(), coins - 1200);

    logInAgain(game);
    // Read from the piece that the login built, so it shows that the server kept the look and not
    // merely the game.
    EXPECT_EQ(worn(EquipPackData::kWeaponSlot)->lookId, look->lookId);
    EXPECT_TRUE(worn(EquipPackData::kWeaponSlot)->hasBorrowedLook());
    EXPECT_EQ(player().getCoin(), coins - 1200);
    EXPECT_EQ(materials(), held - 48);
    // The template stays in the bag.
    EXPECT_GE(player().getBackpackData()->findItemByGuid(look->guid), 0);

    // Only a borrowed look can be restored, so the second call finds none and returns false.
    ASSERT_TRUE(equip_migration::restore(*worn(EquipPackData::kWeaponSlot)));
    EXPECT_FALSE(equip_migration::restore(*worn(EquipPackData::kWeaponSlot)));
    settleRequests(game);
    EXPECT_EQ(game.network().last("CommitEquipOps").body["operations"][0]["op"].asInt(),
              static_cast<int>(EquipOp::RestoreLook));
    logInAgain(game);
    EXPECT_EQ(worn(EquipPackData::kWeaponSlot)->lookId, ownLook);
    EXPECT_FALSE(worn(EquipPackData::kWeaponSlot)->hasBorrowedLook());
    // Restoring is free, but the price of the migration is not given back.
    EXPECT_EQ(player().getCoin(), coins - 1200);
}

TEST_F(Migration, ASecondLookReplacesTheFirstAndRestoresToThePiecesOwn) {
    const EquipPtr weapon = worn(EquipPackData::kWeaponSlot);
    const int ownLook = weapon->lookId;
    // Copies, so that the changed lookId below does not touch the template in the bag.
    auto first = std::make_shared<ItemEquip>(*lookFor(EquipPackData::kWeaponSlot));
    auto second = std::make_shared<ItemEquip>(*first);
    // Any value other than the first look's will do; it only has to tell the two apart.
    second->lookId = first->lookId + 1;

    equip_migration::apply(*weapon, *first);
    // The piece already wears a borrowed look here. Its own must stay remembered from the first
    // call, or the restore would bring back the first template's look.
    equip_migration::apply(*weapon, *second);
    EXPECT_EQ(weapon->lookId, second->lookId);
    weapon->migrationRestore();
    EXPECT_EQ(weapon->lookId, ownLook);
}

TEST_F(Migration, PricesFollowTheRecordOfTheLooksAndTheLegendTarget) {
    const EquipPtr weapon = worn(EquipPackData::kWeaponSlot);
    auto look = std::make_shared<ItemEquip>(*lookFor(EquipPackData::kWeaponSlot));
    const auto legend = ItemLengendEquip::create(1, 1);
    // Has no part in the price: onto a legend only the template's level 10 counts, 10 * 2000 =
    // 20000 coins and 10 * 20 = 200 materials. With both levels it would be 48000 coins.
    legend->level = 14;

    struct Case {
        const char* what;
        bool otherKind;
        bool legendTarget;
        int coin;
        int material;
        EquipOp op;
    };
    // The camp's tables: plain 50 and 2 a level, legend 2000 and 20 a level of the template; the
    // advanced record doubles both.
    const Case cases[] = {
        {"alike", false, false, 1200, 48, EquipOp::MigrateLook},
        {"other kind", true, false, 2400, 96, EquipOp::MigrateLook},
        {"onto legend", false, true, 20000, 200, EquipOp::MigrateLookOntoLegend},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ItemEquip& target = each.legendTarget ? *legend : *weapon;
        // Set anew in each pass, since look is shared by the cases and the one before may have
        // left another kind on it.
        look->adType = target.adType;
        if (each.otherKind) {
            // Picks a kind that surely differs from the target's. That selects the advanced
            // record, which doubles 1200 and 48 to 2400 and 96.
            look->adType =
                target.adType == EquipADType::Sword ? EquipADType::Explode : EquipADType::Sword;
        }
        const equip_migration::Cost cost = equip_migration::costOf(target, *look);
        EXPECT_EQ(cost.coin, each.coin);
        EXPECT_EQ(cost.material, each.material);
        EXPECT_EQ(cost.attrChanged, each.otherKind);

        // Only builds the operation; nothing is paid or sent, so the cases do not affect one
        // another's purse.
        const Json::Value op = equip_migration::operation(target, *look, cost);
        EXPECT_EQ(op["op"].asInt(), static_cast<int>(each.op));
        EXPECT_EQ(op["attr_changed"].asBool(), each.otherKind);
        // A legend target is named by its suit and any other by its GUID, so an operation has
        // exactly one of the two fields.
        EXPECT_EQ(op.isMember("target_suit_id"), each.legendTarget);
        EXPECT_EQ(op.isMember("target_guid"), !each.legendTarget);
    }
}

TEST_F(Migration, TemplatesArePlainPiecesOfTheTypeWithTheirOwnLook) {
    const EquipPtr helmet = worn(1);
    // The list holds the bag's own pieces, not copies, which is why a change to one of them below
    // alters the next search.
    ItemList looks = equip_migration::templatesFor(*helmet);
    ASSERT_FALSE(looks.empty());
    for (const ItemPtr& item : looks) {
        const auto piece = std::dynamic_pointer_cast<ItemEquip>(item);
        EXPECT_EQ(piece->typeId, helmet->typeId);
        EXPECT_EQ(piece->state, ItemEquip::EQUIP_STATE::Plain);
    }

    // The unidentified chest is none; a borrowed look rules one out.
    EXPECT_TRUE(std::none_of(looks.begin(), looks.end(), [](const ItemPtr& item) {
        return std::dynamic_pointer_cast<ItemEquip>(item)->state ==
               ItemEquip::EQUIP_STATE::Unidentified;
    }));
    const auto first = std::dynamic_pointer_cast<ItemEquip>(looks.front());
    // Lends the template the helmet's look. It then has no look of its own to give and drops out,
    // which makes the new list shorter by one.
    first->migration(*helmet);
    EXPECT_EQ(equip_migration::templatesFor(*helmet).size(), looks.size() - 1);
}

TEST_F(Migration, AShortPurseBuysTheMaterialsWithZeusAndAnEmptyOneRefuses) {
    const EquipPtr weapon = worn(EquipPackData::kWeaponSlot);
    const EquipPtr look = lookFor(EquipPackData::kWeaponSlot);
    // Asks for 10 materials more than the bag holds, so that all of them are used up and the
    // missing 10 have to be bought.
    const equip_migration::Cost cost{.coin = 100, .material = materials() + 10};

    const int zeus = player().getZeus();
    ASSERT_TRUE(equip_migration::payAndCommit(*weapon, *look, cost));
    EXPECT_EQ(materials(), 0);
    EXPECT_LT(player().getZeus(), zeus);

    // With no zeus left, the missing coins cannot be made up for either.
    player().getPlayInfoData()->setZeus(0);
    const int coins = player().getCoin();
    EXPECT_FALSE(equip_migration::payAndCommit(*weapon, *look, {.coin = coins + 100000}));
    // A refusal must come before anything is taken, so the purse is as full as before.
    EXPECT_EQ(player().getCoin(), coins);
}

}  // namespace
}  // namespace vh::test
