#include "core/login_state.h"
#include "core/net/asynch_manager.h"
#include "engine/text/ttf_label.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/hud/resources_bar.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_config.h"
#include "game/league/model/league_manager.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/skills/league_spell_item.h"
#include "game/league/skills/league_spell_speedup_dialog.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/nums_info.h"
#include "journeys/bad_network.h"
#include "support/local_server.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"
#include "util/clock.h"
#include "util/string_util.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

using Display = LeagueSpellItem::Display;

LeagueSpellDialog& openSkills(GameDriver& game) {
    CampUI::current()->startLeagueSpell();
    LeagueSpellDialog& dialog = waitForBox<LeagueSpellDialog>(game);
    EXPECT_EQ(game.waitForRequest("ShowLeagueInfo").reply["ack_code"], 44);
    settle(game);
    return dialog;
}

int ownContribution() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kLeagueCoin);
}

/// The veteran, a member of the sample league.
class LeagueDonations : public testing::Test {
protected:
    void SetUp() override {
        logIn(game);
        enterCamp(game);
    }

    GameDriver game;
};

TEST_F(LeagueDonations, AMemberDonatesCoinsInSteps) {
    LeagueSpellDialog& dialog = openSkills(game);
    const int coins = player().getCoin();
    const int contribution = leagues().getMyLeague().contribution;

    game.tapKey("league_donate");
    auto& box = waitForBox<MessageBoxBase>(game);
    game.screenshot("league/donate");
    game.tap(box.getButtonOk());

    const SentRequest donation = game.waitForRequest("ContributeLeague");
    EXPECT_EQ(donation.body["cost"], 1000);
    EXPECT_EQ(donation.body["add_contribution"], 10);
    EXPECT_EQ(donation.body["use_zeus"], false);
    EXPECT_EQ(donation.reply["ack_code"], 82);
    settle(game);
    EXPECT_EQ(player().getCoin(), coins - 1000);
    EXPECT_EQ(leagues().getMyLeague().contribution, contribution + 10);
    EXPECT_EQ(ownContribution(), 10);
    // The dialog's own purse rolls to what was given.
    game.waitUntil(
        [&] { return game.showsText(std::to_string(coins - 1000), dialog.getResourceBar()); },
        "the dialog's coins", 8);
}

TEST_F(LeagueDonations, ARefusedDonationGivesBackTheContribution) {
    openSkills(game);
    game.network().reply("ContributeLeague", JsonUtil::parse(R"({"ack_code": 7})").value());
    const int contribution = leagues().getMyLeague().contribution;

    game.tapKey("league_donate");
    game.tap(waitForBox<MessageBoxBase>(game).getButtonOk());
    const SentRequest donation = game.waitForRequest("ContributeLeague");
    EXPECT_EQ(donation.body["item_ops"][0]["item_type"], item_id::kLeagueCoin);
    game.runFrames(5);
    EXPECT_EQ(ownContribution(), 0);
    EXPECT_EQ(leagues().getMyLeague().contribution, contribution);
}

TEST_F(LeagueDonations, HalfAStepBelowTheCapTakesOneStepAndThenZeus) {
    const int cap = player().getLeagueDonateSilverMax();
    const int step = LeagueConfig::getInstance()->silverBase;
    Json::Value patch;
    patch["1"]["members"][std::to_string(player().getPlayerId())]["donated"] =
        JsonUtil::object({{"day", getServerTimeInSec() / 86400}, {"coins", cap - step / 2}});
    game.server().world("leagues", patch);
    logInAgain(game);
    enterCamp(game);
    openSkills(game);
    ASSERT_EQ(player().getLeagueDonateSilve(), cap - step / 2);

    // The last half step still takes a whole one, and no more.
    game.tapKey("league_donate");
    auto& box = waitForBox<BuyNumsMessageBox>(game);
    box.btnPlusCallBack();
    game.waitForKey("donate_money_reach_max");
    game.tap(box.getButtonOk());
    const SentRequest coins = game.waitForRequest("ContributeLeague");
    EXPECT_EQ(coins.body["cost"], step);
    EXPECT_EQ(coins.body["use_zeus"], false);
    EXPECT_EQ(coins.reply["ack_code"], 82);
    settle(game);

    // Past the cap the league takes zeus.
    game.network().forgetRequests();
    game.tapKey("league_donate");
    game.tap(waitForBox<BuyNumsMessageBox>(game).getButtonOk());
    const SentRequest zeus = game.waitForRequest("ContributeLeague");
    EXPECT_EQ(zeus.body["use_zeus"], true);
    EXPECT_EQ(zeus.body["cost"], LeagueConfig::getInstance()->zeusBase);
    EXPECT_EQ(zeus.reply["ack_code"], 82);
}

