#include <gtest/gtest.h>

#include "app/game_application.h"
#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "game/camp/troop_steps.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "journeys/bad_network.h"
#include "support/local_server.h"
#include "support/node_search.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"

// The veteran takes his pieces to the blacksmith: he identifies one and hurries it, cancels
// another, melts a third down, buys a work slot, and comes back to find the work counted on by
// the server's clock.

namespace vh::test {
namespace {

using State = ItemEquip::EQUIP_STATE;

IdentifyManager& smith() {
    return *IdentifyManager::getInstance();
}

int materials() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);
}

IdentifyDialog& openBlacksmith(GameDriver& game) {
    swipeToPage(game, CampPage::kBlacksmith);
    game.wait(1.5f);
    const auto* button = CampUI::current()->getToggleButtons()->getButton(1);
    game.tap(button->convertToWorldSpace({0, 0}));
    return waitForOpen<IdentifyDialog>(game);
}

/// The forge's tab keeps no button: the camp opens the blacksmith on it.
IdentifyDialog& openForge(GameDriver& game) {
    swipeToPage(game, CampPage::kBlacksmith);
    game.wait(1.5f);
    CampUI::current()->startIdentify(IdentifyDialog::kComposeTab);
    return waitForOpen<IdentifyDialog>(game);
}

/// Taps the listed piece that matches, then the pop-up's button.
void startWork(GameDriver& game, IdentifyDialog& dialog, int tab,
               const std::function<bool(const ItemEquip&)>& matches) {
    UnidentifyedGrid* grids[] = {dialog.getUnidentifiedGrid(), dialog.getRecycleGrid(),
                                 dialog.getComposeEquipGrid()};
    UnidentifyedGrid& grid = *grids[tab];
    if (dialog.getTabs()->getActivatedIndex() != tab) {
        game.tap(dialog.getTabs()->getMyTabBtnsArray()[tab]);
    }
    const ItemList& pieces = grid.getData();
    for (int index = 0; index < std::ssize(pieces); ++index) {
        const auto* equip = dynamic_cast<const ItemEquip*>(pieces[index].get());
        if (!equip || !matches(*equip)) continue;

        game.tap(grid.getCell(index));
        game.tap(game.waitFor<PopItemBtns>()->getButtons().front());
        return;
    }
    throw std::runtime_error("the blacksmith lists no such piece");
}

IdentifyingItem& slot(GameDriver& game, IdentifyDialog& dialog, int index) {
    game.runFrames(2);
    IdentifyingItem* cell = dialog.getIdentifyingGrid()->getGridItem(index);
    if (!cell) throw std::runtime_error("work slot " + std::to_string(index) + " is out of sight");
    return *cell;
}

Json::Value nextOperation(GameDriver& game, const char* request = NetParams::kIdentifyOps) {
    const SentRequest sent = game.waitForRequest(request, 30);
    game.network().forgetRequests();
    return sent.body["operations"][0];
}

void identifyAndHurry(GameDriver& game, IdentifyDialog& dialog) {
    startWork(game, dialog, 0, [](const ItemEquip& piece) {
        return piece.color == item_color::kGold && piece.level == 15;
    });
    auto& box = waitForOpen<IdentifyMessageBox>(game);
    EXPECT_TRUE(game.showsText("272", &box));
    EXPECT_TRUE(game.showsText("3'M", &box));
    game.tap(box.getButtonOk());

    const Json::Value started = nextOperation(game);
    EXPECT_EQ(started["op"], 0);
    EXPECT_EQ(started["cost_money"], 272);
    EXPECT_EQ(started["remain_time"], 180);
    EXPECT_EQ(started["evaluation_grid"], 0);

    // Two diamonds are spent without a question.
    const int zeus = player().getZeus();
    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    EXPECT_EQ(nextOperation(game)["op"], 2);
    EXPECT_EQ(player().getZeus(), zeus - 2);
    EXPECT_FALSE(game.find<MessageBoxBase>());

    game.waitForText(tr("pick_up"));
    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    auto& result = waitForOpen<CompleteIdentifyMessageBox>(game);
    const Json::Value pickUp = nextOperation(game);
    EXPECT_EQ(pickUp["op"], 46);
    EXPECT_GE(pickUp["bag_index"].asInt(), 0);
    // The server counts the work as the game does, which lets the player collect what it shows.
    settleRequests(game);
    const AchievementData& works =
        *AchievementManager::getInstance()->getAchievement(AchieveType::BlacksmithWorks);
    EXPECT_EQ(works.getMaxValue(), 1);
    EXPECT_EQ(game.server().account(player().getPlayerId())["achievement"]["9"]["var"], 1);
    game.tap(result.getCloseBtn());
    game.waitUntilGone<CompleteIdentifyMessageBox>();
}

