/*
 * Sets the wrap width before `Label::init`, whose layout then uses it, and passes an empty box,
 * since a positive box width would take precedence.
 */
#include "engine/text/bitmap_label.h"

#include "engine/text/bitmap_font.h"

namespace engine {

bool BitmapLabel::init(const std::string& text, const std::string& fntFile, float width,
                       TextAlignment alignment) {
    setWrapWidth(width);
    return Label::init(text, fntFile.empty() ? nullptr : BitmapFont::get(fntFile), {}, alignment,
                       VerticalAlignment::Top);
}

void BitmapLabel::setFntFile(const std::string& fntFile) {
    setFont(BitmapFont::get(fntFile));
}

}  // namespace engine
