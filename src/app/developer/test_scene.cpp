/*
 * Puts up the developer's start screen and leads from it into the login, the layout bench or an
 * offline battle. A server button goes through pickServer(), which writes host and port and then
 * calls enter() to open the login scene and store the typed play id. The battle button calls
 * war(), which raises an army, turns stand-alone mode on, loads the assets and runs the fight
 * scene. The choices live in shared objects, namely APPConfig, HttpConfig, UserDefaults and the
 * blackboard, so they outlast this scene.
 */
#include "app/developer/test_scene.h"

#include <algorithm>
#include <cstdlib>

#include "app/developer/test_auto_ui_scene.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/configs_loader.h"
#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/app_config.h"
#include "core/my_protocal.h"
#include "core/net/http_config.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/services/user_defaults.h"
#include "engine/sprites/nine_slice.h"
#include "engine/text/ttf_label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "game/fight/model/war_info_data.h"
#include "game/player/login/login_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

// What a choice does to the configured port: two of the rules overwrite it, while Keep leaves
// whatever loginPort holds at that moment.
enum class PortRule { Port80, Keep, Port8088 };

// There is no host here, because selectServer() gives every entry the loopback address. Entries
// differ in caption and port rule alone.
struct TestServer {
    const char* caption;
    PortRule port;
};

