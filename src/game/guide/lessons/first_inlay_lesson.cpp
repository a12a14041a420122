/*
 * Leads the player through setting a gem into a worn piece, as a chain of steps that update()
 * polls every frame. A step waits until its dialog exists, then puts up a mask, the finger and in
 * most cases a line from the mascot. The mask passes touches to the step's handler, which does the
 * control's work itself, clears the props and moves to the next step through go(). Some steps are
 * shown once and park on kWaiting; the others stay current so that the finger can follow a moving
 * dialog.
 */
#include "game/guide/lessons/first_inlay_lesson.h"

#include "engine/scene/director.h"
#include "engine/widgets/menu_item.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_ui.h"
#include "game/items/equipment/item_equip.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

/// The worn places that may take the lesson's gem: the weapon and the armour.
constexpr int kInlaySlots = 5;
/// The gem for the weapon, and the one for armour.
constexpr int kWeaponGem = 301;
constexpr int kArmourGem = 401;
/// Above the mask, with the mascot.
constexpr int kFingerZ = kMascotOrder;
// How many frames the record may lack the piece's cell: the tenth miss in a row of tries ends the
// lesson.
constexpr int kSettleFrames = 9;
// The mascot speaks from below, except where its board would hide the buttons pointed at: the
// piece's buttons rise from the piece, the chooser's stands at its foot, and the result box shows
// the piece's new numbers in the middle.

std::shared_ptr<ItemEquip> wornPiece(int slot) {
    return player().getEquippackData()->getEquip(slot);
}

// The record is found by its tag on the map; another kind of node under that tag fails the cast
// and counts as no record.
PlayerInfoDialog* heroRecord() {
    MapLayer* layer = MapLayer::_currentInstance.get();
    Node* child = layer ? layer->getChildByTag(MapLayer::kKeepsMenuAwayTag) : nullptr;
    return dynamic_cast<PlayerInfoDialog*>(child);
}

HeroDetailedInfoItem* heroDetails() {
    PlayerInfoDialog* record = heroRecord();
    return record ? record->getHeroDetailedInfoItem() : nullptr;
}

RectTextButton* firstEnabledButton(const PopItemBtns& pop) {
    for (const auto& button : pop.getButtons()) {
        if (button->isEnabled()) return button.get();
    }
    return nullptr;
}

/// The box that the chooser's answer opened: the chooser itself may still be closing.
MessageBoxBase* resultBox() {
    // A box already answered is on its way out, so it is passed over too.
    MessageBoxBase* box = openBox();
    if (!box || box == ChooseGemMessageBox::s_current.get() || box->isAnswered()) return nullptr;
    return box;
}

}  // namespace

// Asking has side effects: it picks the slot for the whole lesson, and for a player who has
// already set a gem it closes the lesson and saves that.
bool FirstInlayLesson::isDue() {
    if (guide().getGuideIsDecorate()) {
        close();
        return false;
    }
    for (int slot = 0; slot < kInlaySlots; ++slot) {
        const auto piece = wornPiece(slot);
        // Empty places are skipped. The search starts at slot 0, so the weapon comes before any
        // armour.
        if (piece && !piece->hasGemAttached()) {
            inlayEquipSlot = slot;
            return true;
        }
    }
    return false;
}

bool FirstInlayLesson::open(Node* scene) {
    guide().setDone(FirstInlay);
    // Saved before the first step is shown, so breaking off halfway does not lose the mark.
    guide().save(28, 0);
    guide().activate(FirstInlay);
    guide().guideMapScene = scene;
    go(kResourceBar);
    return true;
}

void FirstInlayLesson::go(int step) {
    inlayStep = step;
    // kPiece counts its misses from here.
    openFrames_ = 0;
}

