/*
 * Runs the mine scene itself, from the drawing of a site to the price of a search. The drawing
 * tests put a record for page 1 into the manager, have the site build itself anew with
 * initResSkeleton, and then look at its heaps, guards and stone or tap it. The record has to be in
 * place before the rebuild, since the site is drawn from it. The search tests go through CampUI
 * and the local server instead, and compare coins, diamonds and the count of searches before and
 * after.
 */
#include "game/camp/mine/mine_scene.h"
#include "core/scene/scene_manager.h"
#include "engine/input/touch.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/mine/mine_pop_dialog.h"
#include "game/camp/mine/mine_resource.h"
#include "game/camp/mine/mine_units.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/data_manager.h"
#include "game/social/chat/chat_dailog.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

constexpr int kPage = 1;

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

// Pages count from 0, so this is the second of the layer's sites.
MineResource& site(const MineLayer& layer) {
    return *layer.getMineResources()[kPage];
}

// The layer lives in the running scene, so the reference is good only until another scene is run;
// after a new login the mines have to be entered again.
MineLayer& enterMines(GameDriver& game) {
    SceneManager::sharedManager()->runScene(SceneType::Mine);
    game.runFrames(2);
    auto& layer = *game.waitFor<MineLayer>();
    game.wait(1);
    return layer;
}

/// A mine of the page as the server describes one, held by `owner` ("null" for monsters).
void putMine(int type, const std::string& owner, float leftTime = 20000) {
    // The owner goes into the text without quotes, so it has to be a whole JSON value: null or an
    // object. A leftTime of 0 describes a mine that has run out.
    const std::string text = HString::format(
        R"({"id": 9, "mine_type": %d, "left_time": %f, "taken_time": 4000, "product_count": 100,
            "creep_formation_id": 110, "defender_formation_base_id": 10, "robbed_times": 2,
            "player": %s})",
        type, leftTime, owner);
    mines().setMineDataByJson(kPage, JsonUtil::parse(text).value());
}

std::string townsman() {
    return R"({"player_id": 4, "hero_id": 0, "hero_name": "Osric", "level": 21, "country": "",
               "hero_formation": [[10, 0, 5, 1], [10, 0, 5, 2], [20, 0, 3, 1], [500, 0, 6, 0]]})";
}

// Takes the id of the player who is logged in, so it can be called only after logIn. This id is
// what tells an own mine from a townsman's.
std::string ownHero() {
    return HString::format(R"({"player_id": %d, "hero_id": 1, "hero_name": "Aldric", "level": 15,
        "hero_formation": [[10, 0, 5, 1], [20, 0, 3, 2], [510, 0, 6, 0]]})",
                           player().getPlayerId());
}

// Needs a site with at least one heap. The tap lands a third of the heap's height above its
// origin.
void tapHeap(GameDriver& game, const MineLayer& layer) {
    const MineResRender& heap = *site(layer).getHeaps().front();
    game.tap(heap.getSkeleton()->convertToWorldSpace({0, heap.getSize().height / 3}));
}

SCREEN_TEST(MineScene, ShowsEachKindOfMine) {
    logIn(game);
    MineLayer& layer = enterMines(game);
    EXPECT_EQ(layer.getMineResources().size(), 4u);

    for (int kind = 1; kind <= 6; ++kind) {
        // The last digit of the type is the number of heaps: kind 1 gives type 12 with two heaps,
        // kind 3 gives 31 with one, and kind 5 gives 53 with three.
        putMine(10 * kind + (kind % 3) + 1, "null");
        site(layer).initResSkeleton();
        EXPECT_EQ(site(layer).getHeaps().size(), static_cast<std::size_t>(kind % 3 + 1));
        game.wait(0.5f);
        game.screenshot(HString::format("mines/kind_%d", kind));
    }
}

