#pragma once

#include "game/shop/model/nums_info.h"
#include "ui/dialogs/payment_box.h"

namespace vh {

class ImageNumberPair;

/// What the quantity boxes share: the goods between a minus and a plus button, which repeat while
/// they are held, and the price below them.
class QuantityBox : public PaymentBox {
public:
    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              NumsInfoPtr nums);

    void setStuffnumLabel(const std::string& text);

    void btnPlusCallBack() { plusOrMinus(true); }
    void btnMinusCallBack() { plusOrMinus(false); }
    void plusOrMinus(bool plus);

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("buy_nums_stuff"); }

    virtual const char* totalKey() const { return nums_->isBuying ? "cost_money" : "get_money"; }
    virtual int shownPrice() const = 0;

    /// Leaves the scene without answering the caller.
    void finishUnanswered();

    NumsInfoPtr nums_;
    RefPtr<ImageNumberPair> goods_;

private:
    void settleStartingCount();
    void addStepButtons();
    void addGoods();
    bool mayAddOne() const;
    void refresh();

    RefPtr<ImageNumberPair> price_;
    RefPtr<MyLabel> quantityLabel_;
    RefPtr<MyLabel> totalLabel_;
    RefPtr<ScaleButton> plus_;
    RefPtr<ScaleButton> minus_;
    float holdTime_ = 0;
};

}  // namespace vh
