/*
 * Runs a scripted tour on the map: two fights in a lent legend suit, a visit to the bag between
 * them and the suit's removal at the end. The map calls maplayerCallBack for each step and calls_
 * picks what to do; the bag tour and the removal take over for a while and hand control back
 * through resumeMap(). Both run on scheduled updates, named bag and restore, with bagStep_ holding
 * the tour's phase and touch handlers on the mask moving it on. Widgets are held by weak pointers,
 * as their dialogs and scenes can go away while the lesson runs.
 */
#include "game/guide/lessons/purchase_guide_mgr.h"

#include <initializer_list>
#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guid_tip.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/backpack/lengend_item_grid.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using engine::Node;
using engine::Touch;
using engine::Vec2;

namespace {

// levelUp() tests for exactly this level, so a hero at 9 or 11 does not start the lesson.
constexpr int kLessonLevel = 10;
// Speaker numbers, stored by tell() with each line of a story.
constexpr int kHeroSpeaks = 1;
constexpr int kSmithSpeaks = 3;

/// The raiders of the two fights, and the escort that goes with the hero by race.
constexpr int kFirstEnemy = 1178;
constexpr int kSecondEnemy = 1179;
constexpr int kUndeadEscort = 1177;
constexpr int kOrcEscort = 1180;
constexpr int kElfEscort = 1181;

/// The bag's legend tab, third of its row, and the lent suit's row in it.
constexpr int kLegendTabIndex = 2;
constexpr int kLentSuitRow = 4;
constexpr int kRevealedPieces = 5;
/// The pieces shown after the tour: the two rings stay in the forge until the second fight.
constexpr int kPiecesShownAfterTour = 5;

constexpr int kMaskOrder = 10000;
constexpr int kEffectOrder = 10;
constexpr int kSmokeSound = 1201;
/// How far the smoke has to rise before the hero stands in his own clothes again.
constexpr float kLookChangeProgress = 0.3f;
/// The call that follows a step which ends on its own, and has nothing to do.
constexpr int kAfterBagTour = 4;
// Steps count from 0, so this is the tenth and the one that switches the lesson off.
constexpr int kLastCall = 9;

MapLayer* map() {
    return MapLayer::_currentInstance.get();
}

PvEMapMenu* menu() {
    return PvEMapMenu::current();
}

// A position is given in the parent's space and has to be converted through it; without a parent
// it is taken as it stands.
Vec2 worldCentre(const Node& node) {
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition())
                            : node.getPosition();
}

/// The lent suit, the given number of its pieces, as the hero would wear it.
EquipPackData::Slots lentSuit(int pieces) {
    // Each piece goes to the slot of its own index. The loop stops at the smallest of the wanted
    // count, the legends held and the slots there are: with 5 wanted and 3 held, slots 0 to 2 are
    // filled and the rest stay as constructed.
    const auto& legends = player().getLengendpackData()->getGuideLengendItems();
    EquipPackData::Slots slots;
    for (int index = 0;
         index < pieces && index < std::ssize(legends) && index < static_cast<int>(slots.size());
         ++index) {
        slots[index] = legends[index];
    }
    return slots;
}

// Does nothing without a map or a hero on it, so callers need not check.
void dressMapHero(int pieces) {
    MapLayer* layer = map();
    if (MapHero* hero = layer ? layer->getMapHero() : nullptr) hero->showLook(lentSuit(pieces));
}

/// What the real button would show its mark for.
bool bagHasNews() {
    return player().getBackpackData()->canOpenLevelBox() ||
           player().getLengendpackData()->hasLegendCanLevelup();
}

}  // namespace

PurchaseGuideMgr* PurchaseGuideMgr::SharedManager() {
    static PurchaseGuideMgr instance;
    return &instance;
}

