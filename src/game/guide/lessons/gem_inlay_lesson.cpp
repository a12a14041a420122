/*
 * Hands the player a troop gem on the map and then teaches how to set it, holding the map's
 * victory back meanwhile. update() runs the current step each frame: a show function waits for its
 * dialog, begin() puts the line, finger and touch handler in place, and the handler presses the
 * control and names the next step through waitFor(). The mask, mascot and finger are made once and
 * shared by all steps. They die with their scene; a lesson that finds its mask gone waits for a
 * calm map and starts over from the resource bar. endLesson() clears up and lets a held victory go
 * on.
 */
#include "game/guide/lessons/gem_inlay_lesson.h"

#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widgets/menu_item.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_ui.h"
#include "game/items/item_base.h"
#include "game/map/model/map_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;

namespace {

/// The troops' gems.
constexpr int kFirstTroopGem = 2100;
constexpr int kLastTroopGem = 2510;

constexpr int kMaskOrder = 10000;
/// The finger rests beside a troop's icon rather than on its number.
constexpr Vec2 kTroopOffset(57, 60);
/// How long a step waits for a pop-up that its touch should have opened.
constexpr int kPatienceFrames = 30;

// step_ holds what update() looks for next and stage_ the step last shown, so both take these
// values.
enum Step {
    kWaiting = -1,
    kResourceBar = 1,
    kPlayerInfo = 2,
    kDecorateButton = 3,
    kGemChooser = 4,
    kFinishedWork = 5,
    kWorkGone = 6,
};

// No dialog counts as not at rest, so callers may use the pointer once this is true.
bool isAtRest(const MyWidgetLayer* dialog) {
    return dialog && dialog->getState() == MyWidgetLayer::State::Normal;
}

MapLayer* map() {
    return MapLayer::_currentInstance.get();
}

PvEMapMenu* menu() {
    return PvEMapMenu::current();
}

// Asks for the map layer too; isCalm() uses map() without a check of its own because update() has
// passed through here.
bool isMapRunning() {
    return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map && map();
}

PlayerInfoDialog* playerInfo() {
    MapLayer* layer = map();
    return layer
               ? dynamic_cast<PlayerInfoDialog*>(layer->getChildByTag(MapLayer::kKeepsMenuAwayTag))
               : nullptr;
}

HeroDetailedInfoItem* heroDetails() {
    PlayerInfoDialog* dialog = playerInfo();
    return dialog ? dialog->getHeroDetailedInfoItem() : nullptr;
}

/// The hero's troops begin with every line of the camp, and a new player's first line is still
/// locked: the lesson shows the first that is unlocked and carries no gem, or none (-1).
int lessonTroop() {
    const AmyInfo::Rows troops = AmyInfo::ownRows();
    const ArmyData& army = *player().getArmyData();
    for (int index = 0; index < std::ssize(troops); ++index) {
        const ClassType* type = troops[index] ? troops[index]->classType : nullptr;
        if (type && troops[index]->type == 0 &&
            UnitLevelManager::getInstance()->isUnitUnlocked(type->id()) &&
            army.getUnitAttachByClassType(type) &&
            army.getUnitAttachGemTypeByClassType(type) == 0) {
            return index;
        }
    }
    return -1;
}

MyItemUI* troopCell() {
    HeroDetailedInfoItem* details = heroDetails();
    AmyInfo* troops = details ? details->getSoldiersInfo() : nullptr;
    const int index = lessonTroop();
    // An index of -1 must not reach ItemAtIndex().
    return troops && index >= 0 ? troops->ItemAtIndex(index) : nullptr;
}

/// A troop can carry a gem, and the bag holds one for it.
bool canSetAGem() {
    return lessonTroop() >= 0 &&
           !IdentifyManager::getAllGems(kFirstTroopGem, kLastTroopGem, 0).empty();
}

}  // namespace

GemInlayLesson* GemInlayLesson::SharedManager() {
    static GemInlayLesson instance;
    return &instance;
}

bool GemInlayLesson::isLessonGem(const ItemBase& item) {
    // Both ends are excluded: 2101 to 2509 pass, 2100 and 2510 do not.
    return item.typeId > kFirstTroopGem && item.typeId < kLastTroopGem;
}

