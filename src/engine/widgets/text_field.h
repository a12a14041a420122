#pragma once

#include <string>

#include "engine/input/keyboard.h"
#include "engine/text/ttf_label.h"

namespace engine {

/// A label that can be typed into, and that shows a placeholder while it is empty. It takes no
/// touches: its owner gives it the focus. `getText` is the input, `getString` what is on show.
class TextField : public TtfLabel, public TextReceiver {
public:
    bool init(const std::string& placeholder = "", const std::string& fontName = "Arial",
              float fontSize = 20, Size box = {}, TextAlignment alignment = TextAlignment::Left,
              VerticalAlignment verticalAlignment = VerticalAlignment::Top);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    void setString(const std::string& text) override { setText(text); }

    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolder(const std::string& placeholder);
    void setPlaceHolderColor(Color3 color);

    /// The colour of the input.
    Color3 getColor() const override { return textColor_; }
    void setColor(Color3 color) override;

    /// The most characters (not bytes) that can be typed; 0 is no limit.
    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setReturnType(ReturnType type) { returnType_ = type; }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    /// Called when the player changes the text, and when typing ends (true: by the return key).
    void setChangeCallback(Callback<void()> callback) { onChange_ = std::move(callback); }
    void setEndCallback(Callback<void(bool)> callback) { onEnd_ = std::move(callback); }

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onKeyboardDetached(bool byReturnKey) override;
    void onExit() override;

private:
    void refresh();

    std::string text_;
    std::string placeholder_;
    Color3 textColor_ = kWhite;
    Color3 placeholderColor_ = kGray;
    int maxLength_ = 0;
    ReturnType returnType_ = ReturnType::Default;
    Callback<void()> onChange_;
    Callback<void(bool)> onEnd_;
};

}  // namespace engine
