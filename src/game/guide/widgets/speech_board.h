#pragma once

#include <string>

#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "ui/style.h"

namespace vh {

/// The parchment on which the mascot, the hero and the tips speak.
class SpeechBoard : public engine::NineSlice {
public:
    enum class Side { Left, Right };

    /// Fades a node in while it swells and settles.
    static engine::Action* popInAction();

    /// The text is wrapped in `textBox`, in the middle of the board.
    bool init(engine::Size size, engine::Size textBox,
              TextAlignment alignment = TextAlignment::Center);

    void setText(const std::string& text) { label_->setString(text); }
    const std::string& getText() const { return label_->getString(); }

    /// The triangle that points at the speaker. It is added, unplaced, on first use.
    engine::Sprite* getTriangle();
    void pointTo(Side side);

    /// Shows the board and grows it from that scale.
    void popIn(float fromScale = 1);

private:
    RefPtr<engine::TtfLabel> label_;
    RefPtr<engine::Sprite> triangle_;
};

}  // namespace vh
