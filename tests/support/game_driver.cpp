/*
 * Stands in for the phone's shell: frames, touches, keys and pauses enter the game through the
 * native entry points. Steps that let the game go on do so through runFrame, which has the network
 * answer, moves the virtual clock and renders once. Waiting steps alternate a look at the visible
 * nodes with such a frame, and taps on a label or node first wait for it to rest. A step that
 * cannot be done ends in fail, which takes a screenshot and throws. The game is launched on
 * demand, once per driver.
 */
#include "support/game_driver.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/native_entries.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "engine/input/keyboard.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio_engine.h"
#include "support/gl_context.h"
#include "support/local_server.h"
#include "ui/dialogs/esc_helper.h"
#include "util/hstring.h"
#include "util/log.h"
#include "util/math_utils.h"
#include "util/time_util.h"

namespace vh::test {

using namespace engine;

namespace {

/// Loader threads and sockets live in real time. When virtual patience runs out, they get this
/// much longer, with the virtual clock stopped.
constexpr std::chrono::seconds kRealPatience{5};

/// A button that pulses for ever is tapped all the same after this many seconds.
constexpr float kLongestRestWait = 1.5f;

// How far each finger stands from the centre as a pinch begins, in world units. A factor of 2
// takes both from 100 to 200.
constexpr float kPinchReach = 100;

// Gives a reference, so that setScreenWidth can overwrite the value. The environment counts only
// on the first call, when the static is initialised.
int& screenWidth() {
    const char* chosen = std::getenv("VH_WIDTH");
    static int width = chosen ? std::atoi(chosen) : GameDriver::kWide;
    return width;
}

// Rounds to the nearest frame, since a float quotient may fall just short of a whole number: 0.3 s
// is 9 frames. Less than half a frame, such as 0.01 s, gives none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / GameDriver::kFrameSeconds));
}

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

// GoogleTest has no current test outside a running one, hence the fixed name for benchmarks.
std::string runningTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? HString::format("%s.%s", test->test_suite_name(), test->name()) : "benchmark";
}

}  // namespace

GameDriver::GameDriver() : GameDriver(std::string()) {}

GameDriver::GameDriver(const std::string& dataFolder) : width_(screenWidth()), files_(dataFolder) {
    static bool made = false;
    if (std::exchange(made, true)) throw std::logic_error("A process can have only one driver.");

    // There is no such driver, so no time goes into decoding sounds that nobody hears.
    setenv("SDL_AUDIODRIVER", "none", true);
    // The observer captures this driver, so the destructor has to take it away again.
    AudioEngine::instance().setEffectObserver(
        [this](const std::string& name, bool) { sounds_.push_back(name); });

    useOffscreenGl();
    Director::get().getRenderer().setRasterising(false);
    TextureCache::instance().setDecodingDeferred(true);

    // A constant seed starts each run from the same random state.
    SystemRandom::seed(1);
    native::setDirectories(packageDir(), files_.path());
}

// The game shuts down while the network, server and Java members still exist, as members are
// destroyed only after this body. The network is declared last and so goes first, before the
// server that it forwards to.
GameDriver::~GameDriver() {
    native::shutDown();
    AudioEngine::instance().setEffectObserver(nullptr);
}

// The driver is made on the first call and deliberately never deleted, so its destructor does not
// run at exit.
GameDriver& GameDriver::forBenchmarks() {
    static GameDriver* const driver = [] {
        // As no destructor cleans up after this driver, its folder is removed here. The overload
        // with an error code is used because an exception leaving an exit handler would end the
        // process.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(forBenchmarks().files().path(), ignored);
        });
        return new GameDriver;
    }();
    return *driver;
}

void GameDriver::setScreenWidth(int width) {
    screenWidth() = width;
}

LocalGameServer& GameDriver::startServer(const std::string& account) {
    return startServer(ServerOptions{.account = account});
}

LocalGameServer& GameDriver::startServer(const ServerOptions& options) {
    // On a second call the new server is up before the old one is destroyed, and references to the
    // old one end here.
    server_ = std::make_unique<LocalGameServer>(options);
    // The server gets the game's present time before any request is forwarded to it.
    server_->setClock(getCurrentTimeInSec());
    network_.forwardTo(server_.get());
    return *server_;
}

LocalGameServer& GameDriver::server() {
    if (!server_) throw std::logic_error("The local server was not started.");
    return *server_;
}

// Starting

