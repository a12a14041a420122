/*
 * Leads the player from the map back to a certain place in the camp, with a mascot, a pointing
 * finger and a mask that catches touches. Both kinds of lesson, one for a small army and one for
 * the blacksmith, are state machines. Events such as clickBackTown(), enterCamp() or an opened
 * dialog move the state on, and update() puts up in each frame what the state asks for and the
 * scene lacks. The widgets belong to the scene they were added to, while the managers are static
 * and outlive it, so the state carries the lesson from map to camp.
 */
#include "game/guide/lessons/back_to_camp_lessons.h"

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"

namespace vh {

using engine::Node;
using engine::Vec2;
using lesson::placeOf;
using Place = GuidePumkinSpine::Place;

namespace {

/// Above the camp's and the map's dialogs.
constexpr int kLessonOrder = 10000;

/// The map's buttons come and go by shrinking: below this they count as away, above the next
/// as back.
constexpr float kHudAwayScale = 0.3f;
constexpr float kHudBackScale = 0.5f;

/// The arrow that swings towards the way home, from this point of the button.
constexpr float kArrowInset = 30;
constexpr float kArrowSwing = 50;
constexpr float kArrowSwingSeconds = 0.5f;

bool isScene(SceneType type) {
    return SceneManager::sharedManager()->getCurrentSceneType() == type;
}

/// The camp or the map, with a player in it.
Node* lessonScene() {
    Node* scene = engine::Director::get().getRunningScene();
    if (!scene || (!isScene(SceneType::Camp) && !isScene(SceneType::Map))) return nullptr;
    // A player id of -1 means that no player is loaded, and the lessons then rest.
    return player().getPlayerId() == -1 ? nullptr : scene;
}

bool isMapSettled() {
    const MapLayer* map = MapLayer::_currentInstance.get();
    return map && map->isEntrySequenceOver();
}

RectNotifyButton* backTownButton() {
    PvEMapMenu* menu = PvEMapMenu::current();
    return menu ? menu->getBackTown() : nullptr;
}

}  // namespace

// The widgets

bool CampCallLesson::hasMascot() const {
    return mascot_ && mascot_->getParent();
}

bool CampCallLesson::hasFinger() const {
    return finger_.skeleton && finger_.skeleton->getParent();
}

// Steps mascot and finger by hand. When updateAni() returns false the mascot leaves the stage,
// hasMascot() turns false and say() may create a new one.
void CampCallLesson::animate(float dt) {
    if (GuidePumkinSpine* mascot = mascot_.get(); mascot && mascot->getParent()) {
        if (!mascot->updateAni(dt)) mascot->removeFromParent();
    }
    if (hasFinger() && finger_.player) finger_.player->update(dt);
}

void CampCallLesson::setShown(bool shown) {
    if (mascot_) mascot_->setVisible(shown);
    if (finger_.skeleton) finger_.skeleton->setVisible(shown);
}

// Takes mascot and finger away at once, without a farewell. The mask stays, since it has its own
// removal.
void CampCallLesson::removeWidgets() {
    if (mascot_) mascot_->removeFromParent();
    if (finger_.skeleton) finger_.skeleton->removeFromParent();
    mascot_.reset();
    finger_ = {};
}

void CampCallLesson::removeMask() {
    if (mask_) mask_->removeFromParent();
    mask_.reset();
}

// The place counts only when a mascot has to be created; one already on stage stays where it is
// and just changes its line.
void CampCallLesson::say(Node& scene, Place place, std::string_view key) {
    if (!hasMascot()) {
        GuidePumkinSpine* mascot = GuidePumkinSpine::create(place);
        scene.addChild(mascot, kLessonOrder);
        mascot_ = mascot;
    }
    mascot_->changeTalk(tr(key));
}

// Only starts the farewell. The mascot keeps its parent, and so counts as present, until animate()
// removes it.
void CampCallLesson::sendMascotAway() {
    if (mascot_) mascot_->gone();
}

GuidLayer& CampCallLesson::putMask(Node& scene, Callback<void(const engine::Touch&)> onTouch) {
    // At most one mask is kept, so the former one goes before its pointer is overwritten.
    removeMask();
    GuidLayer* mask = GuidLayer::create();
    mask->setCallback(std::move(onTouch));
    scene.addChild(mask, kLessonOrder);
    mask_ = mask;
    return *mask;
}

void CampCallLesson::pointAtBackTown(Node& scene) {
    // Called in every frame, so a finger on stage ends it here. If the button or the skeleton is
    // not there yet, the next frame tries again.
    if (hasFinger()) return;
    const RectNotifyButton* button = backTownButton();
    if (!button) return;

    finger_ = GuideProps::createLessonFinger();
    if (!finger_.skeleton) return;
    // On the button itself: its parent is the whole map menu, whose origin is the screen's corner.
    finger_.skeleton->setPosition(placeOf(*button));
    scene.addChild(finger_.skeleton.get(), kLessonOrder);
}

void CampCallLesson::followMapHud() {
    PvEMapMenu* menu = PvEMapMenu::current();
    const Node* bag = menu ? menu->getBagItem() : nullptr;
    if (!bag || !finger_.skeleton) return;

    const bool shown = finger_.skeleton->isVisible();
    if (!shown && bag->getScaleX() > kHudBackScale) setShown(true);
    if (shown && bag->getScaleX() < kHudAwayScale) setShown(false);
}

void CampCallLesson::pointAtCampButton(int buttonIndex, int page) {
    CampUI* hud = CampUI::current();
    PageToggleButton* button = hud ? hud->getToggleButtons()->getButton(buttonIndex) : nullptr;
    if (!button || !button->getParent()) return;

    if (!hasFinger()) {
        finger_ = GuideProps::createLessonFinger();
        if (!finger_.skeleton) return;
        // The row's holder comes before its neighbours, so that the finger lies over them all.
        Node* holder = button->getParent();
        holder->setZOrder(holder->getZOrder() + 1);
        // Finger and button share a parent, so the button's position needs no conversion, unlike
        // on the map.
        finger_.skeleton->setPosition(button->getPosition());
        holder->addChild(finger_.skeleton.get(), kLessonOrder);
    }

    // While the row changes pages its buttons shrink and grow again.
    const float scale = button->getScaleX();
    if (hud->getCurPage() != page || scale < kHudAwayScale) {
        finger_.skeleton->setVisible(false);
    } else if (scale > kHudBackScale) {
        finger_.skeleton->setVisible(true);
    }
}

// Sending a small army to the barracks

namespace {

/// Above it, the player is left to find the barracks alone.
constexpr int kLastBeginnerLevel = 10;
// One level below the limit of enterMap(): at level 10 entering the map still clears an old
// lesson, but no new call starts.
constexpr int kLastCalledLevel = 9;
/// With that many troops or fewer, the army counts as small; with more than the second, as big
/// again.
constexpr int kSmallArmy = 19;
constexpr int kArmyAgain = 20;
constexpr int kRecruitButton = 1;

}  // namespace

GuideMapUnitNotEnoughMgr* GuideMapUnitNotEnoughMgr::SharedManager() {
    static GuideMapUnitNotEnoughMgr instance;
    return &instance;
}

GuideMapUnitNotEnoughMgr::GuideMapUnitNotEnoughMgr() {
    // Runs from the first SharedManager() call on, since the army has to be watched even while no
    // lesson is on stage.
    engine::Scheduler::get().scheduleUpdate(this);
}

void GuideMapUnitNotEnoughMgr::enterMap() {
    if (player().getLevel() > kLastBeginnerLevel) return;

    reset();
    removeWidgets();
    removeMask();
}

void GuideMapUnitNotEnoughMgr::clickBackTown() {
    // The mascot leaves at the touch that hands over to the finger, so the finger on stage
    // counts as much as the mascot.
    if (!hasMascot() && !(state_ == State::OnBackButton && hasFinger())) return;

    state_ = State::OnTheWay;
    removeWidgets();
}

void GuideMapUnitNotEnoughMgr::enterCamp() {
    // Only a player who followed the call is shown the barracks. One who arrives while the call is
    // still in Calling or OnBackButton just loses the widgets, as updateInCamp() does nothing in
    // those states.
    if (state_ == State::OnTheWay) state_ = State::OnRecruit;
    if (state_ == State::Calling || state_ == State::OnBackButton) removeWidgets();
}

void GuideMapUnitNotEnoughMgr::openRecruitDlg() {
    if (state_ != State::OnRecruit) return;

    // Clears the finger; the next update() finds the state Talking without mascot and mask and
    // puts up both.
    removeWidgets();
    state_ = State::Talking;
}

void GuideMapUnitNotEnoughMgr::update(float dt) {
    Node* scene = lessonScene();
    if (!scene || NewbieGuideMgr::SharedManager()->isGuiding()) return;

    animate(dt);
    // Has to come before the map and camp steps, which may hide the widgets again in the same
    // frame while the buttons are shrunk.
    if (state_ != State::OnTheWay) setShown(true);
    isScene(SceneType::Map) ? updateOnMap(*scene) : updateInCamp(*scene);
}

void GuideMapUnitNotEnoughMgr::updateOnMap(Node& scene) {
    if (state_ == State::Calling || state_ == State::OnBackButton) followMapHud();

    switch (state_) {
        // A player of level 5 with 19 troops is called, one with 20 is not.
        case State::Watching:
            // Before the camp is won the way home is closed, and the call would lead nowhere.
            // The map's own story and targets come first.
            if (player().getLevel() <= kLastCalledLevel && player().getPopulation() <= kSmallArmy &&
                MapHelper::isWinforID(map_id::kCamp) && isMapSettled()) {
                state_ = State::Calling;
            }
            break;
        case State::Calling: return callFromMap(scene);
        case State::OnBackButton:
            pointAtBackTown(scene);
            // The call comes at 19 troops or fewer and is withdrawn from 21 on. At 20 a running
            // lesson stays and a new one does not start, so a single troop cannot make it flicker.
            if (player().getPopulation() > kArmyAgain) {
                state_ = State::Watching;
                removeWidgets();
            }
            break;
        default: break;
    }
}

void GuideMapUnitNotEnoughMgr::callFromMap(Node& scene) {
    say(scene, Place::BottomLeft, "guide_createunit_map");
    GuidLayer& mask = putMask(scene, {this, &GuideMapUnitNotEnoughMgr::clickInMap});
    // Set before the arrow is built: if button or picture is missing, only the arrow is lost and
    // the touch still carries the lesson on. It also keeps the call from being repeated in the
    // next frame.
    state_ = State::AwaitingTouch;

    const RectNotifyButton* button = backTownButton();
    engine::Sprite* arrow = engine::Sprite::createWithFrameName("left_arrow.png");
    if (!button || !arrow) return;

    arrow->setFlipX(true);
    // Anchored at the middle of its right edge, the arrow starts with that edge 30 inside the
    // button, swings 50 to the left and returns, one second for a round.
    arrow->setAnchorPoint({1, 0.5f});
    arrow->setPosition(button->convertToWorldSpace({kArrowInset, button->getHeight() / 2}));
    arrow->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(kArrowSwingSeconds, {-kArrowSwing, 0}),
                         engine::moveBy(kArrowSwingSeconds, {kArrowSwing, 0}))));
    // As a child of the mask, the arrow disappears with it in removeMask().
    mask.addChild(arrow, kLessonOrder);
}

