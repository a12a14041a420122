#pragma once

#include <string>

#include "engine/text/ttf_label.h"
#include "ui/lists/base_scroll_view.h"
#include "ui/style.h"

namespace vh {

/// Running text that scrolls when it is too long for its window.
class ScrollLabel : public BaseScrollView {
public:
    static ScrollLabel* create(engine::Size viewSize, ScrollDirection direction, float fontSize,
                               TextAlignment alignment);
    bool init(engine::Size viewSize, ScrollDirection direction, float fontSize,
              TextAlignment alignment);

    /// A text that differs from the present one is shown from its start.
    void setString(const std::string& text);
    engine::TtfLabel* getContent() const { return content_; }

private:
    void showContentOfWidth(float width);

    RefPtr<engine::TtfLabel> content_;
};

}  // namespace vh
