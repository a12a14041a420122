#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/services/user_defaults.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/recruit/warrior_calling.h"
#include "game/camp/recruit/warriors_calling_list.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/troop_steps.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/heroes/bag_steps.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/shop_steps.h"
#include "support/local_server.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_text_button.h"
#include "util/file_cipher.h"
#include "util/files.h"
#include "util/hstring.h"
#include "util/json_util.h"

// The game is killed at random moments of play: while it logs in and takes in an update, in the
// camp, in the shop and the bag, in a run of raids, on the map and in a fight. Started again on the
// same folder, it must read every file that it left, reach the camp, and still have what it had
// written down, and what the server had confirmed, once.
//
// Each round is a process of its own, which the test kills with SIGKILL. To play a seed again, or
// longer: VH_KILL_SEED=7 VH_KILLS=40 journeys_tests --gtest_filter='Journey.KilledAtAnyMoment'

namespace vh::test {
namespace {

namespace fs = std::filesystem;
using engine::UserDefaults;

/// A value that the game is told to keep, and raises as it plays.
constexpr const char* kMarkKey = "journey_mark";

/// The update's files go where the game looks for nothing.
constexpr const char* kUpdateFolder = "datas/journey/";

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// The waystones that the shop sells and the bag sells back.
constexpr int kWaystone = 206;

/// A number that the server keeps, as the server last confirmed it, and what the change under way
/// when the game was killed would make it.
struct Count {
    int kept = 0;
    int tried = 0;
};

/// What the game has confirmed so far: the parent learns it, line by line, from each round.
struct Confirmed {
    int player = 0;
    int mark = 0;
    std::string beaten;  ///< The creeps whose defeat the server has confirmed, between spaces.
    std::map<std::string, Count> counts;
    std::string phase = "start";
    bool failed = false;

    void read(const std::string& line) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "player") words >> player;
        if (what == "mark") words >> mark;
        if (what == "phase") words >> phase;
        if (int id = 0; what == "beaten" && words >> id) beaten += std::to_string(id) + ' ';
        std::string name;
        if (int value = 0; what == "kept" && words >> name >> value) counts[name] = {value, value};
        if (int value = 0; what == "trying" && words >> name >> value) counts[name].tried = value;
        failed = failed || what == "failed";
    }

    /// "name kept tried", one after another, for the next round.
    std::string countsText() const {
        std::string text;
        for (const auto& [name, count] : counts) {
            text += HString::format("%s %d %d ", name, count.kept, count.tried);
        }
        return text;
    }

    void readCounts(const std::string& text) {
        std::istringstream words(text);
        std::string name;
        for (Count count; words >> name >> count.kept >> count.tried;) counts[name] = count;
    }
};

// One round, in the child

/// A line to the parent, which may kill this process right after. A failure so far goes first, or
/// the kill would hide it.
void tell(const std::string& line) {
    const std::string whole = (testing::Test::HasFailure() ? "failed\n" : "") + line + '\n';
    EXPECT_EQ(write(3, whole.data(), whole.size()), static_cast<ssize_t>(whole.size()));
}

