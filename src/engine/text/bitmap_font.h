#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/font.h"

namespace engine {

/// A font read from a ".fnt" file; `BitmapLabel` describes the format.
class BitmapFont : public Font {
public:
    /// Shared and kept. Null, with an error in the log, for a missing or malformed font.
    static std::shared_ptr<BitmapFont> get(const std::string& fntFile);

    /// The same from a description in memory, kept nowhere. Its pages are named from the folder of
    /// `fntFile`.
    static std::shared_ptr<BitmapFont> read(std::string_view text, const std::string& fntFile);

    const Glyph* glyphFor(char32_t character) override;
    float kerning(char32_t left, char32_t right) const override;

private:
    class Record;

    bool parse(std::string_view text, const std::string& fntFile);
    bool addPage(const Record& record, const std::string& fntFile);
    bool addGlyph(const Record& record);

    float size_ = 0;
    std::map<int, RefPtr<Texture>> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
