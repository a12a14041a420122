/*
 * Runs a slot machine with one reel, whose state goes from Loading to Ready, Spinning, Stopping
 * and back to Ready. reload() asks the SlotsManager for prizes and afterReloadData() takes them
 * over; a pulled lever calls start(), and stopSlot() or cancelSpin() ends the Spinning state.
 * update() drives the reel: it scrolls it while loading, steps the spin, calls afterStop() when
 * the reel stands, and settles it once the prize box is closed. The manager is shared state: it
 * holds the prizes, the candidates and the outcome, and a pointer to this dialog that init() sets
 * and the destructor clears.
 */
#include "game/shop/slots/slots_frame_dialog.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_files.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/services/user_defaults.h"
#include "engine/sprites/sprite.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/slots/slots_prize_look.h"
#include "game/shop/slots/slots_reel.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"
#include "util/math_utils.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPool = 0;
constexpr Size kCell{330, 80};
// One above 2200, so with cells 80 high and half a cell in a step the reel settles in 56 steps: 55
// make 2200, which is still short, and 56 make 2240, or 28 whole cells.
constexpr float kSettleRun = 2201;
constexpr const char* kDraggedKey = "slots_dragged";
// A drag this long pulls the lever all the way; 150 pulls it half way.
constexpr float kLeverPull = 300;
// The sound comes when the pull reaches 100 and can come again after the pull has gone back to 50.
// The gap keeps a finger trembling around 100 from repeating it.
constexpr float kHoldSound = 100;
constexpr float kHoldSoundAgain = 50;
constexpr Rect kLeverGrip{-70, 0, 140, 100};
constexpr Rect kPumpkinArea{0, 0, 200, 300};
/// Where the pumpkin's words point, over its head. They stand in the room left of the reel, under
/// the prize's panel, as wide as that room: over the reel they would cover the prizes of two rows.
constexpr Vec2 kPumpkinSays{145, 150};
constexpr int kPumpkinWordsWidth = 260;
constexpr int kFinishTips = 5;
/// The jackpot's glow on its cell stands this far in from the cell's left edge.
constexpr float kCellGlowX = 85;
constexpr int kFlyZOrder = 9999;
constexpr float kFlyScale = 0.8f;
constexpr float kWinnerHeadHeight = 20;
constexpr float kWinnerGap = 5;
constexpr float kPanelIcon = 60;
constexpr float kPanelLegendFrame = 80;
constexpr float kBoxIcon = 70;

// Places in the machine's content, which is 912 x 440.
constexpr Vec2 kShelfAt{456, 240};
constexpr Vec2 kReelCentre{456, 240};
constexpr Vec2 kLeverAt{810, 250};
constexpr Vec2 kCoinsAt{822, 60};
constexpr Vec2 kFreeAt{456, 40};
constexpr Vec2 kPrizeAt{120, 330};
constexpr Vec2 kPrizeCountdownAt{120, 230};
constexpr Vec2 kLastWinnerAt{120, 420};

BackPackData& bag() {
    return *player().getBackpackData();
}

SlotsManager& machine() {
    return *SlotsManager::getInstance();
}

bool isCoinPrize(const SlotsItem& prize) {
    return prize.kind() == RewardKind::Currency && prize.t1 == static_cast<int>(CurrencyKind::Coin);
}

// Turns a fraction into one of seven words, one for each ten percent, with 60 percent and more
// sharing the last. 0.25 gives 25 and key 2; 0.095 is rounded up to 10 percent and gives key 1,
// not 0. The clamp keeps values outside 0 to 1 within the array.
const char* chanceKey(float possibility) {
    static const char* const keys[] = {
        "slots_prize_prob_very_low",  "slots_prize_prob_low",
        "slots_prize_prob_regular",   "slots_prize_prob_high",
        "slots_prize_prob_very_high", "slots_prize_prob_extremely_high",
        "slots_prize_prob_almost"};
    const int percent = static_cast<int>(std::ceil(possibility * 100));
    return keys[std::clamp(percent / 10, 0, 6)];
}

