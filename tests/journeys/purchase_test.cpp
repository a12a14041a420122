#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/strings/localized_string.h"
#include "config/accum_item_data.h"
#include "core/scene/scene_manager.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/store/store_manager.h"
#include "game/social/mail/mail_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/model/mail/mail_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "support/local_server.h"
#include "support/paths.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/second_player.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/files.h"

namespace vh::test {
namespace {

using Outcome = shell::PretendStore::Outcome;

void buy(GameDriver& game, Outcome outcome, ProductIndex index, const std::string& pack = {}) {
    game.network().forgetRequests();
    game.java().store().setOutcome(outcome);
    StoreManager::SharedManager()->purchaseByTypeID(index, 0, nullptr, pack);
}

void waitForOverlayToGo(GameDriver& game) {
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "no overlay", 30);
}

template <class Box>
void closeBox(GameDriver& game) {
    waitForOverlayToGo(game);
    game.waitFor<Box>();
    game.wait(1);
    game.backKey();
    game.waitUntilGone<Box>();
}

/// What a diamond pack's first purchase brings besides its diamonds, a pet, comes by mail.
void closeTheMailNotice(GameDriver& game) {
    game.waitForKey("items_mlm_sended_to_mail");
    closeBox<MyMessageBox>(game);
}

/// An order of the second player's for a pack of diamonds, which the pretend store's ledger pays.
std::string placeOrder(SecondPlayer& buyer) {
    const Json::Value reply =
        buyer.send("CreateOrder", JsonUtil::object({{"product_id", "com.brisven.vhlw.rd200"}}));
    return JsonUtil::getString(reply, "order_id");
}

TEST(Journey, Purchase) {
    GameDriver game;
    logIn(game);
    const int zeus = player().getZeus();

    buy(game, Outcome::Pay, 2);
    waitForOverlayToGo(game);
    EXPECT_TRUE(game.showsText("+1000"));
    game.screenshot("shop/buy_success");
    closeBox<BuySuccessMessageBox>(game);
    closeTheMailNotice(game);
    EXPECT_EQ(game.network().count("OrderStatus"), 1);

    // The server hears of it after 7 seconds, which is at the fourth poll.
    buy(game, Outcome::PayLate, 0);
    closeBox<BuySuccessMessageBox>(game);
    closeTheMailNotice(game);
    game.wait(7);
    EXPECT_EQ(game.network().count("OrderStatus"), 4);

    buy(game, Outcome::Cancel, 3);
    waitForOverlayToGo(game);
    EXPECT_FALSE(game.find<MessageBoxBase>());

    buy(game, Outcome::Fail, 3);
    game.waitForKey("purchase_failed");
    closeBox<MyMessageBox>(game);
    EXPECT_EQ(game.network().count("OrderStatus"), 0);

    // A store that reports a payment which never comes.
    game.java().define(kJavaMainClass, "purchase",
                       [](const std::string&, const std::string&, const std::string&) {});
    buy(game, Outcome::Pay, 3);
    game.wait(1);
    game.javaCallback("purchase_brisven", "success");
    closeBox<MyMessageBox>(game);
    game.wait(7);
    EXPECT_EQ(game.network().count("OrderStatus"), 5);

    EXPECT_EQ(player().getZeus(), zeus + 1200);
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus + 1200);
    EXPECT_EQ(player().getOwnData()->getAccumZenus(), 1200);
}

TEST(Journey, PurchaseIsCreditedOnceWhenPollsOverlap) {
    GameDriver game;
    logIn(game);
    const auto souls = [] {
        return player().getBackpackData()->getSpecialUsedCount(item_id::kSoldierSoul);
    };
    const int before = souls();

    buy(game, Outcome::PayLate, 9, "limit1");
    game.waitForRequest("OrderStatus");
    game.wait(1);
    game.network().setHeld(true);
    game.wait(10);
    game.network().setHeld(false);
    settleRequests(game);

    EXPECT_GE(game.network().count("OrderStatus"), 4);
    EXPECT_EQ(game.findAll<BuySuccessMessageBox>().size(), 1u);
    EXPECT_EQ(playerGiftPacks().find("limit1")->buyCount, 1);
    EXPECT_EQ(souls(), before + 30);

    logInAgain(game);
    EXPECT_EQ(playerGiftPacks().find("limit1")->buyCount, 1);
    EXPECT_EQ(souls(), before + 30);
}