// Both updates are stopped first, so neither runs on the emptied state. With calls_ back at 0 the
// next lesson begins with its first story.
void PurchaseGuideMgr::clear() {
    engine::Scheduler::get().unschedule(this, "bag");
    engine::Scheduler::get().unschedule(this, "restore");
    removeWidgets();
    active_ = false;
    calls_ = 0;
    mapFinished_ = false;
    mapLayer_.reset();
    bagStep_ = kBagButton;
    backpack_.reset();
    tabButton_.reset();
    legendWidget_.reset();
    pieceIndex_ = 0;
    effectTime_ = 0;
    effectDuration_ = 0;
    heroLookChanged_ = false;
}

void PurchaseGuideMgr::removeWidgets() {
    // Tip, finger and smoke are children of the mask and leave the scene with it. The crown hangs
    // on the bag's tab, so it has to be removed on its own.
    for (Node* node : {static_cast<Node*>(mask_.get()), bagButtonCopy_.get(),
                       static_cast<Node*>(crown_.get())}) {
        if (node) node->removeFromParent();
    }
    mask_.reset();
    tip_.reset();
    finger_.reset();
    fingerPlayer_.reset();
    bagButtonCopy_.reset();
    crown_.reset();
    effects_.clear();
    smoke_.reset();
    smokePlayer_.reset();
}

void PurchaseGuideMgr::levelUp() {
    if (player().getLevel() == kLessonLevel) activePurchaseGuide(true);
}

void PurchaseGuideMgr::activePurchaseGuide(bool active) {
    // Asking for the present state changes nothing, so a repeated call does not restart a running
    // lesson. Otherwise clear() has to come before the flag is set, because it resets active_ to
    // false.
    if (active == active_) return;
    clear();
    active_ = active;
}

void PurchaseGuideMgr::setBpLengendItem(BpLengendItem* widget) {
    legendWidget_ = widget;
}

// The steps

void PurchaseGuideMgr::maplayerCallBack(MapLayer* mapLayer) {
    // Taken anew on each call, so tell() and resumeMap() act on the layer that called last.
    mapLayer_ = mapLayer;
    // The count is raised before the step runs, so a step that hands control back at once leaves
    // the next number in place. During step 3, for example, calls_ is already 4.
    switch (calls_++) {
        case 0:
            MapData::instance().sync();
            if (PvEMapMenu* bar = menu()) {
                bar->updateResource();
                if (bar->getBagItem() && bar->getBagItem()->isVisible()) {
                    bar->getBagItem()->setVisible(false);
                }
                bar->hideResourceBar();
            }
            return tell({{kHeroSpeaks, "purchase_map_1_0"}, {kSmithSpeaks, "purchase_map_1_1"}});
        case 1: return enterFight(1);
        case 2:
            tell({{kHeroSpeaks, "purchase_map_2_0"},
                  {kSmithSpeaks, "purchase_map_2_1"},
                  {kHeroSpeaks, "purchase_map_2_2"},
                  {kSmithSpeaks, "purchase_map_2_3"}});
            if (PvEMapMenu* bar = menu()) bar->spreadOut();
            return;
        case 3: return mapLayerBagGuide(kBagButton);
        case kAfterBagTour: return;
        case 5: return tell({{kHeroSpeaks, "purchase_map_3_0"}});
        case 6: return enterFight(2);
        case 7: return restoreEquip();
        case 8:
            return tell({{kSmithSpeaks, "purchase_map_4_0"},
                         {kHeroSpeaks, "purchase_map_4_1"},
                         {kHeroSpeaks, "purchase_map_4_2"},
                         {kSmithSpeaks, "purchase_map_4_3"},
                         {kHeroSpeaks, "purchase_map_4_4"}});
        case kLastCall: {
            // Read before the lesson is switched off, because clear() resets mapFinished_. It
            // empties mapLayer_ too, which is why the lines below use the parameter.
            const bool finished = mapFinished_;
            activePurchaseGuide(false);
            // A map not yet won goes on with its pop-ups; a won one now gets the victory that was
            // held back.
            if (!finished) return mapLayer->popDialog();
            mapLayer->endEntrySequence();
            return mapLayer->showWin();
        }
        default: return;
    }
}

