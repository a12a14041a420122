#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/camp/model/unit_level_manager.h"
#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_ui.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/social/rankings/player_info_dialog.h"
#include "support/game_driver.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/widgets/rect_text_button.h"

// The gem that wins Amber Dunes, set on a troop by touches as a new player sets it.

namespace vh::test {

/// A new player's first line is still locked: the lesson's troop is the first that he has.
inline int firstUnlockedTroop() {
    const AmyInfo::Rows rows = AmyInfo::ownRows();
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (UnitLevelManager::getInstance()->isUnitUnlocked(rows[index]->classType->id())) {
            return index;
        }
    }
    throw std::runtime_error("the army has no troop");
}

/// Waits until the inlay lesson has come to that step and put up its mask, and lets it be seen.
inline void awaitGemStep(GameDriver& game, int step) {
    const GemInlayLesson& lesson = *GemInlayLesson::SharedManager();
    game.waitUntil([&] { return lesson.getStep() == step; }, "the inlay's next step", 30);
    game.wait(0.5f);
    ASSERT_TRUE(game.find<GuidLayer>());
}

/// The inlay's steps by touches, from the top bar to the closed finished work, each photographed as
/// "<screens>_<step>" unless `screens` is empty.
inline void setTheGemFromTheBar(GameDriver& game, const std::string& screens) {
    const int troopIndex = firstUnlockedTroop();
    const auto shoot = [&](const char* step) {
        if (!screens.empty()) game.screenshot(screens + step);
    };
    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 1));
    shoot("_bar");
    EXPECT_TRUE(EscHelper::shareHelper()->isGuide()) << "the back key is the lesson's";
    const ResourcesUI& bar = *PvEMapMenu::current()->getResourcesUI();
    game.tap(bar.convertToWorldSpace({bar.getHeight() / 2, bar.getHeight() / 2}));

    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 2));
    shoot("_troop");
    const PlayerInfoDialog& record = *game.waitFor<PlayerInfoDialog>();
    game.tap(record.getHeroDetailedInfoItem()->getSoldiersInfo()->ItemAtIndex(troopIndex));

    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 3));
    shoot("_decorate");
    game.tap(PopItemBtns::current()->getButtons().front().get());

    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 4));
    shoot("_choose");
    game.tap(ChooseGemMessageBox::s_current->getButtonOk());

    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 5));
    shoot("_done");
    game.tap(CompleteIdentifyMessageBox::s_instance->getCloseBtn());
    game.waitUntilGone<PlayerInfoDialog>();
}

/// From the dialog that hands the gem over to the troop that carries it, where the finger points:
/// the top bar, the hero's troops, the decorate button, the gem chooser and the finished work.
/// Each step is photographed as "<screens>_<step>". Ends when the victory's result is back, with
/// no mask left and the back key no longer the lesson's.
inline void setTheVictorysGem(GameDriver& game, PickupDialog& gem, const std::string& screens) {
    const GemInlayLesson& lesson = *GemInlayLesson::SharedManager();
    const int troopIndex = firstUnlockedTroop();
    const ClassType* troop = AmyInfo::ownRows().at(troopIndex)->classType;
    ASSERT_EQ(player().getArmyData()->getUnitAttachGemTypeByClassType(troop), 0);

    game.wait(1);
    game.screenshot(screens + "_given");
    EXPECT_TRUE(game.showsKey("get_gem_in_guide"));
    EXPECT_TRUE(game.showsKey("gettool_title")) << "a gem is no equipment";
    game.tap(gem.getCloseBtn());

    ASSERT_NO_FATAL_FAILURE(setTheGemFromTheBar(game, screens));

    // The victory goes on where the gem took it over: the back key is the result's again.
    game.waitFor<MapTaskResult>(20);
    EXPECT_FALSE(lesson.isGuiding());
    EXPECT_FALSE(EscHelper::shareHelper()->isGuide());
    EXPECT_FALSE(game.find<GuidLayer>()) << "no mask is left";
    EXPECT_NE(player().getArmyData()->getUnitAttachGemTypeByClassType(troop), 0);
}

}  // namespace vh::test
