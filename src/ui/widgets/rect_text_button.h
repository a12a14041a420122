#pragma once

#include <string>

#include "ui/widgets/scale_button.h"

namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

namespace vh {

class MyLabel;
class MyNumber;

/// A board with a caption, and perhaps a number, an icon and a notice badge. A caption that is too
/// long for the board is drawn smaller.
class RectTextButton : public ScaleButton {
public:
    static constexpr float kFontSize = 28;

    static RectTextButton* create(const std::string& text, float fontSize = kFontSize);
    static RectTextButton* create(const std::string& text, const ImageData& board);
    static RectTextButton* create(const std::string& text, engine::Node* board, float fontSize);
    /// With a plain TrueType caption, for texts that players wrote.
    static RectTextButton* createPlain(const std::string& text, engine::Node* board,
                                       float fontSize = 24);

    bool init(const std::string& text, float fontSize = kFontSize);
    bool init(const std::string& text, const ImageData& board);
    bool init(const std::string& text, engine::Node* board, float fontSize, bool plain = false);

    void setString(const std::string& text);
    void setLabelScale(float scale);
    /// Null with a plain caption.
    MyLabel* getMyText() const { return text_; }

    // Only a button on the standard board has a number.
    MyNumber* getMyNumber() const { return number_; }
    void setNumber(int number);
    void showNumber(bool show);

    /// Null removes the icon.
    void setIcon(const ImageData* image);
    void showIcon(bool show);
    void setIconPos(int x, int y);

    void showNotify(bool show);
    bool isNotifyShown() const { return notify_ != nullptr; }
    void setNotifyYOffset(int offset);

    /// Free for the owner's use.
    int getFlagTag() const { return flagTag_; }
    void setFlagTag(int tag) { flagTag_ = tag; }

private:
    void placeNotify();

    RefPtr<MyLabel> text_;
    RefPtr<engine::TtfLabel> plainText_;
    RefPtr<MyNumber> number_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<engine::Sprite> notify_;
    int notifyYOffset_ = 0;
    int flagTag_ = 0;
};

}  // namespace vh