SCREEN_TEST(MineScene, ShowsWhoHoldsTheMineInItsSiteAndItsBubble) {
    logIn(game);
    MineLayer& layer = enterMines(game);
    struct Case {
        const char* name;
        std::string owner;
        float leftTime;
    };
    // The ruins are the townsman's mine with no time left, so they differ from the player case in
    // nothing but the time.
    const Case cases[] = {{"creeps", "null", 20000},
                          {"player", townsman(), 20000},
                          {"own", ownHero(), 20000},
                          {"ruins", townsman(), 0}};

    for (const Case& each : cases) {
        putMine(33, each.owner, each.leftTime);
        site(layer).initResSkeleton();
        game.wait(0.5f);
        game.screenshot(std::string("mines/site_") + each.name);

        const bool isOver = each.leftTime <= 0;
        // Guards stand at a mine exactly as long as it has time left, whoever holds it.
        EXPECT_EQ(site(layer).getGuards().empty(), isOver) << each.name;
        // The stone belongs to the player's own mine alone; the other three cases must have none.
        EXPECT_EQ(site(layer).getHeroStone() != nullptr, std::string(each.name) == "own");
        const bool isPlayer = std::string(each.name) == "player";
        if (isPlayer) {
            EXPECT_TRUE(game.showsText("Osric"));
        }

        tapHeap(game, layer);
        game.waitFor<MinePopDialog>();
        game.wait(0.5f);
        game.screenshot(std::string("mines/bubble_") + each.name);
        // A robber wins the share of 0.3 of the hundred produced.
        if (isPlayer) {
            EXPECT_TRUE(game.showsText("30"));
        }
        if (isOver) {
            EXPECT_TRUE(game.showsKey("mine_is_overed"));
        }
        // The bubble has to be gone before the next case, or waitFor could find the old one.
        game.backKey();
        game.waitUntilGone<MinePopDialog>();
    }
}

/// A mine whose defence holds only its hero and pikemen: its rows, hero row included, follow its
/// two kinds, so that the hero is named twice among the first three.
void putTwoKindDefence(const std::string& owner, int heroKind) {
    // The hero's kind fills the first row of the formation, and has to match the hero's row in the
    // owner's own hero_formation: 510 for the player, 500 for the rival.
    const std::string text = HString::format(
        R"({"id": 9, "mine_type": 33, "left_time": 20000, "taken_time": 4000,
            "defender_formation_base_id": 10, "player": %s,
            "formation": [[%d, 0, 6, 0], [10, 0, 5, 1], [10, 0, 5, 2]]})",
        owner, heroKind);
    mines().setMineDataByJson(kPage, JsonUtil::parse(text).value());
}

/// The ground's sprites that show the same picture as `sample`.
int copiesOn(const engine::Node& ground, const engine::Sprite& sample) {
    int copies = 0;
    // Looks at the direct children only; a sprite nested deeper is not counted.
    for (const RefPtr<engine::Node>& child : ground.getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        // Sprites cut from one sheet share its texture, so the rectangle has to match as well.
        if (sprite && sprite->getTexture() == sample.getTexture() &&
            sprite->getTextureRect() == sample.getTextureRect()) {
            ++copies;
        }
    }
    return copies;
}

SCREEN_TEST(MineScene, AHeroNamedTwiceStandsOnceAndLeavesNoStoneBehind) {
    logIn(game);
    MineLayer& layer = enterMines(game);
    const std::string own = HString::format(R"({"player_id": %d, "hero_id": 1,
        "hero_name": "Aldric", "level": 15, "hero_formation": [[10, 0, 5, 1], [510, 0, 6, 0]]})",
                                            player().getPlayerId());
    const std::string rival = R"({"player_id": 4, "hero_id": 0, "hero_name": "Osric",
        "level": 21, "country": "", "hero_formation": [[10, 0, 5, 1], [500, 0, 6, 0]]})";

    putTwoKindDefence(own, 510);
    // Built three times over, so that a stone left by an earlier build would show up as a second
    // copy.
    for (int build = 0; build < 3; ++build) site(layer).initResSkeleton();
    ASSERT_TRUE(site(layer).getHeroStone());
    // The reference keeps the sprite alive after the site has dropped it, as its picture is still
    // compared once the mine has changed hands.
    RefPtr<engine::Sprite> stone = site(layer).getHeroStone();
    engine::Node& ground = *site(layer).getCampGround();
    EXPECT_EQ(copiesOn(ground, *stone), 1);
    game.wait(0.5f);
    game.screenshot("mines/site_own_two_kinds");

    putMine(33, "null");
    site(layer).initResSkeleton();
    EXPECT_EQ(copiesOn(ground, *stone), 0) << "the monsters' mine";

    putTwoKindDefence(rival, 500);
    site(layer).initResSkeleton();
    game.wait(0.5f);
    game.screenshot("mines/site_rival_two_kinds");
    EXPECT_EQ(copiesOn(ground, *stone), 0) << "the rival's mine";
    const std::vector<std::string> texts = game.texts();
    // The defence and the owner's formation both name the hero, yet his name may stand on the
    // screen only once.
    EXPECT_EQ(std::ranges::count(texts, std::string("Osric")), 1);
}