void identifyAndCancel(GameDriver& game, IdentifyDialog& dialog) {
    startWork(game, dialog, 0, [](const ItemEquip& piece) {
        return piece.color == item_color::kPurple && piece.typeId == item_id::kWeapon;
    });
    confirmBox(game);
    const Json::Value started = nextOperation(game);
    EXPECT_EQ(started["op"], 0);
    const int cost = started["cost_money"].asInt();

    // The question says how much of the price comes back, and that much does.
    game.tap(slot(game, dialog, 0).getCancelButton());
    EXPECT_TRUE(game.showsTextContaining("70%", &waitForOpen<MessageBoxBase>(game)));
    confirmBox(game);
    const Json::Value cancelled = nextOperation(game);
    EXPECT_EQ(cancelled["op"], 1);
    EXPECT_EQ(cancelled["add_money"], 380);
    EXPECT_EQ(cancelled["add_money"], static_cast<int>(cost * 0.7f + 0.0019f));
    EXPECT_FALSE(smith().isIdentifying());
}

void recycle(GameDriver& game, IdentifyDialog& dialog) {
    startWork(game, dialog, 1, [](const ItemEquip& piece) {
        return piece.color == item_color::kBlue && piece.level == 10 &&
               piece.typeId == item_id::kWeapon;
    });
    auto& box = waitForOpen<RecycleMessageBox>(game);
    for (const char* text : {"6-?", "48", "2'M30'S"}) EXPECT_TRUE(game.showsText(text, &box));
    game.tap(box.getButtonOk());
    EXPECT_EQ(nextOperation(game)["op"], 19);

    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    EXPECT_EQ(nextOperation(game)["op"], 21);

    const int before = materials();
    game.waitForText(tr("pick_up"));
    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    const SentRequest pickUp = game.waitForRequest(NetParams::kEnsureDismantle, 30);
    EXPECT_EQ(pickUp.reply["ack_code"], 77);
    auto& materialsBox = waitForOpen<RecycleCompleteMessageBox>(game);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    game.screenshot("heroes/recycle_complete");
    EXPECT_EQ(materials(), before + pickUp.reply["add_material"].asInt());
    game.tap(materialsBox.getButtonOk());
    game.waitUntilGone<RecycleCompleteMessageBox>();
    game.network().forgetRequests();
}

void buySlot(GameDriver& game, IdentifyDialog& dialog) {
    const int bought = player().getEvaluationNum();
    IdentifyingItem* locked = nullptr;
    for (int index = 0; index < 10 && !locked; ++index) {
        IdentifyingItem* cell = dialog.getIdentifyingGrid()->getGridItem(index);
        if (cell && cell->getIsLocked()) locked = cell;
    }
    ASSERT_TRUE(locked);
    game.tap(locked->widget("bg"));
    confirmBox(game);
    EXPECT_EQ(nextOperation(game)["op"], 3);
    EXPECT_EQ(player().getEvaluationNum(), bought + 1);
}

