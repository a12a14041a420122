#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/text/font.h"

struct FT_FaceRec_;

namespace engine {

/// A TrueType face at one size, backed by the fallback faces. Glyphs are drawn on first use.
class TrueTypeFont : public Font {
public:
    static constexpr const char* kDefaultFile = "fonts/default.ttf";
    static constexpr const char* kFallbackFile = "fonts/fallback.ttf";

    /// Shared and kept. `thickening` widens every stroke by that many points on each side. Null,
    /// with an error in the log, when neither the face nor a fallback can be read.
    static std::shared_ptr<TrueTypeFont> get(const std::string& name, float size,
                                             float thickening = 0);

    /// Forgets every font, the glyphs drawn so far and the pages that only they held; the next
    /// `get` draws afresh. Only while no text shows: a label's fallback glyphs belong to fonts
    /// that it does not hold. The game's texts come in a few sizes, so it never needs this; a
    /// test that makes up sizes and texts does.
    static void forgetAll();

    /// Whether `get` has a face to give for any name.
    static bool hasFallback();

    TrueTypeFont(FT_FaceRec_* face, float size, float thickening);

    const Glyph* glyphFor(char32_t character) override;
    float kerning(char32_t left, char32_t right) const override;

private:
    std::optional<Glyph> render(FT_FaceRec_* face, char32_t character) const;

    FT_FaceRec_* face_;
    float size_;
    float thickening_;
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs_;
};

}  // namespace engine
