#include "ui/widgets/rich_label.h"

#include "assets/strings/localized_string.h"
#include "engine/text/rich_font_registry.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

bool RichLabel::isAvailable() {
    static const bool available = [] {
        const std::string& code = LocalizedString::Instance()->getLanguageCode();
        return (code == "cn" || code == "en") && !RichFontRegistry::getSystemFontFile().empty();
    }();
    return available;
}

RichLabel* RichLabel::createWithString(const std::string& text, Size size, const std::string& font,
                                       Color3 color, Alignment alignment) {
    return create<RichLabel>(text, size, font, color, alignment);
}

bool RichLabel::init(const std::string& text, Size size, const std::string& font, Color3 color,
                     Alignment alignment) {
    textColor_ = color;
    alignment_ = alignment;
    if (!RichTextLabel::init("", size, font)) return false;

    setString(text);
    return true;
}

void RichLabel::setString(const std::string& text) {
    if (!RichFontRegistry::instance().getDefaultFont()) return;

    RichTextLabel::setString(addHtmlElement(text));
}

std::string RichLabel::addHtmlElement(const std::string& text) const {
    constexpr const char* kAlignmentNames[] = {"left", "center", "right"};

    std::string markup = text;
    if (textColor_ != ccClorWhite) {
        markup = HString::format("<font color='#%02x%02x%02x'>%s</font>", int{textColor_.r},
                                 int{textColor_.g}, int{textColor_.b}, markup);
    }
    if (alignment_ == Alignment::None) return markup;

    return HString::format("<p style='text-align:%s; margin:0px; padding:0px'>%s</p>",
                           kAlignmentNames[static_cast<int>(alignment_)], markup);
}

}  // namespace vh
