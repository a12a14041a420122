/*
 * Makes items to order, fills the model and turns the packs into lines of text that tests can
 * compare. Logging in, describing the packs, logging in again and describing them once more is how
 * the tests find out whether the server agrees with the model. fillBag and setWealth change the
 * model without telling the server, while commit passes operations on to it.
 */
#include "game/packs/packs_fixture.h"

#include "core/net/request.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/player/model/army_data.h"

namespace vh::test {
namespace {

// Prints both the place where the item was found and the posIndex that it holds itself, so a
// disagreement between the two shows up in the text.
std::string describe(const char* where, int place, const ItemBase& item) {
    std::string line =
        HString::format("%s %d (%d): type %d x%d level %d colour %d", where, place, item.posIndex,
                        item.typeId, item.count, item.level, item.color);
    // Look and gem exist on equipment alone; other items end their line before them.
    if (const auto* piece = dynamic_cast<const ItemEquip*>(&item)) {
        line += HString::format(" look %d gem %d", piece->lookId, piece->gem);
    }
    return line;
}

void describeSpells(SpellPackData& book, std::vector<std::string>& lines) {
    // The lists are visited through pointers, which avoids copying them.
    for (const auto* list :
         {&book.getLearnableList(), &book.getConjureList(), &book.getScrollList()}) {
        for (const SpellInfo& spell : *list) {
            lines.push_back(HString::format("spell %d level %d x%d slots %d %d", spell.id,
                                            spell.level, spell.count, spell.slot,
                                            spell.formationSlot));
        }
    }
    // The slots are listed as well as the spells, so a slot and a spell that disagree about each
    // other are noticed. An empty slot prints 0.
    for (int slot = 0; slot < SpellPackData::kSlotCount; ++slot) {
        const SpellInfo* battle = book.getSpellSlots()[slot];
        const SpellInfo* formation = book.getFormationSlots()[slot];
        lines.push_back(HString::format("spell slot %d: %d and %d, unlocked %d", slot,
                                        battle ? battle->id : 0, formation ? formation->id : 0,
                                        book.isUnlockedSpellGridByIndex(slot)));
    }
}

}  // namespace

PacksTest::PacksTest() {
    logIn(game);
}

// The count is taken as given, without a check against the limit of a stack, so a test can start
// from a full one.
ItemPtr Packs::stack(int typeId, int count) {
    const ItemPtr item = ItemBase::createGemLikeItemByTypeID(typeId);
    item->count = count;
    return item;
}

std::shared_ptr<ItemEquip> Packs::equip(int typeId, int level, int color, int look) {
    return ItemEquip::createEquipByTypeID(
        typeId, JsonUtil::object(
                    {{"level", level}, {"color", color}, {"look_id", look}, {"operate_state", 3}}));
}

void Packs::fillBag(int grids, const ItemList& items) {
    bag().clear();
    bag().setOpenCount(grids);
    // The index also advances past a null entry, which leaves that grid empty. The grids are
    // opened first, so that the items have somewhere to go.
    for (int index = 0; const ItemPtr& item : items) bag().addItem(item, index++);
}

void Packs::setWealth(int coin, int zeus) {
    player().getPlayInfoData()->setMoney(coin);
    player().getPlayInfoData()->setZeus(zeus);
}

void Packs::commit(const std::string& request, const OpList& ops) {
    Request(request).addOperations(ops).commit();
}

std::vector<std::string> Packs::describePacks() {
    std::vector<std::string> lines = {
        HString::format("%d coins, %d zeus, %d grids, %d work slots", player().getCoin(),
                        player().getZeus(), bag().getOpenCount(), player().getEvaluationNum())};

    // Walks all the grids, not just the open ones, so an item beyond the open part would be listed
    // too.
    for (int grid = 0; grid < BackPackData::kGridCount; ++grid) {
        if (const ItemPtr item = bag().getItem(grid)) lines.push_back(describe("bag", grid, *item));
    }
    for (int slot = 0; slot < EquipPackData::kSlotCount; ++slot) {
        if (const ItemPtr item = worn().getEquip(slot))
            lines.push_back(describe("worn", slot, *item));
    }
    for (const auto& [attr, value] : worn().summaryEquipAttr()) {
        // Rounded to two decimals, so smaller differences in the sums do not count.
        lines.push_back(HString::format("attribute %d: %.2f", attr, value));
    }
    for (const ItemPtr& item : player().getIdentifypackData()->getIdentifyArray()) {
        lines.push_back(describe("work", item->posIndex, *item));
    }
    for (const auto& piece : legends().getLengendItems(1)) {
        lines.push_back(describe("legend", piece->getEquipPos(), *piece));
    }
    for (const auto& troop : player().getArmyData()->getUnitAttaches()) {
        lines.push_back(HString::format("troop %d gem %d", troop->typeId, troop->gem));
    }

    describeSpells(spells(), lines);
    return lines;
}

void PacksTest::expectSameAfterLogin() {
    // Taken before the new login, which loads the model afresh. Pointers that a test still holds
    // afterwards show the pieces as they were before it.
    const std::vector<std::string> before = describePacks();
    logInAgain(game);
    // A failed ASSERT leaves this function only. A caller that must stop has to ask HasFailure
    // itself.
    ASSERT_THAT(describePacks(), testing::ContainerEq(before));
}

}  // namespace vh::test
