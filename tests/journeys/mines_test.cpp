/*
 * Plays the mines through the game's own screens against the test server, reading what the client
 * shows as well as what it sends. The first journey is one chain in which the mine on page 2 is
 * searched, robbed, defended, harvested, lost and exhausted, so a stage relies on the state that
 * the one before it left and the order can't be changed. The other tests deal with the lock taken
 * as a fight starts: refusals planted as replies, and a lock left behind by an unfinished fight.
 * The helpers look up the current scene or manager at the call, because the journeys replace the
 * scene several times.
 */
#include <gtest/gtest.h>

#include <map>

#include "assets/records/image_data.h"
#include "assets/skeleton/skeleton.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/mine/mine_pop_dialog.h"
#include "game/camp/mine/mine_resource.h"
#include "game/camp/mine/mine_scene.h"
#include "game/camp/mine/mine_shortcuts.h"
#include "game/camp/mine/mine_stump_board.h"
#include "game/camp/mine/mine_units.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/fight/map_fights.h"
#include "game/fight/mine/mine_fight_controller.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/social/model/server_notify_manager.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"

namespace vh::test {
namespace {

using engine::Vec2;

/// The veteran's hound goes with him everywhere; the fox stays at home, free to take a mine.
constexpr const char* kSecondPet = R"({"pets": [
    {"id": 1, "pet_type": 1, "level": 12, "exp": 0, "equipped": true, "products": null,
     "skills": [{"type": 1, "level": 1}, {"type": 16, "level": 1}]},
    {"id": 2, "pet_type": 2, "level": 8, "exp": 0, "equipped": false, "products": null,
     "skills": [{"type": 2, "level": 1}, {"type": 17, "level": 1}]}]})";

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

// The cast to a reference throws std::bad_cast if the current scene is another one, so a step that
// changes scenes has to be followed by awaitMines before this is used.
MineLayer& mineLayer() {
    return *dynamic_cast<MineScene&>(*CampScene::current()).getMineLayer();
}

// Pages count from 0: site(2) is the third mine. The index must be one of the existing pages.
MineResource& site(int page) {
    return *mineLayer().getMineResources()[page];
}

// The scene and its layer exist before everything in them has settled, hence the further wait
// before a test reads or taps anything.
MineLayer& awaitMines(GameDriver& game) {
    waitForScene(game, SceneType::Mine);
    auto& layer = *game.waitFor<MineLayer>();
    game.wait(1.5f);
    return layer;
}

// Called before taps and the back key that follow a request, so that the input isn't sent while
// the overlay is still up.
void settle(GameDriver& game) {
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                   "the wait overlay to go");
}

// Half the node's own size is a point in its local space, which is then converted: for a node of
// 100 by 40 the local point is (50, 20).
Vec2 middleOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

// Needs at least one heap on the page, since front() of an empty list is undefined. The point is a
// third of the heap's height from the skeleton's origin: for a height of 90, local (0, 30).
void tapHeap(GameDriver& game, int page) {
    waitForGround(game);
    const MineResRender& heap = *site(page).getHeaps().front();
    game.tap(heap.getSkeleton()->convertToWorldSpace({0, heap.getSize().height / 3}));
}

// On the mines' screen, button 1 searches for another mine and button 2, at another player's mine,
// asks for its products.
void pressToggle(GameDriver& game, int index) {
    waitForGround(game);
    game.tap(middleOf(*CampUI::current()->getToggleButtons()->getButton(index)));
}

/// How many of each kind the bag holds.
std::map<int, int> bagCounts() {
    // Stacks of one kind are added up across slots, so 5 in one slot and 3 in another give 8. A
    // kind that the bag lacks has no entry at all, rather than a 0, which matters when two of
    // these maps are compared.
    std::map<int, int> counts;
    const BackPackData& bag = *player().getBackpackData();
    for (int slot = 0; slot < bag.getOpenCount(); ++slot) {
        // An empty slot yields a null item and is passed over.
        if (const ItemPtr item = bag.getItem(slot)) counts[item->typeId] += item->count;
    }
    return counts;
}

// The buttons are indexed by page. The one for the page on view is hidden, so a tap needs the page
// of another site.
MineShortcutButton& shortcut(int page) {
    return *CampUI::current()->getMineShortcuts()->getButtons()[page];
}

// The owner stands among the site's units as a hero. A unit may have no class type, which is why
// that is tested first.
bool showsOwner(int page) {
    for (const RefPtr<CampUnit>& unit : site(page).getUnits()) {
        if (unit->getClassType() && unit->getClassType()->isHero()) return true;
    }
    return false;
}