void FirstInlayLesson::update(float) {
    // The handlers also call this directly with 0, to try the next step in the same frame; the
    // time itself is not used.
    if (!guide().isActive(FirstInlay)) return;
    Node* scene = guide().guideMapScene.get();
    // The map is gone with the lesson; while another scene runs over it, the lesson waits.
    if (!scene) return close();
    if (!isRunning(scene)) return;

    switch (inlayStep) {
        case kResourceBar: {
            PvEMapMenu* menu = PvEMapMenu::current();
            ResourcesUI* bar = menu ? menu->getResourcesUI() : nullptr;
            if (!bar || !bar->getParent()) break;
            // Parked before the props go up, so that the next frame does not add them again. The
            // touch handler moves on from here.
            inlayStep = kWaiting;
            putMask(scene, {this, &FirstInlayLesson::finish_first_inlay_step_1});
            // The hero's portrait, at the bar's near end.
            const Vec2 place = bar->getParent()->convertToWorldSpace(bar->getPosition());
            // A third of the bar's window x: with the bar at 150 the finger stands at 50, at the
            // bar's own height.
            pointAt(scene, {place.x / 3, place.y}, kFingerZ);
            guide().props().releasePumkin();
            say(scene, Place::BottomLeft, "guide_inlay_5");
            break;
        }
        case kPiece: {
            HeroDetailedInfoItem* details = heroDetails();
            if (!details || !details->getEquipmentInfo()) break;
            MyItemUI* cell = details->getEquipmentInfo()->ItemAtIndex(inlayEquipSlot);
            if (!cell) {
                // A record that has settled without the piece has nothing to show.
                if (++openFrames_ > kSettleFrames) end_first_inlay();
                break;
            }
            // Kept for the touch handler, through a weak pointer, as the record may be closed
            // before the touch comes.
            cell_ = cell;
            guideHeroDetail = heroRecord();
            // This step runs every frame until the touch, so the mask and the mascot are each
            // added only when missing.
            if (!mask()) putMask(scene, {this, &FirstInlayLesson::finish_first_inlay_step_2});
            if (details->getActiveUI() != cell) details->setActiveUI(cell);
            // The record may still be popping in: the finger goes with the cell.
            pointAt(scene, centreOf(*cell), kFingerZ);
            if (!mascot()) {
                say(scene, Place::BottomLeft,
                    inlayEquipSlot == 0 ? "guide_inlay_6_1" : "guide_inlay_6_2");
            }
            break;
        }
        case kDecorateButton: {
            PopItemBtns* pop = PopItemBtns::current();
            RectTextButton* button = pop ? firstEnabledButton(*pop) : nullptr;
            if (!button) break;
            inlayStep = kWaiting;
            // Remembered so that the handler tests the very button that was pointed at, even if
            // another has become the first enabled one.
            button_ = button;
            pointAt(scene, centreOf(*button), kFingerZ);
            putMask(scene, {this, &FirstInlayLesson::finish_first_inlay_step_3});
            say(scene, Place::TopLeft, "guide_inlay_7");
            break;
        }
        case kChooser: {
            ChooseGemMessageBox* chooser = ChooseGemMessageBox::s_current.get();
            if (!chooser || !chooser->getButtonOk()) break;
            // The mascot's line comes with the step's mask.
            if (!mask()) {
                putMask(scene, {this, &FirstInlayLesson::finish_first_inlay_step_4});
                sayAt(scene, Place::TopLeft, "guide_inlay_8");
            }
            pointAt(scene, centreOf(*chooser->getButtonOk()), kFingerZ);
            break;
        }
        case kResult: {
            // Null until the chooser has given way to a box that is still unanswered, so the step
            // simply waits through the change of dialogs.
            MessageBoxBase* box = resultBox();
            if (!box || !box->getCloseBtn()) break;
            if (!mask()) {
                putMask(scene, {this, &FirstInlayLesson::finish_first_inlay_step_5});
                sayAt(scene, Place::PeekLeft, "guide_inlay_9");
            }
            pointAt(scene, centreOf(*box->getCloseBtn()), kFingerZ);
            break;
        }
        case kRecordClose: {
            PlayerInfoDialog* record = heroRecord();
            if (!record || !record->getCloseBtn()) break;
            inlayStep = kWaiting;
            // No new line here: the mascot keeps the one about the result until the record is
            // closed.
            putMask(scene, {this, &FirstInlayLesson::finish_first_inlay_step_6});
            pointAt(scene, centreOf(*record->getCloseBtn()), kFingerZ);
            break;
        }
        default: break;
    }
}

