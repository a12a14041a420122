/*
 * Runs three map lessons that consist of nothing but a moving finger. A lesson starts in
 * enterMap(), which sets its state and has the scheduler call FingerLesson::update() every frame;
 * update() then makes sure that the finger is on the running scene and lets follow() look up the
 * control afresh. The clicks reported from outside move the state on, and finishing removes the
 * finger and stops the frames. The lessons are static instances that outlive any scene, so their
 * states carry over from map to map until reset().
 */
#include "game/guide/lessons/finger_lessons.h"

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using engine::Node;
using engine::Vec2;
using lesson::centreOf;
using lesson::guide;
using lesson::placeOf;

namespace {

/// Above the map's dialogs and their pop-ups.
constexpr int kFingerOrder = 10000;

constexpr int kEyeMap = 2;
constexpr int kBombMap = 14;
constexpr int kWearMap = 2;

/// How far inside the backpack's frame a cell must lie for the finger to point at it; beyond,
/// the cell is scrolled out of the frame's window.
constexpr float kCellsBottom = 30;
constexpr float kCellsTopMargin = 170;

// The slot's own number is also the number it is saved under.
void saveAsDone(GuideSlot slot) {
    guide().setDone(slot);
    guide().save(static_cast<int>(slot), 0);
}

// "First" means not yet won: a map that was lost and is entered again still counts.
bool isFirstVisitOf(int mapId) {
    return MapHelper::fightingID == mapId && !MapHelper::isWinforID(mapId);
}

BackPackData& bag() {
    return *player().getBackpackData();
}

bool holds(int toolType) {
    return bag().querryCountByType(toolType) > 0;
}

/// A piece that the blacksmith has identified and that is not at work.
std::shared_ptr<ItemEquip> firstIdentifiedPiece() {
    // Empty cells and items of another kind fail the cast. The lowest cell wins, so the finger
    // keeps to the same piece from frame to frame while the bag stays as it is.
    for (int slot = 0; slot < BackPackData::kGridCount; ++slot) {
        auto equip = std::dynamic_pointer_cast<ItemEquip>(bag().getItem(slot));
        if (equip && ItemBase::isEquip(equip->typeId) &&
            equip->state == ItemEquip::EQUIP_STATE::Plain) {
            return equip;
        }
    }
    return nullptr;
}

}  // namespace

// The finger

void FingerLesson::startFinger() {
    // A finger left from an earlier start is only shown again; a missing one is made by
    // putFingerOn() on the next frame. scheduled_ keeps a second start from registering twice.
    if (finger_.skeleton) finger_.skeleton->setVisible(true);
    if (!scheduled_) engine::Scheduler::get().scheduleUpdate(this);
    scheduled_ = true;
}

// Comparing the parent with the running scene is what notices a change of scene. If no skeleton
// can be made, nothing is added and the next frame tries again.
bool FingerLesson::putFingerOn(Node& scene) {
    Skeleton* skeleton = finger_.skeleton.get();
    if (skeleton && skeleton->getParent() == &scene) return true;

    // One left on a scene that is going comes along to the one on screen.
    if (skeleton) skeleton->removeFromParent();
    finger_ = GuideProps::createLessonFinger();
    if (finger_.skeleton) scene.addChild(finger_.skeleton.get(), kFingerOrder);
    return false;
}

void FingerLesson::stopFrames() {
    if (scheduled_) engine::Scheduler::get().unscheduleUpdate(this);
    scheduled_ = false;
}

// The handle is cleared as well, so that pointAt() and hideFinger() do nothing until a new finger
// is made.
void FingerLesson::removeFinger() {
    if (finger_.skeleton) finger_.skeleton->removeFromParent();
    finger_ = {};
}

void FingerLesson::hideFinger() {
    if (finger_.skeleton) finger_.skeleton->setVisible(false);
}

// Also undoes hideFinger(), so a lesson that hid the finger for a few frames needs no call of its
// own to bring it back.
void FingerLesson::pointAt(Vec2 point, float scale) {
    Skeleton* skeleton = finger_.skeleton.get();
    if (!skeleton) return;

    skeleton->setVisible(true);
    skeleton->setPosition(point);
    skeleton->setScale(scale);
}

bool FingerLesson::isOnItsMap() const {
    return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map;
}

void FingerLesson::update(float dt) {
    Node* scene = engine::Director::get().getRunningScene();
    // putFingerOn() has to stay last: it creates the finger, which must not happen while the
    // lesson is idle or off its map.
    if (!isPointing() || !scene || !isOnItsMap() || !putFingerOn(*scene)) return;

    follow();
    // follow() may have removed the finger, so its player is looked at only afterwards.
    if (finger_.player) finger_.player->update(dt);
}

