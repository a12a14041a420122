#include <gmock/gmock.h>

#include <algorithm>

#include "core/net/http_manager.h"
#include "core/net_params.h"
#include "game/camp/camp_stage.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "journeys/bad_network.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"

// The blacksmith's work, reported through the camp's batch of changes, meets a bad network. The
// coins that the work costs are paid, and the piece is at work, once on both sides and at the next
// login; or, when the server never took the work, the piece is back in the bag with its coins.

namespace vh::test {
namespace {

int piecesAtWork() {
    const ItemList pieces = IdentifyManager::getInstance()->getIdentifyingEquip();
    return static_cast<int>(
        std::ranges::count_if(pieces, [](const ItemPtr& piece) { return piece != nullptr; }));
}

class BadNetworkAtTheBlacksmith : public testing::TestWithParam<TroubleCase> {};

TEST_P(BadNetworkAtTheBlacksmith, AWorkStartsOnce) {
    const TroubleCase& given = GetParam();
    GameDriver game;
    logIn(game);
    settleInCamp(game);
    const int playerId = player().getPlayerId();
    const auto storedAtWork = [&] {
        return static_cast<int>(game.server().account(playerId)["items"]["identify"].size());
    };
    const int coins = player().getCoin();
    const int atWork = piecesAtWork();
    ASSERT_EQ(storedAtWork(), atWork);

    auto* dialog = openDialog<IdentifyDialog>(IdentifyDialog::kIdentifyTab);
    game.wait(1);
    game.network().setHeld(true);
    game.tap(dialog->getUnidentifiedGrid()->getCell(0));
    game.tap(game.waitFor<PopItemBtns>()->getButtons().front().get());
    game.tap(game.waitFor<IdentifyMessageBox>()->getButtonOk());
    game.waitUntil([&] { return piecesAtWork() == atWork + 1; }, "the work to start");
    const int cost = coins - player().getCoin();
    ASSERT_GT(cost, 0);

    const std::vector<std::string> seen = meet(
        game, NetParams::kIdentifyOps, given.trouble,
        [] { return isInCamp() && !HttpManager::sharedHttpManager()->isWaitMSG(); }, given.givesUp);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(given, seen);
    const bool arrived = isKept(given);
    const int expectedAtWork = atWork + (arrived ? 1 : 0);
    const int expectedCoins = coins - (arrived ? cost : 0);
    EXPECT_EQ(storedAtWork(), expectedAtWork);
    EXPECT_EQ(game.server().account(playerId)["player_info"]["money"], expectedCoins);
    if (playsOn(seen)) {
        EXPECT_EQ(piecesAtWork(), expectedAtWork);
        EXPECT_EQ(player().getCoin(), expectedCoins);
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    }

    logInAgain(game);
    EXPECT_EQ(piecesAtWork(), expectedAtWork);
    EXPECT_EQ(player().getCoin(), expectedCoins);
}

INSTANTIATE_TEST_SUITE_P(Journey, BadNetworkAtTheBlacksmith, kEveryTrouble, caseName);

}  // namespace
}  // namespace vh::test
