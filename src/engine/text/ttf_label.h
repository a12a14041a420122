#pragma once

#include "engine/text/label.h"

namespace engine {

/// Text in a TrueType face. The font name is a file, as given or under "fonts/", with or without
/// ".ttf". Any other name ("Arial"), and any character that the face lacks, falls back to
/// "fonts/default.ttf" and then to "fonts/fallback.ttf".
class TtfLabel : public Label {
public:
    bool init(const std::string& text = "", const std::string& fontName = "Arial",
              float fontSize = 12, Size box = {}, TextAlignment alignment = TextAlignment::Center,
              VerticalAlignment verticalAlignment = VerticalAlignment::Top);

    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }

    /// The em size, in points.
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }

private:
    std::string fontName_;
    float fontSize_ = 0;
};

}  // namespace engine
