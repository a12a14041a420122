/*
 * Drives MineNetOperate, which turns events posted for a mine into server requests, and the
 * replies into changes of the mine's record, the player's coins and the site. FakeSite stands in
 * for the site and notes what is asked of it. A test scripts the replies, makes an operator, posts
 * an event and runs a few frames until the reply has been handled. A reply has to be scripted
 * before the request goes out, unless the network is held. The manager and the player are shared
 * with the game, so values to be kept are read beforehand.
 */
#include <gtest/gtest.h>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/mine/mine_net_operate.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/player/model/data_manager.h"
#include "support/json_text.h"
#include "support/player_login.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

constexpr int kPage = 1;

/// Records what the operator asks of the site that it serves.
struct FakeSite : MineNetOperate::Site {
    void initResSkeleton() override { ++rebuilds; }
    void scheduleSearchEffect() override { ++searchEffects; }
    void setHaveProductToReceive(bool have, std::shared_ptr<ItemBase> item) override {
        products.push_back(have);
        // Only the item of the latest call is kept, while products gets an entry for each call.
        productItem = std::move(item);
    }

    int rebuilds = 0;
    int searchEffects = 0;
    std::vector<bool> products;
    std::shared_ptr<ItemBase> productItem;
};

// Being Trackable, the fixture can itself be the owner of a listener, as the test of the stale
// list needs.
class MineRequests : public testing::Test, public Trackable {
protected:
    MineRequests() {
        logIn(game);
        game.showEmptyScene();
        // An own mine asks for its products as soon as its operator is made.
        game.network().reply("QueryMineProduct", json(R"({"code": 2})"));
        // Makes the page's mine an own one. Tests that need another holder change the id after
        // they have made their operator, which has asked for products by then.
        mine()->owner.playerId = player().getPlayerId();
    }

    // Looks the record up on each call, because a reply can replace or remove it. It is null when
    // the page has no mine, so it must not be followed after the list has dropped the page.
    std::shared_ptr<MineData> mine() const { return mines.getMineDataByPage(kPage); }
    // Fills the page into the stem: mine_search_page_%d goes out as mine_search_page_1.
    void post(const char* stem) { EventUtil::postEvent(HString::format(stem, kPage)); }

    /// Taps the box's OK once the wait overlay no longer swallows the touch.
    void confirm(MessageBoxBase& box) {
        game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                       "the wait overlay to go");
        game.tap(box.getButtonOk());
    }

    // Declared first, so it is built before the manager is fetched below and destroyed after the
    // site.
    GameDriver game;
    MineDataManage& mines = *MineDataManage::sharedManager();
    FakeSite site;
};

TEST_F(MineRequests, ASecondSearchWaitsForTheFirstReply) {
    // A code that nobody handles still ends the search.
    game.network().reply("SearchMine", json(R"({"code": 2})"));
    MineNetOperate operate(site, kPage);
    post("mine_search_page_%d");
    EXPECT_TRUE(operate.isSearching());
    // No frame has run since the first post, so the first search is still open and this one sends
    // nothing.
    post("mine_search_page_%d");
    game.runFrames(4);
    EXPECT_EQ(game.network().count("SearchMine"), 1);
    EXPECT_EQ(game.network().last("SearchMine").body["mine_id"], mine()->id);
    EXPECT_FALSE(operate.isSearching());
    EXPECT_EQ(site.searchEffects, 1);
    EXPECT_EQ(site.products, std::vector{false});
    EXPECT_TRUE(blackboard().getValue<bool>(MyProtocal::kFromMineSearch));

    // The reply has ended the first search, so the same event now sends a second request.
    post("mine_search_page_%d");
    game.runFrames(2);
    EXPECT_EQ(game.network().count("SearchMine"), 2);
}

TEST_F(MineRequests, RepliesWithoutTheirMembersKeepWhatTheyLack) {
    MineNetOperate operate(site, kPage);
    const int zeus = player().getZeus();
    const int id = mine()->id;
    const int type = mine()->mineType;

    // Only the code and the coins are given: the coins become 77, while the diamonds and the
    // mine's id and type have to stay.
    game.network().reply("SearchMine", json(R"({"code": 0, "player_money": 77})"));
    post("mine_search_page_%d");
    game.runFrames(3);
    EXPECT_EQ(player().getCoin(), 77);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(mine()->id, id);
    EXPECT_EQ(mine()->mineType, type);

    // Holds no mine and two empty product lists; the box still opens and has to be closed with OK.
    game.network().reply("ReceiveMineProduct", json(R"({"code": 0, "products": {"main": [],
        "sub": []}})"));
    post("receive_mine_res_page_%d");
    game.runFrames(3);
    EXPECT_EQ(mine()->id, id);
    EXPECT_EQ(player().getCoin(), 77);
    confirm(*game.waitFor<PetTreasureMessageBox>());
    game.waitUntilGone<PetTreasureMessageBox>();

    // The pet's haul, of which the reply tells nothing.
    game.network().reply("ReceivePetProducts", json(R"({"products": {"main": [], "sub": []}})"));
    post("receive_pet_products_%d");
    game.runFrames(3);
    EXPECT_EQ(mine()->id, id);
    EXPECT_EQ(player().getCoin(), 77);
    EXPECT_EQ(player().getZeus(), zeus);

    game.network().reply("QueryMineProduct", json(R"({"code": 0})"));
    // Read only now, so that rebuilds caused by the replies above do not count.
    const int rebuilds = site.rebuilds;
    post("check_have_product_rece_%d");
    game.runFrames(3);
    EXPECT_EQ(mine()->id, id);
    EXPECT_EQ(site.rebuilds, rebuilds);
}

