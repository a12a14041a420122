#include "journeys/random_player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <typeinfo>

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/widgets/control_button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/table_view.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/guide/fight_guide_desc_layer.h"
#include "game/fight/guide/fight_guide_layer.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/fight/raid.h"
#include "game/map/entities/map_entity.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/node_search.h"
#include "support/second_player.h"
#include "support/test_network.h"
#include "ui/dialogs/modal_layer.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/layout/my_node_protocol.h"
#include "ui/widgets/my_tab_btn.h"
#include "util/log.h"

namespace vh::test {
namespace {

using engine::Vec2;

/// How many events one screen other than the bare camp, map or mines may outlast. Some thirty of
/// them are back keys.
constexpr int kDeadEndEvents = 240;

/// How many events the monkey may spend away from the bare camp, map or mines. Screens that lead
/// only to each other, such as a fight that no way leaves but its own dialogs, are a dead end as
/// well.
constexpr int kStrayEvents = 3 * kDeadEndEvents;

/// How many events a new player may take to reach his first map: the three rounds of the tutorial,
/// whose lessons each wait for one touch, and the choice and naming of a hero. Each lesson counts
/// as a screen of its own, so one that nothing passes is still a dead end after `kDeadEndEvents`.
constexpr int kFirstHomeEvents = 8 * kDeadEndEvents;

/// VH_MONKEY_TRACE=1 prints every event as it is played; VH_MONKEY_SHOT=N photographs the screen
/// after event N (build/screens/monkey/shot_*.png) and prints its tree.
const bool kTrace = std::getenv("VH_MONKEY_TRACE") != nullptr;

bool isLogin(const std::string& screen) {
    return std::atoi(screen.c_str()) == static_cast<int>(SceneType::Login);
}

/// The tutorial's fight, if it runs.
GuideFightController* tutorial() {
    WarController* war = WarController::getCurrentWarController();
    const bool fights = SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Fight;
    return fights && war ? war->asGuide() : nullptr;
}

Vec2 centreOf(const engine::Node* node) {
    return node->convertToWorldSpace({node->getWidth() / 2, node->getHeight() / 2});
}

/// Where the tutorial's lesson asks the finger to drag from and to, as its journey does, if it asks
/// for a drag: a spell onto the enemy hero, or the first card onto the marked cells.
std::optional<std::pair<Vec2, Vec2>> lessonDrag() {
    GuideFightController* guide = tutorial();
    if (!guide) return std::nullopt;
    Vec2 target;
    if (guide->isStep3(target) && guide->getHeroPanel()) {
        return std::pair{centreOf(guide->getHeroPanel()->getSpellUIByIndex(1)), target};
    }
    if ((guide->isStep4() || guide->isStep5()) && guide->getPrepareUI()) {
        const Vec2 card =
            centreOf(guide->getPrepareUI()->getDragUICreator()->getDragUILayoutByIndex(0));
        const FightHint hint = guide->isStep4() ? FightHint::DropTroop : FightHint::FillColumn;
        return std::pair{card, WarHelper::toScreen(FightGuideLayer::getFingerTarget(hint))};
    }
    return std::nullopt;
}

/// What the player looks at: the scene, the tutorial's round and lesson, and the topmost dialog.
std::string screenOf(const GameDriver& game) {
    const SceneType type = SceneManager::sharedManager()->getCurrentSceneType();
    std::string screen = std::to_string(static_cast<int>(type));
    if (const GuideFightController* guide = tutorial()) {
        screen += " round " + std::to_string(guide->getFightData()->currentIndex);
        if (const auto* hint = game.find<FightGuideLayer>()) {
            screen += " hint " + std::to_string(static_cast<int>(hint->getHint()));
        }
        if (game.find<FightGuideDescLayer>()) screen += " talk";
    }
    if (const ModalLayer* dialog = game.find<ModalLayer>()) screen += typeid(*dialog).name();
    return screen;
}

/// The hubs from which the game's screens are reached: the camp, the map and the mines, each of
/// which leads to the others.
bool isHome(const std::string& screen) {
    return screen == std::to_string(static_cast<int>(SceneType::Camp)) ||
           screen == std::to_string(static_cast<int>(SceneType::Map)) ||
           screen == std::to_string(static_cast<int>(SceneType::Mine));
}

/// Whether a panel has been given something to do when it is tapped: a class of its own may name
/// the member.
struct TapOfAPanel : MyNodeProtocol {
    static bool isSet(const MyNodeProtocol& panel) {
        return static_cast<bool>(panel.*(&TapOfAPanel::onTap_));
    }
};

/// What a finger may aim at: buttons, tabs, list cells, edit boxes and the panels that answer a tap
/// as a whole (a resource, a stat, a choice of the fight chooser); and the figures and things of
/// the camp, the map and the fight, each of which answers a touch as well.
struct Controls {
    std::vector<engine::Node*> buttons;
    std::vector<engine::Node*> figures;
};

Controls controlsOf(const GameDriver& game) {
    // What lies under the topmost dialog cannot be touched, so aim inside it.
    engine::Node* within = game.find<ModalLayer>();
    const engine::Rect window = engine::Director::get().getVisibleRect();
    Controls controls;
    for (engine::Node* node : game.findAll<engine::Node>(within)) {
        if (!window.contains(node->getWorldBoundingBox().center())) continue;
        if (dynamic_cast<engine::MenuItem*>(node) || dynamic_cast<engine::ControlButton*>(node) ||
            dynamic_cast<engine::TableViewCell*>(node) || dynamic_cast<MyTabBtn*>(node) ||
            dynamic_cast<engine::EditBox*>(node)) {
            controls.buttons.push_back(node);
        } else if (const auto* panel = dynamic_cast<MyNodeProtocol*>(node);
                   panel && TapOfAPanel::isSet(*panel)) {
            controls.buttons.push_back(node);
        } else if (dynamic_cast<Skeleton*>(node) || dynamic_cast<MapEntity*>(node)) {
            controls.figures.push_back(node);
        }
    }
    return controls;
}

/// Long enough for the camp's batch to go.
constexpr float kBatchSeconds = 12;

/// The second player's part: about one event in `kNeighbourEvents` is his.
constexpr int kNeighbourEvents = 30;

/// What the neighbour does now and then. The server may refuse him, as it would any player: asking
/// for troops again too soon. What he asks of the player himself, to be friends or a raid on his
/// camp, waits until the player has logged in, and is then answered.
class Neighbour {
public:
    explicit Neighbour(SecondPlayer& player) : player_(player) {}

