/*
 * Drives the shop's timed offers through their dialogs and checks what each outcome leaves behind:
 * the dialogs on screen, the player's gift pack record, the list of active activities and the
 * requests sent to the server. Each test logs in first, then opens its dialog, directly or through
 * a map, and works it with callbacks, taps or the back key. Managers, map data and the static
 * dialog handle are shared, so the order of login, setup and opening matters.
 */
#include <gtest/gtest.h>

#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "engine/widgets/menu_item.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/limited/gift_pack_dialog.h"
#include "game/shop/limited/limited_sales_dialogs.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"

namespace vh::test {
namespace {

constexpr int kWoodenChest = 1631;

// Asks for a current camp first, since two null pointers would otherwise compare equal while no
// scene is running.
bool game_scene_is_camp() {
    return CampScene::current() &&
           engine::Director::get().getRunningScene() == CampScene::current();
}

// Type and key must both match, so another pack's sale of the same type does not count. The list
// is read anew on each call.
bool runs(ActivityType type, const std::string& key) {
    for (ActivityBase* activity : ActivitiesManager::getInstance()->getActiveActivities()) {
        if (activity->getType() == type && activity->getSubType() == key) return true;
    }
    return false;
}

SCREEN_TEST(LimitedSales, ATreasureBoxListsWhatItHoldsInOrder) {
    logIn(game);
    game.showEmptyScene();
    RefPtr<TreasureBoxContentItem> empty = TreasureBoxContentItem::create(-5);
    RefPtr<TreasureBoxContentItem> chest = TreasureBoxContentItem::create(kWoodenChest);
    // The bare label, with the same text and size, is the baseline: the id -5 must add nothing to
    // its width, a real chest must add its items.
    const float label = MyLabel::create(tr("contain"), 24)->getWidth();
    EXPECT_FLOAT_EQ(empty->getWidth(), label);
    EXPECT_GT(chest->getWidth(), label);
    EXPECT_FLOAT_EQ(chest->getHeight(), TreasureBoxContentItem::kRowHeight);
}

SCREEN_TEST(LimitedSales, ASuitSaleClosedUnboughtRunsOnAmongTheEvents) {
    logIn(game);
    auto* sale = LimitedSuitSalesDialog::create(GiftPackData::kPvpAttack);
    ASSERT_TRUE(sale);
    openDialog(sale);
    game.wait(1);
    EXPECT_EQ(LimitedSuitSalesDialog::s_limitedDlg.get(), sale);
    game.screenshot("shop/limited_suit_sale");
    // Drops what login and opening sent, so the count of 0 below covers the declined close alone.
    game.network().forgetRequests();

    // Declining the question keeps it open and reports nothing.
    sale->closeCallback();
    game.wait(1);
    // The back key answers the question box, not the sale beneath it.
    game.backKey();
    game.waitUntilGone<MyMessageBox>();
    game.wait(1);
    EXPECT_TRUE(game.find<LimitedSuitSalesDialog>());
    EXPECT_EQ(game.network().count("OnShowGiftpack"), 0);

    sale->closeCallback();
    game.wait(1);
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitUntilGone<LimitedSuitSalesDialog>();
    EXPECT_FALSE(LimitedSuitSalesDialog::s_limitedDlg);
    settleRequests(game);
    EXPECT_EQ(game.network().last("OnShowGiftpack").body["pack_id"].asString(),
              GiftPackData::kPvpAttack);
    const GiftPackState* pack = playerGiftPacks().find(GiftPackData::kPvpAttack);
    ASSERT_TRUE(pack);
    // Closing unbought uses up the pack's availability and starts its full show period. A little
    // of that time has already run by now, hence the tolerance of 5.
    EXPECT_FALSE(pack->isTimeAvail);
    EXPECT_NEAR(pack->leftShowTime, pack->totalShowTime, 5);
    EXPECT_TRUE(runs(ActivityType::SuitSales, GiftPackData::kPvpAttack));
}

SCREEN_TEST(LimitedSales, MapFiveWonAtLastOffersReinforcementsThenGoesOn) {
    logIn(game, {.account = "new", .patch = R"({"world": {"finished": [1, 2, 3, 4]}})"});
    showMap(game, 5);
    ASSERT_TRUE(GuideArmsInMap56::SharedManager()->isMatchMap5Condition());
    EXPECT_FALSE(game.find<AllActivitiesDialog>()) << "nothing is offered before the victory";

    // Back from the fight that took the last camp.
    for (const auto& condition : MapHelper::_mapInfo.winConditions) {
        if (!condition.flag) continue;
        for (const int id : condition.troopIds) {
            MapData::instance().getUnitsData()->setUnitState(id, MapUnitState::Defeated);
        }
    }
    ASSERT_TRUE(MapHelper::isWinCondition(true));
    // Opens the map again so that its entry sequence meets a victory already in place.
    MapLayer& layer = openMap(game);

    auto* events = game.waitFor<AllActivitiesDialog>(20);
    game.wait(1);
    const auto& offers = events->getActivities();
    ASSERT_FALSE(offers.empty());
    ASSERT_TRUE(offers.front());
    EXPECT_EQ(offers.front()->getType(), ActivityType::TroopSales);
    EXPECT_EQ(offers.front()->getSubType(), GiftPackData::kLimit1);
    EXPECT_FALSE(layer.isEntrySequenceOver()) << "the sequence waits for the offer";
    game.screenshot("shop/map_offer_reinforcements");

    game.backKey();
    game.waitUntilGone<AllActivitiesDialog>();
    // The map's steps go on with the next one: the cards of the victory.
    game.waitFor<CardDialog>(20);
}

SCREEN_TEST(LimitedSales, ALegendSuitOnSaleKeepsTheCampsLessonAway) {
    // A player whose lesson of the pets is due.
    const char* const kPatch = R"({"world": {"finished": [1, 2, 3, 4, 5]}})";
    // Both passes use the same player data and differ in the sale alone. The second shows that the
    // lesson does start by itself, so its absence in the first is the sale's doing.
    for (const bool onSale : {true, false}) {
        logIn(game, {.account = "new", .withLessons = true, .patch = kPatch});
        SceneManager::sharedManager()->runScene(SceneType::Camp);
        // The sale comes up with the camp, before the camp's own pop-ups.
        game.waitUntil([] { return game_scene_is_camp(); }, "the camp");
        // Opened as soon as the camp is the running scene; after a longer wait the lesson could
        // already have begun.
        if (onSale) openDialog(LimitedSuitSalesDialog::create(GiftPackData::kPvpAttack));

        game.wait(4);
        if (onSale) game.screenshot("shop/camp_suit_sale");
        EXPECT_EQ(NewbieGuideMgr::SharedManager()->isGuiding(), !onSale) << onSale;
        EXPECT_EQ(static_cast<bool>(LimitedSuitSalesDialog::s_limitedDlg), onSale);
    }
}

SCREEN_TEST(LimitedSales, ATroopSaleBoughtEndsAtOnce) {
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game);
    auto* sale = LimitedTroopSalesDialog::create(GiftPackData::kLimit1);
    ASSERT_TRUE(sale);
    openDialog(sale);
    game.wait(1);
    game.screenshot("shop/limited_troop_sale");