// The tools

void MapToolLesson::reset() {
    // This clears Finished too, so the lesson can be taught again.
    state_ = State::Idle;
    stopFrames();
}

void MapToolLesson::enterMap(bool applies) {
    // Tested before applies, since reset() would turn Finished back into Idle.
    if (state_ == State::Finished) return;
    if (!applies) return reset();

    state_ = State::OnBagButton;
    startFinger();
}

void MapToolLesson::clickInBag(bool open) {
    // One call makes one move at most: the first line needs an open bag and the second a closed
    // one. Idle and Finished are left as they are.
    if (state_ == State::OnBagButton && open) state_ = State::OnTool;
    if (state_ == State::OnTool && !open) state_ = State::OnBagButton;
}

// True only for the call that ends a running lesson, so the callers show their notice or save just
// once. A tool used while the lesson is Idle does not finish it.
bool MapToolLesson::finish() {
    if (state_ == State::Finished || state_ == State::Idle) return false;

    state_ = State::Finished;
    removeFinger();
    stopFrames();
    return true;
}

bool MapToolLesson::isPointing() const {
    return state_ == State::OnBagButton || state_ == State::OnTool;
}

void MapToolLesson::follow() {
    PvEMapMenu* menu = PvEMapMenu::current();
    if (!menu) return hideFinger();

    if (state_ == State::OnBagButton) {
        const Node* button = menu->getBagItem();
        // The finger takes the button's scale, and is hidden while there is no button.
        return button ? pointAt(placeOf(*button), button->getScaleX()) : hideFinger();
    }

    // The last one has been used up some other way: the lesson starts again on the next visit.
    const Node* tool = menu->getMapBagMgr() ? menu->getMapBagMgr()->getButton(toolType_) : nullptr;
    if (!tool || !holds(toolType_)) {
        removeFinger();
        // The frames stay scheduled, but isPointing() is now false and update() returns early
        // until enterMap() starts the lesson again.
        state_ = State::Idle;
        return;
    }
    pointAt(placeOf(*tool));
}

GuideMap2UseMapEyeMgr* GuideMap2UseMapEyeMgr::SharedManager() {
    static GuideMap2UseMapEyeMgr instance;
    return &instance;
}

GuideMap2UseMapEyeMgr::GuideMap2UseMapEyeMgr() : MapToolLesson(map_tool::kNavigation) {}

void GuideMap2UseMapEyeMgr::enterMap() {
    MapToolLesson::enterMap(isFirstVisitOf(kEyeMap) && holds(map_tool::kNavigation));
}

void GuideMap2UseMapEyeMgr::clickInMapEye() {
    if (finish()) Toast::showNotice(tr("map_eye_guide_text"));
}

// Also true while the lesson is Idle, for instance with no map eye in the bag, so it does not tell
// whether the finger is showing.
bool GuideMap2UseMapEyeMgr::isGuide() const {
    return isFirstVisitOf(kEyeMap) && getState() != State::Finished;
}

GuideMap5UseSuperBombMgr* GuideMap5UseSuperBombMgr::SharedManager() {
    static GuideMap5UseSuperBombMgr instance;
    return &instance;
}

GuideMap5UseSuperBombMgr::GuideMap5UseSuperBombMgr() : MapToolLesson(map_tool::kSuperCannon) {}

void GuideMap5UseSuperBombMgr::enterMap() {
    // Unlike the map eye, this does not ask whether the map has been won: the stored slot alone
    // says that the lesson is over.
    MapToolLesson::enterMap(MapHelper::fightingID == kBombMap &&
                            !guide().isDone(GuideSlot::SuperBomb) && holds(map_tool::kSuperCannon));
}

void GuideMap5UseSuperBombMgr::clickInMapSuperBomb() {
    if (finish()) saveAsDone(GuideSlot::SuperBomb);
}

bool GuideMap5UseSuperBombMgr::isGuide() const {
    return MapHelper::fightingID == kBombMap && !guide().isDone(GuideSlot::SuperBomb) &&
           getState() != State::Finished;
}

bool GuideMap5UseSuperBombMgr::isOnItsMap() const {
    return FingerLesson::isOnItsMap() && MapHelper::fightingID == kBombMap;
}

// Wearing a piece

GuideMap2WearEquip* GuideMap2WearEquip::SharedManager() {
    static GuideMap2WearEquip instance;
    return &instance;
}