    void act(std::mt19937& random, std::ostringstream& line) {
        static const std::vector<std::string> kLines = {"Well met!", "Who rides to the marsh?",
                                                        "%s %d \\n", "\xe6\x97\xa5\xf0\x9f\x98\x80",
                                                        std::string(300, 'w')};
        line << "the neighbour ";
        // A login under way, or one that a new login replaced, names nobody yet.
        const int victim = player().getPlayerId();
        const int choice = std::uniform_int_distribution(0, 3)(random);
        switch (victim > 0 ? choice : choice % 2) {
            case 0: {
                const std::string& text =
                    kLines[std::uniform_int_distribution<size_t>(0, kLines.size() - 1)(random)];
                line << "says " << testing::PrintToString(text.substr(0, 24));
                // The last line is longer than the chat's box lets anybody type.
                std::optional<ExpectedRefusal> tooLong;
                if (&text == &kLines.back()) tooLong.emplace("chat.chatHandler.send", -1);
                player_.say(text);
                break;
            }
            case 1:
                line << "asks for troops: "
                     << code(player_.trySend(
                            "ApplySoldier",
                            JsonUtil::object({{"message", "Archers, anyone?"}, {"cost_zeus", 0}})));
                break;
            case 2: {
                const Json::Value reply = player_.trySend(
                    "ApplyFriend",
                    JsonUtil::object({{"obj_id", victim}, {"msg", "A duel at dawn?"}}));
                line << "asks " << victim << " to be friends: " << code(reply);
                if (JsonUtil::getInt(reply, "ack_code", -1) != 0) {
                    throw std::runtime_error("The neighbour's friend request was refused: " +
                                             JsonUtil::toFastString(reply));
                }
                break;
            }
            default: raid(victim, line); break;
        }
    }

private:
    static std::string code(const Json::Value& reply) {
        return JsonUtil::toFastString(reply.get("ack_code", Json::Value()));
    }