/// The glow of a legend, looping; the dialog advances it.
AnimatedSkeleton makeGlow(Node* parent, Vec2 at, int zOrder) {
    AnimatedSkeleton glow =
        SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_equip_legend);
    // Callers may keep the empty result as it is, since dropGlow() and advanceGlow() both accept
    // it.
    if (!glow.skeleton) return glow;
    glow.skeleton->setPosition(at);
    parent->addChild(glow.skeleton, zOrder);
    if (glow.player) {
        glow.player->setLoop(true);
        glow.player->restart();
    }
    return glow;
}

void dropGlow(AnimatedSkeleton& glow) {
    if (glow.skeleton) glow.skeleton->removeFromParent();
    glow = {};
}

void advanceGlow(const AnimatedSkeleton& glow, float dt) {
    if (glow.skeleton && glow.skeleton->getParent() && glow.player) glow.player->update(dt);
}

/// The shake of a mark that asks to be seen: the free spin's, and a rare prize's.
void shake(Node* mark) {
    // One round takes 0.5 seconds of movement and 3 of rest and ends at scale 1, so a mark that
    // should keep another size cannot use it.
    mark->runAction(repeatForever(sequence(scaleTo(0.2f, 0.85f), scaleTo(0.1f, 1.2f),
                                           scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f), delay(3))));
}

const ImageData& winnerHead(int heroId) {
    switch (heroId) {
        case 1: return image_ui_enemyhead_orc_big;
        case 2: return image_ui_enemyhead_elf;
        default: return image_ui_enemyhead_undead_big;
    }
}

}  // namespace

SlotsFrameDialog* SlotsFrameDialog::create() {
    return engine::create<SlotsFrameDialog>();
}

SlotsFrameDialog::~SlotsFrameDialog() {
    // Another dialog may have registered itself since; its pointer is left alone.
    if (machine().dialog.get() == this) machine().dialog = nullptr;
}

WidgetLayout* SlotsFrameDialog::createRootWidget() {
    return loadLayout(json_ui_slot);
}

std::string SlotsFrameDialog::getTitleText() const {
    return tr("slots_title");
}

// The order counts: the parts need content_, addPrizePanel() switches the countdown that
// addCounters() makes, and rebuildReel() needs the reel from addMachine(). The first cells come
// from the candidates that the manager holds already, so the reel can show them while reload()
// waits for an answer.
bool SlotsFrameDialog::init() {
    if (!MyCampDialog::init()) return false;

    machine().dialog = this;
    addTextButton("change_slot_btn", tr("buy_coin_btn_title"),
                  {this, &SlotsFrameDialog::buyCallback});

    content_ = widget("content");
    addMachine();
    addCounters();
    addPrizePanel();
    addLastWinner();
    rebuildReel(machine().candidates);

    scheduleUpdate();
    reload();
    return true;
}

void SlotsFrameDialog::addMachine() {
    reel_ = engine::create<SlotsReel>(kCell);
    // The reel is placed by its bottom left corner. With three rows of 80, for instance, it would
    // stand at 456 - 165 = 291 and 240 - 120 = 120.
    reel_->setPosition(kReelCentre - Vec2(kCell.width / 2, kCell.height * SlotsReel::kRows / 2));
    content_->addChild(reel_, 1);

    AnimatedSkeleton shelf =
        SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_slots_shelf);
    if (shelf.skeleton) {
        shelf_ = shelf.skeleton;
        shelf_->setPosition(kShelfAt);
        content_->addChild(shelf_, 2);
        shelfIdle_ = shelf.skeleton->createAnimationPlayer("shelf00", true);
        shelfRunning_ = shelf.skeleton->createAnimationPlayer("shelf", true);
        if (shelfIdle_) shelfIdle_->restart();
    }

    lever_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_slots_handle);
    if (lever_.skeleton) {
        lever_.skeleton->setPosition(kLeverAt);
        content_->addChild(lever_.skeleton, 3);
        leverPull_ = lever_.skeleton->createAnimationPlayer("handle");
    }

    // The arrow is shown until the player has once let the lever go low enough to start;
    // onTouchEnded() notes that.
    if (!UserDefaults::instance().getBool(kDraggedKey)) {
        hintArrow_ = Sprite::createWithFrameName("left_arrow");
        hintArrow_->setRotation(270);
        hintArrow_->setScale(1.2f);
        hintArrow_->setPosition(kLeverAt + Vec2(80, 30));
        content_->addChild(hintArrow_, 4);
        hintArrow_->runAction(
            repeatForever(sequence(moveBy(0.5f, {0, -50}), moveBy(0.5f, {0, 50}))));
    }

    pumpkinSays_ = engine::create<Node>();
    pumpkinSays_->setPosition(kPumpkinSays);
    addChild(pumpkinSays_);
    pumpkin_ = GuidePumkinSpine::create(GuidePumkinSpine::Place::BottomLeft);
    if (pumpkin_) {
        pumpkin_->setEnableDlg(false);
        addChild(pumpkin_, 10000);
        UIHelper::moveNode(pumpkin_, {-30, -20});
    }
}