TEST(Journey, Mines) {
    GameDriver game;
    // The attack further down expects pet 2 to be sent, the one that this patch leaves unequipped.
    logIn(game, {.patch = kSecondPet});
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);

    // The fight chooser's way to the mines.
    game.tap(CampUI::current()->getFightButton());
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("mine_node"));
    awaitMines(game);
    EXPECT_EQ(campGround().getCurPage(), 1);
    EXPECT_FALSE(site(1).getHeaps().empty());
    // Stops the test here if there are no guards, because front() is called on the list below.
    ASSERT_FALSE(site(1).getGuards().empty());
    EXPECT_TRUE(site(1).getStumpBoard()->isVisible());

    std::vector<int> shown;
    for (const auto& button : CampUI::current()->getMineShortcuts()->getButtons()) {
        if (button->isVisible()) shown.push_back(button->getPage());
    }
    // The arrival is on page 1, so its own shortcut is left out and those of the other sites
    // remain.
    EXPECT_EQ(shown, (std::vector{0, 2, 3}));

    // The guards pace about: the first one's x is compared with itself after a wait.
    const float before = site(1).getGuards().front()->getUnit()->getPosition().x;
    game.wait(7);
    EXPECT_NE(site(1).getGuards().front()->getUnit()->getPosition().x, before);
    game.screenshot("mines/journey_arrival");

    // A shortcut leads to the third site, and its heap tells who holds it.
    game.tap(&shortcut(2));
    waitForGround(game);
    EXPECT_EQ(campGround().getCurPage(), 2);
    tapHeap(game, 2);
    game.waitFor<MinePopDialog>();
    game.wait(0.5f);
    game.screenshot("mines/journey_bubble_creeps");
    game.backKey();
    game.waitUntilGone<MinePopDialog>();

    // A search for another: a townsman's mine stands there soon after the reply.
    const int oldId = mines().getMineDataByPage(2)->id;
    pressToggle(game, 1);
    // The search may put a question first. If there is none, the request goes out without this
    // tap.
    if (auto* box = game.find<MessageBoxBase>()) game.tap(box->getButtonOk());
    // The request names the mine being given up. Its id was read before the press because the
    // reply puts another mine on the page.
    EXPECT_EQ(game.waitForRequest("SearchMine").body["mine_id"], oldId);
    game.runFrames(3);
    EXPECT_TRUE(mines().isOtherPlayerMine(2));
    game.wait(0.9f);
    // The data changes a few frames after the reply, but the picture follows later: the owner is
    // still absent after about 0.9 seconds and present after about 1.9.
    EXPECT_FALSE(showsOwner(2));
    game.wait(1);
    EXPECT_TRUE(showsOwner(2));
    EXPECT_TRUE(game.showsText(mines().getMineDataByPage(2)->owner.heroName));
    game.wait(1);
    game.screenshot("mines/journey_townsman");

    // What a robber would carry off: a box that only informs.
    settle(game);
    pressToggle(game, 2);
    EXPECT_EQ(game.waitForRequest("QueryMineProduct").body["mine_id"],
              mines().getMineDataByPage(2)->id);
    auto& loot = *game.waitFor<PetTreasureMessageBox>();
    EXPECT_TRUE(game.showsKey("can_robbed_res"));
    // With no OK button to press, the box is closed by the back key below.
    EXPECT_FALSE(loot.getButtonOk()->isVisible());
    settle(game);
    game.backKey();
    game.waitUntilGone<PetTreasureMessageBox>();

    // The attack: the owner's board before the drum, the lock, and a won fight.
    settle(game);
    // Kept from before the fight, since a won robbery makes the mine the player's own.
    const int townsman = mines().getMineDataByPage(2)->owner.playerId;
    game.tap(CampUI::current()->getActionButton());
    EXPECT_EQ(game.waitForRequest("QueryMine").body["mine_id"], mines().getMineDataByPage(2)->id);
    auto& fight = awaitPreparation<MineFightController>(game);
    ASSERT_TRUE(fight.getOwnerBoard());
    game.screenshot("mines/journey_fight_prepare");

    startBattle(game, fight);
    EXPECT_EQ(game.waitForRequest("LockMine").reply["code"], 0);
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    // Counted before the wall breaks, because the victory adds the loot to the bag and a later
    // count would already include it.
    std::map<int, int> held = bagCounts();
    breakWall(game, fight.getEnemyArmy());
    const Json::Value rob = game.waitForRequest("RobMineBattle").body;
    EXPECT_EQ(rob["mine_id"], mines().getMineDataByPage(2)->id);
    EXPECT_EQ(rob["pet_id"], 2);
    EXPECT_EQ(rob["enemy_id"], townsman);
    EXPECT_TRUE(rob["record"].isObject());

    WarResultDialog& result = awaitResult(game);
    ASSERT_TRUE(result.getResult().win);
    EXPECT_FALSE(result.getResult().rewards.empty());
    // The loot is in the bag at once, where the server has put it.
    const Json::Value robbed = game.network().last("RobMineBattle").reply["products"]["main"];
    // An empty list would let the comparison of the bag pass without testing any loot.
    ASSERT_FALSE(robbed.empty());
    for (const Json::Value& product : robbed) {
        // Products without an item_type, such as money, don't go into the bag and are skipped.
        // With 3 of a kind held and 2 robbed, the bag must show 5.
        if (product.isMember("item_type"))
            held[product["item_type"].asInt()] += product["num"].asInt();
    }
    EXPECT_EQ(bagCounts(), held);
    game.screenshot("mines/journey_fight_result");
    game.tap(result.getConfirmBtn());

    // The won mine's defence, and back to it.
    waitForScene(game, SceneType::SetLayout);
    auto& editor = *game.waitFor<SetLayoutController>();
    game.wait(2);
    // Closing the editor is what sends the defence to the server and leads back to the mines.
    game.tap(editor.getCloseButton());
    game.waitForRequest("UpdateMine");
    awaitMines(game);
    EXPECT_EQ(campGround().getCurPage(), 2);
    EXPECT_TRUE(mines().isMySelfOwnMine(2));
    EXPECT_TRUE(site(2).getHeroStone());
    game.screenshot("mines/journey_own");
    // Moves to another page so that the shortcut to page 2 comes into view; its blue background
    // marks the player's own mine.
    game.tap(&shortcut(1));
    waitForGround(game);
    EXPECT_EQ(shortcut(2).getBackImage()->name, std::string("ui_shortcut_bgblue"));

    // Hours later the mine has produced: its heap offers the products, and a tap collects them.
    game.server().advanceClock(2 * 3600);
    // A QueryMineProduct was already sent when the townsman's loot was looked at. Forgetting it
    // makes the wait below answer to the new visit's request.
    game.network().forgetRequests();
    // Set before the scene runs, so that it opens on the won mine.
    blackboard().putValue(MyProtocal::kCampPage, 2);
    SceneManager::sharedManager()->runScene(SceneType::Mine);
    awaitMines(game);
    game.waitForRequest("QueryMineProduct");
    // The tap below is meant to collect, so the heap must first hold an amount above 0.
    game.waitUntil([] { return site(2).getHeaps().front()->getPickMoney() > 0; },
                   "the products in the bubble");
    game.screenshot("mines/journey_products");
    // Read while the mine is still the player's; the later steps use it to find the pet in the
    // account and to check what the client asks for.
    const int petId = mines().getMineDataByPage(2)->pet.id;
    tapHeap(game, 2);
    EXPECT_EQ(game.waitForRequest("ReceiveMineProduct").body["pre_pet_id"], petId);
    game.waitFor<PetTreasureMessageBox>();
    EXPECT_TRUE(game.showsKey("recevie_mine_res"));
    settle(game);
    game.tap(game.find<PetTreasureMessageBox>()->getButtonOk());
    game.waitUntilGone<PetTreasureMessageBox>();

    // A townsman takes the mine back, and the pet comes home with its haul.
    const int playerId = player().getPlayerId();
    // The same haul goes into the pet's record on the server and into the notice, so that both
    // agree when the client claims it.
    const Json::Value haul =
        JsonUtil::parse(R"({"main": [{"type": 3, "money_type": 0, "num": 90}], "sub": []})")
            .value();
    // The list is patched back whole: the loop changes the pet from the mine, and the others keep
    // what they had.
    Json::Value pets = game.server().account(playerId)["pets"];
    for (Json::Value& pet : pets) {
        if (pet["id"] == petId) pet["products"] = haul;
    }
    game.server().patchAccount(playerId, JsonUtil::object({{"pets", pets}}));
    // The name reappears in the message checked below, and pet_id is what the client must send
    // back to claim the haul.
    const Json::Value params = JsonUtil::object(
        {{"player_name", "Osric"}, {"player_id", 4}, {"products", haul}, {"pet_id", petId}});
    // As the real-time link hands it over.
    ServerNotifyManager::SharedManager()->addNotifyByJson(JsonUtil::object(
        {{"seq", 1},
         {"dt", 0},
         {"content", JsonUtil::object({{"type", 0x10000006}, {"params", params}})}}));
    game.waitFor<PetTreasureMessageBox>(30);
    EXPECT_TRUE(game.showsKey("mine_been_robbed"));
    EXPECT_TRUE(game.showsTextContaining("Osric has taken your mine"));
    game.tap(game.find<PetTreasureMessageBox>()->getButtonOk());
    EXPECT_EQ(game.waitForRequest("ReceivePetProducts").body["pet_id"], petId);
    settle(game);

    // The mine runs out: its heaps blow up, and the next visit finds ruins.
    const auto worked = mines().getMineDataByPage(2);
    // The server and the client count down separately. The server's clock skips the remaining
    // time, cut to whole seconds, so that the next visit finds the mine exhausted.
    game.server().advanceClock(static_cast<int>(worked->leftTime));
    // The client's own countdown is cut to half a second, so it ends within the next wait and the
    // explosion is on screen for the picture.
    worked->leftTime = 0.5f;
    game.wait(1);
    game.screenshot("mines/journey_explosion");
    game.wait(2);
    SceneManager::sharedManager()->runScene(SceneType::Mine);
    awaitMines(game);
    // The ruins are recognised by the touch size of the heap, which is taken from their own
    // skeleton.
    EXPECT_EQ(site(2).getHeaps().front()->getTouchSize(),
              MineData::getMineSpineSize(MineData::kRuins));
    EXPECT_TRUE(site(2).getGuards().empty());
    game.screenshot("mines/journey_ruins");
}

