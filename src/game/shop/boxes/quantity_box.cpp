/*
 * Keeps a count within its limits and redraws the amount, total and price after each change.
 * Clicks and held buttons both go through plusOrMinus, which checks the limits, changes the shared
 * NumsInfo and calls refresh. Subclasses supply the price and may replace the wording of the
 * total.
 */
#include "game/shop/boxes/quantity_box.h"

#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kGoodsWidth = 80;
constexpr float kSecondsBeforeRepeat = 1;
constexpr float kRepeatInterval = 0.1f;

// Steps for one update, with strict bounds: 0.1 seconds gives 0, 2 gives 1, 5 gives 3 and 9 gives
// 10.
int stepsAfter(float seconds) {
    if (seconds > 8) return 10;
    if (seconds > 2) return 3;
    return seconds > kRepeatInterval ? 1 : 0;
}

}  // namespace

bool QuantityBox::init(const std::string& title, const std::string& content, BoxCallback callback,
                       NumsInfoPtr nums) {
    if (!nums || !MessageBoxBase::init(title, content, std::move(callback))) return false;
    // Must be set before the helpers below, which all work on nums_.
    nums_ = std::move(nums);

    addStepButtons();
    addConfirmButton("comfire");
    addLabel("title", title, 40);
    quantityLabel_ = addLabel("stuff_num_label", tr("buy_nums"), 24);
    totalLabel_ = addLabel("cost_label", "", 20);

    settleStartingCount();
    addGoods();
    price_ = place("cost",
                   ImageNumberPair::create(Sprite::createWithFrameName(nums_->currencyFrame), ""));
    // Needs the settled count and all three widgets. The virtual price and total key reach the
    // subclass, since init runs after construction.
    refresh();

    scheduleUpdate();
    return true;
}

void QuantityBox::addStepButtons() {
    const auto add = [this](const char* where, const char* frame, Handler handler) {
        return addButton(where, ScaleButton::create(Sprite::createWithFrameName(frame)),
                         std::move(handler));
    };
    plus_ = add("plus", "ic_plus", {this, &QuantityBox::btnPlusCallBack});
    minus_ = add("minus", "minus", {this, &QuantityBox::btnMinusCallBack});
}

// Gives an unset count the value 1, and otherwise cuts it to what the player may still hold: with
// a limit of 10, 7 held and 5 asked for, it becomes 3. With no room left the count stays as it
// was.
void QuantityBox::settleStartingCount() {
    NumsInfo& nums = *nums_;
    if (nums.count == 0) {
        nums.count = 1;
    } else if (!nums.isDonation && nums.item) {
        const int held = player().getBackpackData()->getSpecialUsedCount(nums.item->typeId);
        const int room = nums.holdLimit - held;
        if (room > 0 && room < nums.count) nums.count = room;
    }
}

void QuantityBox::addGoods() {
    Sprite* picture = nums_->useImageRecord ? ResourceDataHelper::createSpirte(nums_->imageRecord)
                                            : Sprite::createWithFrameName(nums_->goodsFrame);
    // Wide pictures shrink to fit, so one of 160 is halved; narrower ones keep their size.
    if (picture->getWidth() > kGoodsWidth) picture->setScale(kGoodsWidth / picture->getWidth());

    goods_ = place("stuff_num", ImageNumberPair::create(picture, "", 40));
}

void QuantityBox::setStuffnumLabel(const std::string& text) {
    if (quantityLabel_) quantityLabel_->setString(text);
}

void QuantityBox::refresh() {
    const int amount = nums_->goodsAmount();

    totalLabel_->setString(HString::format(tr(totalKey()), amount, nums_->goodsName));
    goods_->setString(HString::format("X%d", amount));
    price_->setString(std::to_string(shownPrice()));
}

void QuantityBox::plusOrMinus(bool plus) {
    // Starting the time again spaces the repeats: with frames of 0.04 seconds, a held button steps
    // on every third one.
    holdTime_ = 0;
    // The count never goes below 1 here. mayAddOne shows a toast when it refuses, so it is asked
    // only for a plus on an unanswered box.
    if (isAnswered() || (plus ? !mayAddOne() : nums_->count < 2)) return;

    nums_->count += plus ? 1 : -1;
    refresh();
}

bool QuantityBox::mayAddOne() const {
    const int wanted = nums_->count + 1;

    // A holdLimit of 0 means no such limit. With a limit of 10, 6 used and a count of 4, one more
    // would make 11 and is refused.
    if (nums_->holdLimit > 0 && nums_->holdLimit < wanted + nums_->usedCount) {
        Toast::showWarning(nums_->limitText);
        return false;
    }
    if (wanted > nums_->maxCount) {
        Toast::showWarning(tr("item_reach_sell_limit"));
        return false;
    }
    return true;
}

void QuantityBox::update(float dt) {
    holdTime_ += dt;
    if (!plus_->isSelected() && !minus_->isSelected()) return;

    for (int steps = stepsAfter(holdTime_); steps > 0; --steps) plusOrMinus(plus_->isSelected());
}

bool QuantityBox::onTouchBegan(const Touch& touch) {
    // Starting below zero delays the first repeat by a second, so a short tap counts only as a
    // click.
    holdTime_ = -kSecondsBeforeRepeat;
    return PaymentBox::onTouchBegan(touch);
}

void QuantityBox::onTouchEnded(const Touch& touch) {
    holdTime_ = 0;
    PaymentBox::onTouchEnded(touch);
}

void QuantityBox::onTouchCancelled(const Touch& touch) {
    holdTime_ = 0;
    PaymentBox::onTouchCancelled(touch);
}

void QuantityBox::finishUnanswered() {
    // Cleared before finishing, so that the finish has no caller left to answer.
    callback_ = nullptr;
    PaymentBox::toFinish();
}

}  // namespace vh
