/*
 * Walks the player from the camp's bag button to the pets tab, a pet, its equip button and the
 * bag's close button. The frame update is a state machine: each step waits for its widget, points
 * the finger at it and gives the mask a new touch callback. That callback tests the touch against
 * the widget, carries out the button's action itself, blocks the mask and sets the next step.
 * Widgets are kept between the two halves as weak pointers, because the bag can vanish in between.
 * Giving up and finishing both go through close_guide_pet_equip.
 */
#include "game/guide/lessons/pet_equip_lesson.h"

#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/model/pets/player_pet.h"
#include "game/hud/pop_item.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

/// The bag's pets tab, fourth of its row.
constexpr int kPetsTabIndex = 3;
/// The pet that every new player earns first.
constexpr int kFirstPetType = 1;
/// How long the pet's pop-up is waited for.
constexpr int kOfferFrames = 15;

/// The middle of a node's parent-space box, in window points.
Vec2 worldCentre(const Node& node) {
    // A node's position is relative to its parent, so the parent converts it; a node without one
    // keeps its position as it is.
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition())
                            : node.getPosition();
}

// Null without a bag. The steps for the tab and the pet then wait for one, while the close-button
// step and the later touch callbacks end the lesson.
BackpackDialog* bag() {
    return BackpackDialog::s_backpackDlg.get();
}

}  // namespace

bool PetEquipLesson::open(Node* scene) {
    guide().activate(PetEquip);
    guide().guideCampScene = scene;
    // Marked at the start, so a lesson broken off half-way still counts as given.
    guide().setDone(PetEquip);
    guide().save(29, 0);
    petEquipStep_ = kUnfold;
    return true;
}

void PetEquipLesson::finish_guide_pet_equip_step00(const Touch& /*touch*/) {}

// Swaps only the callback and leaves the mask standing, so touches stay caught until the next step
// sets its own.
void PetEquipLesson::block() {
    if (GuidLayer* layerMask = mask()) {
        layerMask->setCallback({this, &PetEquipLesson::finish_guide_pet_equip_step00});
    }
}

void PetEquipLesson::updatePetEquip(float) {
    if (!guide().isActive(PetEquip)) return;
    // A camp built anew is not the one that the lesson knows.
    if (SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp &&
        engine::Director::get().getRunningScene() != guide().guideCampScene.get()) {
        return close_guide_pet_equip();
    }
    CampScene* camp = lessonCamp();
    CampUI* hud = lessonCampHud();
    // The step is kept, so the lesson goes on from the same place once camp and HUD are both
    // there.
    if (!camp || !hud) return;

    // Leaving a case before the step changes means trying again next frame. Setting kWaiting makes
    // sure that a step is set up once only.
    switch (petEquipStep_) {
        case kUnfold:
            // The mask goes up before the HUD unfolds, so no touch gets through in the meantime.
            putMask(camp, {this, &PetEquipLesson::finish_guide_pet_equip_step00});
            hud->spreadCallback();
            petEquipStep_ = kBagButton;
            break;
        case kBagButton: {
            RectNotifyButton* button = hud->getBackPackBtn();
            // Polled each frame until the button exists and is enabled.
            if (!button || !button->isEnabled()) break;
            petEquipStep_ = kWaiting;
            GuidLayer* layerMask =
                putMask(camp, {this, &PetEquipLesson::finish_guide_pet_equip_step1});
            pointAt(layerMask, worldCentre(*button), 2);
            guide().props().releasePumkin();
            auto* figure = GuidePumkinSpine::create(Place::TopLeft);
            figure->changeTalk(tr("guide_petequip_1"));
            layerMask->addChild(figure, 1);
            guide().props().guideMascot = figure;
            break;
        }
        case kPetsTab: {
            BackpackDialog* dialog = bag();
            MyToggleTab* tabs = dialog ? dialog->getMyTab() : nullptr;
            if (!tabs) break;
            // Index 3 needs at least four tabs; with three the lesson closes instead of reading
            // past the end.
            if (tabs->getMyTabBtnsArray().size() <= static_cast<size_t>(kPetsTabIndex)) {
                return close_guide_pet_equip();
            }
            guidePetTabButton_ = tabs->getMyTabBtnsArray()[kPetsTabIndex].get();
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::finish_guide_pet_equip_step2});
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_2");
            petEquipStep_ = kFollowTab;
            [[fallthrough]];
        }
        // This step never moves on by itself: the finger is placed anew each frame until a touch
        // on the tab sets kPetCell.
        case kFollowTab:
            // The tab bar may still be sliding in.
            if (Node* tab = guidePetTabButton_.get()) {
                // Raised by half the tab's height: a tab 80 high at y 200 is pointed at y 240.
                pointAt(mask(), worldCentre(*tab) + Vec2(0, tab->getHeight() / 2), 2);
            }
            break;
        case kPetCell: {
            BackpackDialog* dialog = bag();
            PetsTabItem* pets = dialog ? dialog->getPetsTab() : nullptr;
            // The first cell of the grid is the one taught; until it exists the step is tried
            // again.
            PetsItem* cell =
                pets && pets->getPetsGrid() ? pets->getPetsGrid()->getGridItem(0) : nullptr;
            if (!cell) break;
            petEquipStep_ = kWaiting;
            guidePetCell_ = cell;
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::finish_guide_pet_equip_step3});
                pointAt(layerMask, centreOf(*cell), 2);
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_3");
            break;
        }
        case kEquipButton: {
            // With a limit of 15, the first 15 frames without a pop-up only wait and the 16th goes
            // on to the close button.
            PopItemBtns* pop = PopItemBtns::current();
            // A pet that goes with the hero already is offered nothing: the bag is closed next.
            if (!pop && ++framesWithoutOffer_ > kOfferFrames) {
                petEquipStep_ = kCloseButton;
                break;
            }
            if (!pop) break;
            // Only a pop-up with exactly one button leaves no doubt about what to point at; none
            // or several end the lesson.
            if (pop->getButtons().size() != 1) return close_guide_pet_equip();
            petEquipStep_ = kWaiting;
            Node* button = pop->getButtons().front().get();
            guidePopButton_ = button;
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::finish_guide_pet_equip_step4});
                // Our finger's tip is its origin: it points at the button's centre, as everywhere.
                pointAt(layerMask, centreOf(*button), 2);
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_4");
            break;
        }
        case kCloseButton: {
            BackpackDialog* dialog = bag();
            Node* button = dialog ? dialog->getCloseBtn() : nullptr;
            if (!button) return close_guide_pet_equip();
            petEquipStep_ = kWaiting;
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::finish_guide_pet_equip_step5});
                pointAt(layerMask, worldCentre(*button), 2);
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_5");
            break;
        }
        // Reached while waiting: only a touch callback or a close leads on from there.
        default: break;
    }
}