/// The files that a round's update brings: fewer or more of them, so that one may be dropped.
Json::Value updateOf(int round) {
    Json::Value files(Json::objectValue);
    const int count = 8 + round % 3 * 6;
    for (int part = 0; part < count; ++part) {
        Json::Value& file = files[kUpdateFolder + std::to_string(part) + ".json"];
        file["timestamp"] = round;
        file["content"] = JsonUtil::object(
            {{"round", round}, {"part", part}, {"filler", std::string(40'000, 'a' + part % 26)}});
    }
    return files;
}

/// An updated file, whole, or null if it is missing or cut short.
Json::Value readUpdated(const std::string& folder, const std::string& path) {
    const auto bytes = readWholeFile(folder + '/' + path);
    Json::Value content;
    if (!bytes || !FileCipher::parseJson(*bytes, content) || !content.isObject()) return {};
    const std::string filler = JsonUtil::getString(content, "filler");
    return filler.size() == 40'000 ? content : Json::Value();
}

std::vector<std::string> filesLeftHalfWritten(const std::string& folder) {
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(kUnfinishedWriteSuffix) || name.ends_with(".new")) {
            left.push_back(entry.path());
        }
    }
    return left;
}

/// The list of updated files as the game left it in that folder.
Json::Value listIn(const std::string& folder) {
    const Json::Value list = JsonUtil::parse(readWholeFile(folder + "/update.conf").value_or(""))
                                 .value_or(Json::Value());
    return list.isObject() ? list : Json::Value();
}

/// Every updated file is whole and at least as new as the list of updated files says, since the
/// server sends again only what the list says is old.
void expectFilesAsNewAsListed(const std::string& folder) {
    std::error_code noUpdateYet;
    for (const auto& entry : fs::directory_iterator(folder + '/' + kUpdateFolder, noUpdateYet)) {
        const std::string path = kUpdateFolder + entry.path().filename().string();
        EXPECT_FALSE(path.ends_with(".json") && readUpdated(folder, path).isNull())
            << path << " is not whole";
    }
    const Json::Value list = listIn(folder);
    for (const std::string& path : JsonUtil::memberNames(list)) {
        EXPECT_GE(readUpdated(folder, path)["round"].asInt(), list[path].asInt())
            << path << " is older than the list says";
    }
}

/// The round's own update has arrived, and the list knows it.
void expectUpdateOfRound(const std::string& folder, int round) {
    expectFilesAsNewAsListed(folder);
    const Json::Value list = listIn(folder);
    for (const std::string& path : JsonUtil::memberNames(updateOf(round))) {
        EXPECT_EQ(readUpdated(folder, path)["round"], round) << path;
        EXPECT_EQ(list[path], round) << path << " is not listed";
    }
}

void arriveThroughTheLogin(GameDriver& game) {
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::LoginLoad; },
        "the login", 60);
    tell("phase login");
    game.waitFor<CampLayer>(120);
    waitForScene(game, SceneType::Camp);
    tell("phase camp");
}

/// As the server keeps it: the bag and the medals are the game's own once every request is
/// answered, and the run of raids is the server's alone while it goes on.
int countOf(GameDriver& game, const std::string& name) {
    if (name == "waystones") return bag().querryCountByType(kWaystone);
    if (name == "medals") return player().getPlayInfoData()->getMedal();
    return game.server().account(player().getPlayerId())["pvp"]["state"].asInt();
}

/// Each number is what the server confirmed, or what the change under way would have made it.
void expectCountsKept(GameDriver& game, const Confirmed& confirmed) {
    EXPECT_EQ(static_cast<int>(player().getPvpInfoData()->state), countOf(game, "pvp"));
    for (const auto& [name, count] : confirmed.counts) {
        const int now = countOf(game, name);
        EXPECT_TRUE(now == count.kept || now == count.tried)
            << name << " is " << now << ", not " << count.kept << " or " << count.tried;
    }
    for (const char* name : {"waystones", "medals", "pvp"}) {
        tell(std::string("kept ") + name + ' ' + std::to_string(countOf(game, name)));
    }
}

/// Tells of a change that is about to begin, and after it of what the server has confirmed.
template <class Change>
void change(GameDriver& game, const std::map<std::string, int>& expected, Change&& act) {
    for (const auto& [name, value] : expected) tell("trying " + name + ' ' + std::to_string(value));
    act();
    settleRequests(game);
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(countOf(game, name), value) << name;
        tell("kept " + name + ' ' + std::to_string(countOf(game, name)));
    }
}

void raiseMark() {
    const int mark = UserDefaults::instance().getInt(kMarkKey) + 1;
    UserDefaults::instance().setInt(kMarkKey, mark);
    tell("mark " + std::to_string(mark));
}

