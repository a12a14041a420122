/*
 * Walks the player through identifying a piece at the blacksmith, hurrying and collecting it, and
 * then putting it on in the army's hero dialog. updateEquip() runs the steps: most of them wait
 * until a page, dialog or box is ready, put up a mask with mascot and finger, and park at
 * kWaiting. The touch callback given to that mask then performs the action and calls go() with the
 * next step. The dialog, box, cell and piece are kept in members between these two halves, and a
 * callback that finds its dialog or box gone closes the lesson.
 */
#include "game/guide/lessons/equip_lesson.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/price.h"
#include "core/net/asynch_manager.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/menu_item.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_tip.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

/// On the blacksmith's page and on the army's, the second button of the row opens the dialog.
constexpr int kDialogToggle = 1;
// These limits count calls of updateEquip(), not seconds, and are tested as "stepFrames <= limit".
// From 0, a limit of 3 lets the calls that see 0, 1, 2 and 3 pass idle, and the fifth call acts.
constexpr int kPageFrames = 3;
constexpr int kTalkFrames = 9;
/// Frames given to a dialog to come to rest before its cells are copied.
constexpr int kSettleFrames = 9;
constexpr int kWorkFrames = 9;
constexpr int kWalkFrames = 30;
/// The row's buttons stand at 0.85 once they have popped in.
constexpr float kShownScale = 0.75f;

/// Where the proxy's finger stands above the copy of the piece's cell, from its corner.
constexpr Vec2 kPieceFinger(60, 60);
constexpr Vec2 kEquipmentFinger(50, 50);

// Layering and veil that pointOut() uses for each kind of control. kBoxClose alone sets glow to
// false.
const Spotlight kPopButton{.holderZ = 0, .parentZ = 0, .controlZ = 1, .veil = {1.5f, 1.5f}};
const Spotlight kIdentifyOk{.holderZ = 100, .parentZ = 100, .controlZ = 3, .veil = {1.5f, 1.5f}};
const Spotlight kBoxButton{.holderZ = 10, .parentZ = 10, .controlZ = 3, .veil = {1.5f, 1.5f}};
const Spotlight kBoxClose{
    .holderZ = 10, .parentZ = 10, .controlZ = 3, .glow = false, .veil = {1.5f, 1.5f}};

// Null both when no dialog is open and when the open one is of another type, so a step can simply
// wait until it gets a pointer.
template <class Dialog>
Dialog* currentDialog() {
    return dynamic_cast<Dialog*>(CloseButtonDialog::s_current_dialog.get());
}

// Like currentDialog(), but for message boxes: a box of another type counts as none.
template <class Box>
Box* currentBox() {
    return dynamic_cast<Box*>(openBox());
}

/// The button that opens the page's dialog, once the row has come in.
PageToggleButton* dialogButton() {
    CampScene* camp = lessonCamp();
    CampUI* hud = lessonCampHud();
    // Null means "not yet" to updateEquip(), which asks again on the next frame instead of closing
    // the lesson.
    if (!camp || !hud || camp->getCampGround()->getIsMoving()) return nullptr;
    PageToggleButton* button = hud->getToggleButtons()->getButton(kDialogToggle);
    // The scale test rejects a button that is still popping in: at 0.6 it is not ready, at 0.8 it
    // is, although it will still grow to 0.85. Pointing earlier would fit the light to a button of
    // the wrong size.
    return button->isVisible() && button->getScaleX() >= kShownScale ? button : nullptr;
}

// The lesson looks for its piece in slot 0 only. That relies on open() having refused to start
// while other work was under way.
IdentifyingItem* firstWorkSlot(const IdentifyDialog& dialog) {
    return dialog.getIdentifyingGrid() ? dialog.getIdentifyingGrid()->getGridItem(0) : nullptr;
}