namespace {

constexpr const char* kPlayIdKey = "test_manual_playId";

/// Every test server of a desktop build is this machine: only the one that keeps the port finds
/// the local server, and the others find nothing, never a host outside.
constexpr const char* kLoopback = "127.0.0.1";

constexpr Size kButtonSize = {219, 91};
constexpr Rect kButtonInsets = {75, 41, 1, 1};
constexpr float kCaptionSize = 20;

const TestServer kTest = {"Test :80", PortRule::Port80};
const TestServer kLan = {"LAN :80", PortRule::Port80};
const TestServer kCloud = {"Cloud :80", PortRule::Port80};
const TestServer kCloudTest = {"Cloud test :80", PortRule::Port80};
const TestServer kOverseas = {"Overseas :80", PortRule::Port80};
const TestServer kOverseasTest = {"Overseas test :80", PortRule::Port80};
const TestServer kRelease = {"Release (port kept)", PortRule::Keep};
const TestServer kMainlandTest = {"Mainland test :8088", PortRule::Port8088};
const TestServer kOverseasPhone = {"Overseas phone :80", PortRule::Port80};
const TestServer kCloudTest2 = {"Cloud test 2 :80", PortRule::Port80};
const TestServer kRegion = {"Region :80", PortRule::Port80};
const TestServer kIsland = {"Island :80", PortRule::Port80};

/// Writes the server into the configuration and into the request layer.
void selectServer(const TestServer& server) {
    APPConfig& config = APPConfig::_instance;
    config.loginHost = kLoopback;
    // Keep matches neither test. With loginPort at 9000, kRelease leaves 9000 to be passed on
    // below, while kTest turns it into 80.
    if (server.port == PortRule::Port80) config.loginPort = 80;
    if (server.port == PortRule::Port8088) config.loginPort = 8088;

    // The request layer takes the port with the host, or it would go on asking the old one.
    HttpConfig& requests = *HttpConfig::sharedHttpConfig();
    requests.setSendMsgAddr(kLoopback, static_cast<int>(config.loginPort));
    // Only this rule also sets the kLoginServer address; the others leave that entry as it stands.
    if (server.port == PortRule::Port8088) {
        requests.setServerAddr(HttpConfig::kLoginServer, kLoopback, 8088);
    }
}

/// The leading digits, 0 without any, -1 for an empty box.
int32_t parsePlayId(const std::string& text) {
    // An empty box has to be caught first, since strtol would turn it into 0. "12ab" gives 12,
    // "ab" gives 0, and a sign is read too, so a typed "-1" looks the same as an empty box.
    if (text.empty()) return -1;
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// The classes of the offline army, in the order in which they join it.
const ClassType* const kArmy[] = {
    ClassType::anubis_lv1,     ClassType::bear_none,        ClassType::spider_none,
    ClassType::snowman_none,   ClassType::skull_none,       ClassType::zombie_none,
    ClassType::nightmare_none, ClassType::kirin_none,       ClassType::viking_none,
    ClassType::orge_none,      ClassType::orge_steal,       ClassType::orge_shield,
    ClassType::orge_claw,      ClassType::orge_rogue,       ClassType::orge_hammer,
    ClassType::pikeman_none,   ClassType::pikeman_shield,   ClassType::pikeman_sting,
    ClassType::pikeman_royal,  ClassType::pikeman_armor,    ClassType::pikeman_pike,
    ClassType::shooter_none,   ClassType::shooter_sting,    ClassType::shooter_arrow,
    ClassType::mask_none,      ClassType::mask_heal,        ClassType::mask_speed,
    ClassType::mask_master,    ClassType::mask_saga,        ClassType::mask_timer,
    ClassType::goblin_none,    ClassType::goblin_multi,     ClassType::goblin_crazy,
    ClassType::knight_none,    ClassType::knight_dizzy,     ClassType::knight_shield,
    ClassType::hero_orc_none,  ClassType::hero_undead_none, ClassType::hero_elf_none,
};
// With the 39 classes above this makes 5000 * 39 = 195,000 calls of addWarrior() for one press of
// the battle button.
constexpr int kArmyRounds = 5000;

// Each round adds one warrior of every class, so the classes grow side by side and a limit on the
// army would not leave it with the first class alone. What the army already holds is not looked
// at: another press adds to it again.
void raiseArmy() {
    ArmyData& army = *player().getArmyData();
    for (int round = 0; round < kArmyRounds; ++round) {
        for (const ClassType* type : kArmy) army.addWarrior(type, 1);
    }
}

// war() calls this before it switches scenes, so the picture groups, the configuration and the
// skeletons are asked for ahead of the fight.
void loadWarAssets() {
    ResourceLoader::sharedLoader()->loadGroup(MyScene::kResource_Common);
    ResourceLoader::sharedLoader()->loadGroup(MyScene::kReource_War);
    ConfigsLoader::load();

    SkeletonFactory& skeletons = *SkeletonFactory::sharedManager();
    skeletons.loadHeroOrc();
    skeletons.loadHeroElf();
    skeletons.loadOther();
    skeletons.loadHeroUndead();
    skeletons.loadUnit();
}

}  // namespace

// The scene presents itself as the login, so the login's resource group would come with that type
// unless it is skipped.
TestScene::TestScene() : MyScene(SceneType::Login) {
    // The developer's screen needs none of the login's pictures.
    skipResourceGroupOnEnter();
}

bool TestScene::init() {
    if (!MyScene::init()) return false;

    // A layer that cannot be created leaves the scene empty, and init() still succeeds.
    if (auto* layer = create<TestLayer>()) addChild(layer);
    return true;
}

void TestScene::onEnter() {
    MyScene::onEnter();
    // The login's loading listens for the back key, and this way in passes no login.
    EscHelper::shareHelper()->init();

    // Taking the message off the blackboard makes it appear once, not on every later entry. Its
    // text only decides whether the box opens; the box itself shows a fixed one.
    const auto error = blackboard().getAndRemoveValue<std::string>(MyProtocal::kMsgErr);
    if (!error.empty()) NetworkErrBox::showMessage(tr("network_title"), tr("network_conten"));
}

bool TestLayer::init() {
    if (!MyWidgetLayer::init()) return false;

    const Size window = Director::get().getWinSize();
    battleButton_ =
        create<MenuItemImage>("image/CloseNormal.png", "image/unit_mask_magicfireball.png",
                              Handler(this, &TestLayer::war));
    battleButton_->setScale(3);
    // On a narrow screen the centre lies on the second column of server buttons.
    const float clearOfColumns = 2 * kButtonSize.width + 40 + 10 + 1.5f * battleButton_->getWidth();
    // The second column ends at 2 * 219 + 40 = 478. Add a gap of 10 and half the tripled button,
    // and a picture 40 wide needs its centre at 548 or further right. A window 960 wide therefore
    // uses 548 instead of 480, and one 1280 wide uses its middle, 640.
    battleButton_->setPosition(std::max(window.width / 2, clearOfColumns), window.height / 2 - 200);
    auto* menu = create<Menu>();
    menu->setPosition(0, 0);
    menu->addChild(battleButton_);
    addChild(menu);

    auto* version =
        create<TtfLabel>(HString::format("v %s", appConfig().version), "Arial", 20, Size{100, 50},
                         TextAlignment::Center, VerticalAlignment::Center);
    version->setPosition(window.width - 100, window.height - 30);
    addChild(version);

    testServerSelect();
    testInputPlayId();
    return true;
}

// Lays the buttons out in three columns from one table, so a new button is one more row with its
// place, handler and caption. Columns start at 10, 259 and 508: each board is 219 wide, which
// leaves 30 between neighbours.
void TestLayer::testServerSelect() {
    struct Placed {
        Vec2 at;
        void (TestLayer::*callback)();
        const char* caption;
    };
    const float second = kButtonSize.width + 40;
    const float third = 2 * kButtonSize.width + 70;
    const Placed buttons[] = {
        {{10, 500}, &TestLayer::testServerCallBack, kTest.caption},
        {{10, 400}, &TestLayer::lanServerCallBack, kLan.caption},
        {{10, 300}, &TestLayer::aliyunServerCallBack, kCloud.caption},
        {{10, 200}, &TestLayer::aliyunTestServerCallBack, kCloudTest.caption},
        {{10, 100}, &TestLayer::amazonServerCallBack, kOverseas.caption},
        {{10, 10}, &TestLayer::amazonTestServerCallBack, kOverseasTest.caption},
        {{second, 10}, &TestLayer::androidRealseServerCallBack, kRelease.caption},
        {{second, 100}, &TestLayer::androidChinaTestCallBack, kMainlandTest.caption},
        {{second, 200}, &TestLayer::testAutoUICallBack, "Test auto ui"},
        {{second, 300}, &TestLayer::amazonAndroidCallBack, kOverseasPhone.caption},
        {{second, 400}, &TestLayer::aliyunTest2ServerCallBack, kCloudTest2.caption},
        {{second, 500}, &TestLayer::regionServerCallBack, kRegion.caption},
        {{third, 500}, &TestLayer::taiwanServerCallback, kIsland.caption},
    };

    for (const Placed& placed : buttons) {
        auto* board =
            UIHelper::createBoard(image_ui_button_biger_longboard.name, kButtonInsets, kButtonSize);
        auto* button = RectTextButton::createPlain(placed.caption, board, kCaptionSize);
        button->setCallback({this, placed.callback});
        button->setAnchorPoint({0, 0});
        button->setPosition(placed.at);
        addButtonToSelf(button);
    }
}

void TestLayer::testInputPlayId() {
    auto* board = UIHelper::createBoard(image_ui_dark_area.name, {15, 8, 1, 1}, kButtonSize);
    playIdBox_ = create<EditBox>(kButtonSize, board);
    playIdBox_->setPlaceHolder("input your playId");
    playIdBox_->setFontSize(20);
    playIdBox_->setFontColor({230, 230, 230});
    playIdBox_->setMaxLength(24);
    playIdBox_->setReturnType(ReturnType::Done);
    // The edit box needs a delegate, but this layer does nothing when editing ends: the text is
    // read only in enter().
    playIdBox_->setDelegate(this);
    // Anchored at its lower right corner, the box keeps 10 from the right edge at any width: on a
    // visible width of 960 it spans 731 to 950.
    playIdBox_->setAnchorPoint({1, 0});
    playIdBox_->setPosition(Director::get().getVisibleRect().size.width - 10, 500);
    addChild(playIdBox_);
}

// Each entry overwrites the stored play id. An empty box stores -1 and does not keep the id of an
// earlier visit.
void TestLayer::enter() {
    Director::get().replaceScene(create<LoginScene>());
    UserDefaults::instance().setInt(kPlayIdKey, parsePlayId(playIdBox_->getText()));
}

void TestLayer::testAutoUICallBack() {
    Director::get().replaceScene(create<TestAutoUIScene>());
}

void TestLayer::war() {
    // The army joins before the stand-alone switch, so the usual limits apply to the first press.
    raiseArmy();
    player().standaloneMode = true;
    loadWarAssets();

    // runScene() carries only the scene type and the transition, so the kind of fight travels on
    // the blackboard and has to be there before the switch.
    blackboard().putValue(MyProtocal::kFightType, FightingType::Pvp);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Direct);
}