/// Puts a knight in the queue and, once the server has heard of it, takes him out again, while the
/// camp has room for him.
void recruitAndCancel(GameDriver& game) {
    const std::string population = campLayer().getCampArmy()->getPopulationText();
    const int here = std::stoi(population);
    const int room = std::stoi(population.substr(population.find('/') + 1));
    if (room - here < 40) return;

    tell("phase recruit");
    auto& dialog = openFromBarracks<RecruitDialog>(game, BarracksButton::Recruit);
    game.network().forgetRequests();
    game.tap(cardOf(game, ClassType::knight_none));
    game.waitForRequest(NetParams::kCommitRecruitOps);
    if (WarriorCalling* queued = dialog.getCallingList()->ItemAtIndex(0)) game.tap(queued);
    closeDialog<RecruitDialog>(game);
    settleRequests(game);
}

/// One waystone, for coins.
void buyInTheShop(GameDriver& game) {
    tell("phase shop");
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.wait(1);
    change(game, {{"waystones", countOf(game, "waystones") + 1}}, [&] {
        game.tap(cellOf(*shop, kWaystone));
        game.tapKey("purchase");
        game.tap(game.waitFor<BuyNumsMessageBox>()->getButtonOk());
        game.waitUntilGone<BuyNumsMessageBox>();
    });
    game.backKey();
    game.waitUntilGone<ShopDialog>();
}

/// The bag sells one waystone back.
void sellFromTheBag(GameDriver& game) {
    const int slot = slotOf(kWaystone);
    if (slot < 0) return;

    tell("phase bag");
    BackpackDialog& dialog = openBackpack(game, *CampUI::current());
    change(game, {{"waystones", countOf(game, "waystones") - 1}}, [&] {
        act(game, dialog, slot, "sell");
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
        game.waitUntilGone<MessageBoxBase>();
    });
    closeBackpack(game, dialog);
}

/// A run of raids, from wherever the last one was left: a won round, and a second one after it,
/// and the stake taken home.
void raid(GameDriver& game) {
    tell("phase pvp");
    using State = LastPvpInfoData::State;
    const auto state = [](State value) { return static_cast<int>(value); };
    const auto send = [&game](const std::string& request, engine::Node* button) {
        game.network().forgetRequests();
        game.tap(button);
        game.waitForRequest(request, 30);
    };

    const State left = player().getPvpInfoData()->state;
    CampUI::current()->showGoToWarDialog();
    engine::Node* search = game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node");
    if (left == State::Idle) {
        change(game, {{"pvp", state(State::Matched)}}, [&] { send("GetPVP", search); });
    } else {
        game.tap(search);
    }

    for (bool fightOn = left == State::Idle; left != State::Won;) {
        auto& fight = awaitPreparation<PvpFightController>(game);
        game.wait(3);
        const int medals = countOf(game, "medals") + 6;
        change(game, {{"medals", medals}, {"pvp", state(State::Won)}}, [&] {
            startBattle(game, fight);
            for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
            breakWall(game, fight.getEnemyArmy());
            game.waitFor<MultPVPContinueDialog>(30);
        });
        if (!std::exchange(fightOn, false)) break;
        auto* decision = game.waitFor<MultPVPContinueDialog>();
        game.waitUntil([decision] { return decision->getState() == MyWidgetLayer::State::Normal; });
        change(game, {{"pvp", state(State::Matched)}},
               [&] { send("PVPContinue", decision->widget("continue_fight_btn")); });
    }

    auto* decision = game.waitFor<MultPVPContinueDialog>(30);
    game.waitUntil([decision] { return decision->getState() == MyWidgetLayer::State::Normal; });
    change(game, {{"pvp", state(State::Idle)}}, [&] {
        game.tap(decision->widget("take_reward_btn"));
        game.tap(awaitResult(game).getConfirmBtn());
    });
    waitForScene(game, SceneType::Camp);
    tell("phase camp");
}

