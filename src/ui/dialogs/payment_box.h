#pragma once

#include "ui/dialogs/message_box_base.h"
#include "ui/effects/anim_item.h"

namespace vh {

/// A box whose OK may send coins or zeus flying from the button before it closes.
class PaymentBox : public MessageBoxBase, public AnimDelegate {
public:
    /// Closes the box in the next frame.
    void onOk();

protected:
    enum class Currency { Coin, Zeus };

    /// Answers OK, and closes when the flight has ended.
    void payWithFlight(Currency currency);
    void addConfirmButton(std::string_view where);
    /// Puts the content on "text".
    void addContent(bool rich);

private:
    void onOver(const std::string& /*state*/) override { onOk(); }
};

}  // namespace vh
