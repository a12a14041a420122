#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "support/node_search.h"
#include "support/test_java.h"
#include "support/test_network.h"
#include "support/virtual_clock.h"
#include "support/writable_directory.h"

namespace vh::test {

class LocalGameServer;
struct ServerOptions;

/// Plays the real game, on the real package, with a virtual clock and real touches. Every frame
/// runs the drawing code, but only a screenshot rasterises. See tests/README.md.
///
/// The game's managers are process-wide, so a process has one driver. A step that cannot be done
/// throws, saying what the screen shows instead.
class GameDriver {
public:
    static constexpr int kNarrow = 960;
    static constexpr int kWide = 1136;
    static constexpr int kHeight = 640;
    static constexpr float kFrameSeconds = 1.0f / 30;

    /// How long, in virtual seconds, the driver waits for something by default.
    static constexpr float kPatience = 20;

    /// Prepares the surroundings. The game starts with `launch`, or with the first step that needs
    /// it, so that files, user defaults and Java methods can be arranged before.
    GameDriver();
    /// A game that finds what an earlier one left in that writable directory, and leaves it there.
    explicit GameDriver(const std::string& dataFolder);
    GameDriver(const GameDriver&) = delete;
    ~GameDriver();

    /// One driver for all of a benchmark program. Its game is never shut down, because at exit the
    /// managers that its scenes would talk to are already gone.
    static GameDriver& forBenchmarks();

    /// The width of the drivers made from now on. At first it is $VH_WIDTH, or else `kWide`.
    static void setScreenWidth(int width);

    // Surroundings

    TestNetwork& network() { return network_; }
    TestJava& java() { return java_; }
    VirtualClock& clock() { return clock_; }
    const WritableDirectory& files() const { return files_; }

    /// The files of the sound effects played so far.
    const std::vector<std::string>& sounds() const { return sounds_; }

    /// Starts the real local server, which from then on answers whatever has no scripted reply.
    /// `account` is "new" or "veteran".
    LocalGameServer& startServer(const std::string& account = "new");
    LocalGameServer& startServer(const ServerOptions& options);
    LocalGameServer& server();

    // Starting

    /// Starts the application as a shell does, which leaves it in the login scene.
    void launch();

    /// Replaces whatever runs with an empty scene: a stage for one widget or dialog.
    engine::Node* showEmptyScene();

    /// Puts a scene on stage, or any other node on an empty scene.
    template <class T>
    T* show(T* node) {
        showNode(node);
        return node;
    }

    // Time

    void runFrames(int count = 1);
    void wait(float seconds);

    /// Runs frames until `done`; `what` completes the sentence "Gave up waiting for ...".
    void waitUntil(const std::function<bool()>& done, const std::string& what = "a condition",
                   float seconds = kPatience);

    template <class T>
    T* waitFor(float seconds = kPatience) {
        waitUntil([this] { return find<T>() != nullptr; }, typeid(T).name(), seconds);
        return find<T>();
    }

    template <class T>
    void waitUntilGone(float seconds = kPatience) {
        waitUntil([this] { return !find<T>(); }, std::string("the end of ") + typeid(T).name(),
                  seconds);
    }

    /// The label, once it shows.
    engine::Node* waitForText(const std::string& text, float seconds = kPatience);
    engine::Node* waitForKey(const std::string& key, float seconds = kPatience);

    /// Waits until a request of that name is in the record, lets its reply arrive, and gives it.
    SentRequest waitForRequest(const std::string& name, float seconds = kPatience);

    /// Goes to the background, stays there that long and comes back. What the game sends as it
    /// goes reaches the server before the time passes.
    void leaveFor(float seconds);

    // Looking. Only what is visible counts; `within` narrows the search to one subtree.

    engine::Node* scene() const;

    /// The topmost node of that type, or null.
    template <class T>
    T* find(engine::Node* within = nullptr) const {
        const std::vector<T*> all = findAll<T>(within);
        return all.empty() ? nullptr : all.back();
    }

    /// In drawing order.
    template <class T>
    std::vector<T*> findAll(engine::Node* within = nullptr) const {
        return visibleNodesOfType<T>(within);
    }

    /// The topmost label that reads exactly so, or null. A key names a localised string.
    engine::Node* findText(const std::string& text, engine::Node* within = nullptr) const;
    engine::Node* findKey(const std::string& key, engine::Node* within = nullptr) const;

    bool showsText(const std::string& text, engine::Node* within = nullptr) const;
    bool showsKey(const std::string& key, engine::Node* within = nullptr) const;
    bool showsTextContaining(const std::string& part, engine::Node* within = nullptr) const;
    std::vector<std::string> texts(engine::Node* within = nullptr) const;
    /// The numbers that the pick-up effects in flight show, and those of coins rising in a fight,
    /// each as its digits; with `picture`, only those whose item's picture is named with it.
    std::vector<std::string> flyingAmounts(std::string_view picture = {}) const;

    /// Saves build/screens/<name>_<width>.png.
    void screenshot(const std::string& name);

    // Touching, in world coordinates. A touch goes to whoever would get it on a phone.

    /// These wait for the target to show and to come to rest, then tap its middle.
    void tapKey(const std::string& key, engine::Node* within = nullptr);
    void tapText(const std::string& text, engine::Node* within = nullptr);
    void tap(engine::Node* node);

    void tap(engine::Vec2 point);
    void longPress(engine::Vec2 point, float seconds = 1);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    void drag(engine::Node* from, engine::Node* to, float seconds = 0.3f);

    /// Two fingers on either side of `centre` move apart or together by the factor.
    void pinch(engine::Vec2 centre, float factor, float seconds = 0.3f);

    /// Two fingers land on two points in the same frame and lift together.
    void tapTogether(engine::Vec2 first, engine::Vec2 second);

    /// One finger by hand, for a look in mid-gesture.
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point, float seconds = 0.3f);
    void release();

    // Keys

    void backKey();

    /// Into the edit box that was tapped. "\n" is the return key and "\b" deletes.
    void type(const std::string& text);

    /// A message from the Java shell, such as the result of a purchase.
    void javaCallback(const std::string& key, const std::string& first = "",
                      const std::string& second = "");

private:
    void showNode(engine::Node* node);
    void runFrame(float seconds);
    void waitForRest(engine::Node* node);
    void touch(engine::TouchPhase phase, const std::vector<engine::Vec2>& points);
    [[noreturn]] void fail(const std::string& why);

    int width_;
    bool launched_ = false;
    engine::Vec2 finger_;
    std::vector<std::string> sounds_;

    WritableDirectory files_;
    VirtualClock clock_;
    TestJava java_;
    std::unique_ptr<LocalGameServer> server_;
    TestNetwork network_;
};

}  // namespace vh::test
