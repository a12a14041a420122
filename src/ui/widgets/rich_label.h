#pragma once

#include "engine/text/rich_text_label.h"
#include "ui/style.h"

namespace vh {

/// Rich text with a colour and an alignment for the whole of it.
class RichLabel : public engine::RichTextLabel {
public:
    enum class Alignment { Left = 0, Center = 1, Right = 2, None = 3 };

    /// Whether the player's language can be shown as rich text.
    static bool isAvailable();

    static RichLabel* createWithString(const std::string& text, engine::Size size,
                                       const std::string& font = ccFontNormal,
                                       engine::Color3 color = ccClorWhite,
                                       Alignment alignment = Alignment::Left);
    bool init(const std::string& text, engine::Size size, const std::string& font,
              engine::Color3 color, Alignment alignment);

    /// Applies from the next text on.
    void setColor(engine::Color3 color) override { textColor_ = color; }
    /// Does nothing until a rich font is registered.
    void setString(const std::string& text) override;
    const std::string& getRichString() const { return getString(); }

private:
    std::string addHtmlElement(const std::string& text) const;

    engine::Color3 textColor_;
    Alignment alignment_ = Alignment::Left;
};

}  // namespace vh