    sale->purchaseCallback();
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the payment", 30);
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    game.waitUntilGone<LimitedTroopSalesDialog>();
    const GiftPackState* pack = playerGiftPacks().find(GiftPackData::kLimit1);
    ASSERT_TRUE(pack);
    // Buying ends the show period at once, unlike a sale closed unbought, which keeps its time.
    // With 0 left it must not run on among the activities either.
    EXPECT_EQ(pack->leftShowTime, 0);
    EXPECT_FALSE(runs(ActivityType::TroopSales, GiftPackData::kLimit1));
}

SCREEN_TEST(LimitedSales, AGiftPackSendsTheChosenGemAndIsShownOnce) {
    game.java().store().setOutcome(shell::PretendStore::Outcome::Cancel);
    logIn(game);
    auto* dialog = GiftPackDialog::create();
    dialog->setData(ItemGiftPackConfig::Instance().getTimeLimitPack(GiftPackData::kGem),
                    GiftPackData::kGem);
    openDialog(dialog);
    game.wait(1);
    game.screenshot("shop/gift_pack_gems");
    // Stops the test on a wrong count, as the lines below index entries 4 and 0 directly.
    ASSERT_EQ(dialog->getGems().size(), 10u);
    EXPECT_EQ(dialog->getGems().back()->typeId, 1205);

    // Ok takes entry 4. Cancel must ignore the gem passed with it, entry 0, so the choice stays
    // 705 and the order carries that id.
    dialog->confirmChooseGemCallback(BoxResult::Ok, dialog->getGems()[4]);
    dialog->confirmChooseGemCallback(BoxResult::Cancel, dialog->getGems()[0]);
    EXPECT_EQ(dialog->getChosenGem(), 705);
    dialog->buyGiftPack();
    EXPECT_EQ(game.waitForRequest("CreateOrder", 10).body["giftpack_data"].asInt(), 705);
    game.wait(2);

    // A cancelled payment leaves it open; closed, it runs on among the events.
    ASSERT_TRUE(game.find<GiftPackDialog>());
    game.backKey();
    game.waitUntilGone<GiftPackDialog>();
    EXPECT_TRUE(LimitedSalesManager::getInstance()->giftPackShown);
    settleRequests(game);
    EXPECT_EQ(game.network().last("OnShowGiftpack").body["pack_id"].asString(), GiftPackData::kGem);
}

SCREEN_TEST(LimitedSales, ASoulPackShowsItsGoods) {
    logIn(game);
    auto* dialog = GiftPackDialog::create();
    // The key handed to setData is the one the pack was looked up by; this pack comes from
    // getLimitPack, the gem pack above from getTimeLimitPack.
    dialog->setData(ItemGiftPackConfig::Instance().getLimitPack(GiftPackData::kSoldierSoul),
                    GiftPackData::kSoldierSoul);
    openDialog(dialog);
    game.wait(1);
    EXPECT_TRUE(game.showsKey("gp_material_title"));
    game.screenshot("shop/gift_pack_souls");
}

}  // namespace
}  // namespace vh::test