void PurchaseGuideMgr::tell(std::initializer_list<std::pair<int, const char*>> lines) {
    // One story entry serves the whole lesson, so it is emptied first: otherwise the two lines of
    // step 0 would be told again ahead of the four of step 2.
    dailog& story = MapHelper::_mapDialog[GuideBuyHighLevelUnit::kStoryDialog];
    story.clear();
    for (const auto& [speaker, key] : lines) story.push_back({speaker, key});
    if (MapLayer* layer = mapLayer_.get()) {
        layer->openPurchaseGuideDialog(GuideBuyHighLevelUnit::kStoryDialog);
    }
    ButtonInfoPopup::forceHide();
}

void PurchaseGuideMgr::enterFight(int index) {
    const ClassType* hero = player().getHeroType();
    // A hero who is neither elf nor orc gets the undead escort.
    const int escort = hero == ClassType::hero_elf_none   ? kElfEscort
                       : hero == ClassType::hero_orc_none ? kOrcEscort
                                                          : kUndeadEscort;
    BattleLayouts enemies;
    // A formation that yields no layout leaves the list empty, rather than holding an empty entry.
    if (auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(
            index == 1 ? kFirstEnemy : kSecondEnemy)) {
        enemies.push_back(std::move(layout));
    }

    SharedMapManager& board = blackboard();
    // The fight's terms go on the blackboard before runScene(), so they are in place when the
    // fight scene starts.
    board.putValue(MyProtocal::kFightType, FightingType::Purchase);
    board.putValue(MyProtocal::kFightLayout, enemies);
    board.putValue(MyProtocal::kPurchaseGuideIndex, index);
    board.putValue(MyProtocal::kPurchaseGuideSelfFid, escort);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

void PurchaseGuideMgr::resumeMap() {
    if (MapLayer* layer = mapLayer_.get()) layer->pushPopDialog();
}

// The bag tour

void PurchaseGuideMgr::putFinger(Node* parent, int zOrder) {
    // The old finger comes down first, so there is at most one. If no skeleton can be made there
    // is none at all, which is why callers check finger_ afterwards.
    if (Skeleton* finger = finger_.get()) finger->removeFromParent();
    Skeleton* finger = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_guide_finger);
    if (!finger) return;
    AnimationPlayer* player = finger->createAnimationPlayer(SkeletonFactory::kDefaultAni, true);
    if (player) player->restart();
    parent->addChild(finger, zOrder, 1);
    finger_ = finger;
    fingerPlayer_ = player;
}

void PurchaseGuideMgr::mapLayerBagGuide(int step) {
    bagStep_ = step;
    // Only the first phase is built here. For later ones the call just records the phase, and
    // update_bag() or the touch handlers do the work.
    if (step != kBagButton) return;

    PvEMapMenu* bar = menu();
    RectNotifyButton* button = bar ? bar->getBackpackBtn() : nullptr;
    Node* scene = engine::Director::get().getRunningScene();
    // A button that cannot be seen cannot be tapped: the tour is skipped.
    if (!button || !button->isVisible() || !scene) return endBagTour(false);

    engine::Scheduler::get().schedule(this, "bag", {this, &PurchaseGuideMgr::update_bag});
    bar->fadeIn();

    GuidLayer* mask = GuidLayer::create();
    mask->setCallback({this, &PurchaseGuideMgr::finish_step0});
    auto* tip = GuidTip::create();
    tip->setBK();
    mask->addChild(tip);
    mask_ = mask;
    tip_ = tip;

    // A copy, so that the button stands out of the dark while the real one takes the touch.
    auto* copy = RectNotifyButton::createWithImage(image_ui_bag, RectButton::ButtonType::Small);
    copy->setPosition(worldCentre(*button));
    copy->setScale(button->getScale());
    copy->showNotify(bagHasNews());
    mask->addChild(copy, 1);
    bagButtonCopy_ = copy;

    putFinger(mask, 1);
    if (Skeleton* finger = finger_.get()) finger->setPosition(worldCentre(*button));
    scene->addChild(mask, kMaskOrder);
}