/// The hero dialog's tab that lists a piece of that type.
HeroEquipDialog::Tab tabOf(int typeId) {
    switch (typeId) {
        case item_id::kWeapon: return HeroEquipDialog::kWeaponTab;
        case item_id::kRing: return HeroEquipDialog::kRingTab;
        default: return HeroEquipDialog::kArmourTab;
    }
}

}  // namespace

bool EquipLesson::isDue() {
    // The unevaluated piece may be absent or not an equipment item; the cast then gives null and
    // the lesson is not due.
    const BackPackData& bag = *player().getBackpackData();
    const auto equip = std::dynamic_pointer_cast<ItemEquip>(bag.getItem(bag.getUnevaluatedEquip()));
    if (!MapHelper::isWinforID(map_id::kCamp) || !equip ||
        LocalServer::Instance()->getSmithShowState() <= 0) {
        return false;
    }
    // The lesson has the player start an identification and finish it at once.
    const int seconds = ItemConfigs::sharedConfigs().getItemPriceConfig().getIdentifyTime(*equip);
    // Both costs go into one query, the coins to start the work and the price of skipping its
    // whole duration, because the lesson asks the player to pay both.
    return player().isAffordable(BlacksmithPrices::getIdentifyCoin(*equip),
                                 BlacksmithPrices::time2zeus(seconds, false));
}

bool EquipLesson::open(Node* scene) {
    // The scene is cleared first and set again only once the lesson is accepted, so a refused
    // start does not leave it pointing at the scene.
    guide().guideCampScene.reset();
    // Recorded before the slot check below, so the lesson counts as done even when open() returns
    // false.
    guide().setDone(Equip);
    guide().save(17, 0);
    // With work under way at the blacksmith, the lesson's own would find no free slot.
    if (player().getEvaluationNum() + player().getTryEvaluationNum() !=
        IdentifyManager::getInstance()->getIdentifyingEmptySlotNum()) {
        close();
        return false;
    }

    guide().guideCampScene = scene;
    guide().activate(Equip);
    reset();
    return true;
}

// Besides going back to the first step, this drops what an earlier run remembered, so that no
// callback or finger works on its dialogs, cells or piece.
void EquipLesson::reset() {
    go(kToBlacksmith);
    guideIdentifyDialog.reset();
    guideHeroEquipDialog.reset();
    guideMessageBox.reset();
    guideOkButton.reset();
    guideProxyButton.reset();
    guideEquipCell.reset();
    guidePopButton.reset();
    guideEquipItem.reset();
}

// Every change to a step that has to count frames must come through here, since both counters have
// to start from 0. Parking at kWaiting sets equipStep directly, because nothing is counted there.
void EquipLesson::go(int step) {
    equipStep = step;
    guide().stepFrames = 0;
    openFrames_ = 0;
}

// Covers the scene between two steps, while a dialog opens or a page turns, so that the player
// cannot touch something else before the next step puts up its own mask. It needs guideCampScene
// to be set.
void EquipLesson::block(void (EquipLesson::*ignoring)(const Touch&)) {
    putMask(guide().guideCampScene.get(), {this, ignoring}, true);
}

