/*
 * Looks faces up through `TrueTypeFont::get` and hands them to the base label. The name and the
 * size are both kept, because a change to either one needs the other for the new lookup.
 */
#include "engine/text/ttf_label.h"

#include "engine/text/true_type_font.h"

namespace engine {

bool TtfLabel::init(const std::string& text, const std::string& fontName, float fontSize, Size box,
                    TextAlignment alignment, VerticalAlignment verticalAlignment) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    return Label::init(text, TrueTypeFont::get(fontName, fontSize), box, alignment,
                       verticalAlignment);
}

void TtfLabel::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    setFont(TrueTypeFont::get(fontName_, fontSize_));
}

void TtfLabel::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    setFont(TrueTypeFont::get(fontName_, fontSize_));
}

}  // namespace engine