void PurchaseGuideMgr::update_bag(float dt) {
    if (AnimationPlayer* player = fingerPlayer_.get()) player->update(dt);
    // Effects are advanced in every phase, not just during the reveal, because the last one still
    // has half its time to run when the tour turns to the close button. Once its player stops, the
    // skeleton is removed.
    std::erase_if(effects_, [dt](const Effect& effect) {
        AnimationPlayer* player = effect.player.get();
        if (player && player->update(dt)) return false;
        if (Skeleton* skeleton = effect.skeleton.get()) skeleton->removeFromParent();
        return true;
    });
    // Without the mask there is no touch handler left to move the tour on.
    if (!mask_) return endBagTour(false);

    switch (bagStep_) {
        case kLegendTab: return followLegendTab();
        case kReveal: return updateReveal(dt);
        default: return;
    }
}

void PurchaseGuideMgr::finish_step0(const Touch& touch) {
    PvEMapMenu* bar = menu();
    RectNotifyButton* button = bar ? bar->getBackpackBtn() : nullptr;
    if (!button) return endBagTour(false);
    if (!lesson::hits(*button, touch.getLocation())) return;

    // Emptied at once, so a second tap while the bag opens does not call the button again.
    mask_->setCallback({});
    bar->menuBackPackCallback();
    mapLayerBagGuide(kLegendTab);
}

// Returns and tries again on each update until the bag and its tab row exist. The set-up then runs
// once, since backpack_ is filled from there on, and later updates only keep finger and crown on
// the moving tab.
void PurchaseGuideMgr::followLegendTab() {
    BackpackDialog* dialog = backpack_.get();
    if (!dialog) {
        dialog = BackpackDialog::s_backpackDlg.get();
        MyToggleTab* tabs = dialog ? dialog->getMyTab() : nullptr;
        if (!tabs) return;
        // Index 2 needs at least three tabs; with fewer the tour ends.
        if (std::ssize(tabs->getMyTabBtnsArray()) <= kLegendTabIndex) return endBagTour(true);

        backpack_ = dialog;
        if (Node* copy = bagButtonCopy_.get()) copy->removeFromParent();
        MyTabBtn* tab = tabs->getMyTabBtnsArray()[kLegendTabIndex].get();
        tabButton_ = tab;
        if (engine::Sprite* icon = tab->getIcon()) {
            engine::Sprite* crown = ResourceDataHelper::createSpirte(image_ui_crown);
            crown->setScale(icon->getScale());
            tab->addChild(crown, icon->getZOrder() + 1);
            crown_ = crown;
        }
        // Taps have done nothing since finish_step0(); from here one on the tab counts.
        mask_->setCallback({this, &PurchaseGuideMgr::finish_step1});
    }

    // The tab bar slides in with the dialog.
    Node* tab = tabButton_.get();
    if (!tab) return endBagTour(true);
    if (Skeleton* finger = finger_.get()) {
        finger->setPosition(worldCentre(*tab) + Vec2(0, tab->getHeight() / 2));
    }
    // tabButton_ is declared as a plain node, but it is only ever filled above, with a MyTabBtn.
    // The cast relies on that.
    const auto* button = static_cast<MyTabBtn*>(tab);
    engine::Sprite* crown = crown_.get();
    if (crown && button->getIcon()) crown->setPosition(button->getIcon()->getPosition());
}

