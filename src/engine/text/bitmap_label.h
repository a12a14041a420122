#pragma once

#include "engine/text/label.h"

namespace engine {

/// Text in a ".fnt" bitmap font. The file is text, one record a line, with these keys:
///
///     info size=50
///     common lineHeight=60 base=47
///     page id=0 file="font.png"                  (beside the .fnt; there may be several)
///     char id=65 x=0 y=0 width=30 height=36 xoffset=0 yoffset=11 xadvance=29 page=0
///     kerning first=65 second=86 amount=-2       (optional)
///
/// A character that the font lacks is drawn in the TrueType fallback faces, if they have it.
class BitmapLabel : public Label {
public:
    /// Wraps at `width` if that is positive; the content is as wide as its longest line. A font
    /// that cannot be read logs an error and leaves the label blank, as does no file, quietly.
    bool init(const std::string& text = "", const std::string& fntFile = "", float width = 0,
              TextAlignment alignment = TextAlignment::Left);

    void setFntFile(const std::string& fntFile);
    void setWidth(float width) { setWrapWidth(width); }
};

}  // namespace engine