void EquipLesson::updateEquip(float) {
    CampScene* camp = lessonCamp();
    if (!guide().isActive(Equip) || !camp) return;
    // Repeated on each frame while the lesson is active, so touch stays off even if something else
    // turns it on in between; close_guide_11() gives it back.
    setCampTouch(false);
    Node* scene = camp;

    // The pop-up's button may still be moving in: the finger goes with it.
    if (Node* button = guidePopButton.get(); button && finger() && finger()->getParent()) {
        // A node's position is relative to its parent, so the button's centre is converted into
        // the space of the finger's parent first. guidePopButton is set only in the putting-on
        // step, so in the other steps the finger stays where it was placed.
        finger()->setPosition(finger()->getParent()->convertToNodeSpace(centreOf(*button)));
    }

    switch (equipStep) {
        case kToBlacksmith:
            // The turn of the page comes on the fifth frame after open(). go() then sets the
            // counter to 0 and the increment at the end of this method makes it 1, so the
            // introduction follows ten frames later.
            if (guide().stepFrames <= kPageFrames) break;
            camp->goToPage(CampPage::kBlacksmith);
            go(kIntroduction);
            break;
        case kIntroduction:
            if (guide().stepFrames <= kTalkFrames) break;
            // No case handles kWaiting, so from here the switch does nothing until the touch
            // callback calls go(). Without it the mask and the mascot would be set up again on the
            // next frame.
            equipStep = kWaiting;
            putMask(scene, {this, &EquipLesson::finish_guide11_step1}, true);
            // Only the mascot is released, because the mask is already up at this point. The steps
            // below call release() before they put up theirs.
            guide().props().releasePumkin();
            say(scene, Place::TopLeft, "guide_11_1");
            break;
        case kBlacksmithButton:
        case kEquipmentButton: {
            PageToggleButton* button = dialogButton();
            if (!button) break;
            // Read before equipStep is overwritten, since the callback and the text further down
            // depend on which of the two steps this is.
            const bool smith = equipStep == kBlacksmithButton;
            equipStep = kWaiting;
            guide().props().release();
            pointOut(scene, button, hudButtonLight(100, {1.5f, 1}),
                     smith ? GuidLayer::TouchCallback{this, &EquipLesson::finish_guide11_step2}
                           : GuidLayer::TouchCallback{this, &EquipLesson::finish_guide11_step9},
                     {Place::TopLeft, smith ? "guide_11_2" : "guide_11_9", Voice::Kept});
            break;
        }
        case kPiece: {
            auto* dialog = currentDialog<IdentifyDialog>();
            // The left side of the test fails first while the dialog is absent, so openFrames_
            // counts only frames with the dialog open. With a limit of 9, the tenth such frame
            // goes on.
            if (!dialog || ++openFrames_ <= kSettleFrames) break;
            UnidentifyedItem* cell = dialog->getUnidentifiedGrid()
                                         ? dialog->getUnidentifiedGrid()->getActiveUI()
                                         : nullptr;
            // Nothing to identify after all.
            if (!cell || !cell->getData()) return close();

            equipStep = kWaiting;
            // Remembered for finish_guide11_step2003(), which tests the touch against the dialog's
            // own cell and not against the copy lifted above the mask.
            guideIdentifyDialog = dialog;
            guideEquipCell = cell;
            guide().props().release();
            auto* copy = UnidentifyedItem::create();
            copy->setData(cell->getData());
            copy->setFocusState();
            liftCopy(*putMask(scene, {this, &EquipLesson::finish_guide11_step2003}), *copy, *cell,
                     {.finger = kPieceFinger});
            sayAt(scene, Place::PeekLeft, "guide_11_3");
            break;
        }
        case kIdentifyButton:
        case kPutOnButton: {
            PopItemBtns* pop = PopItemBtns::current();
            if (!pop) break;
            guide().props().release();
            const auto& buttons = pop->getButtons();
            // The lesson's way is the one button offered, or the third where the wearing has three.
            const bool identifying = equipStep == kIdentifyButton;
            RectTextButton* button = nullptr;
            // With one button both steps take it. With three, only putting on has a choice, the
            // last one; with two, neither step finds its button and the lesson closes.
            if (buttons.size() == 1) button = buttons[0].get();
            if (!identifying && buttons.size() == 3) button = buttons[2].get();
            if (!button) return close();

            equipStep = kWaiting;
            // Storing the button makes the finger follow it from the next frame on, and gives
            // finish_guide11_step1002() its target.
            if (!identifying) guidePopButton = button;
            pointOut(scene, button, kPopButton,
                     identifying
                         ? GuidLayer::TouchCallback{this, &EquipLesson::finish_guide11_step2004}
                         : GuidLayer::TouchCallback{this, &EquipLesson::finish_guide11_step1002},
                     {Place::PeekLeft, identifying ? "guide_11_3" : "guide_11_10", Voice::Kept});
            break;
        }
        case kIdentifyConfirm: {
            auto* box = currentBox<IdentifyMessageBox>();
            if (!box || !box->getButtonOk() || ++openFrames_ <= kSettleFrames) break;
            equipStep = kWaiting;
            guideMessageBox = box;
            guideOkButton = box->getButtonOk();
            guide().props().release();
            pointOut(scene, box->getButtonOk(), kIdentifyOk,
                     {this, &EquipLesson::finish_guide11_step324},
                     {Place::TopLeft, "guide_11_3_2", Voice::Moved});
            break;
        }
        case kSpeedup:
        case kPickUp: {
            auto* dialog = dynamic_cast<IdentifyDialog*>(guideIdentifyDialog.get());
            // An open price box means that the speed-up is still being decided, so the step waits
            // until it has gone.
            if (guide().stepFrames <= kWorkFrames || !dialog || currentBox<ConsumeMessageBox>()) {
                break;
            }
            IdentifyingItem* slot = firstWorkSlot(*dialog);
            // The slot may still be empty just after the order was confirmed, so this waits. A
            // filled slot without a button cannot be pointed at and ends the lesson.
            if (!slot || !std::dynamic_pointer_cast<ItemEquip>(slot->getData())) break;
            if (!slot->getSpeedUpButton()) return close();

            // Both steps use the same button of the slot, which first hurries the work and later
            // picks up the result. The flag is read before equipStep changes, as it selects
            // callback, caption and text.
            const bool hurrying = equipStep == kSpeedup;
            equipStep = kWaiting;
            // Kept to the end of the lesson: finish_guide11_step4() takes its speed-up price from
            // it, and the hero dialog is later searched for this very piece.
            guideEquipItem = slot->getData();
            guide().props().release();
            // The mask has to be up before raiseProxy(), which adds its button to it.
            putMask(scene,
                    hurrying ? GuidLayer::TouchCallback{this, &EquipLesson::finish_guide11_step4}
                             : GuidLayer::TouchCallback{this, &EquipLesson::finish_guide11_step6});
            pointAtProxy(*raiseProxy(hurrying ? "speedup" : "pick_up", *slot->getSpeedUpButton()));
            sayAt(scene, Place::BottomLeft, hurrying ? "guide_11_4" : "guide_11_6");
            break;
        }
        case kSpeedupPrice: {
            if (guide().stepFrames <= kWorkFrames) break;
            auto* box = currentBox<ConsumeMessageBox>();
            if (!box) {
                // Picked up already: the result is what is left to see.
                if (currentBox<CompleteIdentifyMessageBox>()) go(kResult);
                break;
            }
            if (!box->getButtonOk() || ++openFrames_ <= kSettleFrames) break;
            equipStep = kWaiting;
            guideMessageBox = box;
            guideOkButton = box->getButtonOk();
            guide().props().release();
            pointOut(scene, box->getButtonOk(), kBoxButton,
                     {this, &EquipLesson::finish_guide11_step5},
                     {Place::TopLeft, "guide_11_5", Voice::Moved});
            break;
        }
        case kResult: {
            // Any message box will do here, not only the one that shows a finished identification,
            // since the step needs nothing but its close button.
            MessageBoxBase* box = openBox();
            if (guide().stepFrames <= kWorkFrames || !box) break;
            // A box that cannot be closed would leave the player under the mask.
            if (!box->getCloseBtn()) return close();
            equipStep = kWaiting;
            guideMessageBox = box;
            guide().props().release();
            pointOut(scene, box->getCloseBtn(), kBoxClose,
                     {this, &EquipLesson::finish_guide11_step7},
                     {Place::TopLeft, "guide_11_7", Voice::Moved});
            // The box shows what came of the work; the mascot would hide it.
            if (GuidePumkinSpine* figure = mascot()) figure->setVisible(false);
            break;
        }
        case kToArmy:
            // The wait begins when the result box is closed: the frames that see 0 to 30 pass
            // idle, which leaves the blacksmith's dialog time to fade out before the page turns.
            if (guide().stepFrames <= kWalkFrames) break;
            camp->goToPage(CampPage::kArmy);
            go(kEquipmentTalk);
            break;
        case kEquipmentTalk:
            if (camp->getCampGround()->getIsMoving()) break;
            equipStep = kWaiting;
            guide().props().release();
            putMask(scene, {this, &EquipLesson::finish_guide11_step829}, true);
            // Shown explicitly, because the result step may have left the mascot invisible.
            sayAt(scene, Place::TopLeft, "guide_11_8")->setVisible(true);
            break;
        case kEquipmentCell: {
            auto* dialog = currentDialog<HeroEquipDialog>();
            if (!dialog || ++openFrames_ <= kSettleFrames) break;
            equipStep = kWaiting;
            guide().props().release();
            // A piece above the player's level cannot end in putting it on: with a level 12 piece
            // and a level 11 player the lesson stops here, while equal levels go on.
            if (!guideEquipItem || player().getLevel() < guideEquipItem->level) {
                sendMascotAway();
                return close();
            }

            const HeroEquipDialog::Tab tab = tabOf(guideEquipItem->typeId);
            // The tab is switched before the search, so that the grid lists the same kind of
            // pieces as the owned list read next.
            dialog->getEquipTab()->setActivatedIndex(tab);
            const ItemList owned = HeroEquipDialog::getOwnedEquips(tab);
            BaseItemGrid* cell = nullptr;
            for (int index = 0; index < std::ssize(owned) && !cell; ++index) {
                // The guid also finds the piece when the list holds it as another object. The
                // index in the owned list is then used as the index in the grid, so both must keep
                // the same order.
                if (owned[index] == guideEquipItem || owned[index]->guid == guideEquipItem->guid) {
                    cell = dialog->getGroupGrids()->ItemAtIndex(index);
                }
            }
            if (!cell || !cell->getData()) return close();

            guideHeroEquipDialog = dialog;
            guideEquipCell = cell;
            dialog->getGroupGrids()->setActiveUI(cell);
            // The lifted copy takes the touch that would preview the cell: the stats show it now.
            dialog->getGroupGrids()->showEquipPreView(cell->getData());
            auto* copy = BaseItemGrid::create();
            copy->setData(cell->getData());
            copy->setFocusState();
            liftCopy(*putMask(scene, {this, &EquipLesson::finish_guide11_step1001}), *copy, *cell,
                     {.finger = kEquipmentFinger});
            // Peeking in from below, as it does over the blacksmith's piece: so the lesson has it.
            sayAt(scene, Place::PeekLeft, "guide_11_10");
            break;
        }
        default: break;
    }
    ++guide().stepFrames;
}