SCREEN_TEST(LeagueSkills, TheLeaderUpgradesOneSkillAndSpeedsItUpOnce) {
    leadTheSampleLeague(game);
    enterCamp(game);
    LeagueSpellDialog& dialog = openSkills(game);
    game.screenshot("league/skills");

    // What a skill does is written inside its bubble's rounded edges.
    for (LeagueSpellItem* skill : game.findAll<LeagueSpellItem>()) {
        const engine::Rect bubble = skill->widget("desc")->getWorldBoundingBox();
        const engine::Rect text =
            game.find<engine::TtfLabel>(skill->widget("desc"))->getWorldBoundingBox();
        EXPECT_GE(text.minX() - bubble.minX(), 10);
        EXPECT_GE(bubble.maxX() - text.maxX(), 10);
    }

    // The league can afford its Treasury's second level.
    LeagueSpellItem* treasury =
        dialog.getList()->viewAt(static_cast<int>(LeagueSpellType::DonatePopu));
    ASSERT_TRUE(treasury);
    ASSERT_EQ(treasury->getDisplay(), Display::Upgradable);
    game.tap(treasury->getUpgradeButton());
    game.tap(waitForBox<MessageBoxBase>(game).getButtonOk());
    game.waitUntil([] { return leagues().isSkillUpgrading(LeagueSpellType::DonatePopu); },
                   "the upgrade");
    game.runFrames(2);
    EXPECT_EQ(treasury->getDisplay(), Display::Upgrading);
    EXPECT_EQ(dialog.getList()->viewAt(0)->getDisplay(), Display::OtherUpgrading);
    game.screenshot("league/skill_upgrading");

    game.tap(treasury->getSpeedupButton());
    auto& choice = waitForBox<LeagueSpellSpeedupDialog>(game);
    game.screenshot("league/speedup");
    EXPECT_TRUE(choice.choosesZeus());
    game.tapKey("ok", &choice);
    EXPECT_EQ(game.waitForRequest("UpgradeLeagueSkill").body["skill_id"], 1);
    EXPECT_EQ(game.waitForRequest("BoostLeagueSkill").reply["ack_code"], 0);
    EXPECT_FALSE(leagues().getMyLeague().canBoostSkill);

    // The speed-up leaves at once, while its box still fades.
    game.waitUntilGone<LeagueSpellSpeedupDialog>();
    game.tap(treasury->getSpeedupButton());
    game.waitForKey("speedup_once_every_day");
}

/// The leader, in his camp, starts the treasury's upgrade from the skills' dialog; null if the
/// dialog lists no treasury.
LeagueSpellItem* upgradeTheTreasury(GameDriver& game) {
    enterCamp(game);
    LeagueSpellDialog& dialog = openSkills(game);
    LeagueSpellItem* treasury =
        dialog.getList()->viewAt(static_cast<int>(LeagueSpellType::DonatePopu));
    if (!treasury) return nullptr;
    game.tap(treasury->getUpgradeButton());
    game.tap(waitForBox<MessageBoxBase>(game).getButtonOk());
    game.waitUntil([] { return leagues().isSkillUpgrading(LeagueSpellType::DonatePopu); },
                   "the upgrade");
    game.runFrames(2);
    return treasury;
}

