/*
 * Keeps rich text's fonts in one process-wide map and hands out pointers into it, good until
 * clear().
 */
#include "engine/text/rich_font_registry.h"

#include "engine/services/file_utils.h"
#include "engine/text/true_type_font.h"

namespace engine {

RichFontRegistry& RichFontRegistry::instance() {
    static RichFontRegistry registry;
    return registry;
}

void RichFontRegistry::registerFont(const std::string& alias, const RichFont& font) {
    // Tested before the insertion, so the first font after clear() becomes the default again;
    // until then the old alias finds nothing.
    if (fonts_.empty()) defaultAlias_ = alias;
    fonts_[alias] = font;
}

void RichFontRegistry::clear() {
    fonts_.clear();
}

const RichFont* RichFontRegistry::find(std::string_view alias) const {
    const auto found = fonts_.find(alias);
    return found == fonts_.end() ? nullptr : &found->second;
}

std::string RichFontRegistry::getSystemFontFile() {
    const char* file = TrueTypeFont::kDefaultFile;
    return FileUtils::instance().isFileExist(file) ? file : "";
}

}  // namespace engine
