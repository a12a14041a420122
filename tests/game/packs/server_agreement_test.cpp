// Whatever the packs do and report, the server's account follows: a fresh login changes nothing.

#include <random>

#include "config/class_type.h"
#include "config/spell_ids.h"
#include "core/net/asynch_manager.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/heroes/model/equip_migration.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/kinds/item_treasure.h"
#include "game/packs/packs_fixture.h"
#include "game/player/model/army_data.h"
#include "support/local_server.h"

namespace vh::test {
namespace {

using namespace item_id;
using namespace NetParams;

// Tests act on the model, commit the operations that the packs produced, and compare the packs
// with those of a fresh login. A wrong operation shows up there even when the model itself looks
// right.
class ServerAgreement : public PacksTest {
protected:
    // Changes the account on the server only. The model learns of it at the next login, so a test
    // that does not log in must make the same change in the model.
    void patchAccount(const Json::Value& patch) {
        game.server().patchAccount(player().getPlayerId(), patch);
    }

    // Does in the model what precedes work at the blacksmith's: the piece leaves its grid for a
    // work slot and gets time that is still to run, so that it can be cancelled or hurried. The
    // item must be equipment lying in the bag, as the cast is unchecked. A caller that needs the
    // old grid has to read posIndex before this call.
    static std::shared_ptr<ItemEquip> moveToWorkSlot(const ItemPtr& item, int slot) {
        const auto piece = std::static_pointer_cast<ItemEquip>(bag().removeItem(item->posIndex));
        player().getIdentifypackData()->addItem(piece, slot);
        piece->remainTime = 600;
        return piece;
    }

    static ItemEquip& atWork(int slot) {
        // The slot must be occupied. A piece that is not equipment makes the cast throw, which
        // fails the test.
        return dynamic_cast<ItemEquip&>(*player().getIdentifypackData()->getItem(slot));
    }

    /// Leaves `items` as the game knows what it has placed itself until its next login: by the
    /// empty GUID, gained in this order.
    void forgetNames(const ItemList& items) {
        Json::Value unnamed(Json::arrayValue);
        for (const ItemPtr& item : items) {
            // The name is noted before it is cleared: the server needs the real GUIDs, in the
            // order of gain, to know which of its items the model can no longer name.
            unnamed.append(item->guid);
            item->guid.clear();
        }
        patchAccount(JsonUtil::object({{"unnamed_items", unnamed}}));
    }

    // Overwritten by each bag call, so it has to be committed or copied before the next one.
    Json::Value op;
};

/// Tries one thing at random, and says whether it happened.
class RandomPlayer : public ServerAgreement {
protected:
    // Gives 0 to limit - 1. The limit must not be 0, which would divide by zero; anyOf checks for
    // an empty list first.
    int below(size_t limit) { return static_cast<int>(random_() % limit); }
    bool flip() { return below(2) == 0; }
    int anyGrid() { return below(bag().getOpenCount()); }

    template <class List>
    typename List::value_type anyOf(const List& list) {
        // Works for lists of raw or shared pointers. Null means an empty list or, in a list of
        // slots, an empty slot.
        return list.empty() ? nullptr : list[below(list.size())];
    }

    // Picks among worn pieces, those of the troops, the bag and the spare legends with equal
    // chance. The result is null for an empty slot or list and for a spare piece not yet
    // identified, so callers must check it.
    std::shared_ptr<ItemEquip> anyPiece() {
        const int source = below(4);
        if (source == 0) return anyOf(worn().getSlots());
        if (source == 1) return anyOf(player().getArmyData()->getUnitAttaches());

        const ItemList spare = source == 2 ? bag().getTypeArray(BagTab::Equipment)
                                           : legends().getWearableTypeArray(BagTab::Equipment);
        const auto piece = std::static_pointer_cast<ItemEquip>(anyOf(spare));
        return piece && piece->isIdentified() ? piece : nullptr;
    }

    bool tidyBag() {
        // Of 20 draws, one sells, one buys a grid, three sort and fifteen swap. Sales and
        // purchases are rare so that the run does not empty the bag or use up the grids early.
        const int choice = below(20);
        if (choice == 0) return bag().sellItem(anyGrid(), op, 1);
        if (choice == 1) return bag().expansionGridByCoin(1, op);
        if (choice < 5) return bag().rearrange(op);
        return bag().swapItem(anyGrid(), anyGrid(), op);
    }