void SlotsFrameDialog::addCounters() {
    coins_ = ImageNumberPair::create(
        &image_ui_item_slots_coin_icon,
        HString::format("X %d", bag().getSpecialUsedCount(item_id::kSlotCoin)), 42);
    coins_->setScale(0.5f);
    coins_->setAnchorPoint(Anchor::kCenter);
    coins_->setPosition(kCoinsAt);
    content_->addChild(coins_, 5);

    // Marker and countdown share one place, and setFreeStatus() shows one of them at a time.
    freeMarker_ = Sprite::createWithFrameName("ui_freezeus");
    freeMarker_->setPosition(kFreeAt);
    content_->addChild(freeMarker_, 5);
    shake(freeMarker_);
    freeCountdown_ = ImageNumberPair::create(Sprite::createWithFrameName("ui_symble_time"), "", 28);
    freeCountdown_->setAnchorPoint(Anchor::kCenter);
    freeCountdown_->setPosition(kFreeAt);
    content_->addChild(freeCountdown_, 5);

    prizeCountdown_ =
        ImageNumberPair::create(Sprite::createWithFrameName("ui_symble_time"), "", 28);
    prizeCountdown_->setAnchorPoint(Anchor::kTop);
    prizeCountdown_->setPosition(kPrizeCountdownAt);
    content_->addChild(prizeCountdown_, 5);
    setFreeStatus();
}

// Builds the panel anew on each call, as the prize may have come, changed or been won. With no
// prize to show, a question box and the countdown to the next one take its place.
void SlotsFrameDialog::addPrizePanel() {
    if (prizePanel_) prizePanel_->removeFromParent();
    // The glow hangs on the old panel and goes with it, so clearing the pointers is enough.
    prizeGlow_ = {};
    prizePanel_ = engine::create<Node>();
    prizePanel_->setPosition(kPrizeAt);
    content_->addChild(prizePanel_, 5);
    prizePanel_->addChild(Sprite::createWithFrameName("ui_greenleafboard"));

    const SlotsItem* prize = machine().isPrizeAvaliable()
                                 ? machine().getSlotsItemsWithIndex(kPool, machine().prizeIndex)
                                 : nullptr;
    prizeCountdown_->setVisible(prize == nullptr);
    if (!prize) return prizePanel_->addChild(Sprite::createWithFrameName("ui_questionbox"));

    // A legend piece's frame stands out around its picture.
    const bool legend = prize->kind() == RewardKind::LegendPiece;
    prizePanel_->addChild(makePrizeLook(*prize, legend ? kPanelLegendFrame : kPanelIcon));
    prizeGlow_ = makeGlow(prizePanel_, {}, 1);
    // A single piece gets no number here, whereas the cells on the reel write one from 1 upwards.
    if (shownPrizeCount(*prize) >= 2) {
        MyNumber* count = MyNumber::create(HString::format("%d", shownPrizeCount(*prize)), 24);
        count->setPosition({0, -40});
        prizePanel_->addChild(count);
    }
}

