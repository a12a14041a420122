/*
 * Leads a veteran through setting his first gem in a worn piece, from the portrait on the map to
 * the closed hero record. Each step waits for its line of text before the next tap, since the
 * control to touch belongs to that step. Two shorter tests cover a player who needs no lesson and
 * one who leaves the map midway. They share the guide manager and a login in which the first inlay
 * is the one lesson left open among the slots listed.
 */
#include <gtest/gtest.h>

#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_ui.h"
#include "game/items/equipment/item_equip.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using enum GuideSlot;

/// The veteran's helmet, the first worn piece without a gem: his weapon has one.
constexpr int kHelmetSlot = 1;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

engine::Vec2 centreOf(const engine::Node& node) {
    // Taps are given in window coordinates, so the node's own middle is converted: a node of 100
    // by 40 gives its local point (50, 20), wherever its parents place it.
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

/// The veteran on his map, with every lesson behind him but the first inlay.
void showMapBeforeTheInlay(GameDriver& game) {
    // Lists slots 3 to 33 without FirstInlay, each followed by a comma.
    std::string done;
    for (int slot = 3; slot < 34; ++slot) {
        if (slot != static_cast<int>(FirstInlay)) done += std::to_string(slot) + ",";
    }
    // JSON allows no comma after the last element. The list is never empty here, so there is
    // always one to drop.
    done.pop_back();
    logIn(game, {.patch = R"({"save": {"guideTrigger": [)" + done + "]}}"});
    showMap(game);
}

SCREEN_TEST(InlayLesson, TheHeroRecordLeadsToTheFirstGemInAWornPiece) {
    showMapBeforeTheInlay(game);
    ASSERT_TRUE(guide().open_guide_first_inlay_just_judge());
    ASSERT_TRUE(guide().open_guide_first_inlay(MapLayer::_currentInstance->getParent()));
    // The slot counts as done as soon as the lesson starts, not when the gem is set.
    EXPECT_TRUE(guide().isDone(FirstInlay));

    game.waitForKey("guide_inlay_5");
    game.screenshot("guide/inlay_portrait");
    game.tap(centreOf(*PvEMapMenu::current()->getResourcesUI()));

    // The record stays open beneath the boxes that follow, so this reference is still good for
    // closing it at the end.
    auto& record = *game.waitFor<PlayerInfoDialog>();
    game.waitForKey("guide_inlay_6_2");
    game.wait(1);
    game.screenshot("guide/inlay_piece");
    // Beside the piece nothing answers.
    game.tap(engine::Vec2(900, 320));
    // A tap off the highlighted piece must not open the item's buttons, or the lesson could be led
    // astray.
    EXPECT_FALSE(game.find<PopItemBtns>());
    game.tap(
        centreOf(*record.getHeroDetailedInfoItem()->getEquipmentInfo()->ItemAtIndex(kHelmetSlot)));

    auto& pop = *game.waitFor<PopItemBtns>();
    game.waitForKey("guide_inlay_7");
    game.wait(0.5f);
    game.screenshot("guide/inlay_decorate");
    game.tap(centreOf(*pop.getButtons().front()));

    auto& chooser = *game.waitFor<ChooseGemMessageBox>();
    game.waitForKey("guide_inlay_8");
    game.wait(0.5f);
    game.screenshot("guide/inlay_chooser");
    game.tap(centreOf(*chooser.getButtonOk()));

    game.waitForKey("guide_inlay_9");
    game.wait(0.5f);
    game.screenshot("guide/inlay_result");
    game.tap(centreOf(*game.find<MessageBoxBase>()->getCloseBtn()));
    // The bag's changes are sent once the result is closed. The gem is checked after that request.
    game.waitForRequest(NetParams::kCommitBagOps);
    EXPECT_TRUE(player().getEquippackData()->getEquip(kHelmetSlot)->hasGemAttached());

    game.wait(0.5f);
    game.screenshot("guide/inlay_close");
    game.tap(centreOf(*record.getCloseBtn()));
    game.waitUntilGone<PlayerInfoDialog>();
    // The lesson lasts until the record is closed, so its end and the missing mask are checked
    // only once the dialog is gone.
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

TEST(InlayLesson, APlayerWhoSetAGemAloneIsNotTaught) {
    GameDriver game;
    showMapBeforeTheInlay(game);
    guide().setGuideIsDecorate(true);
    // The refusal also settles the matter: the slot is done afterwards, though no step was shown.
    EXPECT_FALSE(guide().open_guide_first_inlay_just_judge());
    EXPECT_TRUE(guide().isDone(FirstInlay));
}

TEST(InlayLesson, LeavingTheMapEndsIt) {
    GameDriver game;
    showMapBeforeTheInlay(game);
    ASSERT_TRUE(guide().open_guide_first_inlay_just_judge());
    guide().open_guide_first_inlay(MapLayer::_currentInstance->getParent());
    // The first line must be up before the map is left, so that there is a running lesson to end.
    game.waitForKey("guide_inlay_5");
    SceneManager::sharedManager()->runScene(SceneType::Camp, TransitionType::Direct);
    waitForScene(game, SceneType::Camp);
    game.runFrames(2);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

}  // namespace
}  // namespace vh::test