// True means that the gem's dialog is open and that closeGetGem() will carry on with the lesson or
// the victory; on false nothing was shown and the caller goes on by itself.
bool GemInlayLesson::openGuideInMap6GetGem() {
    BackPackData& bag = *player().getBackpackData();
    MapLayer* layer = map();
    PvEMapMenu* bar = menu();
    // All refusals that need no look at the items come before the waiting list is emptied. The gem
    // itself needs a free cell in the bag.
    if (!layer || !bar || bag.getEmptyCount() < 1) return false;

    // This takes every waiting item out of the bag's list, so each way out below has to push back
    // what it does not use.
    ItemList waiting = bag.getandremoveRemainItem();
    const auto gem = std::ranges::find_if(
        waiting, [](const ItemPtr& item) { return item && isLessonGem(*item); });
    if (gem == waiting.end()) {
        for (const ItemPtr& item : waiting) bag.pushRemainItem(item);
        return false;
    }
    // Copied out before the erase, which makes the iterator invalid.
    const ItemPtr given = *gem;
    waiting.erase(gem);
    for (const ItemPtr& item : waiting) bag.pushRemainItem(item);

    const Node* bagButton = bar->getChildByTag(PvEMapMenu::kBackpackTag);
    auto* dialog = PickupDialog::create(
        ItemBase::getImageData(given->typeId, given->lookId), tr("get_gem_in_guide"),
        bagButton ? bagButton->getPosition() : Vec2(), PickupDialog::kTool, given->typeId);
    bar->fadeOut();
    // Remembers whose victory is held back; the pointer is weak, as the layer may go before the
    // lesson ends.
    victory_ = layer;
    openDialog(dialog, {.parent = layer,
                        .zOrder = MapLayer::kDialogOrder,
                        .onFinish = {this, &GemInlayLesson::closeGetGem}});

    Json::Value request;
    // The gem goes in now and not when the dialog closes, because canSetAGem() in closeGetGem()
    // looks for it. The server is told only if the insertion worked.
    if (bag.insertItemByRemain(given, request, false)) MapData::instance().uploadtoServer(request);
    return true;
}

bool GemInlayLesson::isGuiding() const {
    return guiding_ && isMapRunning() && !isAwaitingTheMap();
}

bool GemInlayLesson::isAwaitingTheMap() const {
    // Once a step has been shown there must be a mask; if it is gone, its scene has gone with it.
    // Before the first step stage_ is kIdle, and the missing mask means nothing.
    return stage_ != kIdle && !mask_;
}

void GemInlayLesson::closeGetGem() {
    guiding_ = false;
    // When the lesson opens, victory_ stays set for endLesson(); otherwise the victory is shown at
    // once.
    if (canSetAGem()) return open_guide_gem1();
    if (MapLayer* layer = victory_.get()) layer->showWin();
    victory_.reset();
}

void GemInlayLesson::open_guide_gem1() {
    // The menu was faded out for the gem's dialog, and the first step points at its resource bar.
    if (PvEMapMenu* bar = menu()) bar->fadeIn();
    guiding_ = true;
    step_ = kResourceBar;
    stage_ = kIdle;
    finger_.reset();
    update(0);
    engine::Scheduler::get().scheduleUpdate(this, {this, &GemInlayLesson::update});
}

// victory_ is left alone, as endLesson() still needs it. Nodes that died with their scene read as
// null and are skipped.
void GemInlayLesson::releasHitGuide() {
    engine::Scheduler::get().unscheduleUpdate(this);
    step_ = kIdle;
    stage_ = kIdle;
    guiding_ = false;
    for (Node* node : {static_cast<Node*>(mask_.get()), static_cast<Node*>(mascot_.get()),
                       static_cast<Node*>(finger_.get())}) {
        if (node) node->removeFromParent();
    }
    mask_.reset();
    mascot_.reset();
    finger_.reset();
    fingerPlayer_.reset();
    pointed_.reset();
}

bool GemInlayLesson::isCalm() {
    // A map entered anew has its own story, victory, atlas and targets to show first, one after
    // the other: it is calm once its menu has stayed in sight for a while.
    const PvEMapMenu* bar = menu();
    // The frames must follow one another: a single frame with the menu hidden or the map locked
    // starts the count again. With a patience of 30, the map is calm from the 31st frame.
    const bool inSight = bar && bar->getState() == PvEMapMenu::State::Shown && !map()->isLocked();
    calmFrames_ = inSight ? calmFrames_ + 1 : 0;
    return calmFrames_ > kPatienceFrames;
}

// Goes back to the first step whatever was shown before, since the dialogs of the later steps went
// with the old map. Setting stage_ to kIdle ends the waiting state.
void GemInlayLesson::resumeOnThisMap() {
    calmFrames_ = 0;
    if (!canSetAGem()) return endLesson();
    step_ = kResourceBar;
    stage_ = kIdle;
    finger_.reset();
    fingerPlayer_.reset();
    mascot_.reset();
    pointed_.reset();
}

// The steps