void SlotsFrameDialog::addLastWinner() {
    if (lastWinner_) lastWinner_->removeFromParent();
    lastWinner_ = engine::create<Node>();
    lastWinner_->setPosition(kLastWinnerAt);
    content_->addChild(lastWinner_, 5);
    if (machine().lastWinnerName.empty()) return;

    MyLabel* caption = MyLabel::create(tr("slots_last_winner"), 20);
    lastWinner_->addChild(caption);

    // The winner's head and name, side by side under the caption.
    Sprite* head = ResourceDataHelper::createSpirte(winnerHead(machine().lastWinnerHeroId));
    // Scales the head to a height of 20: a picture 80 high gets 0.25. A height of 0 would divide
    // by zero.
    if (head->getHeight() > 0) head->setScale(kWinnerHeadHeight / head->getHeight());
    MyLabel* name = MyLabel::create(machine().lastWinnerName, 20);
    const float headWidth = head->getWidth() * head->getScale();
    // Head, gap and name are centred as one row: with a head 20 wide and a name 75 wide the row is
    // 100, so the head starts at -50 and the name at -25.
    const float width = headWidth + kWinnerGap + name->getWidth();
    head->setAnchorPoint(Anchor::kLeft);
    head->setPosition({-width / 2, -26});
    name->setAnchorPoint(Anchor::kLeft);
    name->setPosition({-width / 2 + headWidth + kWinnerGap, -26});
    lastWinner_->addChild(head);
    lastWinner_->addChild(name);
}

// The reel

Node* SlotsFrameDialog::makeCell(int position, int itemIndex) const {
    Node* cell = engine::create<Node>();
    cell->setContentSize(kCell);
    // Two boards alternate: positions 0, 2 and 4 take camp_slots_grid_1, the odd ones
    // camp_slots_grid_2.
    Sprite* board =
        Sprite::createWithFrameName(HString::format("camp_slots_grid_%d", position % 2 + 1));
    board->setScaleX(kCell.width / board->getWidth());
    board->setScaleY(kCell.height / board->getHeight());
    board->setAnchorPoint(Anchor::kBottomLeft);
    cell->addChild(board);

    const SlotsItem* prize = machine().getSlotsItemsWithIndex(kPool, itemIndex);
    // An index with no item leaves a bare board, so the reel keeps its number of cells.
    if (!prize) return cell;
    Sprite* icon = makePrizeLook(*prize, kCell.height - 40);
    icon->setPosition({50, kCell.height / 2});
    cell->addChild(icon, 1);

    if (shownPrizeCount(*prize) >= 1) {
        MyLabel* count = MyLabel::create(HString::format("+ %d", shownPrizeCount(*prize)), 40);
        count->setScale(0.8f);
        count->setAnchorPoint(Anchor::kLeft);
        count->setPosition({100, kCell.height / 2});
        cell->addChild(count, 1);
    }
    // The jackpot's label stands where a rare prize's mark would: the jackpot, rare by nature,
    // shows the label alone.
    if (itemIndex == machine().prizeIndex) {
        MyLabel* big = MyLabel::create(tr("slots_big_prize"), 20);
        big->setAnchorPoint(Anchor::kRight);
        big->setPosition({kCell.width - 30, kCell.height / 2 + 15});
        cell->addChild(big, 1);
    } else if (prize->color == SlotsItem::kRare) {
        Sprite* rare = Sprite::createWithFrameName("icon_rare");
        rare->setPosition({kCell.width - 100, kCell.height / 2});
        cell->addChild(rare, 1);
        shake(rare);
    }
    return cell;
}

