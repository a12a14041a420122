#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "battle/units/unit_army.h"
#include "bench/budget.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/troop_steps.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/bag_steps.h"
#include "game/hud/unit_info_popup.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/map/model/map_helper.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/dialogs/modal_layer.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

constexpr int kRounds = 30;
/// The first rounds fill the caches of pictures, skeletons and glyphs; from here on the process
/// must not grow. Later opponents still bring a troop or a name whose skeleton or glyphs are new.
constexpr int kSettledRound = 3;
/// A round ends at any point of the allocator's ebb and flow, half a megabyte either way: the size
/// at rest is the mean of that many rounds.
constexpr int kRestRounds = 3;
constexpr double kMostMegabytes = 200;
constexpr double kMostGrowthMegabytes = 2;
constexpr int kRaidRounds = 3;
/// Enough raids for every round of the cycle.
constexpr const char* kRaider = R"({"pvp": {"remain_play_times": 100}})";

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that the process has ever had resident, peaks within a scene included.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        double kilobytes = 0;
        if (field == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    return residentMegabytes();
}

/// From the map into a fight with its first creep, a few seconds of battle, and home again. The
/// fight is lost, so that the creep is there for the next round.
void fightAndLose(GameDriver& game) {
    MapHelper::switch2FightAt(entity(MapItemType::creep).getID(), {});
    FightController& fight = awaitPreparation(game);
    startBattle(game, fight);
    game.wait(3);
    breakWall(game, fight.getOwnArmy());
    // The offer to fight on is declined.
    game.waitUntil([&game] { return game.find<WarResultDialog>() || game.find<MessageBoxBase>(); },
                   "the end of the fight");
    if (!game.find<WarResultDialog>()) game.backKey();
    game.tap(awaitResult(game).getConfirmBtn());
    game.waitUntil(
        [] {
            const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
            return scene == SceneType::Map || scene == SceneType::Camp;
        },
        "the way out of the fight", 60);
}

/// All three stars of a round: the enemy falls, and the own hero stands.
void winRaidRound(GameDriver& game) {
    auto& fight = awaitPreparation<PvpFightController>(game);
    // The next opponent's troops march in before the drum can be struck.
    game.wait(3);
    startBattle(game, fight);
    const UnitList enemies = fight.getEnemyArmy().getAliveUnits();
    for (Unit* unit : enemies) unit->toDead();
    breakWall(game, fight.getEnemyArmy());
}

MultPVPContinueDialog& awaitDecision(GameDriver& game) {
    auto* dialog = game.waitFor<MultPVPContinueDialog>(30);
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

/// The camp shows its pop-ups before the player may go on. The fights lost on the map add up to
/// an offer of help every few rounds, which the player turns down.
void declineCampOffers(GameDriver& game) {
    const auto hasEntered = [] {
        const CampScene::PopState state = CampScene::current()->getPopState();
        return state == CampScene::PopState::Entered || state == CampScene::PopState::Idle;
    };
    while (!hasEntered()) {
        game.waitUntil([&] { return hasEntered() || game.find<ModalLayer>(); },
                       "the camp's pop-ups");
        auto* offer = game.find<ModalLayer>();
        if (!offer) continue;

        game.waitUntil([offer] { return offer->getState() == MyWidgetLayer::State::Normal; });
        game.backKey();
        game.waitUntil([&game] { return !game.find<ModalLayer>(); }, "the offer to go");
    }
}

/// From the camp to a run of three rival camps, and home with the stake.
void raidThreeCamps(GameDriver& game) {
    declineCampOffers(game);
    game.tap(CampUI::current()->getFightButton());
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    for (int round = 1; round <= kRaidRounds; ++round) {
        winRaidRound(game);
        const char* choice = round < kRaidRounds ? "continue_fight_btn" : "take_reward_btn";
        game.tap(awaitDecision(game).widget(choice));
    }
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Camp);
}

/// A page's dialog opened by its button of the camp's bar, looked at and closed.
template <class Dialog>
void visitPage(GameDriver& game, int page, int button) {
    swipeToPage(game, page);
    game.wait(1.5f);
    game.tap(CampUI::current()->getToggleButtons()->getButton(button)->convertToWorldSpace({}));
    waitForOpen<Dialog>(game);
    game.wait(1);
    closeDialog<Dialog>(game);
}

/// The camp's dialogs that a player opens most: the bag, the shop, the league and its chat.
void visitDialogs(GameDriver& game) {
    declineCampOffers(game);
    CampUI& hud = *CampUI::current();
    closeBackpack(game, openBackpack(game, hud));
    visitPage<ShopDialog>(game, CampPage::kSalary, 1);
    visitPage<LeagueManageDialog>(game, CampPage::kLeague, 1);
    game.tap(hud.getChatButton());
    waitForOpen<ChatDailog>(game);
    game.waitUntil([] { return !chat().getLeagueList().empty(); }, "the league's history");
    game.wait(1);
    closeDialog<ChatDailog>(game);
}

/// Camp, map, fight, a run of raids, the camp's dialogs and back to the camp, a round at a time.
/// The live nodes and textures between the scenes must come back to what they were after the first
/// round, the process must stay small at its peak, and it must stop growing.
void scene_cycle(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    logIn(game, {.patch = kRaider});
    // The one speech bubble of the camp's folk and the one of the buttons live on from their
    // first showing, which comes in whichever round a figure first speaks.
    UnitInfoPopup::getInstance();
    ButtonInfoPopup::getInstance();

    int firstNodes = 0;
    int firstTextures = 0;
    int mostNodes = 0;
    int mostTextures = 0;
    std::vector<double> resident;
    int round = 0;
    for (auto _ : state) {
        enterCamp(game);
        game.wait(1);
        showMap(game, 10);
        game.wait(1);
        fightAndLose(game);
        enterCamp(game);
        game.wait(2);
        raidThreeCamps(game);
        game.wait(2);
        visitDialogs(game);
        // The camp's folk come and go; between scenes only what outlives them is left.
        game.showEmptyScene();
        game.runFrames(2);
        // The driver's records, which are not the game's. Its list of the sounds played grows by
        // a few kilobytes a round.
        game.network().forgetRequests();
        game.java().forgetCalls();

        ++round;
        const int nodes = engine::Node::getLiveCount();
        const int textures = engine::Texture::getLiveCount();
        if (round == 1) {
            firstNodes = nodes;
            firstTextures = textures;
        }
        mostNodes = std::max(mostNodes, nodes);
        mostTextures = std::max(mostTextures, textures);
        resident.push_back(residentMegabytes());
    }

    const auto atRest = [&resident](int first) {
        const auto from = resident.begin() + first - 1;
        return std::accumulate(from, from + kRestRounds, 0.0) / kRestRounds;
    };
    const double growth = atRest(kRounds - kRestRounds + 1) - atRest(kSettledRound);
    state.counters["rss_mb"] = peakResidentMegabytes();
    state.counters["growth_mb"] = growth;
    state.counters["nodes_first"] = firstNodes;
    state.counters["nodes_most"] = mostNodes;
    state.counters["textures_first"] = firstTextures;
    state.counters["textures_most"] = mostTextures;
    requireAtMost(state, "nodes_most", firstNodes);
    requireAtMost(state, "textures_most", firstTextures);
    requireAtMost(state, "rss_mb", kMostMegabytes);
    requireAtMost(state, "growth_mb", kMostGrowthMegabytes);
}
BENCHMARK(scene_cycle)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh::test
