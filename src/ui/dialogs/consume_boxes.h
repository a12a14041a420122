#pragma once

#include "ui/dialogs/payment_box.h"
#include "ui/dialogs/purchase_param.h"

// The confirmations of a price. They only show and ask: the price check chooses among them.

namespace vh {

/// An amount of something, as a box shows it.
struct CostLine {
    int amount = 0;
    const ImageData* icon = nullptr;
};

/// One price, and perhaps a second in another currency.
class ConsumeMessageBox : public PaymentBox {
public:
    struct Terms {
        CostLine price;
        CostLine secondPrice{};
        bool payAnimation = false;
        std::string note{};
        /// Shows a price of 0 too.
        bool showPriceLine = false;
        bool richContent = false;
        /// Empty for the usual word.
        std::string costTitle{};
    };

    static ConsumeMessageBox* showConfirm(const std::string& title, const std::string& content,
                                          BoxCallback callback, const Terms& terms);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              const Terms& terms);
    void bnOkCallBack() override;

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("ms_identify_speedup"); }

private:
    void addPrices();
    void addNote();

    Terms terms_;
};

/// The price is on the button. Only one of these is open at a time.
class ConsumeMessage2Box : public MessageBoxBase {
public:
    /// Null while another is open.
    static ConsumeMessage2Box* showConfirm(const std::string& title, const std::string& content,
                                           BoxCallback callback, CostLine price,
                                           const std::string& buttonText);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              CostLine price, const std::string& buttonText);
    void toFinish() override;

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("consume2box"); }

private:
    /// Weak, so that a box which goes down with its scene blocks no other.
    static inline WeakPtr<ConsumeMessage2Box> _isShow;
};

/// A list of costs.
class ConsumeMessage3Box : public PaymentBox {
public:
    static ConsumeMessage3Box* showConfirm(const PurchaseParam& param);

    bool init(const PurchaseParam& param);
    void bnOkCallBack() override;

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("consume3box"); }

private:
    void addCosts();

    PurchaseParam param_;
};

}  // namespace vh