// Turns each candidate, an index into the pool's items, into the cell at the same position. The
// old glow is dropped first because it hangs on a cell that setCells() is about to replace.
void SlotsFrameDialog::rebuildReel(const std::vector<int>& candidates) {
    std::vector<RefPtr<Node>> cells;
    dropGlow(cellGlow_);
    for (int position = 0; position < std::ssize(candidates); ++position) {
        Node* cell = makeCell(position, candidates[position]);
        if (candidates[position] == machine().prizeIndex && machine().isPrizeAvaliable()) {
            cellGlow_ = makeGlow(cell, {kCellGlowX, kCell.height / 2}, 2);
        }
        cells.emplace_back(cell);
    }
    reel_->setCells(std::move(cells));
}

void SlotsFrameDialog::setFreeStatus() {
    const bool free = machine().isFreeAtPoolIndex(kPool);
    freeMarker_->setVisible(free);
    freeCountdown_->setVisible(!free);
}

void SlotsFrameDialog::showChance() {
    if (!machine().isPrizeAvaliable() || !pumpkin_) return;
    const std::string text =
        HString::format(tr("slots_prize_possibility_desc"), tr(chanceKey(machine().possibility)));
    // The pumpkin says it.
    PopItemDesc::showDescPop(pumpkinSays_, "", text, kPumpkinWordsWidth);
}

// Loading

void SlotsFrameDialog::reload() {
    // A request under way is not sent twice. Setting loadingTime_ back makes the reel scroll for
    // kLoadSeconds again, however fast the answer comes.
    if (reloading_) return;
    reloading_ = true;
    loadingTime_ = 0;
    state_ = MachineState::Loading;
    machine().reloadPrizeInfo();
}

// Takes over the manager's new data but leaves the state at Loading; updateLoading() decides when
// the reel may stop.
void SlotsFrameDialog::afterReloadData() {
    reloading_ = false;
    rebuildReel(machine().candidates);
    setFreeStatus();
    addPrizePanel();
    addLastWinner();
}

void SlotsFrameDialog::updateLoading(float dt) {
    loadingTime_ += dt;
    // Two conditions end the loading: the answer has come and kLoadSeconds have passed. Until both
    // hold, the reel moves a quarter of a cell on each call.
    if (reloading_ || loadingTime_ < kLoadSeconds) return reel_->moveBy(reel_->cellHeight() / 4);

    state_ = MachineState::Ready;
    rebuildReel(machine().candidates);
    alignBigPrize();
    showChance();
}

void SlotsFrameDialog::alignBigPrize() {
    if (!machine().isPrizeAvaliable() || reel_->getCellCount() <= SlotsReel::kTargetOffset) return;
    // The big prize shows in the window, as a won cell would.
    reel_->resetCells();
    const int position = machine().getSlotIndexWithCandidate(machine().prizeIndex);
    // resetCells() has put the reel at its start, from which the shift is counted. Of 12 cells,
    // position 9 needs no shift, position 11 gives 2 cells, and position 2 gives -7, as the
    // remainder keeps its sign: -560 with cells 80 high.
    const int shift = (position - (reel_->getCellCount() - 3)) % reel_->getCellCount();
    reel_->moveBy(static_cast<float>(shift) * reel_->cellHeight());
}

// The lever

void SlotsFrameDialog::setLeverPull(float fraction) {
    // Sets the animation to one fixed moment: a drag of 150 out of 300 gives half its duration,
    // and an upward drag gives 0. The reverse left by an earlier release is taken off first, and
    // stop() at the end keeps update() from playing it on by itself.
    if (!leverPull_) return;
    leverPull_->setReversePlay(false);
    leverPull_->reset();
    leverPull_->play();
    leverPull_->update(std::clamp(fraction, 0.0f, 1.0f) * leverPull_->getDuration());
    leverPull_->stop();
}

bool SlotsFrameDialog::onTouchBegan(const Touch& touch) {
    const bool taken = MyCampDialog::onTouchBegan(touch);
    // The lever can be taken in the Ready state alone. The position is changed into the lever's
    // own space, where kLeverGrip is measured.
    if (state_ == MachineState::Ready && lever_.skeleton) {
        const Vec2 onLever = lever_.skeleton->convertToNodeSpace(touch.getLocation());
        if (kLeverGrip.contains(onLever)) {
            leverDragging_ = true;
            dragStart_ = touch.getLocation();
            holdSoundPlayed_ = false;
        }
    }
    const Vec2 onReel = reel_->convertToNodeSpace(touch.getLocation());
    // The lever comes first, so one touch does not drag both. While loading or running, the reel
    // moves by itself and cannot be dragged.
    reelDragging_ = !leverDragging_ && !isMachineRunning() && state_ != MachineState::Loading &&
                    Rect(Vec2(), reel_->getContentSize()).contains(onReel);
    return taken;
}

