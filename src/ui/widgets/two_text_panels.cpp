#include "ui/widgets/two_text_panels.h"

#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

// TextTTF1TTF2Panel

TextTTF1TTF2Panel* TextTTF1TTF2Panel::create(const std::string& text1, float size1,
                                             const std::string& text2, float size2) {
    return engine::create<TextTTF1TTF2Panel>(text1, size1, text2, size2);
}

bool TextTTF1TTF2Panel::init(const std::string& text1, float size1, const std::string& text2,
                             float size2) {
    first_ = MyLabel::create(text1, ccFontName, size1);
    second_ = MyLabel::create(text2, ccFontName, size2);
    UIHelper::addNodeAt(this, first_, Anchor::kLeft);
    UIHelper::addNodeAt(this, second_, Anchor::kLeft);

    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    layOut(15);
    return true;
}

void TextTTF1TTF2Panel::setData(const std::string& text1, const std::string& text2) {
    first_->setString(text1);
    second_->setString(text2);
    layOut(static_cast<float>(gap_));
}

void TextTTF1TTF2Panel::layOut(float gap) {
    setContentSize({first_->getWidth() + second_->getWidth() + 3,
                    std::max(first_->getHeight(), second_->getHeight())});

    first_->setPosition(0, getHeight() / 2);
    second_->setPosition(first_->getWidth() + gap, getHeight() / 2);
}

void TextTTF1TTF2Panel::setColor(LABELTYPE which, Color3 color) {
    (which == LABELTYPE::First ? first_ : second_)->setColor(color);
}

// TextBF1TTF2Panel

TextBF1TTF2Panel* TextBF1TTF2Panel::create(Size size) {
    return engine::create<TextBF1TTF2Panel>(size);
}

bool TextBF1TTF2Panel::init(Size size) {
    setContentSize(size);
    setCascadeOpacityEnabled(true);

    caption_ = MyLabel::create("text1", 24);
    value_ = MyLabel::create("text2", ccFontName, 20);
    UIHelper::addNodeAt(this, caption_, Anchor::kLeft);
    UIHelper::addNodeAt(this, value_, Anchor::kRight);
    return true;
}

void TextBF1TTF2Panel::setData(const std::string& text1, const std::string& text2,
                               ALIGNMENT alignment) {
    if (!text1.empty()) caption_->setString(text1);
    if (!text2.empty()) value_->setString(text2);

    const bool follows = alignment == ALIGNMENT::AfterCaption;
    value_->setAnchorPoint(follows ? Anchor::kLeft : Anchor::kRight);
    value_->setPositionX(follows ? caption_->getWidth() + 11 : getWidth());
}

void TextBF1TTF2Panel::setColor(LABELTYPE which, Color3 color) {
    if (which == LABELTYPE::Second) value_->setColor(color);
}

}  // namespace vh