MailItem* giftRow(GameDriver& game, const std::string& title) {
    for (MailItem* row : game.findAll<MailItem>()) {
        const MailData* mail = row->getData().get();
        if (mail && mail->notice && mail->notice->noticeTitle == title) return row;
    }
    return nullptr;
}

TEST(Journey, TheFirstPurchaseOfADiamondPackBringsAPetByMail) {
    GameDriver game;
    logIn(game);
    enterCamp(game);
    constexpr int kNewPet = 2;
    ASSERT_TRUE(PetsManager::isPetOwned(1));
    ASSERT_FALSE(PetsManager::isPetOwned(kNewPet));
    ASSERT_TRUE(player().shouldGiftPetWhenPurchase(0));

    buy(game, Outcome::Pay, 0);
    closeBox<BuySuccessMessageBox>(game);
    closeTheMailNotice(game);
    EXPECT_FALSE(player().shouldGiftPetWhenPurchase(0));

    CampUI::current()->startMailDialog(false);
    WarReportDialog& mailbox = *game.waitFor<WarReportDialog>();
    mailbox.showTab(WarReportDialog::MainTabType::Announcement);
    game.waitUntil([&] { return giftRow(game, tr("gift_pet_title")); }, "the pet's mail");
    waitForOverlayToGo(game);
    game.tapKey("pick", giftRow(game, tr("gift_pet_title")));
    game.tap(game.waitFor<TreasureMessageBox>()->getButtonOk());
    game.waitForRequest("CommitBagOps");
    settleRequests(game);
    EXPECT_TRUE(PetsManager::isPetOwned(kNewPet));
    mailbox.closeCallback();
    game.waitUntilGone<WarReportDialog>();

    logInAgain(game);
    EXPECT_TRUE(PetsManager::isPetOwned(kNewPet));
    EXPECT_FALSE(player().shouldGiftPetWhenPurchase(0));
    EXPECT_TRUE(player().shouldGiftPetWhenPurchase(1));

    // Bought again, the pack brings its diamonds alone.
    buy(game, Outcome::Pay, 0);
    closeBox<BuySuccessMessageBox>(game);
    game.wait(1);
    EXPECT_FALSE(game.find<MyMessageBox>());
    EXPECT_EQ(game.network().last("OrderStatus").reply.isMember("mail"), false);
}

// A Coin Chest's coins that the purse cannot hold come by mail, in gifts that each fit an empty
// purse, as the pack's troops would.
TEST(Journey, APacksCoinsThatThePurseCannotHoldComeByMail) {
    GameDriver game;
    logIn(game,
          {.patch = R"({"player_info": {"money": 9100, "money_max": 9200, "money_max_lv": 0}})"});
    enterCamp(game);

    buy(game, Outcome::Pay, 9, "money");
    closeBox<BuySuccessMessageBox>(game);
    closeTheMailNotice(game);
    EXPECT_EQ(player().getCoin(), 9200);

    std::vector<int> mailed;
    const Json::Value account = game.server().account(player().getPlayerId());
    for (const Json::Value& gift : account["mail"]["common_gift"]) {
        for (const Json::Value& reward : gift["bonus"]["content"]) {
            if (reward["type"] == 3 && reward["money_type"] == 0)
                mailed.push_back(reward["num"].asInt());
        }
    }
    EXPECT_EQ(mailed, (std::vector<int>{9200, 12000 - 100 - 9200}));
}

TEST(Journey, APetWaitingInAnUnopenedMailIsNotSentAgain) {
    GameDriver game;
    logIn(game);
    enterCamp(game);
    for (const ProductIndex pack : {0, 1}) {
        ASSERT_TRUE(player().shouldGiftPetWhenPurchase(pack));
        buy(game, Outcome::Pay, pack);
        closeBox<BuySuccessMessageBox>(game);
        closeTheMailNotice(game);
    }

    std::multiset<int> mailed;
    const Json::Value account = game.server().account(player().getPlayerId());
    for (const Json::Value& gift : account["mail"]["common_gift"]) {
        for (const Json::Value& reward : gift["bonus"]["content"]) {
            if (reward["type"] == static_cast<int>(RewardKind::Pet)) {
                mailed.insert(reward["pet_type"].asInt());
            }
        }
    }
    EXPECT_EQ(mailed, (std::multiset{2, 3})) << "the veteran has the first kind";
}