void GemInlayLesson::update(float dt) {
    // The lesson is the map's: elsewhere it waits for the map to come back.
    if (!isMapRunning()) return;
    if (isAwaitingTheMap()) {
        if (!isCalm()) return;
        resumeOnThisMap();
        // resumeOnThisMap() ends the lesson when no troop or no gem is left for it.
        if (!guiding_) return;
    }

    switch (step_) {
        case kResourceBar: showResourceBar(); break;
        case kPlayerInfo: showFirstTroop(); break;
        case kDecorateButton: showDecorateButton(); break;
        case kGemChooser: showGemChooser(); break;
        case kFinishedWork: showFinishedWork(); break;
        case kWorkGone:
            // The wait for the box to go does not ask isThere(), so it has no limit of frames.
            if (!CompleteIdentifyMessageBox::s_instance) return endLesson();
            break;
        default: break;
    }
    // The step may have just ended the lesson and removed the nodes used below.
    if (!guiding_) return;

    if (AnimationPlayer* player = fingerPlayer_.get()) player->update(dt);
    Skeleton* finger = finger_.get();
    // Placed anew every frame, so the finger goes along with a control that moves. If the control
    // has died, the finger stays at its last place.
    if (Node* control = pointed_.get(); finger && control) {
        finger->setPosition(lesson::centreOf(*control) + pointOffset_);
    }
    if (GuidePumkinSpine* mascot = mascot_.get(); mascot && !mascot->updateAni(dt)) {
        mascot->removeFromParent();
    }
}

// The mask stays up between steps and its handler is replaced, so a second touch cannot press the
// same control again.
void GemInlayLesson::waitFor(int next, int patience) {
    step_ = next;
    waitedFrames_ = 0;
    patience_ = patience;
    if (GuidLayer* mask = mask_.get()) mask->setCallback({this, &GemInlayLesson::mask_hit});
}

// After false the caller has to return at once, because the lesson may have ended here. With a
// patience of 30, the 31st frame without the dialog ends it.
bool GemInlayLesson::isThere(bool shown) {
    if (shown) return true;
    if (++waitedFrames_ > patience_) endLesson();
    return false;
}

void GemInlayLesson::begin(int stage, GuidLayer::TouchCallback onTouch, const char* key,
                           Node* control, Vec2 offset) {
    // update() does nothing for kWaiting, so the step is not shown a second time; only waitFor()
    // moves on. Without a control the finger is hidden, while the line and the mask still work.
    step_ = kWaiting;
    stage_ = stage;
    if (GuidLayer* mask = mask_.get()) mask->setCallback(std::move(onTouch));
    if (GuidePumkinSpine* mascot = mascot_.get()) mascot->changeTalk(tr(key));
    pointed_ = control;
    pointOffset_ = offset;
    if (Skeleton* finger = finger_.get()) finger->setVisible(control != nullptr);
}

void GemInlayLesson::showResourceBar() {
    PvEMapMenu* bar = menu();
    ResourcesUI* resources = bar ? bar->getResourcesUI() : nullptr;
    Node* scene = engine::Director::get().getRunningScene();
    if (!resources || !scene) return endLesson();

    GuidLayer* mask = GuidLayer::create();
    scene->addChild(mask, kMaskOrder);
    // The scene owns the node, and the lesson only watches it: that is how isAwaitingTheMap()
    // learns that the scene has gone.
    mask_ = mask;

    auto* mascot = GuidePumkinSpine::create(Place::BottomLeft);
    scene->addChild(mascot, kMaskOrder);
    mascot_ = mascot;

    Skeleton* finger = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_guide_finger);
    // Without a skeleton the lesson goes on with its mask and lines alone.
    if (finger) {
        AnimationPlayer* player = finger->createAnimationPlayer(SkeletonFactory::kDefaultAni, true);
        if (player) player->restart();
        scene->addChild(finger, kMaskOrder);
        finger_ = finger;
        fingerPlayer_ = player;
    }
    // The player's portrait sits at the bar's left end.
    const Vec2 portrait(resources->getHeight() / 2 - resources->getWidth() / 2, 0);
    begin(kResourceBar, {this, &GemInlayLesson::finish_step1}, "guide_gem_soldier_1", resources,
          portrait);
}

void GemInlayLesson::finish_step1(const Touch& touch) {
    PvEMapMenu* bar = menu();
    ResourcesUI* resources = bar ? bar->getResourcesUI() : nullptr;
    if (!resources) return endLesson();
    // A touch elsewhere is swallowed without moving on; the same holds for the later handlers.
    if (!resources->hitTest(touch.getLocation())) return;

    bar->playerInfoCallback();
    waitFor(kPlayerInfo, kPatienceFrames);
}