void PetEquipLesson::finish_guide_pet_equip_step1(const Touch& touch) {
    CampUI* hud = lessonCampHud();
    RectNotifyButton* button = hud ? hud->getBackPackBtn() : nullptr;
    // A touch that misses changes nothing, so the same callback stays and the player can try
    // again.
    if (!button || !hits(*button, touch.getLocation())) return;

    // The mask has taken the touch, so the button's action is called by hand.
    hud->backpackBtnCallback();
    block();
    petEquipStep_ = kPetsTab;
}

void PetEquipLesson::finish_guide_pet_equip_step2(const Touch& touch) {
    BackpackDialog* dialog = bag();
    Node* tab = guidePetTabButton_.get();
    // A vanished bag or tab ends the lesson, while a mere miss below is ignored.
    if (!dialog || !tab) return close_guide_pet_equip();
    if (!hits(*tab, touch.getLocation())) return;

    dialog->getMyTab()->setActivatedIndex(kPetsTabIndex);
    block();
    petEquipStep_ = kPetCell;
}

void PetEquipLesson::finish_guide_pet_equip_step3(const Touch& touch) {
    BackpackDialog* dialog = bag();
    auto* cell = dynamic_cast<PetsItem*>(guidePetCell_.get());
    if (!dialog || !cell) return close_guide_pet_equip();
    if (!hits(*cell, touch.getLocation())) return;

    // The pop-up offers only the equipping while the first pet is not worn yet.
    const std::vector<PlayerPetPtr> owned = PetsManager::getAllPlayerPets();
    // The guide flag is set when no pet of type 1 is owned, or when the first pet in the list is
    // worn. With a type 1 pet owned and the first in the list unworn, it is left as it was.
    if (!PetsManager::getPlayerPetWithType(kFirstPetType) ||
        (!owned.empty() && owned.front()->equipped)) {
        dialog->getPetsTab()->setIsGuide(true);
    }
    dialog->getPetsTab()->showPetPopBtns(cell);
    block();
    // Zeroed for each pop-up asked for, since reset() does not touch this count.
    framesWithoutOffer_ = 0;
    petEquipStep_ = kEquipButton;
}

void PetEquipLesson::finish_guide_pet_equip_step4(const Touch& touch) {
    BackpackDialog* dialog = bag();
    Node* button = guidePopButton_.get();
    if (!dialog) return close_guide_pet_equip();
    if (!button || !hits(*button, touch.getLocation())) return;

    // Equips through the pets tab directly; the pop-up's button serves only as the touch target.
    dialog->getPetsTab()->equipPet();
    block();
    petEquipStep_ = kCloseButton;
}

void PetEquipLesson::finish_guide_pet_equip_step5(const Touch& touch) {
    BackpackDialog* dialog = bag();
    Node* button = dialog ? dialog->getCloseBtn() : nullptr;
    if (!button) return close_guide_pet_equip();
    if (!hits(*button, touch.getLocation())) return;

    sendMascotAway();
    // The lesson's state and props are let go before the bag closes, so the dialog is used last.
    close_guide_pet_equip();
    dialog->closeCallback();
}

void PetEquipLesson::close_guide_pet_equip() {
    // Parks the machine, so a later update sets up nothing; open() and reset() put it back to
    // kUnfold.
    petEquipStep_ = kWaiting;
    guide().resetState();
    guide().props().release();
}

}  // namespace vh