void GuideMapUnitNotEnoughMgr::clickInMap(const engine::Touch& /*touch*/) {
    removeMask();
    sendMascotAway();
    state_ = State::OnBackButton;
}

void GuideMapUnitNotEnoughMgr::updateInCamp(Node& scene) {
    switch (state_) {
        case State::OnRecruit: return pointAtCampButton(kRecruitButton, CampPage::kBarracks);
        case State::Talking:
            // Mascot and mask are checked separately, so whichever is missing is put up again
            // while the talk lasts.
            if (!hasMascot()) say(scene, Place::BottomRight, "guide_createunit_camp");
            if (!hasMask()) putMask(scene, {this, &GuideMapUnitNotEnoughMgr::clickInRecruitDlg});
            break;
        default: break;
    }
}

void GuideMapUnitNotEnoughMgr::clickInRecruitDlg(const engine::Touch& /*touch*/) {
    state_ = State::Watching;
    sendMascotAway();
    removeMask();
}

// Sending the player to the blacksmith

namespace {

constexpr int kLastTalk = 3;
constexpr int kIdentifyButton = 1;
constexpr int kGemButton = 2;

}  // namespace

void BlacksmithLesson::openGuide() {
    // The scheduler gets the lesson once, at its first opening; later openings only set the state
    // back to the start.
    if (!scheduled_) engine::Scheduler::get().scheduleUpdate(this);
    scheduled_ = true;
    state_ = State::OnBackButton;
}