void GameDriver::launch() {
    // The flag is set before the game starts, so steps can call this freely and only the first
    // call does anything.
    if (std::exchange(launched_, true)) return;

    native::init(width_, kHeight);
}

Node* GameDriver::showEmptyScene() {
    launch();
    return show(create<Scene>());
}

void GameDriver::showNode(Node* node) {
    if (!node) fail("The node to show is null.");

    // Held through the launch and the change of scene, so a node that nobody else owns yet is not
    // freed on the way.
    const RefPtr<Node> held = node;
    launch();

    // The login that is skipped here would have done this.
    EscHelper::shareHelper()->init();

    // A scene replaces the running one. Any other node goes through showEmptyScene, which comes
    // back here with a Scene, so the recursion is one level deep; the empty scene has had a frame
    // of its own before the node is added.
    if (auto* newScene = dynamic_cast<Scene*>(node)) {
        Director::get().runWithScene(newScene);
    } else {
        showEmptyScene()->addChild(node);
    }
    runFrames();
}

// Time

void GameDriver::runFrame(float seconds) {
    launch();
    // Requests left over from the last frame are answered before the clock moves, so the frame
    // rendered below can already see the replies. With zero seconds the network and the drawing
    // still run, but virtual time stands still.
    network_.answerPending();
    clock_.advance(seconds);
    native::render(seconds);
}

void GameDriver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runFrame(kFrameSeconds);
}

void GameDriver::wait(float seconds) {
    runFrames(framesIn(seconds));
}

// Looks before each frame, so a condition that already holds costs no frame. By default up to 600
// frames of virtual time pass (20 s at 30 a second) before the wait in real time begins.
void GameDriver::waitUntil(const std::function<bool()>& done, const std::string& what,
                           float seconds) {
    launch();
    for (int frame = 0; frame < framesIn(seconds); ++frame) {
        if (done()) return;
        runFrames();
    }

    // These frames have no length: they let the game pick up what its threads have finished
    // without ageing it. The condition is tested ahead of the deadline, so one that has just come
    // true still counts.
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) fail("Gave up waiting for " + what + ".");
        std::this_thread::yield();
        runFrame(0);
    }
}

Node* GameDriver::waitForText(const std::string& text, float seconds) {
    waitUntil([&] { return showsText(text); }, "the text " + inQuotes(text), seconds);
    // No frame runs between the last successful look and this one, so the label is still there.
    return findText(text);
}

Node* GameDriver::waitForKey(const std::string& key, float seconds) {
    // The arguments of waitForText are worked out before it can launch anything, so the game is
    // started here, ahead of the translation.
    launch();
    return waitForText(tr(key), seconds);
}

// A request of that name already in the record satisfies the wait at once. One more frame then
// lets the reply come in, and the record is read again for the newest state.
SentRequest GameDriver::waitForRequest(const std::string& name, float seconds) {
    waitUntil([&] { return network_.count(name) > 0; }, "the request " + name, seconds);

    // Copied before the frame runs, in case the record no longer holds the request afterwards.
    const SentRequest asSent = network_.last(name);
    runFrames();
    return network_.count(name) > 0 ? network_.last(name) : asSent;
}

// The order matters: requests sent by the pause are answered at the time of leaving, then both
// clocks move, and only then does the game resume, so it finds the whole absence already past.
void GameDriver::leaveFor(float seconds) {
    launch();
    // The game waits for its replies inside the pause, as the shell's does; what is still on its
    // way as the pause ends reaches the server then, and the game reads the answer once back.
    native::pause();
    network_.answerPending();
    clock_.advance(seconds);
    // The server's clock runs on while the game is away, though nothing reaches it meanwhile.
    if (server_) server_->setClock(getCurrentTimeInSec());
    native::resume();
    runFrames();
}

// Looking

Node* GameDriver::scene() const {
    return Director::get().getRunningScene();
}

Node* GameDriver::findText(const std::string& text, Node* within) const {
    Node* topmost = nullptr;
    // The search does not stop at the first match: labels come in drawing order, so the last match
    // lies on top.
    for (Node* label : readableLabels(within)) {
        if (textOf(label) == text) topmost = label;
    }
    return topmost;
}

Node* GameDriver::findKey(const std::string& key, Node* within) const {
    return findText(tr(key), within);
}

bool GameDriver::showsText(const std::string& text, Node* within) const {
    return findText(text, within) != nullptr;
}