// The skill's upgrade runs on the server's clock, which runs on while the game is away.
TEST(LeagueSkills, AnUpgradesCountdownRunsOnWhileTheGameIsInTheBackground) {
    GameDriver game;
    leadTheSampleLeague(game);
    LeagueSpellItem* treasury = upgradeTheTreasury(game);
    ASSERT_TRUE(treasury);
    const int left = leagues().getMyLeague().skillUpgrades.front().remainTime;
    ASSERT_GT(left, 300);

    game.leaveFor(250);
    game.runFrames(2);
    const auto shows = [&](int seconds) { return game.showsText(convertTime2String(seconds)); };
    EXPECT_TRUE(shows(left - 250) || shows(left - 251) || shows(left - 249))
        << "the countdown stood still";
}

/// The leader asks for the leadership's upgrade from the open skills' dialog, and the request
/// leaves at once: the code of its answer.
int askForTheNextUpgradeAtOnce(GameDriver& game) {
    game.tap(game.find<LeagueSpellDialog>()->getList()->viewAt(2)->getUpgradeButton());
    confirm(game);
    game.waitUntil([] { return leagues().isSkillUpgrading(LeagueSpellType::Leadership); },
                   "the next upgrade");
    AsynchManager::Instance()->flush();
    return game.waitForRequest("UpgradeLeagueSkill", 1).reply["ack_code"].asInt();
}

// The game counts a pause in whole seconds of the device's clock, so that one taken at the end of a
// second and ended at the start of another counts almost a second more than it lasted. The
// upgrade's countdown runs by the server-time clock, which the game moves on from its own whole
// seconds, and which the answer to what it sent as it left sets again: the next upgrade, asked
// for as the countdown ends, finds the server's ended.
TEST(LeagueSkills, TheNextUpgradeAsTheCountdownEndsAfterAPauseOfPartSecondsIsTaken) {
    GameDriver game;
    leadTheSampleLeague(game);
    const auto fraction = [] {
        const double seconds = static_cast<double>(Clock::now().count()) / 1e6;
        return seconds - std::floor(seconds);
    };

    for (const float pause : {10.05f, 10.5f, 10.95f}) {
        // The treasury's upgrade has 40 seconds left by the server's clock.
        Json::Value upgrade;
        upgrade["type"] = static_cast<int>(LeagueSpellType::DonatePopu);
        upgrade["level"] = game.server().world("leagues")["1"]["skill"][1];
        upgrade["total_cd"] = 40;
        upgrade["ends_at"] = getCurrentTimeInSec() + 40;
        Json::Value patch;
        patch["1"]["upgrading"][0] = upgrade;
        game.server().world("leagues", patch);
        logInAgain(game);
        enterCamp(game);
        openSkills(game);
        ASSERT_TRUE(leagues().isSkillUpgrading(LeagueSpellType::DonatePopu)) << pause;

        while (fraction() < 0.9) game.runFrames(1);
        game.leaveFor(pause);
        game.waitUntil([] { return !leagues().isSkillUpgrading(LeagueSpellType::DonatePopu); },
                       "the end of the treasury's upgrade", 40);
        game.runFrames(1);
        // Sent at once, as outside the camp, so that only the pause parts the two clocks.
        EXPECT_EQ(askForTheNextUpgradeAtOnce(game), 0) << pause;
        game.network().forgetRequests();
    }
}