/// The pass's gifts of the days after its first, as the mailbox lists them.
int seasonDayGifts() {
    const auto& mails = WarReportManager::getInstance()->getMails();
    return static_cast<int>(std::ranges::count_if(mails, [](const auto& mail) {
        return mail->notice && mail->notice->noticeContent == tr("gift_from_month_card_content");
    }));
}

TEST(Journey, ASeasonPassBringsItsDiamondsEveryDayByMail) {
    GameDriver game;
    logIn(game);
    enterCamp(game);

    buy(game, Outcome::Pay, product::kSeason);
    closeBox<BuySuccessMessageBox>(game);
    closeTheMailNotice(game);
    const Json::Value account = game.server().account(player().getPlayerId());
    const Json::Value& gifts = account["mail"]["common_gift"];
    ASSERT_FALSE(gifts.empty());
    const Json::Value& firstDay = gifts[gifts.size() - 1]["bonus"];
    EXPECT_EQ(firstDay["extra"]["type"].asInt(), 12);
    EXPECT_EQ(firstDay["content"][0]["money_type"].asInt(), 1);
    EXPECT_EQ(firstDay["content"][0]["num"].asInt(), 100);

    // Away for two days: each brings its own.
    game.server().advanceClock(2 * 86400);
    logInAgain(game);
    settleRequests(game);
    EXPECT_EQ(seasonDayGifts(), 2);
    logInAgain(game);
    settleRequests(game);
    EXPECT_EQ(seasonDayGifts(), 2) << "a day's gift comes once";

    // The pass's thirty days bring thirty gifts, and no more.
    game.server().advanceClock(40 * 86400);
    logInAgain(game);
    settleRequests(game);
    EXPECT_EQ(seasonDayGifts(), 29);
}

/// A store whose payments reach the server after `delay` seconds, or never; it tells the game of
/// success only if asked to, as one that is killed first would not.
class LedgerStore {
public:
    LedgerStore(GameDriver& game, std::optional<int> delay, bool answers) {
        game.java().define(kJavaMainClass, "purchase",
                           [&game, delay, answers](const std::string&, const std::string& order,
                                                   const std::string&) {
                               if (delay) {
                                   ledger() += order + ' ' + std::to_string(*delay) + '\n';
                                   game.files().write("pretend_payments.txt", ledger());
                               }
                               if (answers) game.javaCallback("purchase_brisven", "success");
                           });
    }

private:
    static std::string& ledger() {
        static std::string lines;
        return lines;
    }
};

int serverZeus(GameDriver& game) {
    return game.server().account(player().getPlayerId())["player_info"]["zeus"].asInt();
}

TEST(Journey, PaidExactlyOnce) {
    GameDriver game;
    logIn(game);
    constexpr int kPack = 3;
    constexpr int kZeus = 2000;
    int zeus = player().getZeus();
    const auto expectZeus = [&](int expected, const char* when) {
        EXPECT_EQ(player().getZeus(), expected) << when;
        EXPECT_EQ(serverZeus(game), expected) << when;
    };

    // Over a slow link: every answer is late, and the payment is still credited once.
    {
        LedgerStore store(game, 0, true);
        buy(game, Outcome::Pay, kPack);
        game.waitForRequest("CreateOrder");
        game.network().setHeld(true);
        game.wait(20);
        game.network().setHeld(false);
        game.waitForRequest("OrderStatus");
        game.network().setHeld(true);
        game.wait(20);
        game.network().setHeld(false);
        closeBox<BuySuccessMessageBox>(game);
        closeTheMailNotice(game);
        zeus += kZeus;
        expectZeus(zeus, "after a slow payment");
    }

    // Paid a minute later: five polls find nothing, and the next login credits it.
    {
        LedgerStore store(game, 60, true);
        buy(game, Outcome::Pay, kPack);
        game.waitForKey("purchase_failed", 30);
        EXPECT_EQ(game.network().count("OrderStatus"), 5);
        closeBox<MyMessageBox>(game);
        expectZeus(zeus, "before the payment");
        game.wait(60);
        logInAgain(game);
        zeus += kZeus;
        expectZeus(zeus, "at the login after the payment");
    }

    // Never paid.
    {
        LedgerStore store(game, std::nullopt, true);
        buy(game, Outcome::Pay, kPack);
        game.waitForKey("purchase_failed", 30);
        closeBox<MyMessageBox>(game);
        logInAgain(game);
        expectZeus(zeus, "without a payment");
    }

    // Paid, but the game never heard the store's answer, as if killed after it: the next start
    // finds the zeus.
    {
        LedgerStore store(game, 0, false);
        buy(game, Outcome::Pay, kPack);
        game.waitForRequest("CreateOrder");
        game.wait(5);
        logInAgain(game);
        zeus += kZeus;
        expectZeus(zeus, "at the start after the payment");
    }

    logInAgain(game);
    expectZeus(zeus, "at a further login");
}

