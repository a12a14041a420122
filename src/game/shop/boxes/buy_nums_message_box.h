#pragma once

#include "game/shop/boxes/quantity_box.h"

namespace vh {

/// How many to buy, sell or donate, for coins or zeus. Unless the choice is confirmed, the price
/// check takes over and answers in the box's place.
class BuyNumsMessageBox : public QuantityBox {
public:
    static BuyNumsMessageBox* showComfirm(const std::string& title, const std::string& content,
                                          BoxCallback callback, NumsInfoPtr nums);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              NumsInfoPtr nums);
    void bnOkCallBack() override;
    void toFinish() override;

private:
    const char* totalKey() const override;
    int shownPrice() const override;

    bool isCoinDonation() const { return nums_->isDonation && nums_->coinPrice > 0; }
    void addDonationAllowance();
};

/// How many to buy for a member's contribution. It answers only a confirmed choice.
class BuyNumsMessageBoxWithContribution : public QuantityBox {
public:
    static BuyNumsMessageBoxWithContribution* showComfirm(const std::string& title,
                                                          const std::string& content,
                                                          BoxCallback callback, NumsInfoPtr nums);

    void bnOkCallBack() override;
    void toFinish() override;

private:
    int shownPrice() const override { return nums_->totalContribution(); }
};

}  // namespace vh
