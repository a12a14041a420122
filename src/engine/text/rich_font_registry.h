#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace engine {

enum class FontStyle { Plain, Strengthened, Bordered };

/// A font that rich text can name.
struct RichFont {
    std::string file;  // As for `TtfLabel`.
    float size = 20;
    FontStyle style = FontStyle::Plain;
    float strength = 1;  // How much thicker the strokes are, or how wide the border, in points.
    Color4 color{255, 255, 255, 255};
    Color4 borderColor{0, 0, 0, 255};
};

/// The fonts of rich text, by alias. The first one registered is the default.
class RichFontRegistry {
public:
    static RichFontRegistry& instance();

    void registerFont(const std::string& alias, const RichFont& font);
    void clear();

    const RichFont* find(std::string_view alias) const;

    /// Null while no font is registered.
    const RichFont* getDefaultFont() const { return find(defaultAlias_); }

    /// The face behind all others; empty when the package has none.
    static std::string getSystemFontFile();

private:
    std::map<std::string, RichFont, std::less<>> fonts_;
    std::string defaultAlias_;
};

}  // namespace engine