/// The attack on the monsters' mine of the second page, up to the lock.
MineFightController& lockMine(GameDriver& game, const Json::Value& lockReply) {
    // Planted before the battle starts, so that the lock request meets this reply instead of the
    // server's own. The controller returned belongs to the running scene and mustn't be used once
    // another scene replaces it.
    game.network().reply("LockMine", lockReply);
    SceneManager::sharedManager()->runScene(SceneType::Mine);
    awaitMines(game);
    settle(game);
    game.tap(CampUI::current()->getActionButton());
    auto& fight = awaitPreparation<MineFightController>(game);
    // Monsters hold this mine, so there is no owner to show, unlike at the townsman's.
    EXPECT_FALSE(fight.getOwnerBoard());
    startBattle(game, fight);
    game.waitForRequest("LockMine");
    return fight;
}

// Two refusals are told apart by their code, 1 and -1. In both the battle must stay unstarted,
// though the player has already pressed to begin.
TEST(Journey, MineLocksThatAreRefused) {
    GameDriver game;
    logIn(game, {.patch = kSecondPet});

    // Somebody else is fighting for the mine: no battle, and the close button leads back.
    MineFightController* fight = &lockMine(game, JsonUtil::object({{"code", 1}}));
    game.waitForKey("fighting_by_others");
    EXPECT_EQ(fight->getBattleManager()->getState(), BattleState::NotStarted);
    game.tap(fight->getCloseButton());
    // Leaving asks for confirmation even though no battle has begun.
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    waitForScene(game, SceneType::Mine);

    // The list has changed meanwhile: it is replaced, and the player is told.
    Json::Value changed = game.server().account(player().getPlayerId())["mine_data"];
    // Index 1 is the mine that lockMine attacks. The rest of the list stays as the server has it,
    // and the client can learn the id 77 only from the refusal.
    changed["mines"][1]["id"] = 77;
    // The pointer moves on to the new fight's controller; the earlier one went with its scene.
    fight = &lockMine(game, JsonUtil::object({{"code", -1}, {"mine_data", changed}}));
    game.waitForKey("mine_data_have_updated");
    EXPECT_TRUE(mines().getMineDataByMineId(77));
    EXPECT_EQ(fight->getBattleManager()->getState(), BattleState::NotStarted);
}

