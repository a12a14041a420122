#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vh {

/// Shows a button's explanation in the `ButtonInfoPopup` while a finger rests on the button.
class ButtonInfo {
public:
    /// An empty text means no explanation.
    void setButtonInfo(std::string text) { text_ = std::move(text); }
    /// For a button under something that the bubble must not cover: it hangs under the button.
    void setInfoHangs(bool hangs) { hangs_ = hangs; }
    bool getInfoHangs() const { return hangs_; }

    /// At touch-down; the bubble will point at `point` of the node.
    void showButtonInfo(engine::Node* node, engine::Vec2 point);
    /// Each frame, from the button.
    void update(float dt);
    void hideInfo();

private:
    enum class Phase { Idle, Waiting, Shown };

    std::string text_;
    bool hangs_ = false;
    Phase phase_ = Phase::Idle;
    float waited_ = 0;
    WeakPtr<engine::Node> node_;
    engine::Vec2 point_;
};

}  // namespace vh