/// The leader, in his camp with a rich league, upgrades the skill from the skills' dialog, whose
/// start the camp's batch holds, and sees the countdown end: false if he cannot. With `keptFor`,
/// the batch's transfer fails, and he retries that many seconds later, in the game or, `away`, back
/// from a pause that long.
bool upgradeWithTheStartHeldToItsEnd(GameDriver& game, LeagueSpellType type, float keptFor = 0,
                                     bool away = false) {
    Json::Value rich;
    rich["1"]["contribution"] = 1'000'000;
    game.server().world("leagues", rich);
    logInAgain(game);
    enterCamp(game);
    game.wait(12);  // what the camp's start sent is out

    LeagueSpellDialog& dialog = openSkills(game);
    const int index = static_cast<int>(type);
    // The card may lie past the list's right edge: the player drags it into sight.
    const engine::Rect list = dialog.getList()->getWorldBoundingBox();
    for (int drags = 0; drags < 5 && !dialog.getList()->viewAt(index); ++drags) {
        game.drag(engine::Vec2(list.maxX() - list.size.width * 0.2f, list.center().y),
                  engine::Vec2(list.minX() + list.size.width * 0.2f, list.center().y));
        settle(game);
    }
    LeagueSpellItem* card = dialog.getList()->viewAt(index);
    if (!card) return false;
    const int committed = getCurrentTimeInSec();
    game.network().setHeld(keptFor > 0);
    game.tap(card->getUpgradeButton());
    game.tap(waitForBox<MessageBoxBase>(game).getButtonOk());
    game.waitUntil([type] { return leagues().isSkillUpgrading(type); }, "the upgrade");
    if (keptFor > 0) {
        holdAt(game, "UpgradeLeagueSkill");
        // Nothing goes while the retry box stands, as the game leaves too.
        game.network().failNext();
        game.network().setHeld(false);
        game.waitForKey("network_retry");
        away ? game.leaveFor(keptFor) : game.wait(keptFor);
        game.network().forgetRequests();
        std::vector<std::string> seen;
        goOn(game, seen, [&] {
            return game.network().count("UpgradeLeagueSkill") > 0 &&
                   game.network().last("UpgradeLeagueSkill").reply.isObject();
        });
        game.waitUntil([&] { return !game.find<MessageBoxBase>(); }, "the retry box to go");
    }
    EXPECT_EQ(game.waitForRequest("UpgradeLeagueSkill", 20).reply["ack_code"], 0);
    if (getCurrentTimeInSec() - committed < 8) return false;  // the camp sent it at once
    const int left = leagues().getMyLeague().skillUpgrades.front().remainTime;
    if (left < 3600) return false;  // an upgrade takes hours
    game.network().forgetRequests();

    // Most of the upgrade's time passes at once, for the device's clock, the server's and the
    // game's clock of the server alike.
    const int skipped = left - 20;
    game.clock().advance(skipped);
    LoginState::instance().setServerTime(LoginState::instance().getServerTime() + skipped);
    game.waitUntil([type] { return !leagues().isSkillUpgrading(type); }, "the end of the upgrade",
                   30);
    game.runFrames(1);
    return true;
}

// The game counts an upgrade from the moment that the leader starts it, but the camp's batch holds
// the start up to 10 s first; the next upgrade, asked for as the game's countdown ends, leaves at
// once when a batch begun earlier, or a request that wants its reply, carries it.
TEST(LeagueSkills, TheNextUpgradeAsTheCountdownEndsIsTakenThoughTheCampHeldTheLastStart) {
    GameDriver game;
    leadTheSampleLeague(game);
    ASSERT_TRUE(upgradeWithTheStartHeldToItsEnd(game, LeagueSpellType::DonatePopu));
    EXPECT_EQ(askForTheNextUpgradeAtOnce(game), 0);
    // The treasury's level counts for the league from then on, as its members' games show it.
    const LeagueSpellData* treasury =
        leagues().getMyLeague().findSpell(LeagueSpellType::DonatePopu);
    ASSERT_TRUE(treasury);
    EXPECT_EQ(game.server().world("leagues")["1"]["skill"][1].asInt(), treasury->level);
}

// The server starts the upgrade as the batch that carries its start reaches it: when that batch's
// transfer fails and the leader retries a minute later, in the game or back from a pause, his
// game's countdown ends that much later.
class NetworkKeptTheLastStart : public testing::TestWithParam<bool> {};

TEST_P(NetworkKeptTheLastStart, TheNextUpgradeAsTheCountdownEndsIsTaken) {
    GameDriver game;
    leadTheSampleLeague(game);
    ASSERT_TRUE(upgradeWithTheStartHeldToItsEnd(game, LeagueSpellType::DonatePopu, 60, GetParam()));
    EXPECT_EQ(askForTheNextUpgradeAtOnce(game), 0);
}

INSTANTIATE_TEST_SUITE_P(LeagueSkills, NetworkKeptTheLastStart, testing::Bool(),
                         [](const auto& info) { return info.param ? "OverAPause" : "InTheGame"; });

