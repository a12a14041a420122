/*
 * Cuts, measures and strips UTF-8 text for labels, working in byte offsets. The cutting methods
 * step through endOfCharacter so that a cut falls between characters.
 */
#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {
namespace {

/// Where the UTF-8 character that starts at `offset` ends.
size_t endOfCharacter(std::string_view text, size_t offset) {
    const auto lead = static_cast<uint8_t>(text[offset]);

    // A byte that matches no mask counts as one, so the loops that call this move on even over
    // malformed text. For 0xe4, masking with 0xf0 gives 0xe0, hence 3.
    size_t length = 1;
    if ((lead & 0xe0) == 0xc0) length = 2;
    if ((lead & 0xf0) == 0xe0) length = 3;
    if ((lead & 0xf8) == 0xf0) length = 4;
    return std::min(offset + length, text.size());
}

bool isLineBreakTag(std::string_view tag) {
    std::string compact(tag);
    std::erase(compact, ' ');
    return compact == "<br/>";
}

}  // namespace

std::string UIHelper::setThreePoint(std::string_view text, size_t minBytes, size_t maxBytes) {
    if (text.size() < minBytes) return std::string(text);

    // The last character is finished even past maxBytes: with a limit of 4 and three-byte
    // characters, end goes 0, 3, 6.
    size_t end = 0;
    while (end < text.size() && end < maxBytes) end = endOfCharacter(text, end);
    return std::string(text.substr(0, end)) + "...";
}

size_t UIHelper::getSubStrlengthForUnicode(std::string_view text, size_t characters) {
    size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters) end = endOfCharacter(text, end);
    return end;
}

std::string UIHelper::getPlantTextFormRichText(std::string_view markup) {
    std::string text;
    while (true) {
        const size_t open = markup.find('<');
        text += markup.substr(0, open);

        // With no '<' left, open is npos and so is close. An unclosed tag also ends here, and its
        // text is dropped.
        const size_t close = markup.find('>', open);
        if (close == std::string_view::npos) return text;

        if (isLineBreakTag(markup.substr(open, close + 1 - open))) text += '\n';
        markup.remove_prefix(close + 1);
    }
}

std::string UIHelper::getStringWithPrefixSpace(std::string_view text) {
    return "   " + std::string(text);
}

std::string UIHelper::limitString(std::string_view text, float maxWidth, float fontSize,
                                  bool bitmapFont) {
    MyLabel* ruler = MyLabel::create("", fontSize, bitmapFont);

    // The first character is kept even if it is wider than maxWidth, so only empty text gives an
    // empty result.
    size_t fits = getSubStrlengthForUnicode(text, 1);
    while (fits < text.size()) {
        const size_t longer = endOfCharacter(text, fits);
        ruler->setString(std::string(text.substr(0, longer)));
        if (ruler->getWidth() > maxWidth) break;

        fits = longer;
    }
    return std::string(text.substr(0, fits));
}

}  // namespace vh
