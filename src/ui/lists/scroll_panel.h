#pragma once

#include "ui/lists/base_scroll_view.h"

namespace vh {

/// A window on one node of any height, which scrolls when it does not fit.
class ScrollPanel : public BaseScrollView {
public:
    bool init(engine::Size viewSize);

    /// Replaces what was shown, and returns to the top.
    void show(engine::Node* content);

private:
    RefPtr<engine::Node> content_;
};

}  // namespace vh