// A store that was killed while it wrote leaves a line blank or cut short, and one that is not its
// own may stand in the ledger too. Such a line is passed over: the orders of the others are paid,
// and a player with an open order still logs in. A delay is of ten digits at most and within 32
// bits; the order of a line that is not waits for one that is.
TEST(Journey, ALedgerLineThatIsNoOrderAndDelayIsPassedOver) {
    GameDriver game;
    logIn(game);
    SecondPlayer buyer(game.server(), "tablet");
    const auto order = [&] { return placeOrder(buyer); };
    const std::string paid = order(), open = order();
    const int zeus = buyer.login()["player_info"]["zeus"].asInt();
    const auto status = [&buyer](const std::string& id) {
        return buyer.send("OrderStatus", JsonUtil::object({{"order_id", id}}));
    };

    std::string ledger = "\n" + open + "\n" + open.substr(0, 9) + " 3" + "\nnot an order\n" + open +
                         " soon\n" + paid + " 0\n" + open + " 99999999999\n" + open +
                         " 00000000000\n" + open + " 2147483648\n";
    game.files().write("pretend_payments.txt", ledger);
    const Json::Value paidStatus = status(paid);
    EXPECT_EQ(paidStatus["order_status"], 1);
    EXPECT_EQ(paidStatus["player_zeus"], zeus + 200);
    EXPECT_EQ(status(open)["order_status"], 0);

    game.files().write("pretend_payments.txt", ledger + open + " 0\n");
    EXPECT_EQ(status(open)["order_status"], 1);

    const Json::Value login = logInAgain(game, "tablet");
    EXPECT_EQ(JsonUtil::getInt(login, "player_id"), buyer.playerId());
    EXPECT_EQ(player().getZeus(), zeus + 400);
}

// Each purchase that the player leaves unpaid keeps an open order, which every login looks for in
// the ledger. The ledger is read once for all of them: read again for each, a player with a few
// thousand held the store for seconds at each login, and every other player waited.
TEST(Journey, ManyOpenOrdersLeaveTheLoginQuick) {
    GameDriver game;
    logIn(game);
    const int buyer = SecondPlayer(game.server(), "tablet").playerId();
    constexpr int kOrders = 3000;
    Json::Value orders;
    std::string ledger;
    for (int each = 0; each < kOrders; ++each) {
        const std::string id = std::to_string(each);
        orders["open" + id] = JsonUtil::parse(R"({"product": "com.brisven.vhlw.rd200", "pack": "",
            "paid_at": null, "delivery": null})")
                                  .value();
        ledger += "elsewhere" + id + " 0\n";
    }
    game.server().patchAccount(buyer, JsonUtil::object({{"orders", orders}}));
    game.files().write("pretend_payments.txt", ledger);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SecondPlayer(game.server(), "tablet").playerId(), buyer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

// The client pays one order at a time and polls it for a few seconds; a payment that comes later
// is credited at the next login. Orders that nobody pays are kept to the latest few, so that they
// cannot grow the account, and one that the ledger names stays, however many come after it.
TEST(Journey, OrdersThatNobodyPaysAreKeptToTheLatestFew) {
    GameDriver game;
    logIn(game);
    SecondPlayer buyer(game.server(), "tablet");
    const auto order = [&] { return placeOrder(buyer); };
    const std::string oldest = order(), paid = order();
    game.files().write("pretend_payments.txt", paid + " 0\n");
    std::vector<std::string> latest;
    for (int i = 0; i < 30; ++i) latest.push_back(order());

    const Json::Value orders = game.server().account(buyer.playerId())["orders"];
    EXPECT_EQ(orders.size(), 11u);
    EXPECT_FALSE(orders.isMember(oldest));
    for (const std::string& id : {paid, latest[20], latest.back()}) {
        EXPECT_TRUE(orders.isMember(id)) << id;
    }
    const int zeus = buyer.login()["player_info"]["zeus"].asInt();
    EXPECT_EQ(buyer.send("OrderStatus", JsonUtil::object({{"order_id", paid}}))["order_status"], 1);
    EXPECT_EQ(buyer.trySend("OrderStatus", JsonUtil::object({{"order_id", oldest}}))["ack_code"],
              1);

    const Json::Value login = logInAgain(game, "tablet");
    EXPECT_EQ(JsonUtil::getInt(login, "player_id"), buyer.playerId());
    EXPECT_EQ(player().getZeus(), zeus + 200);
}

