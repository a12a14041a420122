#pragma once

#include "ui/dialogs/payment_box.h"

namespace vh {

/// The notice after a purchase in the store. Only its OK button and the back key close it.
class BuySuccessMessageBox : public PaymentBox {
public:
    enum class BUYTYPE { Coin = 0, Zeus = 1 };

    struct Goods {
        int amount = 0;
        BUYTYPE type = BUYTYPE::Zeus;
        /// A sprite frame, which shows only with the halo.
        std::string picture;
        bool halo = false;
        int product = 0;
    };

    static BuySuccessMessageBox* showConfirm(const std::string& title, const std::string& content,
                                             BoxCallback callback, const Goods& goods);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              const Goods& goods);
    void bnOkCallBack() override;

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("buy_success_dialog"); }

private:
    void addAmount(const Goods& goods);
    void addPicture(const Goods& goods);
};

}  // namespace vh