RectTextButton* EquipLesson::raiseProxy(const char* captionKey, Node& button) {
    auto* proxy = RectTextButton::create(tr(captionKey));
    proxy->setAnchorPoint({0.5f, 0.5f});
    proxy->setPosition(centreOf(button));
    mask()->addChild(proxy, 3);
    guideProxyButton = proxy;
    return proxy;
}

void EquipLesson::pointAtProxy(RectTextButton& proxy) {
    GuidLayer& layerMask = *mask();
    auto* veil = GuidTip::create();
    veil->setBK();
    // Order within the mask: the veil at 0, the glow at 2, the proxy at 3. The glow thus shows
    // around the proxy without covering it.
    layerMask.addChild(veil, 0);

    const Vec2 centre = centreOf(proxy);
    pointAt(&layerMask, centre, 4);
    engine::Sprite* glow = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    // Scales the image to the proxy's size plus 10: for a proxy 150 wide and an image 80 wide the
    // factor is 160 / 80 = 2.
    glow->setScaleX((proxy.getWidth() + 10) / glow->getWidth());
    glow->setScaleY((proxy.getHeight() + 10) / glow->getHeight());
    glow->setPosition(centre);
    layerMask.addChild(glow, 2);
    UIHelper::startAnimation(glow, 1.02f);
    guide().props().backlightSprite = glow;
}