    /// A won raid that steals a few coins, with the replay of a fight between two formations.
    void raid(int victim, std::ostringstream& line) {
        if (replay_.isNull()) replay_ = replayOf(5, 3);
        Json::Value won = JsonUtil::object({{"result", 0}, {"star", 2}, {"steal_money", 40}});
        won["record"] = replay_;
        line << "raids the camp of " << victim;
        player_.raid(victim, won);
    }

    SecondPlayer& player_;
    Json::Value replay_;
};

/// What a screen asks by itself, whatever the player does: the slot machine its pool on a
/// countdown, the rankings this week's standings once the player's league seems to change, as the
/// release of a login's data makes it seem. Asked after its login has ended, as a long pause logs
/// in again under the open screen, it is dropped by design: it tells the server nothing, and its
/// answer would reach nobody.
bool isAScreensOwnRead(std::string_view line) {
    static const std::set<std::string, std::less<>> kReads = {"RankHelper",
                                                              "SlotMachineGetGlobalPrize"};
    constexpr std::string_view kEnded = " is not sent: its login has ended";
    const size_t end = line.find(kEnded);
    return end != line.npos && kReads.contains(line.substr(0, end));
}

/// What the game dropped before it went: a request or report whose login had ended, or that a
/// cleared queue held.
class DroppedRequests {
public:
    DroppedRequests() {
        previous_ = setLogSink([this](LogKind kind, std::string_view line) {
            if (line.find("is not sent") != line.npos && !isAScreensOwnRead(line)) {
                const std::lock_guard lock(mutex_);
                lines_.emplace_back(line);
            }
            if (previous_) previous_(kind, line);
        });
    }
    DroppedRequests(const DroppedRequests&) = delete;
    ~DroppedRequests() { setLogSink(std::move(previous_)); }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    LogSink previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class RandomPlayer {
public:
    /// A new player may take longer to reach the camp or the map at first.
    RandomPlayer(GameDriver& game, unsigned seed, bool newPlayer,
                 std::optional<Neighbour> neighbour, bool fightsAlone)
        : game_(game),
          neighbour_(std::move(neighbour)),
          random_(seed),
          window_(engine::Director::get().getVisibleRect()),
          newPlayer_(newPlayer),
          fightsAlone_(fightsAlone),
          home_(newPlayer ? kFirstHomeEvents - kStrayEvents : 0) {}

    /// One event, and a line in the record of the last ones.
    void play() {
        const int kind = std::uniform_int_distribution(0, 99)(random_);
        // On the bare camp, map or mines the back key only asks whether to leave the game, so it
        // comes less often there, and the fingers look further.
        const bool home = atHome(screenOf(game_));
        std::ostringstream line;
        if (retryBox()) {
            answer(line);
        } else if (neighbour_ && std::uniform_int_distribution(1, kNeighbourEvents)(random_) == 1) {
            neighbour_->act(random_, line);
            // His doings reach the game over the network, by the next frames.
            game_.wait(0.2f);
        } else if (engine::Keyboard::get().isOpen() && kind % 2 == 0) {
            // While the keyboard is up, half of the fingers type.
            type(line);
        } else if (kind < 25 || (home && kind >= 80 && kind < 89)) {
            tap(line, aim());
        } else if (kind < 50) {
            tap(line, anywhere());
        } else if (kind < 54) {
            const Vec2 at = kind < 52 ? aim() : anywhere();
            line << "double ";
            tap(line, at);
            game_.tap(at);
        } else if (kind < 59) {
            const Vec2 at = kind < 57 ? aim() : anywhere();
            const float seconds = between(0.2f, 2);
            line << "long press " << at.x << "," << at.y << " for " << seconds << " s";
            game_.longPress(at, seconds);
        } else if (kind < 73) {
            // Some drags leave the screen before the finger lifts.
            Vec2 from = kind < 62 ? aim() : anywhere();
            Vec2 to = kind < 70 ? anywhere() : beyondAnEdge();
            // An aimed drag does what the tutorial's lesson asks.
            if (const auto lesson = lessonDrag(); lesson && kind < 62) {
                std::tie(from, to) = *lesson;
            }
            const float seconds = between(0.05f, 0.6f);
            line << "drag " << from.x << "," << from.y << " to " << to.x << "," << to.y;
            game_.drag(from, to, seconds);
        } else if (kind < 75) {
            pinch(line);
        } else if (kind < 77) {
            const Vec2 first = aim();
            const Vec2 second = aim();
            line << "two fingers " << first.x << "," << first.y << " and " << second.x << ","
                 << second.y;
            game_.tapTogether(first, second);
        } else if (kind < 89) {
            line << "back";
            game_.backKey();
        } else if (kind < 92) {
            // Now and then long enough for the game to log in again, or with a finger down.
            const bool logsOut = kind == 90 && std::uniform_int_distribution(0, 2)(random_) == 0;
            const float seconds = logsOut ? between(300, 900) : between(1, 60);
            if (kind == 91) {
                const Vec2 at = aim();
                line << "press " << at.x << "," << at.y << ", ";
                game_.press(at);
            }
            // A phone that leaves the screen may lose its network on the way.
            if (std::uniform_int_distribution(0, 3)(random_) == 0) failTheNetwork(line);
            line << "background " << seconds << " s";
            game_.leaveFor(seconds);
        } else if (kind < 94) {
            failTheNetwork(line);
            const float seconds = between(0.1f, 3);
            line << "wait " << seconds << " s";
            game_.wait(seconds);
        } else {
            const float seconds = between(0.1f, 3);
            line << "wait " << seconds << " s";
            game_.wait(seconds);
        }
        remember(line.str());
        if (const char* shot = std::getenv("VH_MONKEY_SHOT"); shot && events_ == std::atoi(shot)) {
            game_.screenshot("monkey/shot");
            std::cerr << describeTree() << "\n";
        }
        watchForDeadEnds();
    }

    /// After the last event: the player comes back to a network that works, says yes to trying
    /// again and gives the camp's batch its time, until nothing is on its way.
    void settle() {
        game_.network().stopFailing();
        for (int round = 0; round < 8; ++round) {
            tapRetry();
            game_.wait(kBatchSeconds);
            if (!retryBox() && !HttpManager::sharedHttpManager()->isWaitMSG()) return;
        }
        throw std::runtime_error("The game's requests are still on their way.");
    }

    /// What the game dropped before it went.
    std::vector<std::string> dropped() const { return dropped_.lines(); }

    /// The scenes and dialogs that the monkey has seen, with the events that ended on each.
    const std::map<std::string, int>& screens() const { return screens_; }

    std::string record() const {
        std::string lines;
        for (const std::string& line : last_) lines += "  " + line + "\n";
        return lines;
    }

private:
    float between(float low, float high) {
        return std::uniform_real_distribution(low, high)(random_);
    }

    Vec2 anywhere() {
        return {between(window_.minX(), window_.maxX() - 1),
                between(window_.minY(), window_.maxY() - 1)};
    }

    /// A point of a control, or anywhere when none shows. A fight's dozens of figures would bury
    /// its few buttons, the way out among them, so two aims in three go to a button.
    Vec2 aim() {
        const Controls shown = controlsOf(game_);
        const bool atButton =
            !shown.buttons.empty() &&
            (shown.figures.empty() || std::uniform_int_distribution(0, 2)(random_) > 0);
        const std::vector<engine::Node*>& controls = atButton ? shown.buttons : shown.figures;
        if (controls.empty()) return anywhere();

        const engine::Node* control =
            controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random_)];
        const engine::Rect box = control->getWorldBoundingBox().intersection(window_);
        // A figure's box may be a mere point at its feet.
        const float spread = std::min(box.size.width, box.size.height) < 8 ? 30 : 0;
        const Vec2 at{between(box.minX() - spread, box.maxX() + spread),
                      between(box.minY(), box.maxY() + 2 * spread)};
        return {std::clamp(at.x, window_.minX(), window_.maxX() - 1),
                std::clamp(at.y, window_.minY(), window_.maxY() - 1)};
    }