    bool workGems() {
        const ItemPtr gem = anyOf(bag().getAllGems(300, 2510, 0));
        const auto piece = anyPiece();
        ItemPtr produced;

        // One step in eight composes, and a quarter of those go up to the highest gem. The others
        // depend on the piece: without a gem it gets one, with a gem it loses or changes it.
        if (below(8) == 0) return bag().composeGem(gem, op, produced, below(4) == 0);
        if (!piece) return false;
        if (!piece->hasGemAttached()) return bag().decorate(*piece, gem, op, false);
        return flip() ? bag().dismantle(*piece, op) : bag().replaceGem(*piece, gem, op);
    }

    /// Rings have the most moves, so they get half of the attention.
    bool dress(OpList& ops) {
        const bool rings = flip();
        const int choice = below(8);
        // Slots 5 and 6 hold the rings and 0 to 4 the rest. Two draws in eight take a piece off,
        // with -1 where a grid could be named, and two swap the rings whatever `rings` says.
        if (choice < 2) return worn().updateEquip(rings ? 5 + below(2) : below(5), -1, true, ops);
        if (choice < 4) return worn().swapDecorateEquip(ops);

        const BagTab tab = rings ? BagTab::Rings : BagTab::Equipment;
        const ItemPtr piece =
            anyOf(choice < 6 ? bag().getTypeArray(tab) : legends().getWearableTypeArray(tab));
        if (!piece) return false;

        const int slot = worn().getEquipPos(*piece, true);
        const auto legend = std::dynamic_pointer_cast<ItemLengendEquip>(piece);
        // A legend piece does not lie in the bag, so it is passed itself; a plain one is named by
        // its grid.
        return legend ? worn().updateLengendEquip(slot, -1, false, legend, ops)
                      : worn().updateEquip(slot, piece->posIndex, false, ops);
    }

    // These calls report to the server by themselves, so nothing is added to the operations that
    // act commits.
    void upgrade() {
        const auto piece = anyPiece();
        if (!piece || !piece->isEquip() || !piece->canLevelUp()) return;

        if (auto* legend = dynamic_cast<ItemLengendEquip*>(piece.get())) {
            legends().c2s_update(*legend, below(4) == 0);
        } else {
            worn().c2s_update(*piece, below(4) == 0);
        }
    }

    bool arrangeSpells(OpList& ops) {
        // The list must hold at least one spell, since the result is dereferenced at once.
        const SpellInfo& spell = *anyOf(spells().getSpellNoLock(flip(), false));
        const int choice = below(8);
        if (choice == 0)
            return spells().advaceSpell(anyOf(spells().getRaceSpells())->id, flip(), ops);
        if (choice == 1) return spells().unlockSpellGrid(6 + below(2), ops);
        // Does not return: taking the spell out of the formation is followed by an attempt to
        // place it, so one step can report both. Operations may therefore exist even when the
        // placing is refused.
        if (choice == 2) spells().cancelSetLayoutScrollSpell(spell, ops);
        return flip() ? spells().activeSpell(spell, below(8), ops)
                      : spells().activeSetLyoutSpell(spell, below(8), ops);
    }

    void act() {
        OpList ops;
        const char* request = kCommitBagOps;
        // Of 16 draws, two tidy the bag, three work on gems, seven dress the hero, three arrange
        // spells and one upgrades.
        const int choice = below(16);

        if (choice < 5) {
            // Bag methods fill the single `op`, which may still hold an earlier step's operation
            // after a refusal. It is therefore sent only if the step happened; the other packs
            // append to `ops` themselves.
            if (choice < 2 ? tidyBag() : workGems()) ops.push_back(op);
        } else if (choice < 12) {
            request = kCommitEquipOps;
            dress(ops);
        } else if (choice < 15) {
            request = kCommitSpellOps;
            arrangeSpells(ops);
        } else {
            upgrade();
        }

        // Sorted by request, because the same numbers mean different operations in each of them.
        for (const Json::Value& each : ops) kindsSeen[request].insert(each["op"].asInt());
        if (!ops.empty()) commit(request, ops);
    }

