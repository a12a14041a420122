/*
 * Draws the cards of the overview and stacks those of one family in a column. The column picks one
 * class for each group, hands its status to the card and colours the arrow on the card above. From
 * the status a card derives its header, its wobble and its upgrade effect; `update` then keeps the
 * countdown going between two calls of `setData`. Touches are handled by the column, which
 * remembers the pressed card until the touch ends and opens the dialog if it was a tap.
 */
#include "game/camp/unlock/unlock_update_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/unlock/price_line.h"
#include "game/camp/unlock/unit_unlock_dialog.h"
#include "ui/effects/clip_node.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kRestingScale = 0.95f;
// A pressed card grows by a twentieth: 0.95 * 1.05 = 0.9975.
constexpr float kActiveScale = 0.9975f;
constexpr float kTapSlack = 20;
constexpr int kClassesPerFamily = 6;
constexpr Color3 kClosedArrow{110, 110, 110};

}  // namespace

bool UnlockUpdateItem::init() {
    initCard("unit_unlock_update");
    setIsActive(false);

    UIHelper::setBackground(widget("header"), image_ui_titleboard, {15, 14, 1, 1});
    header_ = place("header", engine::create<PriceLine>(20.f, widget("header")->getWidth() - 12));
    time_ = place("time", ImageMyLabelPair::create(&image_ui_symble_time, "", 18));
    time_->setIconScaleByHeight(22);

    bottomArrow_ = place("bottomArrow", Sprite::createWithFrameName("ui_unitarrowgreen"));
    UIHelper::setScaleAsWidagetHeight(widget("bottomArrow"), bottomArrow_);
    bottomArrow_->setVisible(false);
    return true;
}

void UnlockUpdateItem::setIsActive(bool pressed) {
    active_ = pressed;
    setScale(pressed ? kActiveScale : kRestingScale);
}

void UnlockUpdateItem::setData(const UnitLevelStatus* status) {
    // Null is allowed and stands for a group without a class; the card then announces one as
    // coming soon.
    status_ = status;
    showClass(status ? ClassType::Get(status->getId()) : nullptr);
    if (status) status->isUnlock() ? showUnlocked(status->getLevel()) : showLocked();
    showHeader();

    const bool idle =
        UnitLevelManager::getInstance()->getCurrentUpgradeId() == UnitLevelManager::kNoUpgrade;
    // One upgrade runs at a time, so while any class is busy no card wobbles, even if its own step
    // could be taken.
    const bool ready = idle && status && (status->canUnlock() || status->canUpgrade());
    ready ? startWobble() : stopWobble();

    // A card that has been out of sight has had its effect stopped.
    if (arrowUp_) std::exchange(arrowUp_, nullptr)->removeFromParent();
    if (isUpgrading()) arrowUp_ = place("arrowUp", ClipNode::create(spine_ui_arrowup, true));
    update(0);
}

bool UnlockUpdateItem::isUpgrading() const {
    return status_ && status_->getState() == UnitLevelStatus::State::Upgrading;
}

void UnlockUpdateItem::showHeader() {
    if (!status_) return header_->showText(tr("coming_soon"));
    // Comes before the look at the next step: during an upgrade the header tells what finishing it
    // now would cost.
    if (isUpgrading()) return header_->showZeus(finishNowPrice(*status_));

    const UnitLevelOpenConfig* step = status_->getNextStep();
    if (!step) return header_->showText(tr("unit_topmost"));

    if (status_->canUpgrade() || status_->canUnlock()) {
        header_->showCoinsAndSouls(*step);
    } else if (status_->reachUpgradePreCond() || status_->reachUnlockPreCond()) {
        // The class before is far enough but the step is not open yet, so the card shows the zeus
        // for forcing it, as the dialog does.
        header_->showZeus(step->getZeus());
    } else {
        header_->showText(tr(status_->isUnlock() ? "blocked" : "locked"));
    }
}

void UnlockUpdateItem::update(float) {
    // Reads the state on each frame, so the time and the effect vanish when the upgrade ends, even
    // before new data is set.
    time_->setVisible(isUpgrading());
    if (arrowUp_) arrowUp_->setVisible(isUpgrading());
    if (isUpgrading()) time_->setString(convertTime2String(static_cast<int>(status_->getRemain())));
}

// The column

const UnitLevelStatus* UnlockUpdateGroupItem::getShownUnitStatus(int category, int group) {
    // Category 0 covers the ids 10 to 15, category 2 those from 30 to 35.
    const int baseId = (category + 1) * 10;
    const UnitLevelStatus* shown = nullptr;

    for (int id = baseId + kClassesPerFamily - 1; id >= baseId; --id) {
        const UnitLevelStatus* status = UnitLevelManager::getInstance()->getUnitLevelStatus(id);
        if (!status || status->getGroup() != group) continue;
        // Going down from the highest id, this stops at a finished class and keeps the one above
        // it. If 10 is at its top level and 11 and 12 of the same group are not, 11 is shown. If
        // all three are, 12 is kept, as nothing was chosen before it.
        if (shown && status->isTopmost()) break;

        shown = status;
    }
    return shown;
}

bool UnlockUpdateGroupItem::init() {
    setRootLayout("unlock_update_group");

    for (int line = 0; line < kLineCount; ++line) {
        items_[line] = UnlockUpdateItem::create();
        items_[line]->setCanWobble(true);
        // The widgets are numbered from 1, like the groups, while the array starts at 0.
        widget(HString::format("item%d", line + 1))->addChild(items_[line]);
    }
    return true;
}

void UnlockUpdateGroupItem::setData(int category) {
    for (int group = 1; group <= kLineCount; ++group) {
        const UnitLevelStatus* status = getShownUnitStatus(category, group);
        getItem(group)->setData(status);
        // The arrow that leads to a class belongs to the card above it, and the first group has
        // none above.
        if (group == 1) continue;

        Sprite* arrow = getItem(group - 1)->getBottomArrow();
        // The arrow is bright once the class is unlocked or its precondition is met, and grey
        // before that. Without a class it is hidden.
        const bool open = status && (status->isUnlock() || status->reachUnlockPreCond());
        arrow->setVisible(status != nullptr);
        arrow->setColor(open ? ccClorWhite : kClosedArrow);
    }
}

void UnlockUpdateGroupItem::update(float dt) {
    for (UnlockUpdateItem* item : items_) item->update(dt);
}

bool UnlockUpdateGroupItem::onTouchBegan(const Touch& touch) {
    pressPoint_ = touch.getLocation();

    for (UnlockUpdateItem* item : items_) {
        if (!item->hitTest(pressPoint_)) continue;

        pressed_ = item;
        item->setIsActive(true);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
        return true;
    }
    return false;
}

void UnlockUpdateGroupItem::onTouchEnded(const Touch& touch) {
    // Read before the next call, which clears `pressed_`.
    const UnitLevelStatus* status = pressed_ ? pressed_->getData() : nullptr;
    onTouchCancelled(touch);

    const Vec2 drift = touch.getLocation() - pressPoint_;
    // A finger that has moved 20 or more no longer counts as a tap: 12 across and 16 down make
    // exactly 20, and no dialog opens.
    if (status && drift.length() < kTapSlack) UnitUnlockDialog::show(status);
}

void UnlockUpdateGroupItem::onTouchCancelled(const Touch&) {
    // Emptying `pressed_` in the same step makes a repeated call, or one without a pressed card,
    // harmless.
    if (UnlockUpdateItem* item = std::exchange(pressed_, nullptr).get()) item->setIsActive(false);
}

}  // namespace vh