bool EquipLesson::tappedProxy(const Touch& touch) const {
    const Node* proxy = guideProxyButton.get();
    // With the proxy gone this is false, so the callbacks treat the touch as a miss and do not
    // close the lesson.
    return proxy && hits(*proxy, touch.getLocation());
}

void EquipLesson::finish_guide11_step1(const Touch&) {
    guide().props().release();
    go(kBlacksmithButton);
}

void EquipLesson::finish_guide11_step2(const Touch& touch) {
    openPageDialog(touch, kPiece);
}

void EquipLesson::finish_guide11_step9(const Touch& touch) {
    openPageDialog(touch, kEquipmentCell);
}

// Shared by the blacksmith's and the army's button. A touch beside the button changes nothing, and
// the mask stays for another try; a missing button ends the lesson.
void EquipLesson::openPageDialog(const Touch& touch, int nextStep) {
    CampUI* hud = lessonCampHud();
    PageToggleButton* button = hud ? hud->getToggleButtons()->getButton(kDialogToggle) : nullptr;
    if (!button) return close();
    if (!hits(*button, touch.getLocation())) return;

    button->scheduleActivate();
    guide().props().release();
    go(nextStep);
    // Put up after release() and go(), to cover the time until the dialog is open and at rest.
    block(nextStep == kPiece ? &EquipLesson::finish_guide11_step3000
                             : &EquipLesson::finish_guide11_step8000);
}

