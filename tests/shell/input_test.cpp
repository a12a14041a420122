/*
 * Feeds hand-made SDL events to the shell's input and checks what the engine hears of them:
 * touches, the back key, and whether the scene goes on animating. The fixture is itself a touch
 * handler, so a test sends events through its small helpers and then compares the lines gathered
 * in `seen`, in order. SDL counts y downwards and the engine upwards, so y 40 arrives here as 640
 * - 40 = 600. The last test uses the map instead and measures its scale.
 */
#include "shell/input.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "core/services/platform_callback_helper.h"
#include "engine/scene/director.h"
#include "engine/widgets/edit_box.h"
#include "game/map/scene/map_layer.h"
#include "support/game_driver.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "util/hstring.h"

namespace vh::shell {
namespace {

using namespace engine;
using testing::ElementsAre;

struct DesktopInput : testing::Test, Trackable, TouchHandler {
    void SetUp() override {
        game.showEmptyScene();
        TouchDispatcher::get().addHandler(this, {.mode = TouchMode::AllAtOnce});
    }

    // Writes all touches of one call on one line, so a pinch is a line with two points. The format
    // rounds to whole units.
    void note(std::string line, const Touches& touches) {
        for (const Touch& touch : touches) {
            line += HString::format(" %.0f,%.0f", touch.getLocation().x, touch.getLocation().y);
        }
        seen.push_back(line);
    }

    void onTouchesBegan(const Touches& touches) override { note("began", touches); }
    void onTouchesMoved(const Touches& touches) override { note("moved", touches); }
    void onTouchesEnded(const Touches& touches) override { note("ended", touches); }
    void onTouchesCancelled(const Touches& touches) override { note("cancelled", touches); }

    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) {
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    }
    void key(SDL_Keycode code) {
        input.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
    }
    void window(Uint8 event) {
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = event}});
    }

    test::GameDriver game;
    Input input;
    std::vector<std::string> seen;
};

// Three of the seven events leave a line. Hovering, the right button, a motion to the place
// already touched and the motion after the release are silent.
TEST_F(DesktopInput, TheLeftButtonIsAFingerThatNeitherHoversNorMovesOnTheSpot) {
    motion(5, 5);
    button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 40);
    motion(100, 40);
    motion(110, 40);
    button(SDL_MOUSEBUTTONUP, 110, 40);
    motion(200, 200);

    EXPECT_THAT(seen, ElementsAre("began 100,600", "moved 110,600", "ended 110,600"));
}

void wheel(Input& input, int notches) {
    input.handle({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
}

// The fingers start 60 to each side of the pointer; one notch takes them to about 67, two to 75.
// The pointer's move to 20,20 does not shift the centre. The first notch back cancels the pinch
// where it stands instead of narrowing it, and the second finds nothing to cancel.
TEST_F(DesktopInput, TheWheelHoldsAPinchAroundThePointerThatPressesNothing) {
    motion(500, 340);
    wheel(input, 1);
    motion(20, 20);
    wheel(input, 1);
    wheel(input, -1);
    wheel(input, -1);

    EXPECT_THAT(seen, ElementsAre("began 440,300 560,300", "moved 433,300 567,300",
                                  "moved 425,300 575,300", "cancelled 425,300 575,300"));
}

TEST_F(DesktopInput, ThePinchEndsBeforeTheButtonPresses) {
    motion(500, 340);
    wheel(input, 1);
    button(SDL_MOUSEBUTTONDOWN, 100, 40);
    button(SDL_MOUSEBUTTONUP, 100, 40);

    EXPECT_THAT(seen, ElementsAre("began 440,300 560,300", "moved 433,300 567,300",
                                  "cancelled 433,300 567,300", "began 100,600", "ended 100,600"));
}

TEST_F(DesktopInput, EscapeClosesTheKeyboardFirstAndIsThenTheBackKey) {
    EditBox* box = game.show(create<EditBox>(Size{200, 40}));
    box->openKeyboard();

    // After `show`, which gives the key to the dialog stack.
    PlatformCallbackHelper::shareManager()->registerCallback(
        "esc_key", {this, [this] { seen.push_back("back"); }}, true);

    input.handle({.text = {.type = SDL_TEXTINPUT, .text = "Zoë"}});
    // The ë takes two bytes in UTF-8, and Backspace has to remove both.
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE);
    game.runFrames();
    EXPECT_EQ(box->getText(), "Zo");
    EXPECT_TRUE(seen.empty());

    key(SDLK_ESCAPE);
    game.runFrames();
    EXPECT_THAT(seen, ElementsAre("back"));
}

TEST_F(DesktopInput, MinimisingIsTheBackgroundAndCancelsTheFinger) {
    // A restore with no minimise before it must not reach Java as a `cancelNotify`.
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(game.java().count("cancelNotify"), 0);

    button(SDL_MOUSEBUTTONDOWN, 100, 40);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(Director::get().isAnimating());
    EXPECT_THAT(seen, ElementsAre("began 100,600", "cancelled 100,600"));

    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Director::get().isAnimating());
}

// The board zooms only while two fingers spread, and goes back to its own scale when they leave.
TEST(DesktopInputOnTheMap, TheWheelZoomsTheMapInAndBackOutWithoutTouchingAButton) {
    test::GameDriver game;
    test::logIn(game);
    MapLayer& map = test::showMap(game);
    const auto scale = [&map] {
        return (map.mapPos2Win({100, 0}) - map.mapPos2Win({0, 0})).x / 100;
    };
    const float own = scale();

    // Over the map's tool box, whose buttons lie under the fingers.
    const engine::Size window = Director::get().getVisibleSize();
    Input input;
    input.handle(
        {.motion = {
             .type = SDL_MOUSEMOTION, .x = int(window.width) - 60, .y = int(window.height) - 60}});
    const std::vector<std::string> before = game.texts();
    wheel(input, 2);
    game.runFrames();
    // Two notches spread the fingers from 120 to about 150 apart, 1.25 times, so 1.1 leaves a
    // margin.
    EXPECT_GT(scale(), own * 1.1f);

    // One notch back ends the pinch of two notches, and the wait gives the map time to return.
    wheel(input, -1);
    game.wait(1);
    EXPECT_FLOAT_EQ(scale(), own);
    EXPECT_EQ(game.texts(), before) << "no dialog or tool came up";
}

}  // namespace
}  // namespace vh::shell