TEST(MineScene, WhatHasNoPictureIsLeftOut) {
    GameDriver game;
    logIn(game);
    MineLayer& layer = enterMines(game);

    // A type that is not configured has no heaps, and a pet of no known type stays at home.
    putMine(99, "null");
    // Takes the place of the record just put: the type is again 99, and the pet's type 77 is the
    // unknown one. The creeps are still named, so there can be guards to look through.
    Json::Value mine = JsonUtil::parse(R"({"id": 9, "mine_type": 99, "left_time": 100,
        "creep_formation_id": 110, "pet": {"id": 3, "pet_type": 77, "level": 5, "exp": 0}})")
                           .value();
    mines().setMineDataByJson(kPage, mine);
    site(layer).initResSkeleton();
    EXPECT_TRUE(site(layer).getHeaps().empty());
    for (const MineGuardMan* guard : site(layer).getGuards()) {
        EXPECT_NE(AnimItem::getTag(guard->getUnit()->getUniqueTag()), MineGuardMan::kPetTag);
    }
    // The lack of heaps and pet must not stop the rest of the site from being built.
    EXPECT_TRUE(site(layer).getStumpBoard());
}

TEST(MineScene, APageThatGetsItsMineLaterShowsItInItsPlace) {
    GameDriver game;
    logIn(game);
    // A list that holds a mine for the first page only.
    Json::Value list = JsonUtil::parse(R"({"search_times": 1, "mines": [{"id": 8,
        "mine_type": 31, "left_time": 20000, "creep_formation_id": 110}]})")
                           .value();
    // Has to come before the mines are entered, so that the site of page 1 is first built without
    // a mine.
    mines().resetMineDatas(list);
    MineLayer& layer = enterMines(game);
    ASSERT_TRUE(site(layer).getHeaps().empty());

    // A newer list brings the page its mine, and the sites are rebuilt.
    putMine(31, "null");
    site(layer).initResSkeleton();
    ASSERT_EQ(site(layer).getHeaps().size(), 1u);
    const engine::Vec2 centre = site(layer).getCurrentMinePageCenter(kPage);
    const engine::Vec2 heap = site(layer).getHeaps().front()->getPosition();
    EXPECT_NEAR(heap.x, centre.x, 1);
    // The division is one of whole numbers: 173 / 2 is 86, so the heap belongs 46 below the centre
    // of the page.
    EXPECT_NEAR(heap.y, centre.y - 173 / 2 + 40, 1);
}

TEST(MineScene, ATouchThatMovedIsNoTap) {
    GameDriver game;
    logIn(game);
    MineLayer& layer = enterMines(game);
    const MineResRender& heap = *site(layer).getHeaps().front();
    const engine::Vec2 point =
        heap.getSkeleton()->convertToWorldSpace({0, heap.getSize().height / 3});

    // Pressed and released on the heap's side of the screen with 30 points of movement between,
    // which is enough to make it a swipe.
    game.press(point);
    game.moveTo(point + engine::Vec2(30, 0), 0.03f);
    game.release();
    game.wait(1);
    EXPECT_FALSE(game.find<MinePopDialog>());

    // A touch that moved and was then cancelled, as a phone does when a call comes in, leaves
    // the next tap a tap.
    engine::Touch cancelled(7, point);
    site(layer).onTouchBegan(cancelled);
    cancelled.moveTo(point + engine::Vec2(30, 0));
    site(layer).onTouchMoved(cancelled);
    tapHeap(game, layer);
    game.waitFor<MinePopDialog>();
}