void SlotsFrameDialog::onTouchMoved(const Touch& touch) {
    MyCampDialog::onTouchMoved(touch);
    if (reelDragging_) return reel_->moveBy(-touch.getDelta().y);
    if (!leverDragging_) return;

    const float pulled = dragStart_.y - touch.getLocation().y;
    setLeverPull(pulled / kLeverPull);
    if (!holdSoundPlayed_ && pulled >= kHoldSound) {
        holdSoundPlayed_ = true;
        SoundManager::sharedManager()->playCampSfx(CampSfx::SlotsHold);
    } else if (pulled <= kHoldSoundAgain) {
        holdSoundPlayed_ = false;
    }
}

void SlotsFrameDialog::onTouchEnded(const Touch& touch) {
    MyCampDialog::onTouchEnded(touch);
    reelDragging_ = false;
    if (!leverDragging_) {
        const Vec2 onDialog = convertToNodeSpace(touch.getLocation());
        if (kPumpkinArea.contains(onDialog)) showChance();
        return;
    }

    leverDragging_ = false;
    if (leverPull_) {
        // Played backwards from where the drag left it; update() moves it from here on.
        leverPull_->setReversePlay(true);
        leverPull_->play();
    }
    // What counts is the height at which the finger leaves the screen, not the length of the pull.
    if (touch.getLocation().y >= kReleaseBelow) return;

    start();
    UserDefaults::instance().setBool(kDraggedKey, true);
    if (hintArrow_) std::exchange(hintArrow_, nullptr)->removeFromParent();
}

// A spin

void SlotsFrameDialog::start() {
    if (state_ != MachineState::Ready) return;

    const SlotsPool* pool = machine().machine.getPool(kPool);
    const int coins = bag().getSpecialUsedCount(item_id::kSlotCoin);
    // A free spin skips the look at the coins. Otherwise a spin that costs 3 with 2 coins in the
    // bag leads to the offer of coins, before anything has changed that would have to be undone.
    if (!machine().isFreeAtPoolIndex(kPool) && pool && coins < pool->coin)
        return machine().showBuy();
    if (!reel_->startSpin()) return;

    SoundManager& sound = *SoundManager::sharedManager();
    sound.playBackgroundMusic(campSoundFile(CampSfx::SlotsRunning));
    sound.playCampSfx(CampSfx::SlotsRelease);
    state_ = MachineState::Spinning;
    setCloseOnOutsideTap(false);
    if (shelfRunning_) shelfRunning_->restart();
    // Comes last, because stopSlot() ignores an outcome unless the state is already Spinning.
    machine().start(this, kPool);
}

// Takes the outcome once: the state moves on to Stopping, so a second call does nothing. The reel
// still turns until spinStep() reports Stopped in update().
void SlotsFrameDialog::stopSlot(int reelPosition, int itemIndex) {
    if (state_ != MachineState::Spinning) return;
    state_ = MachineState::Stopping;
    wonItemIndex_ = itemIndex;
    reel_->stopAt(reelPosition);
}

// Takes back what start() has set: state, reel, closing by a tap outside and music. The coin count
// is read from the bag again, whatever has happened to it.
void SlotsFrameDialog::cancelSpin() {
    state_ = MachineState::Ready;
    reel_->resetCells();
    setCloseOnOutsideTap(true);
    SoundManager::sharedManager()->playCampBgMusic();
    updateCoinLabel(bag().getSpecialUsedCount(item_id::kSlotCoin));
}

Node* SlotsFrameDialog::getLever() const {
    return lever_.skeleton.get();
}

