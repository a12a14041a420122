#pragma once

#include <string>

#include "ui/widgets/clipable_layer.h"

namespace engine {
class TtfLabel;
}

namespace vh {

/// One line of a fixed width, anchored at its centre. A text that is wider slides to and fro.
class MarqueeLabel : public ClipableLayer {
public:
    static MarqueeLabel* create(const std::string& text, const std::string& font, float fontSize,
                                float width);
    bool init(const std::string& text, const std::string& font, float fontSize, float width);

    void setString(const std::string& text);
    engine::TtfLabel* getLabel() const { return label_; }

private:
    void updateScrollEnabled();
    void toMoveFinish();

    RefPtr<engine::TtfLabel> label_;
};

}  // namespace vh