// The same holds for what a skill does: once the leader's countdown of an upgrade ends, his game
// takes what the raised skill allows, though the camp held the start.
TEST(LeagueSkills, ADonationUpToTheCapRaisedAsTheCountdownEndsIsTakenThoughTheCampHeldTheStart) {
    GameDriver game;
    leadTheSampleLeague(game);
    const int cap = player().getLeagueDonateSilverMax();
    Json::Value donated;
    donated["1"]["members"][std::to_string(player().getPlayerId())]["donated"] =
        JsonUtil::object({{"day", getServerTimeInSec() / 86400}, {"coins", cap}});
    game.server().world("leagues", donated);
    ASSERT_TRUE(upgradeWithTheStartHeldToItsEnd(game, LeagueSpellType::DonatePromotion));
    ASSERT_GT(player().getLeagueDonateSilverMax(), cap);

    game.tapKey("league_donate");
    game.tap(waitForBox<BuyNumsMessageBox>(game).getButtonOk());
    const SentRequest donation = game.waitForRequest("ContributeLeague");
    EXPECT_EQ(donation.body["use_zeus"], false);
    EXPECT_EQ(donation.reply["ack_code"], 82);
}

TEST(LeagueSkills, GoodsOfTheShopsGradeRaisedAsTheCountdownEndsAreSoldThoughTheCampHeldTheStart) {
    GameDriver game;
    leadTheSampleLeague(game,
                        {.patch = R"({"items": {"bag": {"earned": {"item_type": 1907, "count": 300,
                                                         "pos_index": 35}}},
                            "league_shop": {"items": [{"type": 0, "item_type": 203, "num": 1,
                                "index": 0, "price": {"v": 55, "level": 3}}]}})"});
    const int grade = player().getLeagueSpellValue(LeagueSpellType::LeagueStore);
    ASSERT_TRUE(upgradeWithTheStartHeldToItsEnd(game, LeagueSpellType::LeagueStore));
    ASSERT_EQ(player().getLeagueSpellValue(LeagueSpellType::LeagueStore), 3) << grade;

    game.find<LeagueSpellDialog>()->toFadeOut();
    game.waitUntilGone<LeagueSpellDialog>();
    ShopNormalItem* cell = openLeagueShop(game).getGrid()->ItemAtIndex(0);
    ASSERT_TRUE(cell && cell->getItem());
    buy(game, cell);
    // Sent at once, as when a batch begun earlier carries it.
    AsynchManager::Instance()->flush();
    EXPECT_EQ(game.waitForRequest("CommitShopOps").reply["ack_code"], 0);
}

TEST(LeagueSkills,
     ACallForTroopsIntoTheRoomRaisedAsTheCountdownEndsIsHeardThoughTheCampHeldTheStart) {
    GameDriver game;
    leadTheSampleLeague(
        game, {.patch = R"({"soldiers_league": {"10": {"num_in_hero": 0, "num_in_camp": 1}}})"});
    const int perUnit = player().getLeaguePopulation();
    ASSERT_GT(perUnit, 0);
    const int room = player().getLeaguePopulationMax();
    ASSERT_EQ(room % perUnit, 0);
    Json::Value full;
    full["soldiers_league"]["10"] =
        JsonUtil::object({{"num_in_hero", 0}, {"num_in_camp", room / perUnit}});
    game.server().patchAccount(player().getPlayerId(), full);
    ASSERT_TRUE(upgradeWithTheStartHeldToItsEnd(game, LeagueSpellType::DonatePopu));
    ASSERT_EQ(player().getLeaguePopulation(), room);
    ASSERT_GT(player().getLeaguePopulationMax(), room);

    game.find<LeagueSpellDialog>()->toFadeOut();
    game.waitUntilGone<LeagueSpellDialog>();
    CampUI::current()->startAskReinforce(true);
    auto* dialog = game.waitFor<RequestUnionSoliderDialog>();
    game.wait(0.6f);
    game.tap(dialog->widget("ok"));
    EXPECT_EQ(game.waitForRequest("ApplySoldier").reply["ack_code"], 45);
}