void GuideMap2WearEquip::reset() {
    state_ = State::Idle;
    stopFrames();
}

void GuideMap2WearEquip::enterMap() {
    if (state_ == State::Finished) return;
    if (guide().isDone(GuideSlot::WearEquip) || !isFirstVisitOf(kWearMap)) return reset();
    // Until a piece has been identified the lesson waits, wherever it stood.
    if (!firstIdentifiedPiece()) return;

    // A lesson that was already further on goes back to the backpack button, as the bag has to be
    // opened again.
    state_ = State::OnBackpackButton;
    startFinger();
}

// Reports count only while the lesson runs, and Idle is not accepted: using the backpack at other
// times can neither start the lesson nor drop it.
void GuideMap2WearEquip::clickInBackPack(State state) {
    if (state_ != State::Finished && state_ != State::Idle && state != State::Idle) state_ = state;
}

// A piece worn while the lesson is Idle is not saved as done, so the lesson can still come later.
void GuideMap2WearEquip::chickEquipWare() {
    if (state_ == State::Finished || state_ == State::Idle) return;

    state_ = State::Finished;
    removeFinger();
    saveAsDone(GuideSlot::WearEquip);
    stopFrames();
}

bool GuideMap2WearEquip::isGuide() const {
    return isFirstVisitOf(kWearMap) && !guide().isDone(GuideSlot::WearEquip) &&
           state_ != State::Finished;
}

bool GuideMap2WearEquip::wantsWearButton() const {
    // OnEquip counts as well, so the button can be marked before the state moves on to
    // OnWearButton.
    return isGuide() && (state_ == State::OnEquip || state_ == State::OnWearButton);
}

bool GuideMap2WearEquip::isPointing() const {
    return state_ != State::Idle && state_ != State::Finished;
}

void GuideMap2WearEquip::follow() {
    switch (state_) {
        case State::OnBackpackButton: {
            const PvEMapMenu* menu = PvEMapMenu::current();
            const Node* button = menu ? menu->getBackpackBtn() : nullptr;
            return button ? pointAt(placeOf(*button), button->getScaleX()) : hideFinger();
        }
        case State::OnEquip: return followIntoBag();
        case State::OnWearButton: return followToWearButton();
        default: return;
    }
}

void GuideMap2WearEquip::followIntoBag() {
    BackpackDialog* dialog = BackpackDialog::s_backpackDlg.get();
    // On another tab the finger is hidden but the state is kept, so it returns with the first tab.
    if (!dialog || !dialog->getMyTab() || dialog->getMyTab()->getActivatedIndex() != 0) {
        return hideFinger();
    }

    const std::shared_ptr<ItemEquip> piece = firstIdentifiedPiece();
    if (!piece) {
        hideFinger();
        // With no identified piece left there is nothing to wear; the next enterMap() may start
        // again.
        state_ = State::Idle;
        return;
    }

    // The cell that shows the piece, under whichever filter the bag shows.
    const BaseItemGrid* cell = nullptr;
    if (const BackpackTabItem* tab = dialog->getBagTab(); tab && tab->getBpGroupGrid()) {
        for (const BaseItemGrid* shown : tab->getBpGroupGrid()->getAllVisibleItems()) {
            // Compares the item object itself, so a second piece of the same type is not mistaken
            // for it.
            if (shown->getData() == piece) cell = shown;
        }
    }
    if (!cell) return hideFinger();

    // The cell's own place, not its centre, decides whether it is scrolled out of view.
    const float cellY = placeOf(*cell).y;
    const float bottom = dialog->convertToWorldSpace({0, 0}).y;
    // With the frame's bottom at 100 and a height of 600, a cell is pointed at while its y lies
    // between 130 and 530, both ends excluded.
    const bool inFrame =
        cellY > bottom + kCellsBottom && cellY < bottom + dialog->getHeight() - kCellsTopMargin;
    inFrame ? pointAt(centreOf(*cell)) : hideFinger();
}

void GuideMap2WearEquip::followToWearButton() {
    const PopItemBtns* popup = PopItemBtns::current();
    if (!popup) {
        // The pop-up was closed without wearing the piece: from the next frame the finger goes
        // back to the cell.
        state_ = State::OnEquip;
        return;
    }

    const auto& buttons = popup->getButtons();
    // If several buttons are marked, the last one gets the finger; if none is, the finger stays
    // where it was.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (popup->isHighlighted(index)) pointAt(centreOf(*buttons[index]));
    }
}

}  // namespace vh