bool SlotsFrameDialog::isBigPrize() const {
    // prizeIndex is itself kNone once the big prize is won; without the first test, kNone on both
    // sides would pass for a win.
    return wonItemIndex_ != SlotsManager::kNone && wonItemIndex_ == machine().prizeIndex;
}

void SlotsFrameDialog::afterStop() {
    SoundManager& sound = *SoundManager::sharedManager();
    sound.playCampBgMusic();
    sound.playCampSfx(CampSfx::SlotsWin);
    AnimEffectManager::Instance()->addAnimItem(spine_ui_speedup, content_, kShelfAt + Vec2(-80, 60),
                                               20);
    dropGlow(cellGlow_);
    runAction(sequence(delay(kPrizeBoxDelay), call({this, &SlotsFrameDialog::showPrizeBox})));
}

void SlotsFrameDialog::showPrizeBox() {
    // With no item for the index the box still opens, without picture and number, since
    // onPrizeBoxClosed() is what leads back to Ready.
    const SlotsItem* prize = machine().getSlotsItemsWithIndex(kPool, wonItemIndex_);
    SlotRewardMessageBox::Prize shown;
    if (prize) {
        // Equipment shows the piece that the spin put into the bag.
        const ImageData* won =
            prize->kind() == RewardKind::Equipment ? machine().prizeImage : nullptr;
        shown.icon = makePrizeLook(*prize, kBoxIcon, won);
        shown.numberText = HString::format("X %d", shownPrizeCount(*prize));
    }
    shown.itemTips =
        tr(HString::format("slots_finish_tip_%d", MathUtils::randomInt(1, kFinishTips + 1)));
    if (machine().prizeReplacedByZeus) shown.titleTip = tr("slots_finish_title_tip");
    shown.legendary = isBigPrize();
    SlotRewardMessageBox::showMessage(tr("slots_finish_title"), shown,
                                      {this, &SlotsFrameDialog::onPrizeBoxClosed});
    rebuildReel(machine().nextCandidates);
}

void SlotsFrameDialog::onPrizeBoxClosed() {
    // A legend piece that the player owned already has turned into materials: the box says which.
    if (legendSuit_ != 0) {
        if (auto piece = player().getLengendpackData()->getLengendItem(legendSuit_, legendSub_)) {
            LegendComposeMessageBox::showConfirm({}, std::move(piece), false, 0);
        }
    }
    // Cleared so the next box does not show this piece again; a suit of 0 means that there is
    // none.
    legendSuit_ = legendSub_ = 0;
    if (CampScene* camp = CampScene::current()) camp->startEnterPopSequence();

    showFlyEffect();
    machine().updateCandidate();
    syncData();
    updateCoinLabel(bag().getSpecialUsedCount(item_id::kSlotCoin));
    // Coins that the cap has cut: a prize of another kind cut nothing, however full the purse.
    const SlotsItem* prize = machine().getSlotsItemsWithIndex(kPool, wonItemIndex_);
    if (machine().coinAtMax && prize && isCoinPrize(*prize)) {
        Toast::showWarning(tr("gain_bonus_money_overflow"));
    }
    if (isBigPrize()) {
        PopItemDesc::showDescPop(reel_, tr("slots_big_prize_congratulations"),
                                 tr("slots_big_prize_content"), 480);
        // Cleared after the test above, since isBigPrize() compares with it, and before the panel
        // is built anew.
        machine().prizeIndex = SlotsManager::kNone;
        addPrizePanel();
    }
    // This starts the settling: update() calls updateSettle() as long as settled_ is 0 or more and
    // the state is Stopping.
    settled_ = 0;
}