/// Fights the first creep of the map, if one is left.
void fightOnTheMap(GameDriver& game, const std::string& beaten) {
    tell("phase map");
    showMap(game);
    std::istringstream ids(beaten);
    for (int id = 0; ids >> id;) {
        EXPECT_TRUE(MapData::instance().getUnitsData()->isDefeated(id)) << id << " is back";
    }
    const auto items = board().getItems();
    const auto creep = std::ranges::find_if(items, [](const auto& item) {
        return item->getItemType() == MapItemType::creep &&
               !MapData::instance().getUnitsData()->isDefeated(item->getID());
    });
    if (creep == items.end()) return;

    tell("phase fight");
    MapHelper::switch2FightAt((*creep)->getID(), {});
    FightController& fight = awaitPreparation(game);
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    WarResultDialog& result = awaitResult(game);
    tell("beaten " + std::to_string((*creep)->getID()));
    game.tap(result.getConfirmBtn());
    waitForScene(game, SceneType::Map);
    tell("phase map");
}

void playOneRound(const Confirmed& confirmed, int round) {
    // The server that this round starts ends with it, and must not hold the parent's lines.
    fcntl(3, F_SETFD, FD_CLOEXEC);
    const std::string folder = std::getenv("VH_KILL_CLIENT");
    GameDriver game(folder);
    EXPECT_GE(UserDefaults::instance().getInt(kMarkKey), confirmed.mark);

    // An hour passes between two rounds, and the server may have a new update meanwhile.
    game.clock().set(VirtualClock::kStart + round * 3600);
    LocalGameServer& server =
        game.startServer({.account = "veteran", .data = std::getenv("VH_KILL_SERVER")});
    if (confirmed.player != 0) {
        server.patchAccount(confirmed.player,
                            JsonUtil::object({{"resource_files", Json::Value()}}));
        server.patchAccount(
            confirmed.player,
            JsonUtil::object({{"resource_files", updateOf(round)},
                              {"pvp", JsonUtil::object({{"remain_play_times", 5}})}}));
    }

    // As the kill left them, before the login's update writes over them.
    expectFilesAsNewAsListed(folder);
    tell("phase launch");
    game.launch();
    arriveThroughTheLogin(game);
    tell("player " + std::to_string(player().getPlayerId()));
    EXPECT_THAT(filesLeftHalfWritten(folder), testing::IsEmpty());
    if (confirmed.player != 0) expectUpdateOfRound(folder, round);
    expectCountsKept(game, confirmed);

    raiseMark();
    recruitAndCancel(game);
    buyInTheShop(game);
    sellFromTheBag(game);
    raid(game);
    raiseMark();
    fightOnTheMap(game, confirmed.beaten);
    raiseMark();
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    waitForScene(game, SceneType::Camp);
    tell("phase camp");
    raiseMark();
}

// The rounds, in the parent

struct Round {
    bool finished = false;  ///< It ran to its end and passed.
    bool killed = false;
    double seconds = 0;
    std::string log;
};

/// The round's own account of what failed first, which the game's later output may bury.
std::string firstFailureIn(const std::string& log) {
    const size_t failure = log.find(": Failure\n");
    if (failure == std::string::npos) return "";
    const size_t line = log.rfind('\n', failure);
    return "the round failed first at:\n" + log.substr(line == log.npos ? 0 : line + 1, 2000) +
           '\n';
}

