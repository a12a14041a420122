#pragma once

#include <optional>

#include "engine/text/bitmap_label.h"
#include "ui/style.h"

namespace vh {

/// The bitmap font file of the player's language, if it has one.
std::optional<std::string> findLanguageFont();
/// The same, with the English font for a language that has none.
std::string getLanguageFont();

/// Text in the language's bitmap font, at the font's own size.
class BmLabel : public engine::BitmapLabel {
public:
    static BmLabel* create(const std::string& text, float width = -1,
                           TextAlignment alignment = TextAlignment::Left);
    bool init(const std::string& text, float width, TextAlignment alignment);
};

/// A node around one `BmLabel`, anchored at its centre.
class BmLabelNode : public engine::Node {
public:
    static BmLabelNode* create(const std::string& text);
    bool init(const std::string& text);

    void setString(const std::string& text);
    void setColor(engine::Color3 color) override;

private:
    RefPtr<BmLabel> label_;
};

}  // namespace vh