void BlacksmithLesson::clickBackTown() {
    if (state_ == State::Idle || !hasMascot()) return;

    state_ = State::OnCampButton;
    removeWidgets();
}

void BlacksmithLesson::enterCamp() {
    // Arriving in the camp is enough, whichever way the player came.
    if (state_ == State::OnBackButton) state_ = State::OnCampButton;
}

void BlacksmithLesson::onDialog(bool open) {
    if (NewbieGuideMgr::SharedManager()->isGuiding()) return;

    // Opening counts only when the finger has led to the camp button, and closing ends the lesson
    // only once the tips are done. In other states the dialog changes nothing.
    if (open && state_ == State::OnCampButton) {
        removeWidgets();
        state_ = State::Talking;
    }
    if (!open && state_ == State::Done) state_ = State::Idle;
}

void BlacksmithLesson::clickInDialog(const engine::Touch& /*touch*/) {
    if (state_ != State::Talking) return;

    if (++talkIndex_ > kLastTalk) {
        state_ = State::BothTips;
        sendMascotAway();
        removeMask();
        return;
    }
    if (Node* scene = lessonScene()) sayLine(*scene);
}

void BlacksmithLesson::clickTab(bool first) {
    if (state_ == State::BothTips) {
        // Opening one tab settles its tip and leaves the other's: the first tab leads to
        // SecondTip. From there a click on either tab ends in Done.
        state_ = first ? State::SecondTip : State::FirstTip;
    } else if (state_ > State::BothTips) {
        state_ = State::Done;
    }
}

