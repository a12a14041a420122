/*
 * Loads the badge from its layout and writes its label, dropping one sign of the first "%%", so
 * "20%%" shows as "20%".
 */
#include "game/shop/widgets/discount_item.h"

namespace vh {

bool DiscountItem::init() {
    if (!initWithDocument("wg_discount")) return false;

    label_ = findMember<engine::Label>("discount_label");
    return true;
}

void DiscountItem::setString(const std::string& text) {
    // Without a label the text is dropped.
    if (!label_) return;

    std::string shown = text;
    if (const auto percent = shown.find("%%"); percent != std::string::npos) {
        shown.erase(percent, 1);
    }
    label_->setString(shown);
}

}  // namespace vh