    /// Up to 40 points outside one of the four edges.
    Vec2 beyondAnEdge() {
        Vec2 at = anywhere();
        const float out = between(1, 40);
        switch (std::uniform_int_distribution(0, 3)(random_)) {
            case 0: at.x = window_.minX() - out; break;
            case 1: at.x = window_.maxX() + out; break;
            case 2: at.y = window_.minY() - out; break;
            default: at.y = window_.maxY() + out; break;
        }
        return at;
    }

    /// The next one to three transfers fail, as without a connection.
    void failTheNetwork(std::ostringstream& line) {
        const int transfers = std::uniform_int_distribution(1, 3)(random_);
        for (int failure = 0; failure < transfers; ++failure) game_.network().failNext();
        line << "the network fails " << transfers << " transfers, ";
    }

    /// The box that asks whether to try a failed request again.
    MyMessageBox* retryBox() const {
        MyMessageBox* topmost = nullptr;
        for (MyMessageBox* box : game_.findAll<MyMessageBox>()) {
            // One that closes no longer asks.
            const engine::Node* ok = box->getButtonOk();
            if (box->isClosing() || !ok || !ok->isRunning() || !ok->isVisibleInTree()) continue;
            // One on a scene that a transition moves out of the window is out of reach.
            if (!window_.contains(centreOf(ok))) continue;
            // Its text may not have faded in yet.
            const auto nodes = game_.findAll<engine::Node>(box);
            if (std::ranges::any_of(nodes, [](const engine::Node* node) {
                    return textOf(node) == tr("network_retry");
                })) {
                topmost = box;
            }
        }
        return topmost;
    }