void EquipLesson::finish_guide11_step2003(const Touch& touch) {
    auto* dialog = dynamic_cast<IdentifyDialog*>(guideIdentifyDialog.get());
    auto* cell = dynamic_cast<UnidentifyedItem*>(guideEquipCell.get());
    if (!dialog || !cell) return close();
    if (!hits(*cell, touch.getLocation())) return;

    // The next step finds these buttons through PopItemBtns::current() and waits as long as there
    // are none.
    dialog->showPopBtns(cell);
    go(kIdentifyButton);
}

void EquipLesson::finish_guide11_step2004(const Touch& touch) {
    PopItemBtns* pop = PopItemBtns::current();
    auto* dialog = dynamic_cast<IdentifyDialog*>(guideIdentifyDialog.get());
    if (!pop || pop->getButtons().empty() || !dialog) return close();
    // The front button is the one pointed at, since the identify step goes on only when exactly
    // one is offered.
    if (!hits(*pop->getButtons().front(), touch.getLocation())) return;

    guide().props().release();
    // The step is set before the dialog is called, so it is already kIdentifyConfirm when the
    // confirmation box appears.
    go(kIdentifyConfirm);
    dialog->identifyCallback();
}

void EquipLesson::finish_guide11_step324(const Touch& touch) {
    auto* box = dynamic_cast<MessageBoxBase*>(guideMessageBox.get());
    const Node* ok = guideOkButton.get();
    if (!box || !ok) return close();
    if (!hits(*ok, touch.getLocation())) return;

    guide().props().release();
    box->bnOkCallBack();
    go(kSpeedup);
    block(&EquipLesson::finish_guide11_step4000);
}

void EquipLesson::finish_guide11_step4(const Touch& touch) {
    auto* dialog = dynamic_cast<IdentifyDialog*>(guideIdentifyDialog.get());
    IdentifyingItem* slot = dialog ? firstWorkSlot(*dialog) : nullptr;
    if (!slot || !guideEquipItem) return close();
    if (!tappedProxy(touch)) return;

    guide().props().release();
    // The price is worked out before the dialog acts, because that call may change the work the
    // price depends on. A price without confirmation leads straight to kPickUp.
    const Price price(0, BlacksmithPrices::getSpeedupZues(*guideEquipItem));
    // A price that asks first has its own step.
    go(PurchaseDialogHelper::purchaseWithoutConfirm(price) ? kPickUp : kSpeedupPrice);
    dialog->speedupOrPickupCallback(slot);
    update(0);
}

