/*
 * Checks how a saved equipment set is chosen and put on, first through applyEquipSet() and
 * listCandidates(), then by touch through the formations dialog. Putting a set on ends in a
 * CommitEquipOps request whose operations hold just the changes, so a set equal to what is worn
 * sends an empty list. wornNow() reads the logged-in player, so logIn() has to come first.
 */
#include "game/battle_ui/model/equip_sets.h"
#include <algorithm>
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/saved_slots.h"

#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/battle_ui/formations/set_equip_choose_box.h"
#include "game/battle_ui/formations/set_equip_item.h"
#include "game/battle_ui/skirmish.h"
#include "game/hud/my_item_ui.h"
#include "support/player_login.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

/// A set of what the hero wears now.
SetEquipData::Entries wornNow() {
    // A legendary piece is named by its suit and part, any other by its guid. A bare position
    // keeps its default entry.
    SetEquipData::Entries entries;
    const EquipPackData& pack = *player().getEquippackData();
    for (int position = 0; position < std::ssize(entries); ++position) {
        const auto worn = pack.getEquip(position);
        if (!worn) continue;
        if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(worn.get())) {
            entries[position].setValue(SetEquipInfo::Type::Legend, "", legend->suitId,
                                       legend->partId);
        } else {
            entries[position].setValue(SetEquipInfo::Type::Normal, worn->guid, -1, -1);
        }
    }
    return entries;
}

int wornCount() {
    int count = 0;
    // The comparison adds 1 for a filled slot and 0 for an empty one.
    for (const auto& piece : player().getEquippackData()->getSlots()) count += piece != nullptr;
    return count;
}

TEST(EquipSets, TheWornSetMovesNothingButIsStillReported) {
    GameDriver game;
    logIn(game);
    // With nothing worn, the empty list of operations below would prove nothing.
    ASSERT_GT(wornCount(), 0);
    SetEquipData::SharedManager()->saveData(0, wornNow(), "0");

    EXPECT_TRUE(applyEquipSet(0));
    const Json::Value sent = game.waitForRequest("CommitEquipOps").body;
    EXPECT_TRUE(sent["operations"].empty());
}

TEST(EquipSets, TheChoiceLeavesOutEveryPieceThatCannotGoThere) {
    GameDriver game;
    logIn(game);
    // An empty set excludes no piece, so the level is the rule tested here, at all seven
    // positions.
    for (int position = 0; position < 7; ++position) {
        for (const ItemPtr& piece : SetEquipChooseEquipMessageBox::listCandidates(position, {})) {
            EXPECT_LE(piece->level, player().getLevel());
        }
    }

    // A ring that the set wears in the other decoration position is not offered again.
    const ItemList rings = SetEquipChooseEquipMessageBox::listCandidates(5, {});
    // The test names the ring by its guid, which is how a set names a piece that is not legendary.
    const auto plain = std::ranges::find_if(rings, [](const ItemPtr& ring) {
        return !dynamic_cast<const ItemLengendEquip*>(ring.get());
    });
    ASSERT_NE(plain, rings.end());
    SetEquipData::Entries entries;
    // Positions 5 and 6 both take decorations. The ring is put in 6 and the choice is asked for 5,
    // so just that one ring may drop out of the list.
    entries[6].setValue(SetEquipInfo::Type::Normal, (*plain)->guid, -1, -1);
    const ItemList left = SetEquipChooseEquipMessageBox::listCandidates(5, entries);
    EXPECT_EQ(std::ranges::count(left, *plain), 0);
    EXPECT_EQ(left.size(), rings.size() - 1);
}

TEST(EquipSets, EmptyAndLostEntriesTakeOffWhatIsWorn) {
    GameDriver game;
    logIn(game);
    // Counted before the set is applied, since afterwards nothing is worn.
    const int worn = wornCount();
    ASSERT_GT(worn, 0);

    // The first entry names a piece that the player no longer owns.
    SetEquipData::Entries entries;
    entries[0].setValue(SetEquipInfo::Type::Normal, "sold-long-ago", -1, -1);
    SetEquipData::SharedManager()->saveData(1, entries, "1");
    // A lost piece is found as null, and applying the set treats its entry like an empty one
    // instead of failing.
    EXPECT_EQ(findSetPiece(entries[0]), nullptr);

    EXPECT_TRUE(applyEquipSet(1));
    EXPECT_EQ(wornCount(), 0);
    // One operation for each piece taken off: with 5 pieces worn there must be 5, and none for the
    // positions that were bare already.
    EXPECT_EQ(static_cast<int>(game.waitForRequest("CommitEquipOps").body["operations"].size()),
              worn);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(EquipSets, TheSecondTabOfTheFormationsPutsASetOn) {
    logIn(game);
    SetEquipData::SharedManager()->saveData(0, wornNow(), "0");
    Skirmish& fight = Skirmish::open(game);

    game.tap(fight.getPrepareUI()->getSaveButton());
    auto* dialog = game.waitFor<LayoutSaveDialog>();
    game.wait(0.5f);
    game.tapKey("war_ui_setEquip", dialog);
    game.wait(0.5f);
    game.screenshot("battle/equipment_sets");

    // Each row shows its whole set: an icon for every position, none of them cut at the side.
    std::vector<SetEquipItem*> rows = game.findAll<SetEquipItem>(dialog);
    ASSERT_GE(rows.size(), 2u);
    for (SetEquipItem* row : rows) {
        const engine::Rect frame = row->widget("equips")->getWorldBoundingBox();
        const std::vector<MyItemUI*> icons = game.findAll<MyItemUI>(row);
        // Bare positions count too, so a row has seven icons even if the set is not full.
        EXPECT_EQ(icons.size(), 7u);
        for (const MyItemUI* icon : icons) {
            const engine::Rect box = icon->getWorldBoundingBox();
            // One unit of tolerance on either side absorbs rounding in the conversion to world
            // coordinates.
            EXPECT_GE(box.minX(), frame.minX() - 1) << "position " << icon->getIndexType();
            EXPECT_LE(box.maxX(), frame.maxX() + 1) << "position " << icon->getIndexType();
        }
    }

    // The second set's weapon is chosen in the box.
    std::ranges::sort(rows, [](const SetEquipItem* a, const SetEquipItem* b) {
        // World y grows upwards, so the larger y comes first and rows[0] is the top row, the set
        // saved above. The order in which findAll() meets the rows does not matter.
        return a->convertToWorldSpace({}).y > b->convertToWorldSpace({}).y;
    });
    // The first icon of a row stands for position 0, the one that is read back after the box has
    // closed.
    game.tap(game.findAll<MyItemUI>(rows[1]).front());
    auto* box = game.waitFor<SetEquipChooseEquipMessageBox>();
    game.wait(0.5f);
    game.screenshot("battle/equipment_set_choice");
    game.tap(game.findAll<MyItemUI>(box).front());
    game.tap(box->getButtonOk());
    game.waitUntilGone<SetEquipChooseEquipMessageBox>();
    EXPECT_NE(SetEquipData::SharedManager()->getSetEquips(1)[0].type, SetEquipInfo::Type::Empty);
    EXPECT_EQ(SetEquipData::SharedManager()->getName(1), "1");

    // The top row holds what the hero wears, so loading it closes the dialog and sends no
    // operations. The change made to the second set must not leak into it.
    game.tapKey("setEquip_load", rows[0]);
    game.waitUntilGone<LayoutSaveDialog>();
    EXPECT_TRUE(game.waitForRequest("CommitEquipOps").body["operations"].empty());
}

}  // namespace
}  // namespace vh::test