void BlacksmithLesson::sayLine(Node& scene) {
    say(scene, Place::BottomRight, HString::format(talkPattern_, talkIndex_));
}

void BlacksmithLesson::update(float dt) {
    Node* scene = lessonScene();
    if (state_ == State::Idle || !scene) return;

    animate(dt);
    // OnBackButton is left out so that a finger hidden by followMapHud() stays hidden until the
    // map's buttons are back.
    if (state_ != State::OnBackButton) setShown(true);

    if (isScene(SceneType::Map)) {
        if (state_ != State::OnBackButton) return;
        followMapHud();
        return pointAtBackTown(*scene);
    }
    if (state_ == State::OnCampButton) return pointAtCampButton(campButton_, CampPage::kBlacksmith);
    if (state_ != State::Talking) return;

    if (!hasMascot()) {
        talkIndex_ = 0;
        sayLine(*scene);
    }
    if (!hasMask()) putMask(*scene, {this, &BlacksmithLesson::clickInDialog});
}

GuideIdentifyDialogMgr* GuideIdentifyDialogMgr::SharedManager() {
    static GuideIdentifyDialogMgr instance;
    return &instance;
}

GuideIdentifyDialogMgr::GuideIdentifyDialogMgr()
    : BlacksmithLesson("Guide_IDentifyDlg_%d", kIdentifyButton) {}

GuideGemDialogMgr* GuideGemDialogMgr::SharedManager() {
    static GuideGemDialogMgr instance;
    return &instance;
}

GuideGemDialogMgr::GuideGemDialogMgr() : BlacksmithLesson("Guide_GemDlg_%d", kGemButton) {}

void GuideGemDialogMgr::openGuide() {
    // Both lessons use the same way home and the same camp page, so the identify lesson is reset
    // before this one takes over.
    GuideIdentifyDialogMgr::SharedManager()->reset();
    BlacksmithLesson::openGuide();
}

}  // namespace vh
