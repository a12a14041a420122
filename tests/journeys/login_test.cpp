/*
 * Drives the game through its login, from the first request to the scene that the player lands in,
 * and checks the screens, the requests sent and the model that the reply fills. Most tests bring
 * up an account and the game with start() and wait for the scene that follows;
 * restartWithAccountPatch() then logs in again within the same run. A scripted reply or failure
 * meant for the first login has to be set before start(), because the launch begins that login.
 * Requests stay on record over repeated logins, so a test counts the earlier ones too unless it
 * forgets them. The retry tests share one pattern: fail a transfer, disturb the waiting question,
 * answer it, then count what was sent.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <list>
#include <optional>
#include <string_view>

#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/net/http_config.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/transition_scene.h"
#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/login/login_scene.h"
#include "game/player/login/resource_update.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/bars/switch_progress.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/dialogs/notice_boxes.h"
#include "util/files.h"

namespace vh::test {
namespace {

using engine::UserDefaults;
using testing::ElementsAre;
using testing::HasSubstr;

void start(GameDriver& game, const std::string& account, bool keepRequests = false) {
    LocalGameServer& server = game.startServer(account);
    if (keepRequests) server.keepRequests();
    launchWithStandIns(game, {SceneType::Camp, SceneType::Map, SceneType::Fight});
}

// Changes the server's copy of the account and logs in again to fetch it. The player id comes from
// the model, so a login must have succeeded before. An empty patch serves to repeat the login. It
// returns at the login scene, and the caller still has to wait for the scene after it.
void restartWithAccountPatch(GameDriver& game, const char* patch) {
    game.server().patchAccount(player().getPlayerId(), JsonUtil::parse(patch).value());
    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
}

// Reads the writable directory directly and not through FileUtils' own lookup, so it tells whether
// a file that an update put there is still on the disk.
bool isWritten(const std::string& path) {
    return readWholeFile(engine::FileUtils::instance().getWritablePath() + path).has_value();
}

/// The caption over the loading bar counts what the bar shows.
void expectCaptionCountsBar(GameDriver& game) {
    const SwitchProgress* bar = game.find<SwitchProgress>();
    ASSERT_NE(bar, nullptr);
    // The bar has several texts at most one of which need be the caption: sscanf returns 1 only
    // when a number follows "Loading ", so the others are passed over.
    for (const std::string& text : game.texts(const_cast<SwitchProgress*>(bar))) {
        int percent = 0;
        if (std::sscanf(text.c_str(), "Loading %d%%", &percent) != 1) continue;
        // The bar's width is turned into percent before the comparison: 45 of a maximum of 180
        // gives 25, and captions from 23 to 27 pass.
        EXPECT_NEAR(percent, 100 * bar->getWidth() / bar->getMax(), 2) << text;
        return;
    }
    // Reached only when no text matched, so a caption that is missing or worded differently fails
    // here and does not pass unchecked.
    ADD_FAILURE() << "no caption over the loading bar";
}

// Follows one login through its screens in their order, then compares both ends of it: the
// requests that the server recorded, and the model against the server's account. Each wait has to
// precede its screenshot, as the screens replace one another without any tap.
SCREEN_TEST(Journey, Login) {
    start(game, "veteran", true);
    game.wait(1);
    game.screenshot("login/publisher");
    game.waitFor<LoginLayerIOS>();
    game.wait(1);
    EXPECT_TRUE(game.showsText("v 1.0.0"));
    game.screenshot("login/logo");

    game.waitUntil([&] { return game.showsTextContaining("Loading "); }, "the assets", 60);
    expectCaptionCountsBar(game);
    // The hero type is null until the reply has filled the model, so this moment lies between the
    // reply and the camp. It needs an account that has a hero: for a new player the type is still
    // null in the tutorial.
    game.waitUntil([] { return player().getHeroType() != nullptr; }, "the model", 60);
    game.screenshot("login/loading");
    waitForScene(game, SceneType::Camp);

    // The time request goes first and in the clear, the login second and encrypted. The fixed
    // indexes hold because the recording began before the launch.
    const Json::Value arrived = game.server().takeRequests();
    EXPECT_EQ(arrived[0]["body"]["req_code"], "GetUnixTimestamp");
    EXPECT_EQ(arrived[0]["encrypted"], false);
    EXPECT_EQ(arrived[1]["body"]["req_code"], "AccountLogin");
    EXPECT_EQ(arrived[1]["encrypted"], true);

    const Json::Value account = game.server().account(player().getPlayerId());
    EXPECT_EQ(player().getUserName(), account["hero"]["name"].asString());
    EXPECT_EQ(player().getLevel(), account["hero"]["level"].asInt());
    EXPECT_EQ(player().getXp(), account["hero"]["exp"].asInt());
    EXPECT_EQ(player().getCoin(), account["player_info"]["money"].asInt());
    EXPECT_EQ(player().getZeus(), account["player_info"]["zeus"].asInt());
    // The model keys its troops by type and the account by the type's id as text, so a type with
    // the id 12 is looked up under "12".
    for (const auto& [type, count] : player().getArmyData()->armyUnits) {
        EXPECT_EQ(count, account["soldiers"][std::to_string(type->id())]["num_in_hero"].asInt());
    }
    EXPECT_TRUE(UserDefaults::instance().getBool("existingUser"));
    EXPECT_EQ(game.java().count("loadingSuccess"), 1);
}

// Follows updated files through their life: the second login delivers them, the third reports
// their timestamps and is offered nothing, and a change of version removes them together with
// their list.
TEST(LoginRoad, UpdatedFilesTakeEffectAreReportedAndGoWithTheNextVersion) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);

    // One content is text and the other an object, one timestamp a number and the other a string:
    // the update has to take both forms of each.
    restartWithAccountPatch(game, R"({"resource_files": {
        "strings/Localizable_cn.strings": {"content": "\"wait\" = \"Soon\";", "timestamp": 7},
        "configs/extra.conf": {"content": {"secret": 1}, "timestamp": "8"}}})");
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(LocalizedString::Instance()->getLocalStringByLocalCode("wait", "cn"), "Soon");
    // The file can be read, yet the key that was sent in it does not show: the content is not kept
    // as the plain text that arrived.
    EXPECT_THAT(engine::FileUtils::instance().readFile("configs/extra.conf").value(),
                testing::Not(testing::HasSubstr("secret")));

    restartWithAccountPatch(game, "{}");
    waitForScene(game, SceneType::Camp);
    const SentRequest login = game.network().last("AccountLogin");
    EXPECT_EQ(login.body["res_timestamp"]["strings/Localizable_cn.strings"], 7);
    EXPECT_TRUE(login.reply["res_update"].empty());

    // Sets the stored version apart from the running one and calls the purge directly, with no
    // login in between. Files and timestamps have to go together: a timestamp that outlived its
    // file would tell the server that the game still has it.
    UserDefaults::instance().setInt("version", 0);
    ResourceUpdate::first_purge_old_res();
    EXPECT_FALSE(isWritten("configs/extra.conf"));
    EXPECT_TRUE(ResourceUpdate::readTimestamps().empty());
}

// No server is needed, as the update is built from the reply's member and works on files alone.
// The list starts with both files at 1; one writeNext() brings a.json to 2 and leaves b.json at 1.
// That holds only if each step records its own timestamp, and not the whole update at its end.
TEST(LoginRoad, AnUpdateCutShortListsWhatEachWrittenFileHolds) {
    GameDriver game;
    game.launch();
    game.files().write("datas/a.json", R"({"v": 1})");
    game.files().write("update.conf", R"({"datas/a.json": 1, "datas/b.json": 1})");

    ResourceUpdate update(JsonUtil::parse(R"({
        "datas/a.json": {"content": {"v": 2}, "timestamp": 2},
        "datas/b.json": {"content": {"v": 2}, "timestamp": 2}})")
                              .value());
    ASSERT_TRUE(update.writeNext());

    // Killed now, the game tells the next login that it has the first file and not the second.
    const Json::Value list = ResourceUpdate::readTimestamps();
    EXPECT_EQ(list["datas/a.json"], 2);
    EXPECT_EQ(list["datas/b.json"], 1);
}

// Two of the three offered files are refused and the third is still written, so one bad entry does
// not stop the rest. The login then ends in an error box and not in the camp.
TEST(LoginRoad, AnUpdateCannotLeaveItsDirectoryOrReplaceTheSettings) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    const auto settings = engine::FileUtils::instance().readFile("configs/app.conf");
    // The temporary directory's parent may hold anything already: the update changes none of it.
    const std::string outside = engine::FileUtils::instance().getWritablePath() + "../x";
    const std::optional<std::string> before = readWholeFile(outside);

    // The doubled slash names the same file on the disk as configs/app.conf, although the two
    // strings differ. Comparing the path as it came with the protected name would miss it.
    restartWithAccountPatch(game, R"({"resource_files": {
        "../x": {"content": "a", "timestamp": 1},
        "configs//app.conf": {"content": "b", "timestamp": 2},
        "maps/fine.txt": {"content": "c", "timestamp": 3}}})");
    game.waitForKey("file_save_err");
    game.waitFor<NetworkErrBox>();

    // The optionals are compared whole: if no file lay there before, none may lie there now, and
    // if one did, its content is the same.
    EXPECT_EQ(readWholeFile(outside), before);
    EXPECT_EQ(engine::FileUtils::instance().readFile("configs/app.conf"), settings);
    // Only what was written may be listed. A refused file with a timestamp would be reported at
    // the next login as one that the game holds.
    EXPECT_THAT(ResourceUpdate::readTimestamps().getMemberNames(), ElementsAre("maps/fine.txt"));
}

// The offer travels in the reply to the first request, before the account login. Taking it opens
// the store and leads back to the login scene, while putting it off lets the login go on to the
// camp.
SCREEN_TEST(LoginRoad, AnOfferedUpdateCanBeTakenOrPutOff) {
    game.network().reply("GetUnixTimestamp",
                         JsonUtil::object({{"need_update", true},
                                           {"url", "https://store.example"},
                                           {"release_notes", "Drakes can now be recruited."}}));
    start(game, "veteran");
    game.waitFor<UpdateMessageBox>();
    game.wait(1);
    game.screenshot("login/update");

    game.tapKey("update_now");
    waitForScene(game, SceneType::Login);
    EXPECT_THAT(game.java().calls("openURL").at(0).arguments,
                ElementsAre(JavaValue("https://store.example")));
    // Still none after the trip to the store: the account login waits until the player has put the
    // update off.
    EXPECT_EQ(game.network().count("AccountLogin"), 0);

    game.tapKey("update_later");
    waitForScene(game, SceneType::Camp);
}

// Two troubles in one login, each with its own box. The first transfer fails and MyMessageBox
// offers the retry; the account login is then refused with the code 8 and NetworkErrBox reports
// it. Closing the report leads on to the login's loading scene.
TEST(LoginRoad, AnUnreachableServerOffersARetryAndARefusalKeepsThePurchases) {
    GameDriver game;
    UserDefaults::instance().setString("purchaseJson", R"([{"purchaseTypeReceipite": "paid"}])");
    game.network().reply("AccountLogin", JsonUtil::object({{"ack_code", 8}}));
    game.network().failNext();
    start(game, "veteran");

    game.waitForKey("network_retry");
    game.tap(game.find<MyMessageBox>()->getButtonOk());
    game.waitFor<NetworkErrBox>();

    // The stored purchaseTypeReceipite goes out under the name receipt. Because this login was
    // refused, the stored text has to stay, or a purchase that was paid for would be lost with it.
    EXPECT_EQ(game.network().last("AccountLogin").body["purchase"][0]["receipt"], "paid");
    EXPECT_NE(UserDefaults::instance().getString("purchaseJson"), "");

    game.tap(game.find<NetworkErrBox>()->getCloseBtn());
    waitForScene(game, SceneType::LoginLoad);
}

// A transfer that fails under a box that the player has not closed yet offers its retry over that
// box, where a tap reaches it; raised, the box that was open first would cover the retry and take
// its touches.
TEST(LoginRoad, TheRetryBoxStandsOverABoxThatWasOpenAlready) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    MyMessageBox::showMessage("Open already", "A box that the player has not closed yet");
    game.runFrames();

    game.network().failNext();
    Request("GetNewMail").send();
    game.waitForKey("network_retry");
    MyMessageBox* retry = nullptr;
    // Both boxes are of one type, so the retry is recognised by its text key. find<MyMessageBox>()
    // could give the other one.
    for (MyMessageBox* box : game.findAll<MyMessageBox>()) {
        if (game.findKey("network_retry", box)) retry = box;
    }
    ASSERT_NE(retry, nullptr);
    game.tap(retry->getButtonOk());

    // The latest request on record is now the repeated one, and its reply is null until the answer
    // arrives. The count of 2 below is the failed sending and this one.
    game.waitUntil([&] { return !game.network().last("GetNewMail").reply.isNull(); },
                   "the retry's answer");
    EXPECT_EQ(game.network().count("GetNewMail"), 2);
    EXPECT_TRUE(game.showsText("Open already"));
}

// A lesson's mask takes every touch that reaches it, before even the wait overlay: a transfer that
// fails while a lesson runs offers its retry over the mask, or the player could answer nothing.
TEST(LoginRoad, TheRetryBoxTakesItsTapOverALessonsMask) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    game.network().failNext();
    Request("GetNewMail").send();
    game.waitForKey("network_retry");

    // A lesson's step begins behind the box.
    int maskTouches = 0;
    // The mask joins the scene after the box is up. The box thus has to win by its place in the
    // order of the layers, and not by having been added last.
    GuidLayer* mask = GuidLayer::create();
    mask->setCallback({mask, [&](const engine::Touch&) { ++maskTouches; }});
    engine::Director::get().getRunningScene()->addChild(mask, lesson::kMaskOrder);
    game.runFrames();
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());

    game.waitUntil([&] { return !game.network().last("GetNewMail").reply.isNull(); },
                   "the retry's answer");
    EXPECT_EQ(game.network().count("GetNewMail"), 2);
    // The tap must end at the box: a touch that also reached the mask would count as the player's
    // answer to the lesson.
    EXPECT_EQ(maskTouches, 0);
}

/// The retry boxes on the screen.
std::vector<MyMessageBox*> retryBoxes(GameDriver& game) {
    // Message boxes of other kinds share the type, so those without the retry's text are dropped.
    // Callers ask anew each time and do not keep the list, since a tap or a change of scene
    // replaces the boxes.
    std::vector<MyMessageBox*> boxes = game.findAll<MyMessageBox>();
    std::erase_if(boxes, [&](MyMessageBox* box) { return !game.findKey("network_retry", box); });
    return boxes;
}

/// What happens while the retry box waits for the player's answer.
struct Meanwhile {
    // Becomes the end of the test's name, so it has to be unique in the suite and made of letters
    // and digits, without spaces.
    const char* name;
    std::function<void(GameDriver&)> act;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Meanwhile& meanwhile, std::ostream* out) {
    *out << meanwhile.name;
}

class RetryBox : public testing::TestWithParam<Meanwhile> {};

// One failed request has one retry box, and nothing goes on the wire until the player answers it:
// neither the failed request behind his back nor what was queued behind it, whatever the screens
// send meanwhile or the game sends as it leaves. The answer sends them, in their order.
TEST_P(RetryBox, HoldsEverythingUntilItIsAnswered) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    // Drops the login's own requests, so that names() below starts with those of this test.
    game.network().forgetRequests();

    game.network().failNext();
    Request("LoadSystemMails").send();
    Request("GetNewMail").send();
    game.waitForKey("network_retry");
    GetParam().act(game);
    // A few frames give a queue that was wrongly released the time to send something. The single
    // name on record is then the one failed attempt.
    game.runFrames(5);
    EXPECT_THAT(game.network().names(), ElementsAre("LoadSystemMails"));
    ASSERT_EQ(retryBoxes(game).size(), 1u);

    game.tap(retryBoxes(game).front()->getButtonOk());
    // The count is asked first: until the tap frees the queue no GetNewMail has gone out, so there
    // is no last one to look at.
    game.waitUntil(
        [&] {
            return game.network().count("GetNewMail") > 0 &&
                   !game.network().last("GetNewMail").reply.isNull();
        },
        "the answers");
    // The failed attempt and its repetition. The second request was held back and never failed,
    // which is why only this one is counted twice.
    EXPECT_EQ(game.network().count("LoadSystemMails"), 2);
    EXPECT_FALSE(game.network().last("LoadSystemMails").reply.isNull());
    EXPECT_TRUE(retryBoxes(game).empty());
}

// The first case adds another GetNewMail to a queue that already holds one. The second sends the
// game to the background and back, which the box and the held queue both have to survive.
INSTANTIATE_TEST_SUITE_P(
    LoginRoad, RetryBox,
    testing::Values(Meanwhile{"WhileAScreenSendsARequest",
                              [](GameDriver&) { Request("GetNewMail").send(); }},
                    Meanwhile{"WhileTheGameIsAway", [](GameDriver& game) { game.leaveFor(20); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A retry box goes with the scene that it stands on, as when a loading scene replaces the camp, and
// the question stands on the next scene until the player answers it; gone with the camp, it would
// leave its request waiting for good, and nothing would be sent again. A transition that slides the
// camp away, and waits for the failed request's answer before the next scene shows, carries the
// question itself meanwhile.
struct SceneChange {
    const char* name;
    TransitionType transition;
    // Where it is set, the next scene cannot show before the tap, so the box has to be reachable
    // while the transition still runs.
    bool waitsForTheAnswer;
};

void PrintTo(const SceneChange& change, std::ostream* out) {
    *out << change.name;
}

class RetryOverASceneChange : public testing::TestWithParam<SceneChange> {};

TEST_P(RetryOverASceneChange, TheQuestionStandsOnTheNextScene) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);

    game.network().failNext();
    const char* failed = "GetNewMail";
    if (GetParam().waitsForTheAnswer) {
        // The next scene is ready only once the failed request has its answer.
        StandInScene::hasData = false;
        // The callback names no owner, unlike those bound to an object further down. It has to run
        // although the camp that was showing is on its way out, or hasData would stay false and
        // the map would never come.
        Request(failed).send(
            ReplyCallback::unbound([](const Reply&) { StandInScene::hasData = true; }));
    } else {
        Request(failed).send();
    }
    game.waitForKey("network_retry");
    SceneManager::sharedManager()->runScene(SceneType::Map, GetParam().transition);
    game.wait(2);  // past any slide of the old scene
    game.waitForKey("network_retry");
    // One box and one sending: the change of scene carries the question over, and neither asks it
    // twice nor repeats the request by itself.
    ASSERT_EQ(retryBoxes(game).size(), 1u);
    EXPECT_EQ(game.network().count(failed), 1);

    game.tap(retryBoxes(game).front()->getButtonOk());
    // In the airship case this wait can end only through the tap, as the answer is what sets
    // hasData.
    waitForScene(game, SceneType::Map);
    game.waitUntil([&] { return !game.network().last(failed).reply.isNull(); },
                   "the retry's answer");
    EXPECT_EQ(game.network().count(failed), 2);
    // Looks again some frames later, to catch a box that would be put up once more after its
    // request was answered.
    game.runFrames(5);
    EXPECT_TRUE(retryBoxes(game).empty());
}

INSTANTIATE_TEST_SUITE_P(LoginRoad, RetryOverASceneChange,
                         testing::Values(SceneChange{"Directly", TransitionType::Direct, false},
                                         SceneChange{"ThroughATransition", TransitionType::Common,
                                                     false},
                                         SceneChange{"ThroughAnAirshipThatWaitsForTheAnswer",
                                                     TransitionType::AirShip, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal that comes while a transition runs ends the login once the transition is over. Until
// then what the login queued waits: it goes as the login ends, once, and its answer reaches neither
// the screens of the login that ends nor, refused too, the login scene a second time.
TEST(LoginRoad, WhatARefusalLeftQueuedWaitsForTheLoginToEnd) {
    // Declared before the game and so destroyed after it: the callbacks refer to this object for
    // as long as the game may run them.
    struct Heard : Trackable {
        int answers = 0;
    } heard;
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    // The two refusals carry different codes, so the text on the login scene tells which of them
    // it came from.
    game.network().reply("LoadSystemMails", JsonUtil::object({{"ack_code", -1}}));
    game.network().reply("GetNewMail", JsonUtil::object({{"ack_code", -2}}));

    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    // The requests have to go out while the transition is the running scene. Sent earlier or
    // later, the refusal could end the login at once and leave nothing queued to check.
    game.waitUntil(
        [] {
            return dynamic_cast<engine::TransitionScene*>(
                       engine::Director::get().getRunningScene()) != nullptr;
        },
        "the transition");
    Request("LoadSystemMails").send();
    Request("GetNewMail").send({&heard, [&heard](const Reply&) { ++heard.answers; }});
    Request("ShowFriendGift").send({&heard, [&heard](const Reply&) { ++heard.answers; }});
    // A refusal cannot change the scene in the middle of a transition, so it waits as a pending
    // switch. Only in this interval can the test see that GetNewMail is held back.
    game.waitUntil([] { return SceneManager::sharedManager()->hasPendingSwitch(); }, "the refusal");
    EXPECT_EQ(game.network().count("GetNewMail"), 0) << "sent while the ended login stood";

    // The login scene takes the text that it shows.
    std::string shown;
    // The condition also collects the text, on every call, because the blackboard may be empty
    // again once the login scene is current. The latest text is kept, so a second refusal that
    // reached the login scene would show up as "-2".
    game.waitUntil(
        [&shown] {
            const auto text = blackboard().getValue<std::string>(MyProtocal::kMsgErr);
            if (!text.empty()) shown = text;
            const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
            return scene == SceneType::Login || scene == SceneType::LoginLoad;
        },
        "the next login");
    // Lets the released requests finish first. No answers heard then means that they were dropped,
    // and not that they are still to come.
    settleRequests(game);
    EXPECT_EQ(heard.answers, 0);
    EXPECT_EQ(game.network().count("GetNewMail"), 1);
    EXPECT_THAT(shown, HasSubstr("-1"));
    EXPECT_THAT(shown, testing::Not(HasSubstr("-2")));
}

// The receipt is stored before the launch, as an earlier run would leave it. The login carries it,
// and once the camp is reached the order is no longer stored. The second login proves it: its
// purchase member is null.
TEST(LoginRoad, AReceiptThatWasNeverConfirmedTravelsWithTheLogin) {
    GameDriver game;
    UserDefaults::instance().setString("purchaseJsonHelper", R"([{"provider": 1,
        "client_order_id": "order-7", "purchaseTypeID": 3, "receipt": "signed"}])");
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);

    const Json::Value sent = game.network().last("AccountLogin").body["purchase"];
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["client_order_id"], "order-7");
    EXPECT_EQ(sent[0]["receipt"], "signed");
    EXPECT_THAT(UserDefaults::instance().getString("purchaseJsonHelper"),
                testing::Not(testing::HasSubstr("order-7")));

    restartWithAccountPatch(game, "{}");
    waitForScene(game, SceneType::Camp);
    EXPECT_TRUE(game.network().last("AccountLogin").body["purchase"].isNull());
}

// OK on this box means keeping the account, hence the confirm_result of false. The player id has
// to come from the refusal itself, since no login has filled the model. The game then logs in
// anew, which makes the second AccountLogin.
TEST(LoginRoad, AnAccountThatIsBeingDeletedCanBeKept) {
    GameDriver game;
    game.network().reply("AccountLogin", JsonUtil::object({{"ack_code", 99}, {"player_id", 5}}));
    game.network().reply("AccountDeleteConfirm");
    start(game, "veteran");

    game.tap(game.waitFor<KakaoPopMessageBox>()->getButtonOk());
    const Json::Value answer = game.waitForRequest("AccountDeleteConfirm").body;
    EXPECT_EQ(answer["player_id"], 5);
    EXPECT_EQ(answer["confirm_result"], false);
    game.waitUntil([&] { return game.network().count("AccountLogin") == 2; });
}

TEST(LoginRoad, ANewPlayerGoesToTheTutorialWithoutAHero) {
    GameDriver game;
    start(game, "new");
    waitForScene(game, SceneType::Fight);

    EXPECT_EQ(player().getHeroType(), nullptr);
    // The default is true, so a flag that was never written would fail here: the login must have
    // stored false.
    EXPECT_FALSE(UserDefaults::instance().getBool("existingUser", true));
    EXPECT_EQ(blackboard().getValue<FightingType>(MyProtocal::kFightType), FightingType::Guide);

    // The login leaves the tutorial's three rounds on the blackboard for the fight to pick up; the
    // index 2 is the last of them.
    const auto rounds = blackboard().getValue<BattleLayouts>(MyProtocal::kFightLayout);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[2]->getFormationLeve(), 5003);
}

TEST(LoginRoad, APlayerOnTheMapResumesThereUnlessItWasAPvpMap) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    Json::Value reply = game.network().last("AccountLogin").reply;
    // The handler holds the reply by reference, so the changes made below reach the next login
    // without setting it again.
    game.network().replyWith("AccountLogin", [&reply](const Json::Value&) { return reply; });

    reply["map"]["is_in_camp"] = false;
    // Both rounds have the player outside the camp, and the map's state alone decides: 0 resumes
    // on the map, 31 leads to the camp.
    for (const auto& [pvpState, scene] : {std::pair(0, SceneType::Map), {31, SceneType::Camp}}) {
        reply["map"]["pvp_map_state"] = pvpState;
        restartWithAccountPatch(game, "{}");
        waitForScene(game, scene);
    }
}

TEST(LoginRoad, AnotherServerIsUsedOnlyWhenItIsNamed) {
    GameDriver game;
    start(game, "veteran");
    waitForScene(game, SceneType::Camp);
    const ServerAddr home = HttpConfig::sharedHttpConfig()->getServerAddr();
    Json::Value reply = game.network().last("AccountLogin").reply;
    game.network().replyWith("AccountLogin", [&reply](const Json::Value&) { return reply; });

    reply["ack_code"] = 110;
    reply["ip"] = "";
    restartWithAccountPatch(game, "{}");
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(HttpConfig::sharedHttpConfig()->getServerAddr(), home);
    EXPECT_EQ(player().getSessionID(), reply["session_id"].asString());

    reply["ip"] = "10.1.2.3";
    reply["port"] = 8123;
    restartWithAccountPatch(game, "{}");
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(HttpConfig::sharedHttpConfig()->getServerAddr(), (ServerAddr{"10.1.2.3", 8123}));
    // The first login and the two restarts. Moving to the other server adds no login of its own.
    EXPECT_EQ(game.network().count("AccountLogin"), 3);
}

/// Each member that the login scenes read themselves, in turn removed and of other types. The
/// model's own reading of the reply is tried member by member beside the model.
class SpoiltLogin : public testing::TestWithParam<const char*> {};

// Each of the eight members goes through three logins in one game: as a text, as an array and left
// out. Where a login ends is left open; what is required is that it ends, in a scene or with a box
// that the player can answer.
TEST_P(SpoiltLogin, EndsInTheGameOrInAReport) {
    GameDriver game;
    game.startServer("veteran");
    launchWithStandIns(game, {SceneType::Camp, SceneType::Map, SceneType::Fight});
    waitForScene(game, SceneType::Camp);
    const Json::Value whole = game.network().last("AccountLogin").reply;
    Json::Value reply;
    game.network().replyWith("AccountLogin", [&reply](const Json::Value&) { return reply; });

    const ToleratedError whateverIsNoticed;
    // The game signs its next requests with the spoilt token or player id, which the server
    // refuses: the first ends the login, and the others that it had queued still go, answered to
    // nobody.
    std::list<ExpectedRefusal> signedAsGiven;
    // The parameter is a plain pointer, and wrapping the literal in a string_view makes this
    // compare characters and not addresses. A list builds its elements in place and never moves
    // them. A spoilt session_id expects all three refusals, player_info the last two, the other
    // members none.
    if (GetParam() == std::string_view("session_id"))
        signedAsGiven.emplace_back("UpdateCountry", -3);
    if (GetParam() == std::string_view("session_id") ||
        GetParam() == std::string_view("player_info")) {
        signedAsGiven.emplace_back("LoadSystemMails", -3);
        signedAsGiven.emplace_back("ShowFriendGift", -3);
    }
    const auto hasEnded = [&game] {
        const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
        return scene == SceneType::Camp || scene == SceneType::Fight ||
               game.find<NetworkErrBox>() || game.find<KakaoPopMessageBox>();
    };
    // The null value is never written into the reply: it marks the round in which the member is
    // removed.
    const Json::Value strangers[] = {"text", JsonUtil::array(1, "a"), Json::Value()};
    for (const Json::Value& stranger : strangers) {
        SCOPED_TRACE(JsonUtil::toStyledString(stranger));
        // Starts from the whole reply again, so that one member is spoilt in one way at a time.
        reply = whole;
        if (stranger.isNull()) {
            reply.removeMember(GetParam());
        } else {
            reply[GetParam()] = stranger;
        }

        // An error has left the login scene showing its report, which goes on when closed.
        const int logins = game.network().count("AccountLogin");
        if (const auto* report = game.find<NetworkErrBox>()) {
            game.tap(report->getCloseBtn());
        } else {
            SceneManager::sharedManager()->runScene(SceneType::Login);
        }
        // The count has to grow first, because hasEnded() is already true from the camp or the
        // report of the round before.
        game.waitUntil([&] { return game.network().count("AccountLogin") > logins && hasEnded(); },
                       "the end of the login");
        game.wait(1);
    }
}
INSTANTIATE_TEST_SUITE_P(LoginRoad, SpoiltLogin,
                         testing::Values("ack_code", "session_id", "server_type", "hero",
                                         "player_info", "binding_list", "push_props",
                                         "res_update"));

// The model has to be filled with no reply at all: the loader itself provides the army and one
// equipped pet. at() throws for a type that is missing, so an absent troop fails the test as well.
TEST(LoginRoad, TheStandAloneLoaderNeedsNoServer) {
    GameDriver game;
    launchWithStandIns(game, {SceneType::Fight});
    SceneManager::sharedManager()->runScene(SceneType::StandAloneLoad);
    waitForScene(game, SceneType::Fight);

    EXPECT_TRUE(player().standaloneMode);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::viking_none), 50);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::hero_elf_none), 1);

    const std::vector<PlayerPetPtr> pets = PetsManager::getAllPlayerPets();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0]->petType, 2);
    EXPECT_TRUE(pets[0]->equipped);
}

}  // namespace
}  // namespace vh::test