TEST(LeagueSkills, ASpeedUpShortOfCoinsIsPaidWithZeus) {
    GameDriver game;
    leadTheSampleLeague(game, {.patch = R"({"player_info": {"money": 500}})"});
    LeagueSpellItem* treasury = upgradeTheTreasury(game);
    ASSERT_TRUE(treasury);

    const int price = LeagueConfig::getInstance()->getConsumeSilverSpeedUp(player().getLevel());
    const int zeusForCoins = ItemConfigs::convertToZeus(price - 500);
    const int zeus = player().getZeus();
    ASSERT_GE(zeus, zeusForCoins);
    game.tap(treasury->getSpeedupButton());
    auto& choice = waitForBox<LeagueSpellSpeedupDialog>(game);
    game.tap(choice.member("right_btn"));
    EXPECT_FALSE(choice.choosesZeus());
    game.tapKey("ok", &choice);
    // The coins that are short are bought with zeus, and the coins are what the speed-up costs.
    game.tap(waitForBox<ConsumeMessageBox>(game).getButtonOk());
    const SentRequest boost = game.waitForRequest("BoostLeagueSkill");
    EXPECT_EQ(boost.body["use_zeus"], false);
    EXPECT_EQ(boost.body["cost"], price);
    EXPECT_EQ(boost.reply["ack_code"], 0);
    EXPECT_EQ(player().getZeus(), zeus - zeusForCoins);
    EXPECT_EQ(player().getCoin(), 500 - price + ItemConfigs::convertToCoin(zeusForCoins));
}

// A member whom an elder puts out of the league while its skills are open speeds up an upgrade:
// the speed-up is answered that he is in no league, and all that it paid and credited goes back,
// on the server's word too, with the day's speed-up still to come.
class SpeedUpOfAMemberPutOut : public testing::TestWithParam<bool> {};

TEST_P(SpeedUpOfAMemberPutOut, GivesBackWhatItPaid) {
    const bool inZeus = GetParam();
    GameDriver game;
    logIn(game);
    const auto elder = anElder(game);
    const int treasury = static_cast<int>(LeagueSpellType::DonatePopu);
    Json::Value upgrading;
    upgrading["1"]["upgrading"][0] =
        JsonUtil::object({{"type", treasury},
                          {"level", leagues().getMyLeague().skills.at(treasury).level},
                          {"total_cd", 7200},
                          {"ends_at", static_cast<Json::Int64>(getServerTimeInSec()) + 7200}});
    game.server().world("leagues", upgrading);
    enterCamp(game);
    LeagueSpellDialog& dialog = openSkills(game);
    LeagueSpellItem* card = dialog.getList()->viewAt(treasury);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->getDisplay(), Display::Upgrading);
    ASSERT_TRUE(leagues().getMyLeague().canBoostSkill);
    const int coins = player().getCoin();
    const int zeus = player().getZeus();
    // What the spending sums count: zeus that came back were never spent.
    const int spent = player().getOwnData()->getConsumeAccumZenus();
    const int contribution = ownContribution();
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    game.tap(card->getSpeedupButton());
    auto& choice = waitForBox<LeagueSpellSpeedupDialog>(game);
    if (!inZeus) game.tap(choice.member("right_btn"));
    ASSERT_EQ(choice.choosesZeus(), inZeus);
    game.tapKey("ok", &choice);
    const SentRequest boost = game.waitForRequest("BoostLeagueSkill");
    EXPECT_EQ(boost.body["use_zeus"], inZeus);
    EXPECT_EQ(boost.reply["ack_code"], 38);
    game.waitForKey("you_are_not_in_this_league");
    game.waitUntilGone<LeagueSpellDialog>();
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
    EXPECT_EQ(ownContribution(), contribution);
    EXPECT_TRUE(leagues().getMyLeague().canBoostSkill);
    EXPECT_FALSE(leagues().isInLeague());

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
    EXPECT_EQ(ownContribution(), contribution);
    EXPECT_TRUE(leagues().getMyLeague().canBoostSkill);
}

INSTANTIATE_TEST_SUITE_P(LeagueSkills, SpeedUpOfAMemberPutOut, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "InZeus" : "InCoins"; });

/// A veteran of the sample league on a device of his own, who pays in coins and reports his totals
/// and his contribution as the game does.
class Donor {
public:
    static constexpr int kStep = 1000;

    Donor(LocalGameServer& server, const std::string& device)
        : player(server, device),
          money_(player.login()["player_info"]["money"].asInt()),
          zeus_(player.login()["player_info"]["zeus"].asInt()) {}

