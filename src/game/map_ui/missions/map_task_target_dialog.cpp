#include "game/map_ui/missions/map_task_target_dialog.h"

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_units_data.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using Kind = MapTaskTargetDialog::Kind;

constexpr float kShrinkTime = 0.25f;
/// Where the mini map's button is, as a share of the screen's height.
constexpr float kButtonHeight = 0.68f;

struct Look {
    Kind kind;
    /// Of its picture and its strings.
    const char* name;
    Vec2 pictureOffset;
    Vec2 titleOffset;
};

constexpr Look kLooks[] = {
    {Kind::DestroyArmy, "destroy_army", {0, 10}, {-70, 0}},
    {Kind::DestroyCamp, "destroy_camp", {0, 10}, {}},
    {Kind::FindTool, "find_tool", {0, 10}, {}},
    {Kind::DestroyBoss, "destroy_boss", {-40, 0}, {}},
    {Kind::WeeklyFight, "weekly_fight", {-90, 15}, {}},
};

const Look& lookOf(Kind kind) {
    const auto look = std::ranges::find(kLooks, kind, &Look::kind);
    return look == std::end(kLooks) ? kLooks[0] : *look;
}

std::string describe(const Look& look) {
    std::string text = tr(HString::format("ss_%s_ps", look.name));
    if (look.kind != Kind::DestroyArmy) return text;

    MapUnitsData& units = *MapData::instance().getUnitsData();
    return HString::format(text, units.getDeadedEnemyCampsCount(),
                           static_cast<int>(units.getEnemyCamps().size()));
}

}  // namespace

WidgetLayout* MapTaskTargetDialog::createRootWidget() {
    return loadLayout("map_task_target");
}

bool MapTaskTargetDialog::init(Kind kind) {
    if (!CloseButtonDialog::init()) return false;

    getCloseBtn()->setVisible(false);
    setTag(kTag);

    const Look& look = lookOf(kind);
    UIHelper::moveNode(addLabel("text1", tr(HString::format("ss_%s", look.name)), 30),
                       look.titleOffset);
    addText("text2", describe(look), 20);

    Sprite* picture = Sprite::createWithFrameName(HString::format("ic_%s.png", look.name));
    UIHelper::moveNode(place("image", picture, Anchor::kBottomLeft), look.pictureOffset);

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    setPosition(Size(UIHelper::getVisibleWidth(), UIHelper::getVisibleHeight()).center());
    return true;
}

void MapTaskTargetDialog::closeCallback() {
    if (getNumberOfRunningActions() == 0) doDialogAction();
}

void MapTaskTargetDialog::doDialogAction() {
    const Vec2 button(0, kButtonHeight * static_cast<float>(UIHelper::getVisibleHeight()));
    runAction(sequence(spawn(scaleTo(kShrinkTime, 0), moveTo(kShrinkTime, button)),
                       call({this, &MapTaskTargetDialog::toFadeOut})));
}

void MapTaskTargetDialog::toFadeOut() {
    if (isClosing()) return;

    const RefPtr<Node> alive = this;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    MyWidgetLayer::toFadeOut();
    toFinish();
    EscHelper::shareHelper()->popDialog(this);

    SceneManager& scenes = *SceneManager::sharedManager();
    if (scenes.getCurrentSceneType() != SceneType::Map) return;

    NewbieGuideMgr::SharedManager()->open_guide_17_hitEnemy(scenes.getCurrentScene());
    NewbieGuideMgr::SharedManager()->open_guide_18_map2TipFoot(scenes.getCurrentScene());
}

}  // namespace vh