bool GameDriver::showsKey(const std::string& key, Node* within) const {
    return findKey(key, within) != nullptr;
}

bool GameDriver::showsTextContaining(const std::string& part, Node* within) const {
    return std::ranges::any_of(
        texts(within), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> GameDriver::texts(Node* within) const {
    std::vector<std::string> all;
    for (const Node* label : readableLabels(within)) all.push_back(*textOf(label));
    return all;
}

// A figure counts when it has both an "item" bone and a "bone1". Its number is read from bone1 to
// bone5, each shown bone giving the last character of its attachment's name: three shown bones
// whose names end in 2, 5 and 0 give "250", and hidden ones add nothing. The loop relies on such a
// figure having all five bones.
std::vector<std::string> GameDriver::flyingAmounts(std::string_view picture) const {
    std::vector<std::string> amounts;
    for (Skeleton* figure : findAll<Skeleton>()) {
        const Bone* item = figure->findBone("item");
        if (!figure->findBone("bone1") || !item) continue;
        if (item->getAttachName().find(picture) == std::string::npos) continue;
        std::string& digits = amounts.emplace_back();
        for (int place = 1; place <= 5; ++place) {
            const Bone* bone = figure->findBone("bone" + std::to_string(place));
            if (bone->getEnable() && bone->getVisible() && !bone->getForceNodraw()) {
                digits += bone->getAttachName().back();
            }
        }
    }
    return amounts;
}

// Draws the scene once more with rasterising on, without running a frame, so taking a picture does
// not move the game on. Problems are only logged, which lets fail still throw its own message.
void GameDriver::screenshot(const std::string& name) {
    launch();
    Renderer& renderer = Director::get().getRenderer();
    renderer.setRasterising(true);
    Director::get().drawScene();
    // The pixels must be read straight after the drawing, from the framebuffer that it filled.
    const Picture picture = Picture::capture(width_, kHeight);
    renderer.setRasterising(false);

    // GL keeps an error until it is asked for, so this one may stem from a call made before the
    // screenshot.
    if (const GLenum error = glGetError()) logError("GL error 0x%x in %s", error, name.c_str());

    const std::string path = HString::format("%s/%s_%d.png", screensDir(), name, width_);
    if (!picture.savePng(path)) logError("cannot write %s", path.c_str());
}

void GameDriver::fail(const std::string& why) {
    // The name holds a slash, so the picture lands in a subdirectory, which savePng creates. The
    // message below ends it in "_*.png" because screenshot appends the width.
    const std::string picture = "failed/" + runningTestName();
    screenshot(picture);

    std::string message = why + "\nSee build/screens/" + picture + "_*.png. The screen reads:";
    for (const std::string& text : texts()) message += ' ' + inQuotes(text);
    message += "\nRequests so far:";
    for (const std::string& name : network_.names()) message += ' ' + name;
    throw std::runtime_error(message);
}

// Touching

void GameDriver::tapKey(const std::string& key, Node* within) {
    launch();
    tapText(tr(key), within);
}

void GameDriver::tapText(const std::string& text, Node* within) {
    // Frames run before the tap, and the game may drop this subtree in one of them; the reference
    // keeps the search valid.
    const RefPtr<Node> scope = within;
    const auto waitForLabel = [&] {
        waitUntil([&] { return showsText(text, scope); }, "the text " + inQuotes(text));
        return findText(text, scope);
    };

    // A list may rebuild its cells while it settles, so the label is looked up anew.
    waitForRest(waitForLabel());
    tap(centreOf(waitForLabel()));
}

void GameDriver::tap(Node* node) {
    if (!node) fail("The node to tap is null.");

    // Waiting runs frames that may destroy the node. The raw pointer is used again below only once
    // this weak one has shown that it still lives.
    const WeakPtr<Node> target = node;
    waitForRest(node);
    if (!target || !target->isRunning() || !target->isVisibleInTree()) {
        fail("The node to tap is not on screen.");
    }
    tap(centreOf(node));
}

// Returns once the node has kept its box and opacity for two frames running, or after 45 frames
// (1.5 s). It also returns quietly when the node is destroyed, so callers must look again before
// they use it.
void GameDriver::waitForRest(Node* node) {
    const WeakPtr<Node> target = node;
    waitUntil([] { return TouchDispatcher::get().isDispatchEvents(); }, "touches to be allowed");

    // An action's first frame moves nothing, so one still frame does not yet mean rest.
    constexpr int kStillFrames = 2;
    int still = 0;
    for (int frame = 0; target && still < kStillFrames && frame < framesIn(kLongestRestWait);
         ++frame) {
        // Opacity is compared too, because a node that fades in place keeps the same box.
        const auto look = [&] {
            return std::pair(target->getWorldBoundingBox(), target->getDisplayedOpacity());
        };
        const auto before = look();
        runFrames();
        // Any change starts the count again: a frame that moves and then two still ones give 0, 1,
        // 2, which ends the loop.
        still = target && look() == before ? still + 1 : 0;
    }
}

// Pressing and releasing run a frame each, and waiting zero seconds runs none, so a tap takes two
// frames.
void GameDriver::tap(Vec2 point) {
    longPress(point, 0);
}

void GameDriver::longPress(Vec2 point, float seconds) {
    press(point);
    wait(seconds);
    release();
}

void GameDriver::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    moveTo(to, seconds);
    release();
}

void GameDriver::drag(Node* from, Node* to, float seconds) {
    if (!from || !to) fail("A node of the drag is null.");

    // Both middles are worked out before the finger lands, so a target that moves during the drag
    // is not followed.
    drag(centreOf(from), centreOf(to), seconds);
}

// The spread goes in even steps from 1 to the factor, one frame each. With factor 2 over 0.3 s
// that is 9 moves, the last of which puts the fingers 200 from the centre, where they lift.
void GameDriver::pinch(Vec2 centre, float factor, float seconds) {
    const auto fingersAt = [centre](float spread) {
        const Vec2 reach{kPinchReach * spread, 0};
        return std::vector{centre - reach, centre + reach};
    };

    touch(TouchPhase::Began, fingersAt(1));
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        touch(TouchPhase::Moved, fingersAt(std::lerp(1.0f, factor, float(step) / steps)));
    }
    touch(TouchPhase::Ended, fingersAt(factor));
}