    int pay(const char* request, int coins, Json::Value members) {
        members["player_money"] = money_ - coins;
        members["player_zeus"] = zeus_;
        members["item_ops"] =
            JsonUtil::array(JsonUtil::object({{"item_type", item_id::kLeagueCoin},
                                              {"op", coinsHeld_ ? "update" : "insert"},
                                              {"item_guid", "league-coins"},
                                              {"pos_index", 30}}));
        const int code = player.trySend(request, members)["ack_code"].asInt();
        if (code >= 0) money_ -= coins, coinsHeld_ = true;
        return code;
    }

    /// One step of coins; 82 if the league took it.
    int donate() {
        return pay("ContributeLeague", kStep,
                   JsonUtil::object(
                       {{"use_zeus", false}, {"cost", kStep}, {"add_contribution", kStep / 100}}));
    }

    /// Steps of coins until the league takes no more today; how many it took.
    int donateToTheCap() {
        int steps = 0;
        while (steps < 40 && donate() == 82) ++steps;
        return steps;
    }

    SecondPlayer player;

private:
    int money_;
    int zeus_;
    bool coinsHeld_ = false;
};

// The day's cap of coins donated and the day's speed-up are the player's: leaving the league and
// joining it again starts no new day for them.
TEST(LeagueDays, LeavingAndJoiningAgainStartsNoNewDayOfDonationsOrSpeedUps) {
    LocalGameServer server{{.account = "veteran"}};
    Donor donor(server, "member");
    SecondPlayer& member = donor.player;
    const Json::Value league = member.login()["league"]["league_id"];
    const int level = member.login()["hero"]["level"].asInt();
    constexpr int kStep = Donor::kStep;
    const auto donate = [&] { return donor.donate(); };
    const auto speedUp = [&] {
        const int price = 500 + 100 * level;
        return donor.pay("BoostLeagueSkill", price,
                         JsonUtil::object({{"use_zeus", false}, {"cost", price}}));
    };

    const int steps = donor.donateToTheCap();
    ASSERT_GT(steps, 1);
    ASSERT_LT(steps, 40) << "the day's cap is reached";
    ASSERT_EQ(speedUp(), 0);
    ASSERT_LT(speedUp(), 0) << "once a day";

    ASSERT_EQ(member.send("LeaveLeague")["ack_code"], 36);
    ASSERT_EQ(member.send("JoinLeague", JsonUtil::object({{"league_id", league}}))["ack_code"], 32);
    EXPECT_LT(donate(), 0) << "the cap is reached still";
    EXPECT_LT(speedUp(), 0) << "the league was sped up today";
    EXPECT_EQ(member.send("ShowLeagueInfo")["ack_code"], 44);
    const Json::Value login = SecondPlayer(server, "member").login()["league"];
    EXPECT_EQ(login["contribute_silver"], steps * kStep);
    EXPECT_EQ(login["can_boost_skill"], 0);
}

// An upgrade of the day's cap that ends within the leader's head start raises the cap for him, as
// his game counts the upgrade from its start, and for no one else: a member's game counts it from
// the end that the server tells, and his coins past the old cap before it are refused.
TEST(LeagueDays, ACapRaisedWithinTheLeadersHeadStartTakesHisCoinsAndNoMembers) {
    LocalGameServer server{{.account = "veteran"}};
    constexpr int kCapSkill = static_cast<int>(LeagueSpellType::DonatePromotion);
    const struct {
        const char* device;
        int title;
        bool taken;
    } donors[] = {{"leader", 2, true}, {"member", 0, false}};
    for (const auto& each : donors) {
        SCOPED_TRACE(each.device);
        Donor donor(server, each.device);
        const std::string league = donor.player.login()["league"]["league_id"].asString();
        Json::Value patch;
        patch[league]["members"][std::to_string(donor.player.playerId())]["title"] = each.title;
        patch[league]["members"]["1"]["title"] = each.title == 2 ? 1 : 2;
        patch[league]["upgrading"] = Json::arrayValue;
        server.world("leagues", patch);
        ASSERT_GT(donor.donateToTheCap(), 0);

        const int now = donor.player.send("GetUnixTimestamp")["timestamp"].asInt();
        server.setClock(now);
        Json::Value upgrade;
        upgrade["type"] = kCapSkill;
        upgrade["level"] = server.world("leagues")[league]["skill"][kCapSkill];
        upgrade["total_cd"] = 3600;
        upgrade["ends_at"] = now + 5;
        Json::Value upgrading;
        upgrading[league]["upgrading"][0] = upgrade;
        server.world("leagues", upgrading);
        EXPECT_EQ(donor.donate() == 82, each.taken);
    }
}