TEST(MineScene, TheHudComesBackWhenTheChatClosesSoThePlayerCanLeave) {
    GameDriver game;
    logIn(game);
    enterMines(game);
    CampUI& hud = *CampUI::current();
    hud.chatBtnCallback();
    game.waitFor<ChatDailog>();

    game.backKey();
    game.waitUntilGone<ChatDailog>();
    // Gives the HUD time to return before its button is tapped; the tap leads back to the camp
    // only if the button is there again.
    game.wait(1);
    game.tap(hud.getLeaveButton());
    waitForScene(game, SceneType::Camp);
}

SCREEN_TEST(MineScene, TheRewardBoxListsMainAndSubProducts) {
    logIn(game);
    game.showEmptyScene();

    // One count below the grid's least size of 5 and one above it: two products still give 5
    // cells, seven give 7. The two main products do not count towards the grid.
    for (const int subs : {2, 7}) {
        Json::Value products = JsonUtil::parse(R"({"main": [{"type": 3, "money_type": 0,
            "num": 250}, {"type": 10, "item_type": 1906, "num": 4}], "sub": []})")
                                   .value();
        for (int sub = 0; sub < subs; ++sub) {
            // The types alternate between 1902 and 1903, and the amounts run 1, 2, 3 and so on, so
            // that neighbouring cells differ.
            products["sub"].append(
                JsonUtil::object({{"type", 10}, {"item_type", 1902 + sub % 2}, {"num", sub + 1}}));
        }

        for (const bool withOk : {true, false}) {
            auto* box = PetTreasureMessageBox::showConfirm(
                "Collected", withOk ? "" : "Take this mine from its owner and you carry this off.",
                ItemTreasure::createItemTreasureFromJsonInMine(products), withOk);
            game.wait(0.6f);
            EXPECT_EQ(box->getMineRewardGrid()->getCount(), std::max(subs, 5));
            EXPECT_EQ(box->getButtonOk()->isVisible(), withOk);
            game.screenshot(HString::format("mines/reward_%d_%s", subs, withOk ? "ok" : "info"));
            // The back key closes the box in both forms, also in the one that shows no OK.
            game.backKey();
            game.waitUntilGone<PetTreasureMessageBox>();
        }
    }
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// The first search costs 50 coins, of which the player holds 10: the game offers to pay the rest
// in diamonds, and the server takes them so, the change of the diamond back as coins.
TEST(MineScene, ASearchThatTheCoinsDoNotCoverIsPaidInDiamonds) {
    GameDriver game;
    logIn(game, {.patch = R"({"player_info": {"money": 10, "zeus": 1200}})"});
    enterMines(game);
    // Pins the price that the sums below rest on: with 10 coins in hand, 40 are short.
    ASSERT_EQ(mines().calcuMineSearchZeusAndCoin().getCoin(), 50);
    const int searches = mines().getSearchTimes();

    CampUI::current()->searchMineBtnCallback();
    // The first OK agrees to the search; only then does the second box come, which offers to pay
    // in diamonds.
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForKey("pay_for_zenus");
    game.wait(0.5f);
    EXPECT_TRUE(game.showsText("1")) << "a diamond for the 40 coins short";
    game.tap(game.find<MessageBoxBase>()->getButtonOk());
    const SentRequest search = game.waitForRequest("SearchMine");
    EXPECT_EQ(search.reply["ack_code"], 0);
    EXPECT_EQ(search.reply["code"], 0);
    game.wait(1);
    EXPECT_EQ(player().getZeus(), 1199);
    // One diamond is worth 100 coins: 10 in hand and 100 for the diamond, less the 50 of the
    // search, leave 60.
    EXPECT_EQ(player().getCoin(), 10 - 50 + 100);
    EXPECT_EQ(mines().getSearchTimes(), searches + 1);
}