void PurchaseGuideMgr::finish_step1(const Touch& touch) {
    BackpackDialog* dialog = backpack_.get();
    Node* tab = tabButton_.get();
    if (!dialog || !tab) return endBagTour(true);
    if (!lesson::hits(*tab, touch.getLocation())) return;

    mask_->setCallback({});
    dialog->showTab(BackpackDialog::kLegendTab);
    if (BpLengendGrid* grid = dialog->getLengendGrid(); grid && grid->getListView()) {
        grid->getListView()->scrollToRow(kLentSuitRow);
    }
    // The phase is set before startReveal(), which jumps to kCloseBag when there is no suit; the
    // other way round, kReveal would overwrite that.
    mapLayerBagGuide(kReveal);
    startReveal();
}

void PurchaseGuideMgr::startReveal() {
    if (Skeleton* finger = finger_.get()) finger->setVisible(false);
    if (engine::Sprite* crown = crown_.get()) crown->removeFromParent();
    if (GuidTip* tip = tip_.get()) tip->setVisible(false);

    BpLengendItem* suit = legendWidget_.get();
    if (!suit) return pointAtCloseButton();
    for (int piece = 0; piece < kRevealedPieces; ++piece) suit->getPart(piece)->setVisible(false);
    pieceIndex_ = 0;
    effectTime_ = 0;
    effectDuration_ = 0;
}

void PurchaseGuideMgr::updateReveal(float dt) {
    BpLengendItem* suit = legendWidget_.get();
    if (!suit) return pointAtCloseButton();

    // A duration of 0 means that the current piece has no effect yet. One is started here or, if
    // it cannot be made, the piece is simply shown and the next update takes the following one.
    if (effectDuration_ == 0) {
        LengendItemGrid* piece = suit->getPart(pieceIndex_);
        Skeleton* effect = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_speedup);
        AnimationPlayer* player =
            effect ? effect->createAnimationPlayer(SkeletonFactory::kDefaultAni) : nullptr;
        if (!player) {
            piece->setVisible(true);
            if (++pieceIndex_ == kRevealedPieces) pointAtCloseButton();
            return;
        }
        player->restart();
        effect->setPosition({piece->getWidth() / 2, piece->getHeight() / 2});
        piece->addChild(effect, kEffectOrder);
        effects_.push_back({effect, player});
        effectDuration_ = player->getDuration();
        effectTime_ = 0;
    }

    effectTime_ += dt;
    // The piece appears halfway through its effect: with a length of 1 second it shows at 0.5, and
    // the next effect starts on the following update while this one plays out. A length of 0
    // passes at once.
    if (effectTime_ < effectDuration_ / 2) return;

    suit->getPart(pieceIndex_)->setVisible(true);
    effectDuration_ = 0;
    // After piece 4 the index reaches 5 and the phase changes at once, so no sixth piece is asked
    // for.
    if (++pieceIndex_ == kRevealedPieces) pointAtCloseButton();
}

void PurchaseGuideMgr::pointAtCloseButton() {
    bagStep_ = kCloseBag;
    BackpackDialog* dialog = backpack_.get();
    Node* button = dialog ? dialog->getCloseBtn() : nullptr;
    if (!button || !mask_) return endBagTour(true);

    mask_->setCallback({this, &PurchaseGuideMgr::finish_step2});
    if (Skeleton* finger = finger_.get()) {
        finger->setVisible(true);
        finger->setPosition(worldCentre(*button));
    }
}

void PurchaseGuideMgr::finish_step2(const Touch& touch) {
    BackpackDialog* dialog = backpack_.get();
    Node* button = dialog ? dialog->getCloseBtn() : nullptr;
    if (!button) return endBagTour(true);
    if (!lesson::hits(*button, touch.getLocation())) return;

    // Registered before the close begins, so it is in place whenever the dialog finishes.
    dialog->setFinishCallbcak({this, &PurchaseGuideMgr::finishBagCallback});
    dialog->closeCallback();
    endBagTour(false);
}