    /// Yes to the box once it has popped in. It may have gone meanwhile, with the login that it
    /// belonged to, and another may ask.
    void tapRetry() {
        game_.wait(0.5f);
        if (MyMessageBox* box = retryBox()) game_.tap(centreOf(box->getButtonOk()));
    }

    /// A player says yes to trying again, sooner or later: at once, after a while, or once back
    /// from elsewhere. A random finger may say no, which ends the login but drops nothing: what
    /// failed goes ahead of the next login.
    void answer(std::ostringstream& line) {
        switch (std::uniform_int_distribution(0, 3)(random_)) {
            case 0: break;
            case 1:
            case 2: {
                const float seconds = between(0.5f, 30);
                line << "wait " << seconds << " s, ";
                game_.wait(seconds);
                break;
            }
            default: {
                const float seconds = between(1, 60);
                line << "background " << seconds << " s, ";
                game_.leaveFor(seconds);
                break;
            }
        }
        line << "try again";
        tapRetry();
    }

    void tap(std::ostringstream& line, Vec2 at) {
        line << "tap " << at.x << "," << at.y;
        game_.tap(at);
    }

    /// Two fingers, which stay on the screen however far they spread.
    void pinch(std::ostringstream& line) {
        const float factor = between(0.4f, 2.5f);
        const float reach = 260;
        const Vec2 centre{between(window_.minX() + reach, window_.maxX() - reach),
                          between(window_.minY() + 20, window_.maxY() - 20)};
        line << "pinch " << centre.x << "," << centre.y << " by " << factor;
        game_.pinch(centre, factor, between(0.1f, 0.8f));
    }

    /// A few letters, signs, spaces, returns and deletions into the open keyboard.
    void type(std::ostringstream& line) {
        static const std::vector<std::string> kPieces = {"a",
                                                         "Z",
                                                         "7",
                                                         " ",
                                                         "-",
                                                         "'",
                                                         "%",
                                                         "%s",
                                                         "\\",
                                                         "\"",
                                                         "\xc3\xa9",
                                                         "\xe6\x97\xa5",
                                                         "\xf0\x9f\x98\x80",
                                                         "\n",
                                                         "\b"};
        std::string text;
        const int count = std::uniform_int_distribution(1, 14)(random_);
        for (int piece = 0; piece < count; ++piece) {
            text += kPieces[std::uniform_int_distribution<size_t>(0, kPieces.size() - 1)(random_)];
        }
        line << "type " << testing::PrintToString(text);
        game_.type(text);
    }

    void remember(std::string line) {
        last_.push_back(std::to_string(++events_) + ": " + std::move(line) + " -> " +
                        screenOf(game_));
        if (kTrace) std::cerr << last_.back() << "\n";
        if (last_.size() > 24) last_.pop_front();
    }

    bool atHome(const std::string& screen) const {
        return isHome(screen) || (fightsAlone_ && player().standaloneMode &&
                                  screen == std::to_string(static_cast<int>(SceneType::Fight)));
    }