/// Logs in with the patch, searches the first page once, and has the townsman's mine that the
/// search found run out a minute after the next login. Gives the page.
int findAMineThatRunsOutSoon(GameDriver& game, const std::string& patch) {
    // Not yet the caller's patch: this login needs coins enough to pay for the first search. The
    // patch goes into the account further down.
    logIn(game, {.patch = R"({"player_info": {"money": 5000, "zeus": 1200}})"});
    enterMines(game);
    const int page = CampUI::current()->getCurPage();
    CampUI::current()->searchMineBtnCallback();
    EXPECT_EQ(game.waitForRequest("SearchMine").reply["code"], 0);
    game.wait(1);

    Json::Value account = JsonUtil::parse(patch).value();
    // Takes the mines whole as the server has them after the search, so that only the end of this
    // one mine changes.
    account["mine_data"] = game.server().account(player().getPlayerId())["mine_data"];
    // The minute has to outlast the new login and the way into the mines, and still be shorter
    // than the 90 seconds for which the test leaves the game.
    account["mine_data"]["mines"][page]["_ends_at"] = player().getServerTime() + 60;
    game.server().patchAccount(player().getPlayerId(), account);
    // The account was changed on the server only; the new login brings the change into the game.
    logInAgain(game);
    enterMines(game);
    EXPECT_FALSE(mines().isMiningOver(page));
    return page;
}

// The parameter tells when the mine runs out: true while the box that asks for diamonds is open,
// false while the game is away before the search is begun.
class RunOutMine : public testing::TestWithParam<bool> {};

// A mine that runs out while the game is away, or while the box that prices its search stands
// open, is worked out when the search goes, as the server's clock has it: the search is free on
// both sides, and the next one costs what the server asks.
TEST_P(RunOutMine, IsSearchedForFree) {
    const bool whileTheBoxIsOpen = GetParam();
    GameDriver game;
    // Short of the coins, the game offers the rest in diamonds first.
    const int page = findAMineThatRunsOutSoon(
        game, whileTheBoxIsOpen ? R"({"player_info": {"money": 0}})" : "{}");
    // Read after the new login, so the paid search that found the mine is already in the count and
    // the purse.
    const int searches = mines().getSearchTimes();
    const int coins = player().getCoin(), zeus = player().getZeus();

    if (whileTheBoxIsOpen) {
        CampUI::current()->searchMineBtnCallback();
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
        game.waitForKey("pay_for_zenus");
        // 90 seconds away against the 60 that were left: the mine has run out by the time OK is
        // tapped, though the box was opened while it still had a price.
        game.leaveFor(90);
        game.tap(game.find<MessageBoxBase>()->getButtonOk());
    } else {
        game.leaveFor(90);
        EXPECT_TRUE(mines().isMiningOver(page)) << "the mine ran out in the background";
        CampUI::current()->searchMineBtnCallback();
        game.runFrames(2);
        // A box may or may not come up here, so it is confirmed only if it is found.
        if (MessageBoxBase* box = game.find<MessageBoxBase>()) game.tap(box->getButtonOk());
    }
    EXPECT_EQ(game.waitForRequest("SearchMine").reply["code"], 0);
    game.wait(1);
    // With the box open this holds although the player has just agreed to pay: neither coins nor
    // diamonds may go.
    EXPECT_EQ(player().getCoin(), coins) << "a worked-out mine is left for nothing";
    EXPECT_EQ(player().getZeus(), zeus);
    // A free search is not counted, neither in the game nor, as the next check shows, on the
    // server.
    EXPECT_EQ(mines().getSearchTimes(), searches);
    EXPECT_EQ(game.server().account(player().getPlayerId())["mine_data"]["search_times"],
              mines().getSearchTimes());
}

INSTANTIATE_TEST_SUITE_P(MineScene, RunOutMine, testing::Bool());

}  // namespace
}  // namespace vh::test