TEST(Journey, Blacksmith) {
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game);

    IdentifyDialog* dialog = &openBlacksmith(game);
    game.screenshot("heroes/blacksmith_in_camp");
    identifyAndHurry(game, *dialog);
    identifyAndCancel(game, *dialog);
    recycle(game, *dialog);
    buySlot(game, *dialog);

    // Work that is under way when the player leaves goes on at the server.
    startWork(game, *dialog, 0, [](const ItemEquip& piece) { return piece.color > 0; });
    confirmBox(game);
    nextOperation(game);
    settleRequests(game);
    const auto piece = std::dynamic_pointer_cast<ItemEquip>(smith().getIdentifyingEquip()[0]);
    ASSERT_TRUE(piece);
    const float remaining = piece->remainTime;
    const int leftAt = player().getServerTime();

    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    arriveInCamp(game, 0);
    const int away = player().getServerTime() - leftAt;
    const auto again = std::dynamic_pointer_cast<ItemEquip>(smith().getIdentifyingEquip()[0]);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->state, State::Identifying);
    // The server starts the work when it hears of it, which in the camp is up to 10 s later.
    EXPECT_NEAR(again->remainTime, remaining - away + 5, 5 + 3);
}

// The camp sends its changes in batches, which hold the start of a work up to 10 s while the game
// counts it down already; a pick-up that joins a batch begun earlier goes sooner than that.
TEST(Journey, AWorkPickedUpAsItEndsIsTakenWhicheverBatchCarriedItsStart) {
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game, 12);  // what the camp's start sent is out
    IdentifyDialog& dialog = openBlacksmith(game);

    startWork(game, dialog, 0, [](const ItemEquip& piece) {
        return piece.color == item_color::kGold && piece.level == 15;
    });
    game.tap(waitForOpen<IdentifyMessageBox>(game).getButtonOk());
    nextOperation(game);
    const auto piece = std::dynamic_pointer_cast<ItemEquip>(smith().getIdentifyingEquip()[0]);
    ASSERT_TRUE(piece);
    game.waitUntil([&] { return piece->remainTime < 8; }, "the last seconds of the work", 200);
    buySlot(game, dialog);  // a batch begins
    game.waitForText(tr("pick_up"), 10);
    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    waitForOpen<CompleteIdentifyMessageBox>(game);
    EXPECT_EQ(nextOperation(game)["op"], 46);
    settleRequests(game);
}

// The server starts a work as the batch that carries its start reaches it. When that batch's
// transfer fails and the player retries a minute later, the game's countdown waits as long, and the
// work picked up as it ends there is over on the server too, in the game or over a pause.
class WorkStartedLate : public testing::TestWithParam<bool> {};

TEST_P(WorkStartedLate, IsTakenAsTheGamesCountdownEnds) {
    const bool paused = GetParam();
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game, 12);  // what the camp's start sent is out
    IdentifyDialog& dialog = openBlacksmith(game);

    game.network().setHeld(true);
    startWork(game, dialog, 0, [](const ItemEquip& piece) {
        return piece.color == item_color::kGold && piece.level == 15;
    });
    game.tap(waitForOpen<IdentifyMessageBox>(game).getButtonOk());
    holdAt(game, NetParams::kIdentifyOps);
    // Nothing goes while the retry box stands, as the game leaves too.
    game.network().failNext();
    game.network().setHeld(false);
    game.waitForKey("network_retry");
    paused ? game.leaveFor(60) : game.wait(60);
    game.network().forgetRequests();
    std::vector<std::string> seen;
    goOn(game, seen, [&] {
        return game.network().count(NetParams::kIdentifyOps) > 0 &&
               game.network().last(NetParams::kIdentifyOps).reply.isObject();
    });
    EXPECT_EQ(game.network().last(NetParams::kIdentifyOps).reply["ack_code"], 0);
    game.network().forgetRequests();

    game.waitForText(tr("pick_up"), 240);
    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    waitForOpen<CompleteIdentifyMessageBox>(game);
    AsynchManager::Instance()->flush();  // as when a batch begun earlier carries it
    const SentRequest pickUp = game.waitForRequest(NetParams::kIdentifyOps);
    EXPECT_EQ(pickUp.body["operations"][0]["op"], 46);
    EXPECT_EQ(pickUp.reply["ack_code"], 0);
}