    void watchForDeadEnds() {
        const std::string screen = screenOf(game_);
        ++screens_[screen];
        if (atHome(screen)) home_ = events_;
        if (screen != screen_ || atHome(screen)) {
            // A long trip to the background logs in again, and a new player starts his tutorial
            // over: the road home starts over with it.
            if (newPlayer_ && isLogin(screen) && !isLogin(screen_)) {
                home_ = std::max(home_, events_ + kFirstHomeEvents - kStrayEvents);
            }
            screen_ = screen;
            since_ = events_;
        } else if (events_ - since_ > kDeadEndEvents) {
            throw std::runtime_error("No input has left the screen " + screen + " in " +
                                     std::to_string(events_ - since_) + " events.");
        }
        if (events_ - home_ > kStrayEvents) {
            throw std::runtime_error("No way back to the camp, the map or the mines in " +
                                     std::to_string(events_ - home_) + " events.");
        }
        if (engine::TouchDispatcher::get().isDispatchEvents()) touchable_ = events_;
        if (events_ - touchable_ > kDeadEndEvents) {
            throw std::runtime_error("Touches have been shut off for " +
                                     std::to_string(events_ - touchable_) + " events.");
        }
    }

    GameDriver& game_;
    std::optional<Neighbour> neighbour_;
    std::mt19937 random_;
    engine::Rect window_;
    std::deque<std::string> last_;
    std::map<std::string, int> screens_;
    int events_ = 0;
    std::string screen_;
    int since_ = 0;
    bool newPlayer_;
    bool fightsAlone_;
    int home_;
    int touchable_ = 0;
    DroppedRequests dropped_;
};

}  // namespace

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// What the game handed its request layer and never reached the server, or reached it twice: each
/// request that went on the wire, by its uuid, is answered once, however often its transfer failed.
/// What the player declined at the retry box still goes, ahead of the next login.
std::vector<std::string> lostOrRepeated(const TestNetwork& network) {
    struct Transfers {
        std::string name;
        int answered = 0;
        int failed = 0;
    };
    std::map<std::string, Transfers> transfers;
    std::vector<std::string> order;
    for (const SentRequest& sent : network.requests()) {
        auto [entry, isNew] = transfers.try_emplace(sent.uuid, Transfers{sent.name});
        if (isNew) order.push_back(sent.uuid);
        ++(sent.reply.isNull() ? entry->second.failed : entry->second.answered);
    }
    std::vector<std::string> faults;
    for (const std::string& uuid : order) {
        const Transfers& sent = transfers.at(uuid);
        if (sent.answered > 1 || sent.answered == 0) {
            faults.push_back(sent.name + " " + uuid + " answered " + std::to_string(sent.answered) +
                             " times, failed " + std::to_string(sent.failed) + " times");
        }
    }
    return faults;
}

void playMonkey(GameDriver& game, unsigned seed, int events, bool newPlayer,
                SecondPlayer* neighbour, bool fightsAlone) {
    std::optional<Neighbour> company;
    // A neighbour without a hero, on a server of new players, is nobody that could meet the player.
    if (neighbour && neighbour->hasHero()) company.emplace(*neighbour);
    RandomPlayer monkey(game, seed, newPlayer, std::move(company), fightsAlone);
    for (int event = 0; event < events; ++event) {
        try {
            monkey.play();
        } catch (const std::exception& error) {
            FAIL() << "seed " << seed << ": " << error.what() << "\nThe last events:\n"
                   << monkey.record();
        }
        // An unknown request or a crashed handler, at the event that caused it.
        for (const std::string& defect : game.server().takeDefects()) {
            ADD_FAILURE() << "local server: " << defect;
        }
        if (testing::Test::HasFailure()) {
            FAIL() << "seed " << seed << ", the last events:\n" << monkey.record();
        }
    }
    try {
        monkey.settle();
    } catch (const std::exception& error) {
        FAIL() << "seed " << seed << ": " << error.what() << "\nThe last events:\n"
               << monkey.record();
    }
    EXPECT_THAT(lostOrRepeated(game.network()), testing::IsEmpty())
        << "seed " << seed << ", the last events:\n"
        << monkey.record();
    EXPECT_THAT(monkey.dropped(), testing::IsEmpty()) << "seed " << seed << ", the last events:\n"
                                                      << monkey.record();
    std::cerr << "Monkey: " << monkey.screens().size() << " screens seen:";
    for (const auto& [screen, count] : monkey.screens()) std::cerr << " " << screen << " " << count;
    std::cerr << std::endl;
}

}  // namespace vh::test
