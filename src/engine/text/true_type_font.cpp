/*
 * Opens font files with FreeType and draws their characters, on first use, into a texture atlas
 * shared by all fonts. get() keeps one font for each name, size and thickening; fonts made from
 * the same file share its face, so render() sets the size anew for each glyph. Glyphs are drawn at
 * twice the size in points, and their measures are scaled back.
 */
#include "engine/text/true_type_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>

#include "engine/services/file_utils.h"
#include "engine/text/glyph_atlas.h"
#include "util/log.h"

namespace engine {
namespace {

/// Pixels per point. Text stays sharp on screens larger than the design, and between pixels.
constexpr float kOversampling = 2;

/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerPoint = 64 * kOversampling;

constexpr float kMaxSize = 256;

/// The open faces and what has been drawn from them.
class FontLibrary {
public:
    static FontLibrary& instance() {
        static FontLibrary library;
        return library;
    }

    /// Null for a file that is missing, which is no error, or damaged, which is.
    FT_Face face(const std::string& file) {
        // Checked before the cache, so a missing file isn't remembered and is found once it
        // appears.
        if (!FileUtils::instance().isFileExist(file)) return nullptr;

        const std::string path = FileUtils::instance().fullPathForFilename(file);
        const auto [entry, isNew] = faces_.try_emplace(path, nullptr);
        FT_Face& face = entry->second;
        // FreeType returns nonzero on failure. The null entry stays in the map, so a damaged file
        // is opened and logged only once.
        if (isNew && (FT_New_Face(library_, path.c_str(), 0, &face) || !FT_IS_SCALABLE(face))) {
            vh::logError("damaged font %s", file.c_str());
            face = nullptr;
        }
        return face;
    }

    // For "menu" this tries "menu", "menu.ttf", "fonts/menu" and "fonts/menu.ttf", and then the
    // default and fallback files.
    FT_Face faceNamed(const std::string& name) {
        for (const std::string& file :
             {name, name + ".ttf", "fonts/" + name, "fonts/" + name + ".ttf",
              std::string(TrueTypeFont::kDefaultFile), std::string(TrueTypeFont::kFallbackFile)}) {
            if (FT_Face found = face(file)) return found;
        }
        return nullptr;
    }

    GlyphAtlas atlas;
    std::map<std::tuple<std::string, float, float>, std::shared_ptr<TrueTypeFont>> fonts;

private:
    FontLibrary() { FT_Init_FreeType(&library_); }
    // This closes the faces as well, so faces_ needs no cleanup of its own.
    ~FontLibrary() { FT_Done_FreeType(library_); }

    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

/// White, with a clear pixel all round for the smoothing to fade into.
Image toImage(const FT_Bitmap& bitmap) {
    Image image(bitmap.width + 2, bitmap.rows + 2);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            // Coverage goes into all four channels, which is white with premultiplied alpha.
            image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::get(const std::string& name, float size,
                                                float thickening) {
    // Limits sizes to 1 to 256 before they become part of the key. NaN fails the comparison and
    // becomes 1, so it can't upset the map's order.
    size = size >= 1 ? std::min(size, kMaxSize) : 1;

    FontLibrary& library = FontLibrary::instance();
    // A reference to the map's slot, so the assignment below caches the font. If no face is found
    // the slot stays null, and the next call tries again.
    std::shared_ptr<TrueTypeFont>& font = library.fonts[{name, size, thickening}];
    if (font) return font;

    if (FT_Face face = library.faceNamed(name)) {
        font = std::make_shared<TrueTypeFont>(face, size, thickening);
    } else {
        vh::logError("missing font %s, and no fallback", name.c_str());
    }
    return font;
}

void TrueTypeFont::forgetAll() {
    FontLibrary& library = FontLibrary::instance();
    // Fonts and atlas go together, since the cached glyphs refer to regions of its pages. The
    // faces stay open.
    library.fonts.clear();
    library.atlas = {};
}

bool TrueTypeFont::hasFallback() {
    return FontLibrary::instance().faceNamed(kDefaultFile) != nullptr;
}

TrueTypeFont::TrueTypeFont(FT_Face face, float size, float thickening)
    : face_(face), size_(size), thickening_(thickening) {
    const float scale = size / face->units_per_EM;
    ascent_ = std::round(face->ascender * scale);
    // The descender is negative, so subtracting it adds. With 1000 units per em, an ascender of
    // 900 and a descender of -240, size 20 gives an ascent of 18 and a line height of 22.8,
    // rounded up to 23.
    lineHeight_ = std::ceil((face->ascender - face->descender) * scale);
}

const Glyph* TrueTypeFont::glyphFor(char32_t character) {
    // The empty entry is made first and kept on failure, so a character that no face has is looked
    // up only once.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    std::optional<Glyph>& glyph = entry->second;
    if (isNew) {
        glyph = render(face_, character);
        for (const char* file : {kDefaultFile, kFallbackFile}) {
            if (!glyph) glyph = render(FontLibrary::instance().face(file), character);
        }
    }
    return glyph ? &*glyph : nullptr;
}

float TrueTypeFont::kerning(char32_t left, char32_t right) const {
    FT_Vector amount{};
    if (FT_HAS_KERNING(face_)) {
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_UNSCALED, &amount);
    }
    // Unscaled kerning is in font units: -50 of 1000 per em at size 20 is -1 point. A face without
    // kerning gives 0.
    return amount.x * size_ / face_->units_per_EM;
}

std::optional<Glyph> TrueTypeFont::render(FT_Face face, char32_t character) const {
    const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
    // Index 0 means that the face lacks the character. At 72 dpi a point is a pixel, so size 20 is
    // passed as 20 * 128 = 2560 64ths, or 40 pixels.
    if (index == 0 || FT_Set_Char_Size(face, 0, std::lround(size_ * kUnitsPerPoint), 72, 72) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return std::nullopt;
    }

    const FT_GlyphSlot slot = face->glyph;
    if (const FT_Pos growth = std::lround(thickening_ * kUnitsPerPoint); growth > 0) {
        // Emboldening grows up and to the right only.
        FT_Outline_Embolden(&slot->outline, 2 * growth);
        // Moves the outline back by half its growth, so that a thickening of 1 adds one point on
        // each side.
        FT_Outline_Translate(&slot->outline, -growth, -growth);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return std::nullopt;

    // Emboldening the outline leaves this advance as it was; RichParagraph::addText() adds the
    // thickening itself.
    Glyph glyph{.advance = slot->advance.x / kUnitsPerPoint};
    const FT_Bitmap& bitmap = slot->bitmap;
    const bool fits = std::max(bitmap.width, bitmap.rows) + 2 <= GlyphAtlas::kPageSide;
    // Blank glyphs, and those too large for an atlas page, keep their advance but get no texture.
    if (bitmap.width == 0 || bitmap.rows == 0 || !fits) return glyph;

    const auto [page, region] = FontLibrary::instance().atlas.add(toImage(bitmap));
    // The 1s allow for the clear border that toImage() adds. With bitmap_left 2, bitmap_top 30 and
    // a region 32 high, the corner is (1, -1) in pixels, or (0.5, -0.5) in points.
    const Vec2 bottomLeft(slot->bitmap_left - 1, slot->bitmap_top + 1 - region.size.height);
    glyph.texture = page;
    glyph.region = region;
    glyph.box = {bottomLeft / kOversampling, region.size * (1 / kOversampling)};
    return glyph;
}

}  // namespace engine