void PurchaseGuideMgr::endBagTour(bool closeBag) {
    engine::Scheduler::get().unschedule(this, "bag");
    removeWidgets();
    // Done however the tour ended, so a skipped tour leaves the hero in the same five pieces.
    dressMapHero(kPiecesShownAfterTour);

    BackpackDialog* dialog = backpack_.get();
    // An open bag is closed here, and its finish callback plays the flourish. If it is already
    // closing, calls_ stays at 4 and the next call is the empty step. With no bag, calls_ goes
    // from 4 to 5, straight to the next story.
    if (closeBag && dialog) {
        dialog->setFinishCallbcak({this, &PurchaseGuideMgr::finishBagCallback});
        dialog->closeCallback();
    } else if (!dialog || !dialog->isClosing()) {
        // Without a bag to close, no flourish follows to go on from: the step is skipped.
        calls_ = std::max(calls_, kAfterBagTour + 1);
    }
    // Comes last: the map may answer with the next step, which needs calls_ settled and the mask
    // gone.
    resumeMap();
}

void PurchaseGuideMgr::finishBagCallback() {
    MapLayer* layer = mapLayer_.get();
    if (MapHero* hero = layer ? layer->getMapHero() : nullptr) hero->onlyPlayLevelUpPlayer();
}

// The set taken back

void PurchaseGuideMgr::restoreEquip() {
    // All slots are asked for here, not just five, so the change under the smoke starts from the
    // whole suit.
    dressMapHero(static_cast<int>(EquipPackData::kSlotCount));
    heroLookChanged_ = false;
    engine::Scheduler::get().schedule(this, "restore", {this, &PurchaseGuideMgr::update_restore});
}

void PurchaseGuideMgr::update_restore(float dt) {
    // Waits for a scene and a hero, then sets up mask and smoke in one update; later updates only
    // play the smoke.
    if (!smoke_) {
        Node* scene = engine::Director::get().getRunningScene();
        MapLayer* layer = mapLayer_.get();
        MapHero* hero = layer ? layer->getMapHero() : nullptr;
        if (!scene || !hero) return;

        GuidLayer* mask = GuidLayer::create();
        mask->setCallback({this, &PurchaseGuideMgr::finish_step0_restore});
        Skeleton* smoke =
            SkeletonFactory::sharedManager()->createSkeleton(spine_war_effect_changeSmoke);
        AnimationPlayer* player =
            smoke ? smoke->createAnimationPlayer(SkeletonFactory::kDefaultAni) : nullptr;
        // With no smoke to cover the change, the hero gets his own look at once and the lesson
        // goes on.
        if (!player) {
            hero->updateHeroLook();
            return endRestore();
        }
        player->restart();
        smoke->setPosition(worldCentre(*hero));
        mask->addChild(smoke, 1, 1);
        scene->addChild(mask, kMaskOrder);
        SoundManager::sharedManager()->playSpellSound(kSmokeSound);
        mask_ = mask;
        smoke_ = smoke;
        smokePlayer_ = player;
        return;
    }

    AnimationPlayer* player = smokePlayer_.get();
    if (!player) return endRestore();
    const bool playing = player->update(dt);
    // The flag limits the change to one time, at the first update past 0.3: at 0.28 the suit still
    // shows, at 0.32 the hero's own look is back.
    if (!heroLookChanged_ && player->getPercent() > kLookChangeProgress) {
        heroLookChanged_ = true;
        MapLayer* layer = mapLayer_.get();
        if (MapHero* hero = layer ? layer->getMapHero() : nullptr) hero->updateHeroLook();
    }
    // Tested after the look change, so an update that both passes 0.3 and ends the animation still
    // changes the look.
    if (!playing) endRestore();
}

void PurchaseGuideMgr::endRestore() {
    // Stopped along with the removal of the widgets: with smoke_ empty, another update would start
    // the smoke anew.
    engine::Scheduler::get().unschedule(this, "restore");
    removeWidgets();
    resumeMap();
}

}  // namespace vh
