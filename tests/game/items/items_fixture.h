/*
 * Sets up the ground the item tests stand on: a running game, the loaded tables and a player whose
 * answers are fixed. Item code asks the installed ItemHost about the player, and here that is a
 * TestItemHost, which a test changes or inspects through the player pointer.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "assets/loading/configs_loader.h"
#include "config/class_type.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_host.h"
#include "support/game_driver.h"
#include "support/json_text.h"
#include "util/json_util.h"

namespace vh::test {

/// A player whose answers a test sets.
struct TestItemHost : ItemHost {
    int getLevel() const override { return level; }
    const ClassType* getHeroType() const override { return heroClass; }
    // Depends on the last digit only: class 12 gives level 3.
    int getUnitLevel(int classId) const override { return classId % 10 + 1; }
    int getLengendItemFragment(int, int) const override { return 7; }
    // Levels 1 to 3 need 2 << 2 = 8 gems. from must not exceed to, since a negative shift is
    // undefined.
    int calcGemCountFromLvToLv(int from, int to) const override { return 2 << (to - from); }

    std::shared_ptr<ItemLengendEquip> getLengendItem(int suitId, int partId) const override {
        // Suits above 5 stand for those the player has no piece of.
        return suitId <= 5 ? ItemLengendEquip::create(suitId, partId) : nullptr;
    }
    void addToIdentifyPack(const ItemPtr& item, int slot) override { identifyPack[slot] = item; }

    int level = 4;
    const ClassType* heroClass = ClassType::hero_orc_none;
    std::map<int, ItemPtr> identifyPack;
};

/// The running game with the package's tables loaded, and `player` as the one who owns the items.
class ItemsTest : public testing::Test {
protected:
    ItemsTest() {
        game.showEmptyScene();
        ConfigsLoader::load();

        auto host = std::make_unique<TestItemHost>();
        player = host.get();
        // ItemHost takes ownership here, so player is taken from the pointer before the move and
        // does not own the host.
        ItemHost::install(std::move(host));
    }

    static std::shared_ptr<ItemEquip> equip(std::string_view text) {
        return ItemEquip::createItemEquipFromJson(json(text));
    }

    GameDriver game;
    TestItemHost* player = nullptr;
};

}  // namespace vh::test