// A fight whose game closed before its result leaves its lock behind; the same player's next attack
// on that mine, minutes later, is fought, never told that somebody else is fighting for it.
TEST(Journey, AMineFightThatTheGameGaveUpHoldsNoLockAgainstThePlayer) {
    GameDriver game;
    logIn(game, {.patch = kSecondPet});
    // The first pass takes the lock and stops without a result; the second logs in again and
    // attacks the same mine. No reply is planted, so the code 0 expected in both passes is the
    // server's own decision.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "the next attack" : "the fight given up");
        if (again) logInAgain(game);
        SceneManager::sharedManager()->runScene(SceneType::Mine);
        awaitMines(game);
        settle(game);
        game.tap(CampUI::current()->getActionButton());
        auto& fight = awaitPreparation<MineFightController>(game);
        startBattle(game, fight);
        EXPECT_EQ(game.waitForRequest("LockMine").reply["code"], 0);
        // Leaves time for a refusal to appear before its absence is checked.
        game.wait(1);
        EXPECT_FALSE(game.showsKey("fighting_by_others"));
        EXPECT_NE(fight.getBattleManager()->getState(), BattleState::NotStarted);
        // No result has been sent, so in the second pass the lock can't have been released by a
        // finished fight.
        EXPECT_EQ(game.network().count("RobMineBattle"), 0);
    }
}

}  // namespace
}  // namespace vh::test
