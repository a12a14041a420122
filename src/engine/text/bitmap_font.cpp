/*
 * Turns the text of a ".fnt" file into glyphs, kernings and line metrics. `get` looks in a map
 * that lasts as long as the program and reads the file on a miss, while `read` only parses.
 * `parse` goes through the records once, so their order counts: `addGlyph` needs the ascent from
 * `common` and the page that its record names, and both must come before the first `char`.
 */
#include "engine/text/bitmap_font.h"

#include <charconv>

#include "engine/render/asset_path.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "engine/text/true_type_font.h"
#include "util/log.h"

namespace engine {

/// One line: a kind, then key=value pairs.
class BitmapFont::Record {
public:
    explicit Record(std::string_view line) : line_(line) {}

    std::string_view kind() const { return line_.substr(0, line_.find(' ')); }

    /// Empty when the key is missing.
    std::string_view text(std::string_view key) const {
        // A match counts only between a space and '='. Asked for "x" in "char id=65 xoffset=2
        // x=7", this passes over `xoffset` and gives "7". Starting at 1 keeps `at - 1` inside the
        // line.
        for (size_t at = line_.find(key, 1); at != line_.npos; at = line_.find(key, at + 1)) {
            std::string_view rest = line_.substr(at + key.size());
            if (line_[at - 1] != ' ' || !rest.starts_with('=')) continue;

            const bool quoted = rest.starts_with("=\"");
            rest.remove_prefix(quoted ? 2 : 1);
            // Only a quoted value may hold spaces, as in file="my font.png".
            return rest.substr(0, rest.find_first_of(quoted ? "\"" : " \r"));
        }
        return {};
    }

    int number(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        // Stops at the first character that is no digit, such as the line feed after a last value.
        // A missing or unreadable number stays 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    float length(std::string_view key) const { return static_cast<float>(number(key)); }

private:
    // Points into the text being parsed, which must outlive the record.
    std::string_view line_;
};

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& fntFile) {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    if (const auto found = fonts.find(fntFile); found != fonts.end()) return found->second;

    const std::optional<std::string> text = FileUtils::instance().readFile(fntFile);
    if (!text) {
        vh::logError("missing font %s", fntFile.c_str());
        return nullptr;
    }
    auto font = read(*text, fntFile);
    // A failure is not remembered, so the next call tries the file again.
    return font ? fonts[fntFile] = font : nullptr;
}

std::shared_ptr<BitmapFont> BitmapFont::read(std::string_view text, const std::string& fntFile) {
    auto font = std::make_shared<BitmapFont>();
    if (!font->parse(text, fntFile)) {
        vh::logError("malformed font %s", fntFile.c_str());
        return nullptr;
    }
    return font;
}

const Glyph* BitmapFont::glyphFor(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return &found->second;

    // Players type names and messages that no sheet of glyphs can foresee.
    if (!TrueTypeFont::hasFallback()) return nullptr;
    // The borrowed glyph is not added to `glyphs_`; the next lookup comes this way again.
    return TrueTypeFont::get(TrueTypeFont::kDefaultFile, size_)->glyphFor(character);
}

float BitmapFont::kerning(char32_t left, char32_t right) const {
    // The order matters: "AV" and "VA" are different pairs.
    const auto found = kernings_.find({left, right});
    return found == kernings_.end() ? 0 : found->second;
}

bool BitmapFont::parse(std::string_view text, const std::string& fntFile) {
    int promisedGlyphs = 0;
    while (!text.empty()) {
        // The line feed stays in its record. A last line without one is taken whole: for "ab",
        // min(npos, 1) + 1 is 2. Each turn thus takes at least one character.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const Record record(text.substr(0, end));
        text.remove_prefix(end);

        const std::string_view kind = record.kind();
        if (kind == "char") {
            if (!addGlyph(record)) return false;
            --promisedGlyphs;
        } else if (kind == "kerning") {
            kernings_[{record.number("first"), record.number("second")}] = record.length("amount");
        } else if (kind == "info") {
            // A size may be written as negative: -50 gives 50.
            size_ = std::abs(record.length("size"));
        } else if (kind == "common") {
            lineHeight_ = record.length("lineHeight");
            ascent_ = record.length("base");
        } else if (kind == "page") {
            if (!addPage(record, fntFile)) return false;
        } else if (kind == "chars") {
            // Must come before the `char` records, which count it down. After count=95 and only 94
            // glyphs, 1 is left and the font is refused as incomplete.
            promisedGlyphs = std::max(0, record.number("count"));
        }
    }

    // Without a usable `info` record, the ascent stands in for the size that the fallback face is
    // asked for.
    if (size_ == 0) size_ = ascent_;
    return lineHeight_ > 0 && !glyphs_.empty() && promisedGlyphs <= 0;
}

bool BitmapFont::addPage(const Record& record, const std::string& fntFile) {
    const std::string file = pathBeside(fntFile, std::string(record.text("file")));
    Texture* page = TextureCache::instance().addImage(file);
    if (!page) return false;

    // These fonts are drawn large and mostly shown at under half their size.
    page->setFilter(TextureFilter::Mipmapped);
    pages_[record.number("id")] = page;
    return true;
}

bool BitmapFont::addGlyph(const Record& record) {
    const auto page = pages_.find(record.number("page"));
    // A record that names no page means page 0, since a missing number reads as 0.
    if (page == pages_.end() || record.text("xadvance").empty()) return false;

    const Size size(record.length("width"), record.length("height"));
    // `yoffset` runs down from the top of the line, the box up from the baseline. With base 47,
    // yoffset 11 and height 36 the bottom is 47 - 11 - 36 = 0, right on the baseline.
    const Vec2 bottomLeft(record.length("xoffset"),
                          ascent_ - record.length("yoffset") - size.height);
    // A space has no picture but still an advance; the null texture tells `Label` to move the pen
    // and draw nothing.
    const bool blank = size.width <= 0 || size.height <= 0;

    glyphs_[record.number("id")] = {.texture = blank ? nullptr : page->second.get(),
                                    .region = {{record.length("x"), record.length("y")}, size},
                                    .box = {bottomLeft, size},
                                    .advance = record.length("xadvance")};
    return true;
}

}  // namespace engine