void GemInlayLesson::showFirstTroop() {
    // The dialog pops in: the finger waits for it to come to rest.
    MyItemUI* troop = troopCell();
    if (!isThere(troop && isAtRest(playerInfo()))) return;

    // troopCell() found the cell through heroDetails(), so that is not null here.
    heroDetails()->setActiveUI(troop);
    if (GuidePumkinSpine* mascot = mascot_.get()) mascot->changeType(Place::TopLeft);
    // Taking off half the cell turns an offset from its corner into one from its centre: a cell of
    // 100 by 100 gives (7, 10).
    begin(kPlayerInfo, {this, &GemInlayLesson::finish_step2}, "guide_gem_soldier_2", troop,
          kTroopOffset - Vec2(troop->getWidth() / 2, troop->getHeight() / 2));
}

void GemInlayLesson::finish_step2(const Touch& touch) {
    // Looked up again, as the record may have been closed since the step was shown.
    MyItemUI* troop = troopCell();
    if (!troop) return endLesson();
    if (!lesson::hits(*troop, touch.getLocation())) return;

    heroDetails()->showPopBtns(troop);
    waitFor(kDecorateButton, kPatienceFrames);
}

void GemInlayLesson::showDecorateButton() {
    PopItemBtns* pop = PopItemBtns::current();
    // A troop that cannot take a gem is offered nothing: the lesson has nothing to show.
    if (!isThere(pop && !pop->getButtons().empty())) return;

    // The first button of the pop-up is the one taught, and finish_step3() presses that same one.
    begin(kDecorateButton, {this, &GemInlayLesson::finish_step3}, "guide_gem_soldier_3",
          pop->getButtons().front().get());
}

void GemInlayLesson::finish_step3(const Touch& touch) {
    PopItemBtns* pop = PopItemBtns::current();
    if (!pop || pop->getButtons().empty()) return endLesson();
    RectTextButton* button = pop->getButtons().front().get();
    if (!lesson::hits(*button, touch.getLocation())) return;

    // Pressed through the button itself, so whatever it normally does opens the chooser.
    button->activate();
    waitFor(kGemChooser, kPatienceFrames);
}

void GemInlayLesson::showGemChooser() {
    ChooseGemMessageBox* box = ChooseGemMessageBox::s_current.get();
    if (!isThere(isAtRest(box))) return;

    begin(kGemChooser, {this, &GemInlayLesson::finish_step4}, "guide_gem_soldier_4",
          box->getButtonOk());
}

void GemInlayLesson::finish_step4(const Touch& touch) {
    ChooseGemMessageBox* box = ChooseGemMessageBox::s_current.get();
    if (!box || !box->getButtonOk()) return endLesson();
    if (!lesson::hits(*box->getButtonOk(), touch.getLocation())) return;

    // The work is paid for first, which may take the server's answer.
    box->bnOkCallBack();
    // Ten times the usual patience, 300 frames, as no box can appear before the answer has come.
    waitFor(kFinishedWork, kPatienceFrames * 10);
}

void GemInlayLesson::showFinishedWork() {
    CompleteIdentifyMessageBox* box = CompleteIdentifyMessageBox::s_instance.get();
    if (!isThere(isAtRest(box))) return;

    // The mascot moves before its new line is set, which begin() does.
    if (GuidePumkinSpine* mascot = mascot_.get()) mascot->changeType(Place::PeekLeft);
    begin(kFinishedWork, {this, &GemInlayLesson::finish_step5}, "guide_gem_soldier_5",
          box->getCloseBtn());
}

void GemInlayLesson::finish_step5(const Touch& touch) {
    CompleteIdentifyMessageBox* box = CompleteIdentifyMessageBox::s_instance.get();
    // A box that closed by itself ends the lesson here, with the same clearing up as a finished
    // one.
    if (!box || !box->getCloseBtn()) return endLesson();
    if (!lesson::hits(*box->getCloseBtn(), touch.getLocation())) return;

    box->bnOkCallBack();
    waitFor(kWorkGone, kPatienceFrames);
}

void GemInlayLesson::endLesson() {
    // Cleared first, so the lesson is no longer guiding when the record closes and the victory
    // comes up.
    releasHitGuide();
    if (PlayerInfoDialog* dialog = playerInfo()) dialog->closeCallback();
    // A map entered anew has no victory to go on with.
    MapLayer* layer = std::exchange(victory_, nullptr).get();
    // victory_ was emptied by the exchange, so a second call cannot show the victory twice.
    if (!layer) return;
    layer->fadeMenuOut();
    layer->showWin();
}

}  // namespace vh