// The button table holds pointers to methods without arguments, so each server needs a handler of
// its own that names its constant.
void TestLayer::testServerCallBack() {
    pickServer(kTest);
}
void TestLayer::lanServerCallBack() {
    pickServer(kLan);
}
void TestLayer::aliyunServerCallBack() {
    pickServer(kCloud);
}
void TestLayer::aliyunTestServerCallBack() {
    pickServer(kCloudTest);
}
void TestLayer::amazonServerCallBack() {
    pickServer(kOverseas);
}
void TestLayer::amazonTestServerCallBack() {
    pickServer(kOverseasTest);
}
void TestLayer::androidRealseServerCallBack() {
    pickServer(kRelease);
}
void TestLayer::androidChinaTestCallBack() {
    pickServer(kMainlandTest);
}
void TestLayer::amazonAndroidCallBack() {
    pickServer(kOverseasPhone);
}
void TestLayer::aliyunTest2ServerCallBack() {
    pickServer(kCloudTest2);
}
void TestLayer::regionServerCallBack() {
    pickServer(kRegion);
}
void TestLayer::taiwanServerCallback() {
    pickServer(kIsland);
}

// The server is written before enter() creates the login scene, so that the login finds the chosen
// host and port from the start.
void TestLayer::pickServer(const TestServer& server) {
    selectServer(server);
    enter();
}

}  // namespace vh