// Killed right after the store has said "success", before the server has heard of it, the game
// is started again on its own folder. Each start is a process of its own, as after a real kill.

constexpr const char* kPhase = "VH_PAID_PHASE";
constexpr const char* kClientFolder = "VH_PAID_CLIENT";
constexpr const char* kAccounts = "VH_PAID_ACCOUNTS";
constexpr const char* kZeusBefore = "journey_zeus_before.txt";
constexpr ProductIndex kKilledPack = 3;
constexpr int kKilledPackZeus = 2000;

/// The game started on the folder of the phases, against the accounts that they share.
void startInCamp(GameDriver& game) {
    game.startServer({.account = "veteran", .data = std::getenv(kAccounts)});
    game.launch();
    arriveInCamp(game, 0);
    settleRequests(game);
}

void payAndGetKilled() {
    GameDriver game(std::getenv(kClientFolder));
    startInCamp(game);
    game.files().write(kZeusBefore, std::to_string(player().getZeus()));

    game.java().define(kJavaMainClass, "purchase",
                       [&game](const std::string&, const std::string& order, const std::string&) {
                           game.files().write("pretend_payments.txt", order + " 0\n");
                           // From here on nothing that the game asks reaches the server.
                           game.network().setHeld(true);
                           game.javaCallback("purchase_brisven", "success");
                       });
    StoreManager::SharedManager()->purchaseByTypeID(kKilledPack, 0, nullptr, "");
    game.waitForRequest("OrderStatus", 30);
    // A failure so far is told by a normal end; the kill is what the parent waits for.
    if (!testing::Test::HasFailure()) std::raise(SIGKILL);
}

void startAgain() {
    const std::string folder = std::getenv(kClientFolder);
    GameDriver game(folder);
    startInCamp(game);
    const int before = std::stoi(readWholeFile(folder + '/' + kZeusBefore).value_or("0"));
    EXPECT_EQ(player().getZeus(), before + kKilledPackZeus) << "at the start";
    EXPECT_EQ(serverZeus(game), before + kKilledPackZeus) << "at the start";

    // The order that the killed game left is asked after again, and is not credited twice.
    game.wait(20);
    settleRequests(game);
    EXPECT_EQ(player().getZeus(), before + kKilledPackZeus) << "after the polls";
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), before + kKilledPackZeus) << "at a further login";
    EXPECT_EQ(serverZeus(game), before + kKilledPackZeus) << "at a further login";
}

/// Runs one phase of the test below in a process of its own, and gives its wait status.
int runPhase(const std::string& phase, const std::string& logFile) {
    setenv(kPhase, phase.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=Journey.PaidExactlyOnceThoughKilledRightAfterSuccess";
    char* const arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv(kPhase);
    if (spawned != 0) throw std::runtime_error("cannot start the phase " + phase);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::string tailOf(const std::string& logFile) {
    const std::string log = readWholeFile(logFile).value_or("");
    return log.substr(log.size() - std::min<size_t>(log.size(), 4000));
}

TEST(Journey, PaidExactlyOnceThoughKilledRightAfterSuccess) {
    if (const char* phase = std::getenv(kPhase)) {
        return std::string(phase) == "pay" ? payAndGetKilled() : startAgain();
    }

    const TempDir client, accounts, logs;
    setenv(kClientFolder, client.path().c_str(), 1);
    setenv(kAccounts, accounts.path().c_str(), 1);
    const std::string paying = logs.path() + "/pay.log";
    const int paid = runPhase("pay", paying);
    ASSERT_TRUE(WIFSIGNALED(paid) && WTERMSIG(paid) == SIGKILL) << tailOf(paying);

    const std::string restarting = logs.path() + "/restart.log";
    const int restarted = runPhase("restart", restarting);
    EXPECT_TRUE(WIFEXITED(restarted) && WEXITSTATUS(restarted) == 0) << tailOf(restarting);
}

}  // namespace
}  // namespace vh::test