void SlotsFrameDialog::showFlyEffect() {
    // Pieces of equipment come in their box, which shows them already.
    const SlotsItem* prize = machine().getSlotsItemsWithIndex(kPool, wonItemIndex_);
    if (!prize || prize->kind() == RewardKind::Equipment ||
        prize->kind() == RewardKind::LegendPiece) {
        return;
    }
    const ImageData* image = ItemBase::getImageDataByT0T1T2(*prize, false);
    Scene* scene = Director::get().getRunningScene();
    if (!image || !scene) return;
    // Coins fly as far as the purse took them; at its cap the toast tells of the rest.
    const int count = isCoinPrize(*prize) ? machine().coinsGained : prize->getItemCnt();
    FlyEffectHelper::showFlyEffect(count, *image, scene, scene->getContentSize().center(),
                                   kFlyZOrder, kFlyScale);
}

void SlotsFrameDialog::updateSettle() {
    // Half a cell on each call. On reaching kSettleRun, settled_ goes back to -1, which ends these
    // calls, and the lever and closing work again.
    reel_->moveBy(reel_->cellHeight() / 2);
    settled_ += reel_->cellHeight() / 2;
    if (settled_ < kSettleRun) return;

    settled_ = -1;
    state_ = MachineState::Ready;
    setCloseOnOutsideTap(true);
    reel_->resetCells();
}

// Keeps the piece until the prize box closes, when onPrizeBoxClosed() shows it.
void SlotsFrameDialog::setLegendExchange(int suitId, int subId) {
    legendSuit_ = suitId;
    legendSub_ = subId;
}

void SlotsFrameDialog::updateCoinLabel(int coins) {
    coins_->setString(HString::format("X %d", coins));
}

void SlotsFrameDialog::buyCallback() {
    if (!isMachineRunning()) machine().showBuy();
}

void SlotsFrameDialog::closeCallback() {
    // The dialog stays open while the machine runs, because the prize box and the settling still
    // need it.
    if (!isMachineRunning()) MyCampDialog::closeCallback();
}

// Time

void SlotsFrameDialog::update(float dt) {
    MyCampDialog::update(dt);
    // updateAni() returning false takes the pumpkin away for good, and showChance() says nothing
    // from then on.
    if (pumpkin_ && !pumpkin_->updateAni(dt)) std::exchange(pumpkin_, nullptr)->removeFromParent();
    if (isMachineRunning() && shelfRunning_) shelfRunning_->update(dt);
    advanceGlow(cellGlow_, dt);
    advanceGlow(prizeGlow_, dt);
    if (leverPull_ && leverPull_->isPlaying()) leverPull_->update(dt);

    if (state_ == MachineState::Loading ||
        (state_ == MachineState::Ready && loadingTime_ < kLoadSeconds)) {
        updateLoading(dt);
    }
    if (isMachineRunning() && reel_->isSpinning()) {
        const SlotsReel::Step step = reel_->spinStep();
        if (step == SlotsReel::Step::Braking) {
            SoundManager::sharedManager()->playCampSfx(CampSfx::SlotsStopping);
        }
        if (step == SlotsReel::Step::Stopped) afterStop();
    }
    // settled_ gets to 0 when the prize box is closed, so the reel does not settle behind the open
    // box.
    if (settled_ >= 0 && state_ == MachineState::Stopping) updateSettle();

    const int freeLeft = machine().getFreeTimeLeftAtPoolIndex(kPool);
    // Text and marker are set when the number differs from the one shown, not in each frame.
    if (freeLeft != shownFreeTime_) {
        shownFreeTime_ = freeLeft;
        freeCountdown_->setString(StringUtil::toHourMinOrMinSecString(freeLeft));
        setFreeStatus();
    }

    // A big prize that is due is fetched; with none to come there is nothing to wait for.
    const int prizeLeft = machine().getNextPrizeTimeAtPoolIndex(kPool);
    // reload() leaves the Ready state, so a prize that is due does not send a request in each
    // frame.
    if (state_ == MachineState::Ready && !machine().isPrizeAvaliable() &&
        prizeLeft != SlotsManager::kNone && prizeLeft < 1) {
        reload();
    } else if (prizeLeft != shownPrizeTime_) {
        shownPrizeTime_ = prizeLeft;
        prizeCountdown_->setString(StringUtil::toHourMinOrMinSecString(std::max(prizeLeft, 0)));
    }
}

}  // namespace vh
