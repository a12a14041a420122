/*
 * Shows a picture, a title and a text picked from a table by the kind of goal, and shrinks away on
 * a tap. closeCallback starts the animation in doDialogAction, which ends in removeDialog and so
 * in toFadeOut. toFadeOut finishes the dialog in one go and then opens the lessons that follow it;
 * called directly, it skips the animation.
 */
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

// The title and text are string keys. The offsets shift the picture and the title from where the
// layout puts them.
struct Look {
    Kind kind;
    const char* picture;
    Vec2 pictureOffset;
    const char* title;
    Vec2 titleOffset;
    const char* text;
};

// Rows are found by kind, so their order is free except for the first, which lookOf falls back on
// for an unlisted kind.
constexpr Look kLooks[] = {
    {Kind::DestroyArmy,
     "ic_destroy_army.png",
     {0, 10},
     "ss_destroy_army",
     {-70, 0},
     "ss_destroy_army_ps"},
    {Kind::DestroyCamp,
     "ic_destroy_camp.png",
     {0, 10},
     "ss_destroy_camp",
     {},
     "ss_destroy_camp_ps"},
    {Kind::FindTool, "ic_find_tool.png", {0, 10}, "ss_find_tool", {}, "ss_find_tool_ps"},
    {Kind::DestroyBoss,
     "ic_destroy_boss.png",
     {-40, 0},
     "ss_destroy_boss",
     {},
     "ss_destroy_boss_ps"},
    {Kind::WeeklyFight,
     "ic_weekly_fight.png",
     {-90, 15},
     "ss_weekly_fight",
     {},
     "ss_weekly_fight_ps"},
};

const Look& lookOf(Kind kind) {
    const auto look = std::ranges::find(kLooks, kind, &Look::kind);
    return look == std::end(kLooks) ? kLooks[0] : *look;
}

// The DestroyArmy text takes two numbers, the count of fallen camps and the size of the camp list,
// such as 2 and 5. Other texts are returned unformatted, before the units are touched.
std::string describe(const Look& look) {
    std::string text = tr(look.text);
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
    UIHelper::moveNode(addLabel("text1", tr(look.title), 30), look.titleOffset);
    addText("text2", describe(look), 20);

    Sprite* picture = Sprite::createWithFrameName(look.picture);
    UIHelper::moveNode(place("image", picture, Anchor::kBottomLeft), look.pictureOffset);

    // With the anchor in the middle, the dialog shrinks about its centre and moveTo carries that
    // centre to the button.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    setPosition(Size(UIHelper::getVisibleWidth(), UIHelper::getVisibleHeight()).center());
    return true;
}

// A tap while an action runs is ignored, so a second tap cannot start the shrinking again.
void MapTaskTargetDialog::closeCallback() {
    if (getNumberOfRunningActions() == 0) doDialogAction();
}

void MapTaskTargetDialog::doDialogAction() {
    // On the left edge: a screen 640 high gives (0, 435.2).
    const Vec2 button(0, kButtonHeight * static_cast<float>(UIHelper::getVisibleHeight()));
    runAction(sequence(spawn(scaleTo(kShrinkTime, 0), moveTo(kShrinkTime, button)),
                       call({this, &MapTaskTargetDialog::removeDialog})));
}

void MapTaskTargetDialog::removeDialog() {
    toFadeOut();
}

void MapTaskTargetDialog::toFadeOut() {
    // The end of the animation and a direct call both lead here, and only the first may finish the
    // dialog.
    if (isClosing()) return;

    // Closing may drop the last other reference, and the dialog is still needed for popDialog
    // below.
    const RefPtr<Node> alive = this;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    MyWidgetLayer::toFadeOut();
    toFinish();
    EscHelper::shareHelper()->popDialog(this);

    SceneManager& scenes = *SceneManager::sharedManager();
    if (scenes.getCurrentSceneType() != SceneType::Map) return;

    // The lessons come last, once the dialog is finished and off the back key's stack.
    NewbieGuideMgr::SharedManager()->open_guide_17_hitEnemy(scenes.getCurrentScene());
    NewbieGuideMgr::SharedManager()->open_guide_18_map2TipFoot(scenes.getCurrentScene());
}

}  // namespace vh