INSTANTIATE_TEST_SUITE_P(Journey, WorkStartedLate, testing::Bool(),
                         [](const auto& info) { return info.param ? "OverAPause" : "InTheGame"; });

/// A work of the blacksmith that counts down, started on its tab and confirmed.
struct Work {
    const char* name;
    IdentifyDialog::Tab tab;
    std::function<bool(const ItemEquip&)> matches;
    const char* pickUp;
};

const Work kIdentify{
    "an identification", IdentifyDialog::kIdentifyTab,
    [](const ItemEquip& piece) { return piece.color == item_color::kGold && piece.level == 15; },
    NetParams::kIdentifyOps};
const Work kRecycle{"a recycling", IdentifyDialog::kRecycleTab,
                    [](const ItemEquip& piece) {
                        return piece.color == item_color::kBlue && piece.level == 10 &&
                               piece.typeId == item_id::kWeapon;
                    },
                    NetParams::kEnsureDismantle};
const Work kForge{"a forging", IdentifyDialog::kComposeTab,
                  [](const ItemEquip& pattern) { return pattern.color > 0; },
                  NetParams::kEnsureEquipCompose};

IdentifyDialog& openFor(GameDriver& game, const Work& work) {
    return work.tab == IdentifyDialog::kComposeTab ? openForge(game) : openBlacksmith(game);
}

void start(GameDriver& game, IdentifyDialog& dialog, const Work& work) {
    startWork(game, dialog, work.tab, work.matches);
    game.tap(waitForOpen<MessageBoxBase>(game).getButtonOk());
    game.waitUntilGone<MessageBoxBase>();
}

/// The work in the first slot is picked up once its countdown ends, and the server hands it over.
void pickUpWhenDone(GameDriver& game, IdentifyDialog& dialog, const Work& work) {
    game.waitForText(tr("pick_up"), 200);
    game.tap(slot(game, dialog, 0).getSpeedUpButton());
    game.waitForRequest(work.pickUp, 30);
    settleRequests(game);
    EXPECT_FALSE(smith().isIdentifying());
}

struct Pause {
    const char* name;
    const Work& work;
    float seconds;
};

void PrintTo(const Pause& pause, std::ostream* out) {
    *out << pause.name;
}

class WorkOverAPause : public testing::TestWithParam<Pause> {};

// A minimised window draws no frame, but what the camp's batch held goes out as the game leaves:
// a work started behind the salary runs on the server from then, not from the game's return, and
// is handed over when the game's countdown says.
TEST_P(WorkOverAPause, IsHandedOverWhenItsCountdownEnds) {
    const Work& work = GetParam().work;
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game, 12);  // what the camp's start sent is out

    // The very first forge stores its lesson at once, which sends the batch along with it: this
    // player has forged before.
    if (work.tab == IdentifyDialog::kComposeTab) {
        NewbieGuideMgr::SharedManager()->setGuideIsCompose(true);
        settleRequests(game);
    }
    takeSalary(game);
    IdentifyDialog* dialog = &openFor(game, work);
    start(game, *dialog, work);
    ASSERT_EQ(game.network().count("GetSalary"), 0) << "the batch holds the salary";
    game.leaveFor(GetParam().seconds);

    if (GetParam().seconds > GameApplication::kLongestPauseSeconds) {
        waitForScene(game, SceneType::Login);
        arriveInCamp(game, 0);
        dialog = &openFor(game, work);
    }
    pickUpWhenDone(game, *dialog, work);
}

