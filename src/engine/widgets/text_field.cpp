/*
 * Keeps the typed input apart from what the label draws. Keys arrive through insertText and
 * deleteBackward, which cut UTF-8 text at whole characters, store it with setText and then report
 * the change. The setters of text, placeholder and colour end in refresh, which picks what is
 * drawn.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

bool startsCharacter(char byte) {
    return (static_cast<uint8_t>(byte) & 0xc0) != 0x80;
}

/// The first `count` characters of UTF-8 text.
std::string_view takeCharacters(std::string_view text, ptrdiff_t count) {
    // A cut falls only where a character starts: a count of 2 takes the first 3 of the 4 bytes of
    // "aéb". A count of 0 or less gives nothing.
    for (size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

ptrdiff_t countCharacters(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

}  // namespace

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize,
                     Size box, TextAlignment alignment, VerticalAlignment verticalAlignment) {
    if (!TtfLabel::init("", fontName, fontSize, box, alignment, verticalAlignment)) return false;

    setPlaceHolder(placeholder);
    return true;
}

void TextField::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void TextField::setPlaceHolderColor(Color3 color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setColor(Color3 color) {
    textColor_ = color;
    refresh();
}

void TextField::refresh() {
    // The base is named outright: this class's own setString and setColor end in refresh, so
    // calling them here would recurse without end.
    TtfLabel::setString(text_.empty() ? placeholder_ : text_);
    TtfLabel::setColor(text_.empty() ? placeholderColor_ : textColor_);
}

void TextField::openKeyboard() {
    Keyboard::get().attach(this, returnType_);
}

void TextField::closeKeyboard() {
    // A keyboard that another receiver holds stays open.
    if (isEditing()) Keyboard::get().close();
}

bool TextField::isEditing() const {
    return Keyboard::get().isAttached(this);
}

void TextField::insertText(std::string_view text) {
    // With a limit of 5 and 3 characters in place, a paste of 4 loses its last 2. setText ignores
    // the limit, so the room left can be negative; nothing is inserted then.
    if (maxLength_ > 0) text = takeCharacters(text, maxLength_ - countCharacters(text_));
    if (text.empty()) return;

    setText(text_ + std::string(text));
    // Reported here and not in setText, so text set from code does not call back.
    onChange_();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;

    setText(std::string(takeCharacters(text_, countCharacters(text_) - 1)));
    onChange_();
}

void TextField::onKeyboardDetached(bool byReturnKey) {
    onEnd_(byReturnKey);
}

void TextField::onExit() {
    Keyboard::get().forget(this);
    TtfLabel::onExit();
}

}  // namespace engine
