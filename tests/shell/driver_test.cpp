// The driver itself: a screen test is only as good as it is.

#include <gtest/gtest-spi.h>

#include <atomic>

#include "core/login_state.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "engine/actions/actions.h"
#include "engine/sprites/color_layer.h"
#include "engine/text/ttf_label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "platform/realtime/pomelo_client.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;

/// A button that slides in from outside the window and counts its taps, and an edit box.
class Form : public ColorLayer {
public:
    bool init() {
        ColorLayer::init({0x6b, 0x44, 0x28, 0xff});

        // The handler only adds to `taps`, so a test can tell one tap from none or from two.
        button = create<MenuItemImage>(create<TtfLabel>("Varnhollow", "Arial", 48),
                                       MenuItem::Handler{this, [this] { ++taps; }});
        // Starts left of the window and takes one second to reach x 480, so the button exists well
        // before it can be tapped.
        button->setPosition(-300, 400);
        button->runAction(moveTo(1, {480, 400}));

        auto* menu = create<Menu>();
        menu->setPosition(0, 0);
        menu->addChild(button);
        addChild(menu);

        box = create<EditBox>(Size{300, 50});
        box->setPosition(480, 200);
        addChild(box);
        return true;
    }

    MenuItem* button = nullptr;
    EditBox* box = nullptr;
    int taps = 0;
};

SCREEN_TEST(Driver, TapsALabelOnceItHasArrivedAndTypes) {
    game.launch();
    Form* form = game.show(create<Form>());
    // No time has passed for the slide yet: a label outside the window does not count as shown.
    EXPECT_FALSE(game.showsKey("varnhollow"));

    // No wait is written here, so `tapKey` itself has to last until the button rests at 480; a tap
    // sent too early would leave `taps` at 0.
    game.tapKey("varnhollow");
    EXPECT_EQ(form->taps, 1);
    EXPECT_EQ(form->button->getPositionX(), 480);

    game.tap(game.find<EditBox>());
    // The backspace takes the x away and c replaces it, giving "Aldric"; the newline does not end
    // up in the text.
    game.type("Aldrix\bc\n");
    EXPECT_EQ(form->box->getText(), "Aldric");
    game.screenshot("driver/form");

    // A tap on a hidden button must throw, or a test could go on as if the tap had landed.
    form->button->setVisible(false);
    EXPECT_THROW(game.tap(form->button), std::runtime_error);
}

struct DriverNetwork : testing::Test, Trackable {
    void SetUp() override {
        game.showEmptyScene();
        HttpManager::sharedHttpManager()->hooks().hasHero = [] { return true; };
    }

    // Each reply overwrites `answer`, which stays null until the first one comes; the tests read
    // that null as "not answered yet".
    ReplyCallback keep() {
        return {this, [this](const Reply& reply) { answer = reply.json(); }};
    }

    GameDriver game;
    Json::Value answer;
};

TEST_F(DriverNetwork, ScriptedRepliesCanBeHeldAndAnUnknownRequestIsAnError) {
    game.network().reply("GetSalary", JsonUtil::object({{"money", 5}}));
    // Held before the request is sent, so the request is recorded while its scripted reply stays
    // back, even after the wait below.
    game.network().setHeld(true);
    Request("GetSalary").set("day", 3).send(keep());

    game.wait(1);
    EXPECT_EQ(game.network().last("GetSalary").body["day"], 3);
    EXPECT_TRUE(answer.isNull());

    game.network().setHeld(false);
    game.runFrames();
    EXPECT_EQ(answer["money"], 5);

    // Declared before the request and alive to the end of the test, so it covers the frames in
    // which the error comes up.
    const ExpectedError error("unknown request Mystery");
    Request("Mystery").send();
    game.runFrames();
}

TEST_F(DriverNetwork, TheRealServerAnswersInOneFrameAndKeepsVirtualTime) {
    game.startServer();
    // The hour is added before the login, so the server time checked at the end can only match if
    // it follows the virtual clock.
    game.clock().advance(3600);
    Request::anonymous("AccountLogin").set("device_id", "phone").send(keep());

    const SentRequest login = game.waitForRequest("AccountLogin");
    EXPECT_TRUE(answer.isMember("player_id"));
    EXPECT_EQ(login.reply, answer);
    EXPECT_EQ(getServerTimeInSec(), VirtualClock::kStart + 3600);
}

TEST_F(DriverNetwork, ARefusalOfTheRealServerFailsTheTestUnlessItIsExpected) {
    game.startServer();
    const auto sendALoginWithoutADevice = [&] {
        Request::anonymous("AccountLogin").send();
        game.waitForRequest("AccountLogin");
        // Leaves no record of this login for the next call's wait to find.
        game.network().forgetRequests();
    };

    // The macro passes only if the statement causes exactly one non-fatal failure containing this
    // text.
    EXPECT_NONFATAL_FAILURE(sendALoginWithoutADevice(),
                            "The server refused the game's AccountLogin with -1: \"");
    {
        const ExpectedRefusal refusal("AccountLogin", -1);
        sendALoginWithoutADevice();
        EXPECT_EQ(refusal.count(), 1);
    }
    // The temporary dies at the end of the statement with no refusal seen, and that alone must
    // fail: an expectation cannot go unmet in silence.
    EXPECT_NONFATAL_FAILURE(ExpectedRefusal("GetSalary"), "The server refused no GetSalary");

    // The same on the real-time link, whose answers reach the game with no test between.
    const auto askTheGateForNothing = [&] {
        PomeloClient client;
        client.connect("127.0.0.1", game.server().gatePort());
        std::atomic<bool> answered = false;
        // The callback ignores what the answer holds, so `answered` says that one came, not that
        // it was a good one.
        client.request("gate.gateHandler.nothing", parseJansson("{}").get(),
                       [&](const json_t*) { answered = true; });
        game.waitUntil([&] { return answered.load(); }, "the gate's answer");
        // Ends the client while `answered`, which the callback holds by reference, still exists.
        client.destroy();
        game.runFrames();
    };
    EXPECT_NONFATAL_FAILURE(askTheGateForNothing(),
                            "The server's real-time link refused gate.gateHandler.nothing");
    {
        const ExpectedRefusal refusal("gate.gateHandler.nothing");
        askTheGateForNothing();
        EXPECT_EQ(refusal.count(), 1);
    }

    // What the test orders, or scripts, is its own.
    game.server().spoilNextReply(LocalGameServer::Fault::Negative);
    // Unlike the refused login above, this one names its device, so the -1 comes from the ordered
    // fault, and no `ExpectedRefusal` is needed.
    Request::anonymous("AccountLogin").set("device_id", "phone").send();
    EXPECT_EQ(game.waitForRequest("AccountLogin").reply["ack_code"], -1);
}

}  // namespace
}  // namespace vh::test
