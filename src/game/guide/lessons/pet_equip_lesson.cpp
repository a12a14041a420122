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
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition())
                            : node.getPosition();
}

BackpackDialog* bag() {
    return BackpackDialog::s_backpackDlg.get();
}

}  // namespace

bool PetEquipLesson::open(Node* scene) {
    guide().activate(PetEquip);
    guide().guideCampScene = scene;
    guide().setDone(PetEquip);
    guide().save(29, 0);
    step_ = kUnfold;
    return true;
}

void PetEquipLesson::block() {
    if (GuidLayer* layerMask = mask()) layerMask->setCallback({});
}

void PetEquipLesson::update(float) {
    if (!guide().isActive(PetEquip)) return;
    // A camp built anew is not the one that the lesson knows.
    if (SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp &&
        engine::Director::get().getRunningScene() != guide().guideCampScene.get()) {
        return close();
    }
    CampScene* camp = lessonCamp();
    CampUI* hud = lessonCampHud();
    if (!camp || !hud) return;

    switch (step_) {
        case kUnfold:
            putMask(camp, {});
            hud->spreadCallback();
            step_ = kBagButton;
            break;
        case kBagButton: {
            RectNotifyButton* button = hud->getBackPackBtn();
            if (!button || !button->isEnabled()) break;
            step_ = kWaiting;
            GuidLayer* layerMask = putMask(camp, {this, &PetEquipLesson::tappedBag});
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
            if (tabs->getMyTabBtnsArray().size() <= static_cast<size_t>(kPetsTabIndex)) {
                return close();
            }
            Node* tab = tabs->getMyTabBtnsArray()[kPetsTabIndex].get();
            petsTab_ = tab;
            if (GuidLayer* layerMask = mask())
                layerMask->setCallback({this, &PetEquipLesson::tappedPetsTab});
            sayAt(camp, Place::PeekLeft, "guide_petequip_2");
            step_ = kFollowTab;
            [[fallthrough]];
        }
        case kFollowTab:
            // The tab bar may still be sliding in.
            if (Node* tab = petsTab_.get()) {
                pointAt(mask(), worldCentre(*tab) + Vec2(0, tab->getHeight() / 2), 2);
            }
            break;
        case kPetCell: {
            BackpackDialog* dialog = bag();
            PetsTabItem* pets = dialog ? dialog->getPetsTab() : nullptr;
            PetsItem* cell =
                pets && pets->getPetsGrid() ? pets->getPetsGrid()->getGridItem(0) : nullptr;
            if (!cell) break;
            step_ = kWaiting;
            petCell_ = cell;
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::tappedPet});
                pointAt(layerMask, centreOf(*cell), 2);
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_3");
            break;
        }
        case kEquipButton: {
            PopItemBtns* pop = PopItemBtns::current();
            // A pet that goes with the hero already is offered nothing: the bag is closed next.
            if (!pop && ++framesWithoutOffer_ > kOfferFrames) {
                step_ = kCloseButton;
                break;
            }
            if (!pop) break;
            if (pop->getButtons().size() != 1) return close();
            step_ = kWaiting;
            Node* button = pop->getButtons().front().get();
            equipButton_ = button;
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::tappedEquip});
                pointAt(layerMask, centreOf(*button), 2);
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_4");
            break;
        }
        case kCloseButton: {
            BackpackDialog* dialog = bag();
            Node* button = dialog ? dialog->getCloseBtn() : nullptr;
            if (!button) return close();
            step_ = kWaiting;
            if (GuidLayer* layerMask = mask()) {
                layerMask->setCallback({this, &PetEquipLesson::tappedClose});
                pointAt(layerMask, worldCentre(*button), 2);
            }
            sayAt(camp, Place::PeekLeft, "guide_petequip_5");
            break;
        }
        default: break;
    }
}

void PetEquipLesson::tappedBag(const Touch& touch) {
    CampUI* hud = lessonCampHud();
    RectNotifyButton* button = hud ? hud->getBackPackBtn() : nullptr;
    if (!button || !hits(*button, touch.getLocation())) return;

    hud->backpackBtnCallback();
    block();
    step_ = kPetsTab;
}

void PetEquipLesson::tappedPetsTab(const Touch& touch) {
    BackpackDialog* dialog = bag();
    Node* tab = petsTab_.get();
    if (!dialog || !tab) return close();
    if (!hits(*tab, touch.getLocation())) return;

    dialog->getMyTab()->setActivatedIndex(kPetsTabIndex);
    block();
    step_ = kPetCell;
}

void PetEquipLesson::tappedPet(const Touch& touch) {
    BackpackDialog* dialog = bag();
    auto* cell = dynamic_cast<PetsItem*>(petCell_.get());
    if (!dialog || !cell) return close();
    if (!hits(*cell, touch.getLocation())) return;

    // The pop-up offers only the equipping while the first pet is not worn yet.
    const PlayerPetPtr first = PetsManager::getPlayerPetWithType(kFirstPetType);
    if (!first || first->equipped) dialog->getPetsTab()->setIsGuide(true);
    dialog->getPetsTab()->showPetPopBtns(cell);
    block();
    framesWithoutOffer_ = 0;
    step_ = kEquipButton;
}

void PetEquipLesson::tappedEquip(const Touch& touch) {
    BackpackDialog* dialog = bag();
    Node* button = equipButton_.get();
    if (!dialog) return close();
    if (!button || !hits(*button, touch.getLocation())) return;

    dialog->getPetsTab()->equipPet();
    block();
    step_ = kCloseButton;
}

void PetEquipLesson::tappedClose(const Touch& touch) {
    BackpackDialog* dialog = bag();
    Node* button = dialog ? dialog->getCloseBtn() : nullptr;
    if (!button) return close();
    if (!hits(*button, touch.getLocation())) return;

    sendMascotAway();
    close();
    dialog->closeCallback();
}

void PetEquipLesson::close() {
    step_ = kWaiting;
    guide().resetState();
    guide().props().release();
}

}  // namespace vh