/// A game that logged in outside every league knows the day's marks when it joins one, and the
/// join's reply, which tells them too, is the latest word: it offers coins while the day takes
/// them, zeus after, and the speed-up while the day has not had it. The next day's coins it offers
/// again, as soon as the skills' board opens.
TEST(LeagueDays, AGameThatLoggedInOutsideALeagueKeepsTheDaysMarksWhenItJoins) {
    GameDriver game;
    logIn(game);
    const int step = LeagueConfig::getInstance()->silverBase;
    const int cap = player().getLeagueDonateSilverMax();
    const int today = getServerTimeInSec() / 86400;
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object(
            {{"league_donated", JsonUtil::object({{"day", today}, {"coins", cap - step}})},
             {"league_boosted_day", today}}));
    logInAgain(game);
    enterCamp(game);

    const auto donate = [&game] {
        openSkills(game);
        game.network().forgetRequests();
        game.tapKey("league_donate");
        game.tap(waitForBox<BuyNumsMessageBox>(game).getButtonOk());
        const SentRequest sent = game.waitForRequest("ContributeLeague");
        EXPECT_EQ(sent.reply["ack_code"], 82);
        settle(game);
        if (auto* dialog = game.find<LeagueSpellDialog>()) dialog->closeCallback();
        game.waitUntilGone<LeagueSpellDialog>();
        return sent.body["use_zeus"].asBool();
    };
    EXPECT_FALSE(donate()) << "the day's last step of coins";
    ASSERT_EQ(player().getLeagueDonateSilve(), cap);

    ASSERT_EQ(leaveThroughTheManageDialog(game), 36);
    settle(game);

    logInAgain(game);
    enterCamp(game);
    ASSERT_FALSE(leagues().isInLeague());
    EXPECT_EQ(player().getLeagueDonateSilve(), cap);
    EXPECT_FALSE(leagues().getMyLeague().canBoostSkill);
    // Between the login and the join the server's marks move away from what the login told.
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object(
            {{"league_donated", JsonUtil::object({{"day", today}, {"coins", cap - step}})},
             {"league_boosted_day", today - 1}}));

    CampUI::current()->startLeagueManage(true);
    waitForBox<LeagueManageDialog>(game);
    game.waitForText("Lantern Watch");
    settle(game);
    game.tapText("Lantern Watch");
    waitForBox<LeagueViewerDialog>(game);
    settle(game);
    game.network().forgetRequests();
    game.tapKey("join", game.find<LeagueViewerDialog>());
    confirm(game);
    ASSERT_EQ(game.waitForRequest("JoinLeague").reply["ack_code"], 32);
    // The join's reply alone, before the league's tab asks for the league again, as a join from
    // elsewhere would not.
    game.network().setHeld(true);
    game.runFrames(2);
    EXPECT_EQ(player().getLeagueDonateSilve(), cap - step) << "as the join's reply told";
    EXPECT_TRUE(leagues().getMyLeague().canBoostSkill) << "as the join's reply told";
    game.network().setHeld(false);
    settle(game);
    game.find<LeagueManageDialog>()->closeCallback();
    game.waitUntilGone<LeagueManageDialog>();

    EXPECT_FALSE(donate()) << "the step of coins that the day takes still";
    EXPECT_TRUE(donate()) << "zeus, where the day takes no more coins";

    game.clock().advance(86400);
    EXPECT_FALSE(donate()) << "coins again, on the next day";
    EXPECT_TRUE(leagues().getMyLeague().canBoostSkill);
}

}  // namespace
}  // namespace vh::test
