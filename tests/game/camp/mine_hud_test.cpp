/*
 * Checks the mines' strip of pages and the HUD over it without running the mine scene. Two bare
 * layers each build the mines' ground with addGround(true): one records the events that the HUD
 * posts, the other passes its touches on to the ground. Each test logs in and enters the camp
 * before it shows its layer. The HUD test then edits the manager's record for page 1 between
 * presses, and the HUD's answer to the same button changes with it.
 */
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/camp_stage.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/info/camp_info_dialog.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/scene/camp_layer.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

constexpr int kPage = 1;

/// The mines' ground and HUD, with an ear in the place of the site.
class BareMineLayer : public CampLayer {
public:
    // Leaves out CampLayer's own init, so nothing that it would set up is here.
    bool init() {
        addGround(true);
        // Has update called on each frame, and through it the HUD's own.
        scheduleUpdate();

        // The names listened for are mine_search_page_1 and receive_mine_res_page_1. The stem is
        // captured by value because the listener outlives the loop, and it is recorded without the
        // page.
        for (const std::string stem : {"mine_search", "receive_mine_res"}) {
            EventUtil::addListener(
                this, [this, stem] { heard.push_back(stem); },
                stem + "_page_" + std::to_string(kPage));
        }
        return true;
    }

    void update(float dt) override { getCampUI()->update(dt); }

    std::vector<std::string> heard;
};

/// The mines' ground alone, under the finger.
class SwipedMineLayer : public CampLayer {
public:
    bool init() {
        addGround(true);
        setTouchEnabled(true);
        return true;
    }

    // Whether the touch is taken is the ground's answer, not the layer's.
    bool onTouchBegan(const engine::Touch& touch) override {
        return getCampGround()->onTouchBegan(touch);
    }
    void onTouchMoved(const engine::Touch& touch) override { getCampGround()->onTouchMoved(touch); }
    void onTouchEnded(const engine::Touch& touch) override { getCampGround()->onTouchEnded(touch); }
};

TEST(MineGround, PagesStartAtTheLeftAndFlicksStopAtTheLastSite) {
    GameDriver game;
    logIn(game);
    enterCamp(game);
    blackboard().putValue(MyProtocal::kCampPage, 2);

    CampGround& ground = *game.show(engine::create<SwipedMineLayer>())->getCampGround();
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kCampPage));
    const float width = UIHelper::getVisibleWidth();
    ASSERT_EQ(ground.getTotalPage(), 4);
    // Runs up to and including the total of 4, so five pages are looked at, 0 to 4.
    for (int page = 0; page <= ground.getTotalPage(); ++page) {
        EXPECT_EQ(ground.getPage(page)->getPosition().x, page * width) << page;
    }
    EXPECT_EQ(ground.getCurPage(), 2);
    EXPECT_EQ(ground.getPositionX(), -2 * width);

    // The flick of camp_stage.h finds its ground through CampScene::current(); this one works on
    // the ground of the layer shown here, and gives the page it rests on.
    const auto flick = [&](float distance) {
        game.drag(engine::Vec2(480, 200), engine::Vec2(480 + distance, 200), 0.2f);
        game.waitUntil([&] { return !ground.getIsMoving(); }, "the ground to rest");
        return ground.getCurPage();
    };
    EXPECT_EQ(flick(-200), 3);
    // The fifth page only closes the strip.
    EXPECT_EQ(flick(-200), 3);
    EXPECT_EQ(ground.getPositionX(), -3 * width);
    EXPECT_EQ(flick(200), 2);
    EXPECT_EQ(flick(200), 1);
    EXPECT_EQ(flick(200), 0);
    EXPECT_EQ(flick(200), 0);
    EXPECT_EQ(ground.getPositionX(), 0);
}

SCREEN_TEST(MineHud, SearchingDependsOnWhoHoldsTheMine) {
    using Events = std::vector<std::string>;
    logIn(game);
    enterCamp(game);  // Which loads the mines' pictures too.

    MineDataManage& mines = *MineDataManage::sharedManager();
    const auto mine = mines.getMineDataByPage(kPage);
    ASSERT_TRUE(mine);
    // Time left, the player as owner and products waiting: with these the second button collects
    // instead of searching.
    mine->leftTime = 5000;
    mine->owner.playerId = player().getPlayerId();
    mine->setHaveProduToRece(true);

    auto* layer = engine::create<BareMineLayer>();
    game.show(layer);
    game.wait(1);
    game.screenshot("camp/hud_mine");

    CampUI& hud = *layer->getCampUI();
    const int searches = mines.getSearchTimes();
    // Aims at the origin of the button's own space, so the button has to be on the screen.
    const auto press = [&](int index) {
        game.tap(hud.getToggleButtons()->getButton(index)->convertToWorldSpace({0, 0}));
        game.wait(0.6f);
    };
    const auto confirm = [&] {
        game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
        game.waitUntilGone<MyMessageBox>();
    };

    press(1);
    confirm();
    // The exchange empties the list, so the next comparison sees only the events of its own step.
    EXPECT_EQ(std::exchange(layer->heard, {}), Events{"receive_mine_res"});

    mine->setHaveProduToRece(false);
    press(1);
    confirm();
    EXPECT_EQ(std::exchange(layer->heard, {}), Events{"mine_search"});
    EXPECT_EQ(mines.getSearchTimes(), searches + 1);

    // A mine with no time left is searched without a box to confirm, and the count stays where the
    // paid search left it.
    mine->leftTime = 0;
    press(1);
    EXPECT_EQ(layer->heard, Events{"mine_search"});
    EXPECT_EQ(mines.getSearchTimes(), searches + 1);
    hud.setMineBtnFormationEditOrFight(kPage);
    EXPECT_FALSE(hud.getActionButton()->isVisible());

    press(0);
    game.waitFor<CampInfoDialog>();
    EXPECT_TRUE(game.showsKey("ci_mine_search_title"));
    EXPECT_FALSE(game.showsKey("ci_mine_robbed_title"));
    game.screenshot("camp/info_mine");
}

}  // namespace
}  // namespace vh::test