TEST_F(MineRequests, AnOwnMineAsksForItsProductsAndShowsThem) {
    // Takes the place of the fixture's code 2 answer, and has to do so before the operator is
    // made. The reply is built from the request, so that it names the mine that was asked about
    // and the player as its owner.
    game.network().replyWith("QueryMineProduct", [](const Json::Value& body) {
        Json::Value reply = json(R"({"code": 0, "product_left_time": 600,
            "products": {"main": [{"type": 3, "money_type": 0, "num": 120}], "sub": []}})");
        reply["mine"] = json(R"({"mine_type": 21, "left_time": 900})");
        reply["mine"]["id"] = body["mine_id"];
        reply["mine"]["player"]["player_id"] = player().getPlayerId();
        return reply;
    });

    MineNetOperate operate(site, kPage);  // Which asks at once.
    game.runFrames(3);
    EXPECT_EQ(game.network().count("QueryMineProduct"), 1);
    EXPECT_EQ(site.rebuilds, 1);
    EXPECT_EQ(site.products, std::vector{true});
    ASSERT_TRUE(site.productItem);
    EXPECT_EQ(site.productItem->count, 120);
    // The tolerance of 1 allows for the time that passes while the frames run.
    EXPECT_NEAR(mine()->getProductCheckLeft(), 600, 1);

    // Another player's mine is not asked about.
    mine()->owner.playerId = player().getPlayerId() + 1;
    post("check_have_product_rece_%d");
    game.runFrames(3);
    EXPECT_EQ(game.network().count("QueryMineProduct"), 1);
}

TEST_F(MineRequests, AMineThatChangedHandsHandsThePetsGatheringsOver) {
    // The pet is known only from the old record: the reply below brings mine 99 without a pet, yet
    // 7 is the id that both requests have to carry.
    mine()->pet.id = 7;
    game.network().reply("ReceiveMineProduct", json(R"({"code": 3, "mine": {"id": 99},
        "products": {"main": [{"type": 3, "money_type": 0, "num": 40}], "sub": []}})"));
    game.network().reply("ReceivePetProducts", json(R"({"products": {"main": [], "sub": []},
        "add_result": {"player_money": 321}})"));

    MineNetOperate operate(site, kPage);
    post("receive_mine_res_page_%d");
    auto& box = *game.waitFor<PetTreasureMessageBox>();
    EXPECT_TRUE(
        game.showsText("monster has taken your mine. Your pet brings home what it had "
                       "gathered."));
    EXPECT_EQ(game.network().last("ReceiveMineProduct").body["pre_pet_id"], 7);

    confirm(box);
    EXPECT_EQ(game.waitForRequest("ReceivePetProducts").body["pet_id"], 7);
    game.runFrames(3);
    // The reply's player_money is the new total, not a sum to add.
    EXPECT_EQ(player().getCoin(), 321);
}

TEST_F(MineRequests, AStaleListIsReplacedAndTheSitesRebuildAfterOk) {
    // Counts the calls to rebuild all sites, which must not come before the player has closed the
    // box.
    int rebuildsAsked = 0;
    EventUtil::addListener(
        this, [&rebuildsAsked] { ++rebuildsAsked; }, MyProtocal::kReflashAllMine);
    // The new list has a single mine, which goes to page 0, so page 1 is left without a record.
    game.network().reply("QueryMine", json(R"({"code": -1, "mine_data": {"search_times": 9,
        "mines": [{"id": 40, "mine_type": 11, "left_time": 100}]}})"));

    MineNetOperate operate(site, kPage);
    mine()->owner.playerId = player().getPlayerId() + 1;
    post("mine_query_before_fight_page_%d");
    game.waitFor<MyMessageBox>();
    EXPECT_TRUE(game.showsKey("mine_data_have_updated"));
    EXPECT_EQ(mines.getSearchTimes(), 9);
    // The page's record has gone, and no fight starts.
    EXPECT_FALSE(mines.getMineDataByPage(kPage));
    EXPECT_EQ(rebuildsAsked, 0);

    confirm(*game.find<MyMessageBox>());
    game.waitUntilGone<MyMessageBox>();
    EXPECT_EQ(rebuildsAsked, 1);
}

TEST_F(MineRequests, AReplyForAnOperatorThatHasGoneIsDropped) {
    game.network().setHeld(true);
    // Held by a pointer so that the test can destroy it while its requests are still unanswered.
    auto operate = std::make_unique<MineNetOperate>(site, kPage);
    post("receive_mine_res_page_%d");
    game.runFrames(2);
    operate.reset();

    const int id = mine()->id;
    // Scripted while the network is held, so it arrives only after the operator has gone. Had it
    // been handled, the record's id would turn to 5 and the box would open.
    game.network().reply("ReceiveMineProduct", json(R"({"code": 0, "mine": {"id": 5}})"));
    game.network().setHeld(false);
    game.runFrames(3);
    EXPECT_EQ(mine()->id, id);
    EXPECT_FALSE(game.find<PetTreasureMessageBox>());
    EXPECT_TRUE(site.products.empty());
}

}  // namespace
}  // namespace vh::test
