/*
 * Turns a chosen count into a payment or a refusal in two steps. The OK handler writes its verdict
 * into the confirmed flag of the shared NumsInfo, and toFinish reads that flag to decide whether
 * the caller's callback is still answered. In the coin and zeus box an unconfirmed finish goes on
 * to the purchase helper, while the contribution box just leaves.
 */
#include "game/shop/boxes/buy_nums_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

BuyNumsMessageBox* BuyNumsMessageBox::showComfirm(const std::string& title,
                                                  const std::string& content, BoxCallback callback,
                                                  NumsInfoPtr nums) {
    return open<BuyNumsMessageBox>(title, content, std::move(callback), std::move(nums));
}

bool BuyNumsMessageBox::init(const std::string& title, const std::string& content,
                             BoxCallback callback, NumsInfoPtr nums) {
    // The base takes over nums here, so everything after this line reads nums_; the parameter has
    // been moved from.
    if (!QuantityBox::init(title, content, std::move(callback), std::move(nums))) return false;

    if (nums_->isDonation) {
        setStuffnumLabel(HString::format(tr(totalKey()), nums_->goodsAmount(), nums_->goodsName));
    } else if (!nums_->isBuying) {
        setStuffnumLabel(tr("sell_nums"));
    }
    if (isCoinDonation()) addDonationAllowance();
    return true;
}

void BuyNumsMessageBox::addDonationAllowance() {
    goods_->setScale(0.7778f);

    // The product is widened to 64 bits before multiplying: 1,000,000 a unit with a limit of 3,000
    // gives 3,000,000,000, more than a 32-bit int holds.
    const std::string text =
        HString::format(tr("league_donate_silver_remain"),
                        int64_t{nums_->unitAmount} * nums_->holdLimit, nums_->unitAmount);
    UIHelper::moveNode(addLabel("stuff_num_label", text, 24), {0, -36});
}

const char* BuyNumsMessageBox::totalKey() const {
    return nums_->isDonation ? "league_donate_description" : QuantityBox::totalKey();
}

int BuyNumsMessageBox::shownPrice() const {
    // A coin price of at least 1 wins over the zeus price; with coinPrice 0 and zeusPrice 5 the
    // total is taken at 5.
    return nums_->totalAt(nums_->coinPrice >= 1 ? nums_->coinPrice : nums_->zeusPrice);
}

void BuyNumsMessageBox::bnOkCallBack() {
    if (isAnswered() || isClosing()) return;

    const Price price = nums_->totalPrice();
    const bool pays = nums_->isBuying || nums_->isDonation;
    // Only buying and donating cost the player something, so a sale is confirmed without looking
    // at the purse.
    nums_->confirmed = !pays || player().isAffordable(price.getCoin(), price.getZeus());
    if (!nums_->confirmed) return MessageBoxBase::bnOkCallBack();

    const bool coins = nums_->goodsFrame == image_ui_item_coin.name || isCoinDonation();
    payWithFlight(coins ? Currency::Coin : Currency::Zeus);
}

void BuyNumsMessageBox::toFinish() {
    if (nums_->confirmed) return QuantityBox::toFinish();

    // Finishing may drop the last other reference to the box, yet getResult() and nums_ are still
    // read below.
    const RefPtr<engine::Node> alive = this;
    finishUnanswered();

    // Only goods priced purely in zeus take the second branch: zeusPrice 5 with coinPrice 0 does,
    // zeusPrice 5 with coinPrice 100 does not.
    if (nums_->zeusPrice < 1 || nums_->coinPrice != 0) {
        purchases().confirmToPayForNumsByZeusCallback(getResult(), nums_);
    } else {
        purchases().confirmToBuyZeusCallback(getResult());
    }
}

BuyNumsMessageBoxWithContribution* BuyNumsMessageBoxWithContribution::showComfirm(
    const std::string& title, const std::string& content, BoxCallback callback, NumsInfoPtr nums) {
    return open<BuyNumsMessageBoxWithContribution>(title, content, std::move(callback),
                                                   std::move(nums));
}

void BuyNumsMessageBoxWithContribution::bnOkCallBack() {
    if (isAnswered() || isClosing()) return;

    nums_->confirmed = checkContribution(nums_->totalContribution());
    MessageBoxBase::bnOkCallBack();
}

void BuyNumsMessageBoxWithContribution::toFinish() {
    if (nums_->confirmed) return QuantityBox::toFinish();

    // A refused or cancelled choice ends here without a word to the caller.
    finishUnanswered();
}

}  // namespace vh