void EquipLesson::finish_guide11_step5(const Touch& touch) {
    auto* box = dynamic_cast<MessageBoxBase*>(guideMessageBox.get());
    const Node* ok = guideOkButton.get();
    if (!box || !ok) return close();
    if (!hits(*ok, touch.getLocation())) return;

    box->bnOkCallBack();
    guide().props().release();
    go(kPickUp);
    guide().save(17, 0);
    block(&EquipLesson::finish_guide11_step6000);
}

// Needs only the slot and the dialog, not the remembered piece. kResult is set before the call
// that picks up the piece, so the result box meets a step that expects it.
void EquipLesson::finish_guide11_step6(const Touch& touch) {
    auto* dialog = dynamic_cast<IdentifyDialog*>(guideIdentifyDialog.get());
    IdentifyingItem* slot = dialog ? firstWorkSlot(*dialog) : nullptr;
    if (!slot) return close();
    if (!tappedProxy(touch)) return;

    guide().props().release();
    go(kResult);
    dialog->speedupOrPickupCallback(slot);
    update(0);
}

void EquipLesson::finish_guide11_step7(const Touch& touch) {
    auto* box = dynamic_cast<MessageBoxBase*>(guideMessageBox.get());
    engine::MenuItem* button = box ? box->getCloseBtn() : nullptr;
    if (!button) return close();
    if (!hits(*button, touch.getLocation())) return;

    button->activate();
    guide().props().release();
    // The blacksmith's dialog may already be gone; the lesson goes on to the army either way.
    if (auto* dialog = dynamic_cast<IdentifyDialog*>(guideIdentifyDialog.get()))
        dialog->toFadeOut();
    go(kToArmy);
    block(&EquipLesson::finish_guide11_step8000);
    AsynchManager::Instance()->flush();
}

void EquipLesson::finish_guide11_step829(const Touch&) {
    guide().props().release();
    go(kEquipmentButton);
    update(0);
}

void EquipLesson::finish_guide11_step1001(const Touch& touch) {
    auto* dialog = dynamic_cast<HeroEquipDialog*>(guideHeroEquipDialog.get());
    auto* cell = dynamic_cast<BaseItemGrid*>(guideEquipCell.get());
    if (!dialog || !cell) return close();
    if (!hits(*cell, touch.getLocation())) return;

    // Uses the dialog's own cell, as the copy on the mask belongs only to the lesson.
    dialog->showPopBtnForGuide11(cell);
    go(kPutOnButton);
}

void EquipLesson::finish_guide11_step1002(const Touch& touch) {
    auto* dialog = dynamic_cast<HeroEquipDialog*>(guideHeroEquipDialog.get());
    Node* button = guidePopButton.get();
    if (!dialog || !button) return close();
    if (!hits(*button, touch.getLocation())) return;

    // Cleared first, so that the finger no longer follows a button which the dialog may remove in
    // the call below.
    guidePopButton.reset();
    sendMascotAway();
    dialog->putOnOrPutOffBtnCallback();
    close();
}

// Ends both a completed lesson and one broken off early, so the save and the milestone do not tell
// whether the piece was put on. kWaiting leaves the switch in updateEquip() nothing to run, and
// the camp gets back the touch which that method takes away.
void EquipLesson::close_guide_11() {
    equipStep = kWaiting;
    guidePopButton.reset();
    setCampTouch(true);
    finish(Equip);
    guide().save(17, 0);
    guide().c2s_recordlog(GuideMilestone::Equip);
}

}  // namespace vh
