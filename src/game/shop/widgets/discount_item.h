#pragma once

#include <string>

#include "ui/builder/auto_ui_base_node.h"

namespace vh {

/// The badge that gift packs and limited sales pin on their boards.
class DiscountItem : public AutoUiBaseNode {
public:
    static DiscountItem* create() { return engine::create<DiscountItem>(); }
    bool init();

    /// A doubled percent sign, as the patterns write it, shows as one.
    void setString(const std::string& text);

private:
    RefPtr<engine::Label> label_;
};

}  // namespace vh
