#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/camp/hud/camp_ui.h"
#include "game/league/banner/league_banner_editor.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/shop/goods/shop_normal_item.h"
#include "support/game_driver.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/second_player.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_button.h"

// Steps that the tests of the league's screens take.

namespace vh::test {

/// The wait overlay takes every touch until it has gone.
inline void settle(GameDriver& game) {
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the overlay");
}

/// A dialog or a box takes touches once it has opened.
template <class Box>
Box& waitForBox(GameDriver& game) {
    Box* box = game.waitFor<Box>();
    game.waitUntil([box] { return box->getState() == MyWidgetLayer::State::Normal; }, "the box");
    return *box;
}

inline void confirm(GameDriver& game) {
    game.tap(waitForBox<MessageBoxBase>(game).getButtonOk());
}

/// The veteran, made the leader of the sample league of five, whose leader becomes an elder.
inline void leadTheSampleLeague(GameDriver& game, const LoginOptions& options = {}) {
    logIn(game, options);
    Json::Value patch;
    patch["1"]["members"]["1"]["title"] = 1;
    patch["1"]["members"][std::to_string(player().getPlayerId())]["title"] = 2;
    game.server().world("leagues", patch);
    logInAgain(game);
}

/// Another player of the server, made an elder of the player's league: one who may put its members
/// out.
inline std::unique_ptr<SecondPlayer> anElder(GameDriver& game) {
    auto elder = std::make_unique<SecondPlayer>(game.server(), "elder");
    Json::Value titles;
    titles[std::to_string(leagues().getMyLeagueId())]["members"][std::to_string(elder->playerId())]
          ["title"] = 1;
    game.server().world("leagues", titles);
    return elder;
}

/// The elder puts a member out of the league, as his dialog's kick does: the player himself unless
/// another is named.
inline void putOut(SecondPlayer& elder, int memberId = player().getPlayerId()) {
    const Json::Value kicked =
        elder.send("KickOffLeagueMember", JsonUtil::object({{"obj_id", memberId}}));
    ASSERT_EQ(kicked["ack_code"], 41);
}

/// The player, in the league's dialog on his own league's tab, leaves it and confirms; the code of
/// the server's answer.
inline int quitTheLeague(GameDriver& game) {
    game.tapKey("quit_league");
    confirm(game);
    return game.waitForRequest("LeaveLeague").reply["ack_code"].asInt();
}

/// The same through the league's dialog that the camp opens.
inline int leaveThroughTheManageDialog(GameDriver& game) {
    CampUI::current()->startLeagueManage(true);
    waitForBox<LeagueManageDialog>(game);
    settle(game);
    return quitTheLeague(game);
}

/// The league's shop, opened from the camp.
inline LeagueShopDialog& openLeagueShop(GameDriver& game) {
    CampUI::current()->startLeagueArmy();
    return waitForBox<LeagueShopDialog>(game);
}

/// A first tap on the shop's goods chooses them, the second offers them, and the player buys one
/// or all ("purchase", "purchase_all") and confirms.
inline void buy(GameDriver& game, ShopNormalItem* goods, const std::string& choice = "purchase") {
    game.tap(goods);
    game.tap(goods);
    game.tapKey(choice);
    confirm(game);
}

inline void chooseFromPicker(GameDriver& game, LeagueBannerEditor& editor, RectButton* button,
                             int index) {
    game.tap(button);
    ChooseBannerPop* pop = editor.getPopView();
    game.waitUntil([pop] { return pop->getState() == MyWidgetLayer::State::Normal; }, "the picker");
    game.tap(pop->getList()->viewAt(index));
    game.waitUntil([pop] { return !pop->isVisible(); }, "the picker to close");
}

}  // namespace vh::test
