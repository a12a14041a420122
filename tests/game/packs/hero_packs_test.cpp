/*
 * Checks what the hero wears, casts and has in the blacksmith's shop. Methods of the worn, legend
 * and spell packs append their operations to a shared list, and the tests compare both the numbers
 * of those operations and the slots that result. Most tests work on the model alone; the upgrade
 * that cannot be paid needs the local server, because it is about a login that ends. Pieces and
 * spells not made by a test are those of the veteran's login.
 */
#include "config/class_type.h"
#include "config/combat_types.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/packs/packs_fixture.h"

namespace vh::test {
namespace {

using namespace item_id;
using testing::ElementsAre;

class HeroPacks : public PacksModelTest {
protected:
    /// The numbers of the operations since the last call.
    std::vector<int> takeOps() {
        std::vector<int> numbers;
        // std::exchange empties `ops` while the loop walks the old list, so the next call sees
        // only what came after.
        for (const Json::Value& op : std::exchange(ops, {})) numbers.push_back(op["op"].asInt());
        return numbers;
    }

    static int raceSpell(int place) { return spells().getRaceSpells().at(place)->id; }

    // The packs append to this list and do not clear it. A refused call must add nothing.
    OpList ops;
};

class HeroPacksOnServer : public PacksTest {};

TEST_F(HeroPacks, SlotsOutOfRangeAndEmptyOnesAreRefused) {
    fillBag(2, {equip(kWeapon), equip(kRing)});

    // The slots run from 0 to 6, so these are the nearest values outside at either end.
    for (const int slot : {-1, 7}) {
        EXPECT_FALSE(worn().updateEquip(slot, 0, false, ops));
        EXPECT_FALSE(worn().updateEquip(slot, 0, true, ops));
        EXPECT_FALSE(worn().equipLengend(1, 1, slot, ops));
    }
    // With the third argument true the piece is taken off: slot 6 is empty, and later the weapon
    // in slot 0 finds both grids of the bag occupied.
    EXPECT_FALSE(worn().updateEquip(6, 0, true, ops));
    EXPECT_FALSE(worn().updateEquip(0, 1, false, ops)) << "a ring is no weapon";
    EXPECT_FALSE(worn().updateEquip(0, 0, true, ops)) << "the bag is full";

    // Bad data is dropped entry by entry: a worn slot 9, legend rows with a slot 7, an unknown
    // suit 9, too few fields or no array at all, an unknown spell 77, and a scroll whose two
    // states are no slots. The weapon of level 14 stays in place.
    worn().fromJson(json(R"({"a": {"item_type": 101, "look_id": 10, "pos_index": 9}})"));
    legends().fromJsonNeighbor(json("[[1, 1, 5, 0, 7], [9, 1, 5, 0, 0], [1], 3]"), worn(), nullptr);
    spells().fromJson(json(R"({"77": {"level": 1}, "1401": {"count": 4, "state": 8,
                                                            "defence_state": -2}})"));
    EXPECT_THAT(ops, testing::IsEmpty());
    EXPECT_EQ(worn().getEquip(0)->level, 14);
    EXPECT_EQ(spells().findScrollSpellByID(1401)->slot, -1);
}

TEST_F(HeroPacks, APlainRingPassesThroughTheBagToTradeWithALegendOne) {
    const ItemPtr plain = worn().getEquip(5);
    ASSERT_TRUE(worn().equipLengend(1, 6, 6, ops));
    takeOps();

    fillBag(0, {});
    // The plain ring has to wait in a free grid while the legend one changes fingers, so a bag
    // without grids stops the swap.
    EXPECT_FALSE(worn().swapDecorateLengendEquip(ops));

    fillBag(1, {});
    ASSERT_TRUE(worn().swapDecorateLengendEquip(ops));
    // Four operations instead of one exchange. The grid is needed only in between: the bag ends
    // with it empty again.
    EXPECT_THAT(takeOps(), ElementsAre(1, 6, 5, 0));
    EXPECT_EQ(worn().getEquip(6), plain);
    EXPECT_EQ(legends().getLengendItem(1, 6)->getEquipPos(), 5);
    EXPECT_EQ(bag().getEmptyCount(), 1);

    // Suit 1 has its ring in slot 5 now. A second ring of that suit is sent to slot 6, while a
    // ring of suit 2 is sent to slot 5.
    EXPECT_EQ(worn().getEquipPos(*legends().getLengendItem(1, 7), true), 6);
    EXPECT_EQ(worn().getEquipPos(*legends().getLengendItem(2, 7), true), 5);
}

TEST_F(HeroPacks, OnlyAWholeSetChangesTheDefenceOrCompletesASuit) {
    const ClassType* elf = ClassType::hero_elf_none;
    const DefenceType* own = EquipPackData::getDefenceType(EquipPackData::Slots{}, elf);
    // If the elf's own defence were metal, the two checks below could not tell a whole set from a
    // broken one.
    ASSERT_NE(own, DefenceType::dt_metal);
    EXPECT_EQ(EquipPackData::getDefenceType({1, 10, 10, 10, 10}, elf), DefenceType::dt_metal);
    EXPECT_EQ(EquipPackData::getDefenceType({1, 10, 10, 10, 1}, elf), own);
    // The first slot alone decides the attack, whereas one differing look in the last slot was
    // enough to lose the metal defence.
    EXPECT_EQ(EquipPackData::getAttackType({13, 1, 1, 1, 1}, elf), AttackType::at_explode);

    const auto wearing = [](int suitId, int pieces) {
        EquipPackData::Slots slots;
        for (int slot = 0; slot < pieces; ++slot)
            slots[slot] = legends().getLengendItem(suitId, slot + 1);
        return slots;
    };
    // Suits differ in size: five pieces complete suit 2 but not suit 1, which with six still lacks
    // its lead power and gains it with the seventh.
    EXPECT_EQ(EquipPackData::summaryLengend(wearing(1, 5)), -1);
    EXPECT_EQ(EquipPackData::summaryLengend(wearing(1, 7)), 1);
    EXPECT_EQ(EquipPackData::summaryLengend(wearing(2, 5)), 2);
    EXPECT_FALSE(EquipPackData::summaryEquipAttr(wearing(1, 6)).contains(attr_id::kLeadPower));
    EXPECT_TRUE(EquipPackData::summaryEquipAttr(wearing(1, 7)).contains(attr_id::kLeadPower));
}

TEST_F(HeroPacksOnServer, AnUpgradeThatCannotBePaidEndsTheLoginUnreported) {
    // Only the model gets this bag and these coins; the server's account keeps what it had.
    fillBag(1, {stack(kMaterialNormal, 1)});
    setWealth(player().getMaxCoin(), 0);
    const auto helmet = worn().getEquip(1);

    worn().c2s_update(*helmet, true);
    EXPECT_EQ(helmet->level, 12);
    // The hero is gone from the model once the login has ended. `helmet` still holds its piece, so
    // its level can be read; worn() has to wait for the new login.
    EXPECT_EQ(player().getHeroType(), nullptr);

    logInAgain(game);
    EXPECT_EQ(worn().getEquip(1)->level, 12);
}

TEST_F(HeroPacks, SpellsMoveBetweenTheSlotsOfTheirKind) {
    const SpellInfo& second = *spells().findSpellByID(raceSpell(1));
    const SpellInfo& passive = *spells().findSpellByID(raceSpell(4));

    // Refused in turn: a passive spell in an active slot, a slot the spell already has, and a
    // spell not yet learnt.
    EXPECT_FALSE(spells().activeSpell(passive, 6, ops));
    EXPECT_FALSE(spells().activeSpell(second, 1, ops)) << "it is there already";
    EXPECT_FALSE(spells().activeSpell(*spells().findSpellByID(raceSpell(3)), 6, ops)) << "unlearnt";

    ASSERT_TRUE(spells().activeSpell(second, 6, ops));
    // A move is two operations, 3 then 0 for battle slots and 7 then 6 for the formation. The
    // spell that held formation slot 2 is pushed out to -1.
    EXPECT_THAT(takeOps(), ElementsAre(3, 0));
    ASSERT_TRUE(spells().activeSetLyoutSpell(second, 2, ops));
    EXPECT_THAT(takeOps(), ElementsAre(7, 6));
    EXPECT_EQ(spells().findSpellByID(raceSpell(2))->formationSlot, -1);
    EXPECT_EQ(spells().getGuidIndex(), 1);
}

TEST_F(HeroPacks, AScrollWithoutAStateLandsInSlotZeroAndIsUsedUpUnlessFree) {
    EXPECT_FALSE(spells().reduceScrollSpell(1401));
    spells().fromJson(json(R"({"1401": {"count": 2}})"));
    EXPECT_EQ(spells().getSpellSlots()[0], spells().findScrollSpellByID(1401));

    // The count goes from 2 to 1. Once scrolls are free the call returns false and the 1 remains.
    EXPECT_TRUE(spells().reduceScrollSpell(1401));
    spells().setScrollsFree(true);
    EXPECT_FALSE(spells().reduceScrollSpell(1401));
    EXPECT_EQ(spells().getScrollCountById(1401), 1);
}

TEST_F(HeroPacks, UpgradingToTheTopNeverLowersASpell) {
    // No level of it unlocks at exactly the hero's level; its top is the highest that he reached,
    // which it has.
    ASSERT_EQ(SpellPackData::getSpellTopLvlByHeroLv(raceSpell(1)), 3);
    EXPECT_FALSE(spells().advaceSpell(raceSpell(1), true, ops));
    EXPECT_EQ(spells().findSpellByID(raceSpell(1))->level, 3);

    ASSERT_TRUE(spells().advaceSpell(raceSpell(0), true, ops));
    // The cost in the operation must equal what left the bag, out of the veteran's 40 souls.
    EXPECT_EQ(ops.at(0)["spell_level"], 4);
    EXPECT_EQ(bag().querryCountByType(kSkillSoul), 40 - ops.at(0)["cost_soul"].asInt());
}

TEST_F(HeroPacks, TheTrialEndsOnceAndTheShopHidesNeedlessFragments) {
    struct Listener : Trackable {
        int calls = 0;
    } listener;
    EventUtil::addListener(
        &listener, [&] { ++listener.calls; }, MyProtocal::Msg_FreeIndentifyEnd);

    InventoryData& inventory = *player().getInventoryData();
    inventory.fromJson(json(R"({"evaluation_num": 9, "evaluation_trial": {"remain_time": 0.5},
        "shop_refresh": {"items": [{"type": 11, "suit_id": 1, "sub_id": 1},
                                   {"type": 11, "suit_id": 1, "sub_id": 2}]}})"));
    // One of the two fragments on offer is left out of the shop's items.
    EXPECT_EQ(inventory.getShopItems().size(), 1u);
    EXPECT_EQ(inventory.getFreeIdentifyData()->getFreeIdentifySlotCount(), 1);

    // The trial has 0.5 left and each frame takes 0.3, so it ends in the second frame. The other
    // two show that the event is not sent again.
    for (int frame = 0; frame < 4; ++frame) inventory.update(0.3f);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(inventory.getFreeIdentifyData()->getFreeIdentifySlotCount(), 0);
}

}  // namespace
}  // namespace vh::test
