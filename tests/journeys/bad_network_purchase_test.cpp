#include <gmock/gmock.h>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "game/camp/camp_stage.h"
#include "game/player/model/data_manager.h"
#include "game/shop/dialog/shop_dialog.h"
#include "journeys/bad_network.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"

// A payment for zeus meets a bad network while the game asks the server whether the order is
// paid. Whatever happens to a poll, the player hears of it, the zeus are credited once, on both
// sides, and the next login finds them; a payment that the game could not confirm is credited at
// that login.

namespace vh::test {
namespace {

using Outcome = shell::PretendStore::Outcome;

/// The fourth card of the premium shop: 2000 zeus.
constexpr int kCard = 4;
constexpr int kZeus = 2000;

struct Case {
    const char* name;
    Trouble trouble;
    /// The store tells the game of the payment some seconds before the server hears of it, so
    /// that the first polls find the order unpaid and the game asks again every few seconds.
    bool paysLate = false;
    /// How many polls go through before the one that meets the trouble.
    int earlierPolls = 0;
    bool givesUp = false;
};

void PrintTo(const Case& given, std::ostream* out) {
    *out << given.name;
}

int serverZeus(GameDriver& game) {
    return game.server().account(player().getPlayerId())["player_info"]["zeus"].asInt();
}

bool isQuiet() {
    return isInCamp() && !HttpManager::sharedHttpManager()->isWaitMSG() &&
           !loading_layer::sharedManager()->getIsShow();
}

/// Counts the boxes that told of a purchase, by the event that each posts as it closes.
struct SuccessBoxes : Trackable {
    int closed = 0;

    SuccessBoxes() {
        EventUtil::addListener({this, [this] { ++closed; }}, MyProtocal::Msg_PurchaseSuccess);
    }
};

class BadNetworkForPurchase : public testing::TestWithParam<Case> {};

TEST_P(BadNetworkForPurchase, TheZeusArriveOnce) {
    const Case& given = GetParam();
    GameDriver game;
    game.java().store().setOutcome(given.paysLate ? Outcome::PayLate : Outcome::Pay);
    logIn(game);
    enterCamp(game);
    game.wait(2);
    settleRequests(game);
    const int zeus = player().getZeus();
    const SuccessBoxes successBoxes;

    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Premium, false);
    game.wait(1);
    shop->setZeusTabOffsetToIndex(kCard);
    game.wait(0.5f);
    game.network().setHeld(true);
    game.tap(shop->getPurchaseButton());
    const std::vector<std::string> seen = meet(
        game, "OrderStatus", given.trouble, [&] { return player().getZeus() != zeus && isQuiet(); },
        given.givesUp, given.earlierPolls);
    // Polls that were asked for meanwhile are answered too, and credit nothing more.
    game.wait(20);
    settleRequests(game);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(given.trouble, seen, given.givesUp);
    const bool inLogin = std::ranges::find(seen, "login") != seen.end();
    if (playsOn(seen)) {
        EXPECT_TRUE(isQuiet());
        EXPECT_FALSE(game.find<BuySuccessMessageBox>());
        // The box that tells of the zeus shows once, unless the login tells of them instead.
        EXPECT_EQ(successBoxes.closed, inLogin ? 0 : 1);
        EXPECT_EQ(player().getZeus(), zeus + kZeus);
        EXPECT_EQ(serverZeus(game), zeus + kZeus);
    }

    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus + kZeus);
    EXPECT_EQ(serverZeus(game), zeus + kZeus);
}

INSTANTIATE_TEST_SUITE_P(
    Journey, BadNetworkForPurchase,
    testing::Values(Case{"Late", Trouble::Late}, Case{"Lost", Trouble::Lost},
                    Case{"BadGateway", Trouble::BadGateway}, Case{"Refused", Trouble::Refused},
                    Case{"Garbage", Trouble::Garbage}, Case{"Unanswered", Trouble::Unanswered},
                    Case{"Restart", Trouble::Restart}, Case{"UnansweredThenRestart", Trouble::Both},
                    Case{"LostAndGivenUp", Trouble::Lost, false, 0, true},
                    Case{"UnansweredAndGivenUp", Trouble::Unanswered, false, 0, true},
                    Case{"LateWhilePolling", Trouble::Late, true, 1},
                    Case{"LostWhilePolling", Trouble::Lost, true, 2},
                    Case{"UnansweredWhenPaid", Trouble::Unanswered, true, 3},
                    Case{"RefusedWhilePolling", Trouble::Refused, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
