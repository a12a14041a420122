#include "core/event_util.h"
#include "game/camp/camp_stage.h"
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
    bool init() {
        addGround(true);
        scheduleUpdate();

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

SCREEN_TEST(MineHud, SearchingDependsOnWhoHoldsTheMine) {
    using Events = std::vector<std::string>;
    logIn(game);
    enterCamp(game);  // Which loads the mines' pictures too.

    MineDataManage& mines = *MineDataManage::sharedManager();
    const auto mine = mines.getMineDataByPage(kPage);
    ASSERT_TRUE(mine);
    mine->leftTime = 5000;
    mine->owner.playerId = player().getPlayerId();
    mine->setHaveProduToRece(true);

    auto* layer = engine::create<BareMineLayer>();
    game.show(layer);
    game.wait(1);
    game.screenshot("camp/hud_mine");

    CampUI& hud = *layer->getCampUI();
    const int searches = mines.getSearchTimes();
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
    EXPECT_EQ(std::exchange(layer->heard, {}), Events{"receive_mine_res"});

    mine->setHaveProduToRece(false);
    press(1);
    confirm();
    EXPECT_EQ(std::exchange(layer->heard, {}), Events{"mine_search"});
    EXPECT_EQ(mines.getSearchTimes(), searches + 1);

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