void FirstInlayLesson::finish_first_inlay_step_1(const Touch& touch) {
    PvEMapMenu* menu = PvEMapMenu::current();
    ResourcesUI* bar = menu ? menu->getResourcesUI() : nullptr;
    if (!bar) return end_first_inlay();
    // A touch beside the target leaves the step as it is, with its mask still up.
    if (!hits(*bar, touch.getLocation())) return;

    menu->playerInfoCallback();
    // The old mask has to go before update(0): the next step puts up its own, with its own
    // handler, only when it finds none.
    guide().props().release();
    guide().props().releasePumkin();
    go(kPiece);
    update(0);
}

void FirstInlayLesson::finish_first_inlay_step_2(const Touch& touch) {
    HeroDetailedInfoItem* details = heroDetails();
    auto* cell = dynamic_cast<MyItemUI*>(cell_.get());
    // A cell that died with the record gives null here and ends the lesson.
    if (!details || !cell) return end_first_inlay();
    if (!hits(*cell, touch.getLocation())) return;

    details->showPopBtns(cell);
    guide().props().release();
    guide().props().releasePumkin();
    go(kDecorateButton);
    update(0);
}

void FirstInlayLesson::finish_first_inlay_step_3(const Touch& touch) {
    Node* button = button_.get();
    // Looked up again, since the gem must go to what is worn now.
    const auto piece = wornPiece(inlayEquipSlot);
    if (!button || !piece) return end_first_inlay();
    // Only the button pointed at goes on, so that the panel's other buttons do not seem to inlay.
    if (!hits(*button, touch.getLocation())) return;

    PopItemBtns::fadeOut();
    // The list holds one gem only: 301 for slot 0, 401 for slots 1 to 4. It is filled before the
    // chooser is asked for.
    guide().guideGemList = {
        ItemBase::createGemLikeItemByTypeID(inlayEquipSlot == 0 ? kWeaponGem : kArmourGem)};
    GemOperationHelper::getInstance()->decorateEquip(
        piece, {this, &FirstInlayLesson::confirmGemBox}, true);
    // The mascot is not released this time; the chooser's step speaks through sayAt() rather than
    // say().
    guide().props().release();
    go(kChooser);
    update(0);
}

void FirstInlayLesson::finish_first_inlay_step_4(const Touch& touch) {
    ChooseGemMessageBox* chooser = ChooseGemMessageBox::s_current.get();
    // Here and in the next handler a missing dialog does not end the lesson: the step is still
    // current, and update() goes on looking.
    if (!chooser || !chooser->getButtonOk()) return;
    if (!hits(*chooser->getButtonOk(), touch.getLocation())) return;

    chooser->bnOkCallBack();
    guide().props().release();
    go(kResult);
    update(0);
}

void FirstInlayLesson::finish_first_inlay_step_5(const Touch& touch) {
    MessageBoxBase* box = resultBox();
    if (!box || !box->getCloseBtn()) return;
    if (!hits(*box->getCloseBtn(), touch.getLocation())) return;

    // Whichever way it is closed, the lesson's gem goes in.
    box->bnOkCallBack();
    guide().props().release();
    go(kRecordClose);
    update(0);
}

void FirstInlayLesson::finish_first_inlay_step_6(const Touch& touch) {
    PlayerInfoDialog* record = heroRecord();
    if (!record || !record->getCloseBtn()) return end_first_inlay();
    if (!hits(*record->getCloseBtn(), touch.getLocation())) return;

    record->toFadeOut();
    sendMascotAway();
    end_first_inlay();
}

// Any answer but Ok changes nothing. The record is looked up anew, as it may have been closed
// meanwhile.
void FirstInlayLesson::confirmGemBox(BoxResult result) {
    if (result != BoxResult::Ok) return;
    if (HeroDetailedInfoItem* details = heroDetails()) details->refresh();
}

void FirstInlayLesson::end_first_inlay() {
    // The lesson is closed first, so that it is over when the map goes on with its pop-ups.
    close();
    if (MapLayer* layer = MapLayer::_currentInstance.get()) layer->pushPopDialog();
}

// May run for a lesson that never opened, through isDue(). kWaiting makes sure that no step is
// shown afterwards.
void FirstInlayLesson::close() {
    inlayStep = kWaiting;
    finish(FirstInlay);
    guide().save(28, 0);
}

}  // namespace vh