    std::map<std::string, std::set<int>> kindsSeen;

private:
    // A fixed seed, with % in place of a library distribution, keeps the raw sequence the same
    // from run to run. Adding, removing or reordering a draw changes all the steps after it.
    std::mt19937 random_{20240607};
};

TEST_F(RandomPlayer, ALongRunLeavesTheServerWithTheSameModel) {
    // The run buys grids and upgrades as it goes, and an upgrade that cannot be paid would end the
    // login. The patch counts from the login that follows.
    patchAccount(json(R"({"player_info": {"zeus": 500000}})"));
    logInAgain(game);

    for (int step = 1; step <= 900; ++step) {
        // Puts the step number into the message of a failure.
        SCOPED_TRACE(step);
        act();

        // An item gained in play has no GUID until a login brings it from the server, so the
        // comparison comes at once. Otherwise it comes at steps 300, 600 and 900, the last of
        // which covers the end of the run.
        const bool hasUnnamedItem = bag().findItemByGuid("") != BackPackData::kNoGrid;
        if (hasUnnamedItem || step % 300 == 0) expectSameAfterLogin();
        // A failure inside expectSameAfterLogin does not end this test, and further steps would
        // only pile up errors from a model that already differs.
        if (HasFailure()) return;
    }

    using testing::ElementsAre;
    // Guards the run itself: if a change to the draws meant that some kind of operation no longer
    // occurred, the comparison would pass without testing it. The sets are ordered, so the numbers
    // can be listed in ascending order.
    EXPECT_THAT(kindsSeen[kCommitBagOps],
                ElementsAre(0, 1, 2, 3, 4, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26));
    EXPECT_THAT(kindsSeen[kCommitEquipOps], ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(kindsSeen[kCommitSpellOps], ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

// The level and the map are ones that the veteran has not reached: the offers of those reached
// are the activities' own.
TEST_F(ServerAgreement, TreasuresAndOffers) {
    const Json::Value mail = json(R"([{"type": 0, "item_type": 201, "num": 2},
        {"type": 3, "money_type": 1, "num": 5}, {"type": 1, "spell_id": 1403, "num": 3},
        {"type": 7, "suit_id": 1, "sub_id": 3}, {"type": 7, "suit_id": 1, "sub_id": 1},
        {"type": 11, "suit_id": 2, "sub_id": 1, "num": 4}, {"type": 6, "id": 10, "num": 2}])");
    const Json::Value gems = json(R"([{"type": 4, "item_type": 501, "num": 2}])");
    // The server must know each offer before it is taken. The number in a key is the one given to
    // the call below: 8 for the mail, 16 for the level, 12 for the map.
    patchAccount(JsonUtil::object(
        {{"reward_offers",
          JsonUtil::object(
              {{"mail/8", mail}, {"adsbox", gems}, {"level/16", gems}, {"map/12", gems}})}}));
    const auto items = [](const Json::Value& list) {
        return ItemTreasure::getTreasureItemsFromJson(list);
    };

    constexpr int kWoodenChest = 1631;
    const auto chest = std::static_pointer_cast<ItemTreasure>(bag().findItemByType(kWoodenChest));
    // The chest leaves the bag before its contents go in. `chest` keeps it alive, and its GUID
    // tells which chest was opened.
    bag().removeItem(chest->posIndex);

    // Five null values, one for each call to fill; they are then committed together in this order.
    OpList ops(5);
    ASSERT_TRUE(bag().insertTreasureItems(chest->contents, ops[0], chest->guid));
    ASSERT_TRUE(bag().insertMailItems(items(mail), ops[1], 8));
    ASSERT_TRUE(bag().insertAdsBoxItems(items(gems), ops[2]));
    ASSERT_TRUE(bag().insertMapOrLvlItems(items(gems), ops[3], true, 16));
    ASSERT_TRUE(bag().insertMapOrLvlItems(items(gems), ops[4], false, 12));
    commit(kCommitBagOps, ops);

    expectSameAfterLogin();
    // The advertisement, the level and the map give 2 gems each.
    EXPECT_EQ(bag().querryCountByType(501), 6);
    EXPECT_EQ(legends().getLengendItemFragment(2, 1), 11);
    EXPECT_EQ(player().getArmyData()->getGiftUnits().at(ClassType::Get(10)), 2);
}

TEST_F(ServerAgreement, OverflowIsPlacedOrSoldAndLevelGiftsAreTakenOnce) {
    const Json::Value patch = json(R"({
        "remain_items": {"fits": {"item_type": 205, "count": 2}, "full": {"item_type": 201, "count": 15}},
        "level_bonuses": {"6": {"gift": {"item_type": 202, "count": 1}}}})");
    patchAccount(patch);
    logInAgain(game);

    // JSON objects are read in the order of their keys, so "fits" comes first and "full" second.
    // The level gift is added as the third.
    ItemList waiting = BackPackData::readRemainItems(patch["remain_items"]);
    waiting.push_back(bag().getLevelBonusItems().at(1));
    // Without permission to sell, an item that does not fit is refused; with it, the same item
    // goes through in the loop below.
    EXPECT_FALSE(bag().insertItemByRemain(waiting[1], op, false));

    OpList sent;
    for (const ItemPtr& item : waiting) {
        ASSERT_TRUE(bag().insertItemByRemain(item, op, true));
        AsynchManager::Instance()->pushAsynchMsg(op);
        sent.push_back(op["operations"][0]);
    }
    // All 15 potions are sold, as the bag has no room for them.
    EXPECT_EQ(sent[1]["item_ops"]["full"]["sell"]["num"], 15);
    EXPECT_EQ(sent[2]["level"], 6);

    expectSameAfterLogin();
    // The gift does not come back with the login: its entry stays in the list, but as null.
    EXPECT_EQ(bag().getLevelBonusItems().at(1), nullptr);
}

TEST_F(ServerAgreement, TheBlacksmithsWorkIsStartedCancelledAndHurried) {
    // The argument is evaluated before the lambda runs, so `op` already holds the new operation
    // when it is committed. The list copies it, which leaves `op` free for the next call.
    const auto report = [this](bool done) {
        ASSERT_TRUE(done);
        commit(kIdentifyOps, {op});
    };
    // Makes a new ring directly in the work slot, since composing, unlike identifying, does not
    // start from a piece in the bag.
    const auto forge = [](int slot) {
        const auto piece = ItemUnknownEquip::createUnknownEquipByType(kRing, 15, item_color::kGold);
        player().getIdentifypackData()->addItem(piece, slot);
        piece->remainTime = 600;
        return piece;
    };

    // Slot 2 is needed for the composing further down. There is no slot 10 to unlock.
    report(bag().identifyUnlockSlot(2, op));
    EXPECT_FALSE(bag().identifyUnlockSlot(10, op));

    const auto unknown = moveToWorkSlot(bag().getIdentifyArray().at(0), 0);
    report(bag().identifyEquip(unknown, op));
    report(bag().identifyCancel(unknown, op));
    // Cancelling returns seven tenths of the price, rounded down: a price of 105 would give 735 /
    // 10 = 73.
    EXPECT_EQ(op["add_money"], BlacksmithPrices::getIdentifyCoin(*unknown) * 7 / 10);
    // The cancelled piece is back in the bag, so it can be moved to the work slot and started a
    // second time.
    report(bag().identifyEquip(moveToWorkSlot(unknown, 0), op));
    report(bag().identifySpeedup(unknown, op));

    const auto spare = moveToWorkSlot(bag().getRecycleableEquip().at(0), 1);
    report(bag().recycleEquip(spare, op));
    report(bag().recycleCancel(spare, op));
    report(bag().recycleEquip(moveToWorkSlot(spare, 1), op));
    report(bag().recycleSpeedup(spare, op));

    const auto dropped = forge(2);
    report(bag().composeEquip(dropped, op));
    report(bag().composeEquipCancel(dropped, op));
    // A second ring is made because the cancelled one does not return to the bag; its slot is free
    // again.
    const auto hurried = forge(2);
    report(bag().composeEquip(hurried, op));
    report(bag().composeEquipSpeedup(hurried, op));

    expectSameAfterLogin();
    EXPECT_EQ(atWork(0).state, ItemEquip::EQUIP_STATE::IdentifyDone);
    EXPECT_EQ(atWork(1).state, ItemEquip::EQUIP_STATE::RecycleDone);
    EXPECT_EQ(atWork(2).state, ItemEquip::EQUIP_STATE::ComposeDone);
}

// Of several pieces that the game knows by the empty GUID, each operation reaches the one chosen:
// the later gained, never a stack gained before them nor the other piece.
TEST_F(ServerAgreement, UnnamedPiecesAreDecoratedAndWorkedOnAsChosen) {
    // Pieces that agree in type, level and colour could be mixed up by the server without the
    // descriptions showing it, so the test needs pairs that differ.
    const auto differ = [](const ItemPtr& one, const ItemPtr& other) {
        return std::tie(one->typeId, one->level, one->color) !=
               std::tie(other->typeId, other->level, other->color);
    };
    const ItemList unknown = bag().getIdentifyArray();
    const auto second = std::ranges::find_if(
        unknown, [&](const ItemPtr& each) { return differ(each, unknown.front()); });
    ASSERT_NE(second, unknown.end()) << "two unidentified pieces that tell apart";
    const auto first = std::static_pointer_cast<ItemEquip>(unknown.front());
    const auto later = std::static_pointer_cast<ItemEquip>(*second);

    std::vector<std::shared_ptr<ItemEquip>> plain;
    for (const ItemPtr& each : bag().getTypeArray(BagTab::Equipment)) {
        const auto piece = std::static_pointer_cast<ItemEquip>(each);
        // The pieces must be identified and without a gem, or decorating them would be refused.
        if (piece->isIdentified() && !piece->hasGemAttached()) plain.push_back(piece);
    }
    ASSERT_FALSE(plain.empty());
    const auto other =
        std::ranges::find_if(plain, [&](const auto& each) { return differ(each, plain.front()); });
    ASSERT_NE(other, plain.end()) << "two plain pieces without a gem that tell apart";
    const std::shared_ptr<ItemEquip> chosen = *other;
    const ItemPtr potions = bag().findItemByType(kHpPotion);
    const ItemPtr gem = bag().getAllGems(300, 2510, 0).at(0);
    ASSERT_TRUE(potions);
    // This is the order of gain: the potions come before all the pieces, and each piece that is to
    // be reached has an unnamed one before it. Picking the first unnamed item would thus be wrong
    // each time.
    forgetNames({potions, plain.front(), chosen, first, later});

    ASSERT_TRUE(bag().decorate(*chosen, gem, op, false));
    commit(kCommitBagOps, {op});

    // Both unidentified pieces go to work, the later one first, and it is hurried.
    const int laterGrid = later->posIndex;
    // The grid was read before the move, as the piece no longer lies there when the operation is
    // made. It tells the server which unnamed piece is meant.
    ASSERT_TRUE(bag().identifyEquip(moveToWorkSlot(later, 0), op, nullptr, laterGrid));
    commit(kIdentifyOps, {op});
    const int firstGrid = first->posIndex;
    ASSERT_TRUE(bag().identifyEquip(moveToWorkSlot(first, 1), op, nullptr, firstGrid));
    commit(kIdentifyOps, {op});
    ASSERT_TRUE(bag().identifySpeedup(later, op));
    commit(kIdentifyOps, {op});

    expectSameAfterLogin();
    // `later` is still the piece from before the login, so this compares the old model with the
    // new one.
    EXPECT_EQ(atWork(0).typeId, later->typeId);
    EXPECT_EQ(atWork(0).state, ItemEquip::EQUIP_STATE::IdentifyDone);
    EXPECT_EQ(atWork(1).state, ItemEquip::EQUIP_STATE::Identifying);
}

// Operations that tell no place reach, of the items that the game knows by the empty GUID, the one
// that fits them, though the first gained does not: a weapon ahead of the rings that are exchanged
// and moved, potions ahead of the piece that lends its look. Of two rings, the exchange reaches
// both.
TEST_F(ServerAgreement, UnnamedItemsReachedByNoPlaceAreTheOnesThatFit) {
    using Slot = EquipPackData;
    OpList ops;
    // The test rests on the veteran's bag: a ring in grid 15 and, in grid 12, a piece of the
    // weapon's type with another look.
    ASSERT_TRUE(bag().getItem(15) && bag().getItem(15)->typeId == kRing) << "the veteran's ring";
    ASSERT_TRUE(worn().updateEquip(Slot::kSecondRingSlot, 15, false, ops));
    const auto weapon = worn().getEquip(Slot::kWeaponSlot);
    const auto look = std::static_pointer_cast<ItemEquip>(bag().getItem(12));
    ASSERT_TRUE(weapon && look && look->typeId == weapon->typeId && !look->hasBorrowedLook());
    ASSERT_NE(look->lookId, weapon->lookId);
    // Rings of equal level would look the same after an exchange, and a wrong one would go
    // unnoticed.
    ASSERT_NE(worn().getEquip(Slot::kFirstRingSlot)->level,
              worn().getEquip(Slot::kSecondRingSlot)->level);
    forgetNames({bag().findItemByType(kHpPotion), weapon, worn().getEquip(Slot::kFirstRingSlot),
                 worn().getEquip(Slot::kSecondRingSlot), look});

    // The same call gives two operations: with both slots filled the rings change places, and
    // after the second is taken off the first one moves over.
    ASSERT_TRUE(worn().swapDecorateEquip(ops));
    ASSERT_EQ(ops.back()["op"], static_cast<int>(EquipOp::ExchangeRings));
    ASSERT_TRUE(worn().updateEquip(Slot::kSecondRingSlot, -1, true, ops));
    ASSERT_TRUE(worn().swapDecorateEquip(ops));
    ASSERT_EQ(ops.back()["op"], static_cast<int>(EquipOp::MoveRing));
    // The rings are reported before the migration, which commits by itself, so that the server
    // follows in the order of play.
    commit(kCommitEquipOps, ops);

    // The cost is worked out and paid while both pieces are unchanged; apply then gives the weapon
    // its new look in the model.
    const equip_migration::Cost cost = equip_migration::costOf(*weapon, *look);
    ASSERT_TRUE(equip_migration::payAndCommit(*weapon, *look, cost));
    equip_migration::apply(*weapon, *look);

    expectSameAfterLogin();
    EXPECT_EQ(worn().getEquip(Slot::kWeaponSlot)->lookId, look->lookId);
    EXPECT_FALSE(worn().getEquip(Slot::kFirstRingSlot));
}

TEST_F(ServerAgreement, LegendPiecesAreBoughtAndExchanged) {
    const int materials = bag().querryCountByType(kMaterialNormal);
    const int zeus = player().getZeus();

    legends().c2s_buyLengend(*legends().getLengendItem(1, 3));
    EXPECT_EQ(player().getZeus(), zeus - legends().getLengendItem(1, 3)->getPriceZeus());

    legends().c2s_exchangeSuit(2, 1);
    EXPECT_FALSE(legends().isLegendItemGained(2, 1)) << "too few fragments";
    // The fragments beyond the price of the piece turn into materials. The answer arrives later,
    // hence the wait.
    legends().c2s_exchangeSuit(1, 2);
    game.waitUntil([&] { return bag().querryCountByType(kMaterialNormal) > materials; },
                   "the spare fragments to come back as materials");

    // Fragments found for a piece already owned are exchanged for materials alone.
    const int before = bag().querryCountByType(kMaterialNormal);
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::parse(R"({"suit_fragments": [{"suit_id": 1, "sub_id": 2, "count": 25}]})")
            .value());
    // The patch reached the server alone, so the model gets the same 25 fragments here.
    legends().gainLegendFragmentItem(1, 2, 25);
    legends().c2s_exchangeSuit(1, 2);
    // Each fragment is worth two materials: 25 give 50.
    game.waitUntil([&] { return bag().querryCountByType(kMaterialNormal) == before + 50; },
                   "all 25 fragments of the owned piece to come back as materials");

    expectSameAfterLogin();
    EXPECT_TRUE(legends().isLegendItemGained(1, 2));
    EXPECT_TRUE(legends().isLegendItemGained(1, 3));
}

TEST(NewHero, StartsWithAWeaponAndTheFirstSpellOfItsRace) {
    // Has its own driver instead of the fixture, which would log in the veteran.
    GameDriver game;
    logIn(game, {.account = "new", .heroId = 2});

    const SpellInfo* first = player().getSpellData()->getSpellSlots()[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, spell_id::kElfSkyRock);
    EXPECT_NE(player().getEquippackData()->getEquip(EquipPackData::kWeaponSlot), nullptr);
    // No gift has been taken yet, so no entry is null.
    EXPECT_THAT(player().getBackpackData()->getLevelBonusItems(),
                testing::Each(testing::NotNull()));
}

}  // namespace
}  // namespace vh::test