void GameDriver::tapTogether(Vec2 first, Vec2 second) {
    launch();
    touch(TouchPhase::Began, {first, second});
    touch(TouchPhase::Ended, {first, second});
}

void GameDriver::press(Vec2 point) {
    launch();
    if (!Director::get().getVisibleRect().contains(point)) {
        fail(HString::format("The touch at %.0f,%.0f is outside the window.", point.x, point.y));
    }

    // Remembered for moveTo and release, which carry on from here. It is set after the check, so a
    // refused touch leaves the old position.
    finger_ = point;
    touch(TouchPhase::Began, {finger_});
}

// Sends at least one move, even for zero seconds. From x 200 to 800 in 0.3 s the finger makes 9
// moves of about 67.
void GameDriver::moveTo(Vec2 point, float seconds) {
    // A copy of the start, because finger_ changes in the loop.
    const Vec2 from = finger_;
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        finger_ = from + (point - from) * (float(step) / steps);
        touch(TouchPhase::Moved, {finger_});
    }
}

void GameDriver::release() {
    touch(TouchPhase::Ended, {finger_});
}

// A finger's id is its index in the list, so a gesture must name its fingers in the same order in
// every phase. The frame at the end lets the game act on each phase before the next one is sent.
void GameDriver::touch(TouchPhase phase, const std::vector<Vec2>& points) {
    std::vector<SurfaceTouch> fingers;
    for (const Vec2 point : points) {
        fingers.push_back({int(fingers.size()), Director::get().convertWorldToSurface(point)});
    }
    native::touch(phase, fingers);
    runFrames();
}

// Keys

void GameDriver::backKey() {
    native::keyDown(native::Key::Back);
    runFrames();
}

// Text between deletions is inserted in one piece: "ab\bc" inserts "ab", presses Delete and
// inserts "c". A single frame follows the whole text.
void GameDriver::type(const std::string& text) {
    if (!Keyboard::get().isOpen()) fail("There is no keyboard to type " + inQuotes(text) + " on.");

    std::string pending;
    for (const char c : text) {
        if (c != '\b') {
            pending += c;
            continue;
        }
        // The exchange hands over the text so far and empties it, so nothing is inserted twice.
        native::insertText(std::exchange(pending, {}));
        native::keyDown(native::Key::Delete);
    }
    native::insertText(pending);
    runFrames();
}

void GameDriver::javaCallback(const std::string& key, const std::string& first,
                              const std::string& second) {
    native::pushCallbackMessage(key, first, second);
    runFrames();
}

}  // namespace vh::test