/// Plays a round in a process of its own, and kills it after that many seconds, if ever.
Round play(Confirmed& confirmed, int round, std::optional<double> killAfter,
           const std::string& logFile) {
    setenv("VH_KILL_ROUND", std::to_string(round).c_str(), 1);
    setenv("VH_KILL_PLAYER", std::to_string(confirmed.player).c_str(), 1);
    setenv("VH_KILL_MARK", std::to_string(confirmed.mark).c_str(), 1);
    setenv("VH_KILL_BEATEN", confirmed.beaten.c_str(), 1);
    setenv("VH_KILL_COUNTS", confirmed.countsText().c_str(), 1);
    confirmed.phase = "start";

    int lines[2];
    if (pipe2(lines, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, lines[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=Journey.KilledAtAnyMoment";
    char* const arguments[] = {program.data(), filter.data(), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(lines[1]);
    if (spawned != 0) throw std::runtime_error("cannot start a round");

    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    Round result;
    std::string pending;
    for (bool open = true; open;) {
        const int waitMs = killAfter ? std::max(0, int((*killAfter - elapsed()) * 1000)) : -1;
        pollfd watched{lines[0], POLLIN, 0};
        const int ready = poll(&watched, 1, waitMs);
        if (ready < 0) continue;
        if (ready == 0) {
            kill(child, SIGKILL);
            result.killed = true;
            killAfter.reset();
            continue;
        }
        char chunk[512];
        const ssize_t count = read(lines[0], chunk, sizeof chunk);
        open = count > 0;
        pending.append(chunk, std::max<ssize_t>(count, 0));
        for (size_t end; (end = pending.find('\n')) != pending.npos; pending.erase(0, end + 1)) {
            confirmed.read(pending.substr(0, end));
        }
    }
    close(lines[0]);

    int status = 0;
    waitpid(child, &status, 0);
    result.seconds = elapsed();
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.killed = result.killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.log = readWholeFile(logFile).value_or("");
    return result;
}

TEST(Journey, KilledAtAnyMoment) {
    if (std::getenv("VH_KILL_ROUND")) {
        Confirmed confirmed{.player = fromEnvironment("VH_KILL_PLAYER", 0),
                            .mark = fromEnvironment("VH_KILL_MARK", 0),
                            .beaten = std::getenv("VH_KILL_BEATEN")};
        confirmed.readCounts(std::getenv("VH_KILL_COUNTS"));
        return playOneRound(confirmed, fromEnvironment("VH_KILL_ROUND", 0));
    }

    const unsigned seed = fromEnvironment("VH_KILL_SEED", 1);
    const int kills = fromEnvironment("VH_KILLS", 6);
    std::cerr << "KilledAtAnyMoment: seed " << seed << ", " << kills << " kills" << std::endl;
    SCOPED_TRACE("VH_KILL_SEED=" + std::to_string(seed));

    const TempDir client, server, logs;
    setenv("VH_KILL_CLIENT", client.path().c_str(), 1);
    setenv("VH_KILL_SERVER", server.path().c_str(), 1);
    Confirmed confirmed;
    std::string record;
    const auto failure = [&](const Round& round) {
        return "seed " + std::to_string(seed) + ", in the phase " + confirmed.phase + " after\n" +
               record + firstFailureIn(round.log) + "the round's output ends:\n" +
               round.log.substr(round.log.size() - std::min<size_t>(round.log.size(), 4000));
    };

    // The first round makes the account and shows how long a round lasts.
    const Round first = play(confirmed, 0, std::nullopt, logs.path() + "/0.log");
    ASSERT_TRUE(first.finished) << failure(first);

    std::mt19937 random(seed);
    std::map<std::string, int> killedIn;
    for (int round = 1; round <= kills + 1; ++round) {
        std::optional<double> killAfter;
        if (round <= kills) {
            killAfter = std::uniform_real_distribution(0.0, first.seconds * 1.2)(random);
        }
        const Round played = play(confirmed, round, killAfter, logs.path() + "/round.log");
        ASSERT_TRUE(played.finished || (played.killed && !confirmed.failed)) << failure(played);
        if (played.killed) ++killedIn[confirmed.phase];
        record +=
            HString::format("  round %d: %s after %.2f s in the phase %s\n", round,
                            played.killed ? "killed" : "ended", played.seconds, confirmed.phase);
    }

    std::cerr << "KilledAtAnyMoment: a round takes " << first.seconds << " s; killed in";
    for (const auto& [phase, count] : killedIn) std::cerr << ' ' << phase << ' ' << count;
    std::cerr << "; " << confirmed.mark << " marks kept" << std::endl;
}

}  // namespace
}  // namespace vh::test