INSTANTIATE_TEST_SUITE_P(Journey, WorkOverAPause,
                         testing::Values(Pause{"IdentifyingFor2s", kIdentify, 2},
                                         Pause{"IdentifyingFor20s", kIdentify, 20},
                                         Pause{"IdentifyingFor60s", kIdentify, 60},
                                         Pause{"IdentifyingPastTheLogin", kIdentify, 400},
                                         Pause{"RecyclingFor30s", kRecycle, 30},
                                         Pause{"ForgingFor30s", kForge, 30},
                                         Pause{"ForgingFor60s", kForge, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

/// How the login ends while the camp's batch holds a work's start, or the network keeps it.
struct LoginEnd {
    const char* name;
    /// Before the work starts.
    std::function<void(GameDriver&)> before;
    /// After: the login ends.
    std::function<void(GameDriver&)> end;
};

void PrintTo(const LoginEnd& end, std::ostream* out) {
    *out << end.name;
}

void sendTheBatch(GameDriver&) {
    AsynchManager::Instance()->flush();
}

class WorkOverALoginsEnd : public testing::TestWithParam<LoginEnd> {};

// However the login ends while a work's start has not reached the server, the start still reaches
// it, once, ahead of the next login, and the work is there after it: though the network failed as
// the game left for longer than a login, though the player gave up at the retry box, though a wait
// timed out over what went before, or though the store held the commit queue for a receipt.
TEST_P(WorkOverALoginsEnd, IsThereAfterTheNextLogin) {
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game, 12);
    IdentifyDialog& dialog = openBlacksmith(game);
    const int coins = player().getCoin();
    GetParam().before(game);
    start(game, dialog, kIdentify);
    const int paid = coins - player().getCoin();
    ASSERT_GT(paid, 0);

    GetParam().end(game);
    game.waitUntil(
        [] {
            const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
            return scene == SceneType::Login || scene == SceneType::LoginLoad;
        },
        "the next login");
    arriveInCamp(game, 0);
    settleRequests(game);

    const auto working = [] {
        return std::ranges::count_if(smith().getIdentifyingEquip(), [](const ItemPtr& item) {
            const auto* piece = dynamic_cast<const ItemEquip*>(item.get());
            return piece && piece->state == State::Identifying;
        });
    };
    EXPECT_EQ(working(), 1);
    EXPECT_EQ(player().getCoin(), coins - paid);
    EXPECT_EQ(game.server().account(player().getPlayerId())["player_info"]["money"], coins - paid);
    const auto sent = game.network().requests(NetParams::kIdentifyOps);
    EXPECT_EQ(
        std::ranges::count_if(sent, [](const SentRequest& each) { return !each.reply.isNull(); }),
        1);
}

INSTANTIATE_TEST_SUITE_P(
    Journey, WorkOverALoginsEnd,
    testing::Values(LoginEnd{"FailedAsTheGameLeftForLongerThanALogin", [](GameDriver&) {},
                             [](GameDriver& game) {
                                 game.network().failNext();
                                 game.leaveFor(400);
                             }},
                    LoginEnd{"GivenUpAtTheRetryBox", [](GameDriver&) {},
                             [](GameDriver& game) {
                                 game.network().failNext();
                                 sendTheBatch(game);
                                 game.waitForKey("network_retry");
                                 game.tap(game.waitFor<MyMessageBox>()->getCloseBtn());
                             }},
                    LoginEnd{"TimedOutWaitingForWhatWentBefore",
                             [](GameDriver& game) {
                                 game.network().setHeld(true);
                                 Request("GetNewMail").send();
                             },
                             [](GameDriver& game) {
                                 sendTheBatch(game);
                                 loading_layer::sharedManager()->showLoading(nullptr, 5);
                                 game.wait(6);
                                 game.network().setHeld(false);
                                 // The login scene tells why it came.
                                 game.tap(game.waitFor<NetworkErrBox>()->getCloseBtn());
                             }},
                    LoginEnd{"HeldForAReceiptOverALongPause",
                             [](GameDriver&) { AsynchManager::Instance()->setwait(true); },
                             [](GameDriver& game) { game.leaveFor(400); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
