#pragma once

#include <gmock/gmock.h>

#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/items_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/json_text.h"
#include "support/model_fixture.h"
#include "support/player_login.h"

namespace vh::test {

/// What the packs' tests share: the packs, items made to order and a description of it all.
struct Packs {
    static BackPackData& bag() { return *player().getBackpackData(); }
    static EquipPackData& worn() { return *player().getEquippackData(); }
    static LengendPackData& legends() { return *player().getLengendpackData(); }
    static SpellPackData& spells() { return *player().getSpellData(); }

    static ItemPtr stack(int typeId, int count);
    static std::shared_ptr<ItemEquip> equip(int typeId, int level = 10, int color = 2,
                                            int look = 10);

    /// In the model only: a bag of so many grids, with these items from grid 0 on.
    static void fillBag(int grids, const ItemList& items);
    static void setWealth(int coin, int zeus);

    /// Reports operations through the commit queue.
    static void commit(const std::string& request, const OpList& ops);
    /// Everything that the packs hold, a line for each thing, less the badges and GUIDs.
    static std::vector<std::string> describePacks();
};

/// The veteran's packs, from the login document: for the rules.
class PacksModelTest : public ModelTest, public Packs {};

/// The veteran, logged in to the local server: for what the server keeps, and what shows.
class PacksTest : public testing::Test, public Packs {
protected:
    PacksTest();

    void expectSameAfterLogin();

    GameDriver game;
};

}  // namespace vh::test
