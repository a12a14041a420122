#pragma once

#include "ui/layout/my_widget_layer.h"

namespace engine {
class TtfLabel;
}

namespace vh {

/// What the hero says beside the equipment: a bubble that pops away by itself a moment after it
/// has been shown. It leaves the touches to the screen below.
class HeroPopDialog : public MyWidgetLayer {
public:
    /// From the bubble's arrival to the start of its leaving.
    static constexpr float kShownSeconds = 1.5f;

    static HeroPopDialog* create() { return engine::create<HeroPopDialog>(); }
    bool init();

    /// A bubble that is still up only takes the new words.
    void setString(const std::string& text);
    engine::Sprite* getArrow() const { return arrow_; }

    /// Starts the countdown to leaving.
    void toNormal() override;

private:
    void leave();

    RefPtr<engine::TtfLabel> label_;
    RefPtr<engine::Sprite> arrow_;
};

}  // namespace vh
