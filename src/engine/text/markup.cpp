/*
 * Turns HTML-like markup into a tree of nodes. `parseMarkup` eats the text from the front, a
 * stretch of text or a tag at a time, with helpers that cut what they read off the view they are
 * given. Elements still open form a stack with the nameless root at its bottom, and each moves
 * into its parent as it closes. Stray signs and unmatched end tags are tolerated; an unfinished
 * tag or too deep a nesting gives no tree at all.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/text/utf8.h"
#include "util/string_util.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 24;
constexpr std::string_view kBlanks = " \t\r\n";

constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};

/// Takes what comes before the first of the `stops` off `text`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skipAll(std::string_view& text, std::string_view characters) {
    // `remove_prefix` must not go past the end, hence the `min` for text that holds nothing else.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

bool skip(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    // `tolower` is undefined for negative values, which UTF-8 bytes can be where `char` is signed.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

/// 0 for a name that stands for nothing.
char32_t entityNamed(std::string_view name) {
    // "#233" and "#xE9" both give 233; without digits the code stays 0.
    if (skip(name, '#')) {
        const int base = skip(name, 'x') ? 16 : 10;
        uint32_t code = 0;
        std::from_chars(name.data(), name.data() + name.size(), code, base);
        return code;
    }

    for (const auto& [known, character] : kEntities) {
        if (name == known) return character;
    }
    return 0;
}

std::u32string decodeText(std::string_view text) {
    std::u32string decoded = decodeUtf8(takeUntil(text, "&"));
    while (skip(text, '&')) {
        // Reads ahead on a copy, so an unknown name stays in the text: "R&B" comes out unchanged.
        // Nothing is decoded twice: "&amp;lt;" gives "&lt;".
        std::string_view rest = text;
        const char32_t entity = entityNamed(takeUntil(rest, "; &"));
        const bool known = entity != 0 && skip(rest, ';');
        if (known) text = rest;

        decoded += known ? entity : U'&';
        decoded += decodeUtf8(takeUntil(text, "&"));
    }
    return decoded;
}

// Only a letter, after an optional slash, makes a tag; "a < b" and "<3" remain text.
bool startsTag(std::string_view text) {
    if (!skip(text, '<')) return false;
    skip(text, '/');
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
}

std::string_view takeValue(std::string_view& text) {
    for (const char quote : {'"', '\''}) {
        if (!skip(text, quote)) continue;

        // A quote that is never closed takes all the remaining text, upon which `takeTag` fails.
        const std::string_view value = takeUntil(text, {&quote, 1});
        skip(text, quote);
        return value;
    }
    // A slash does not end a bare value, so paths need no quotes.
    return takeUntil(text, " \t\r\n>");
}

void unfoldStyle(MarkupNode& element) {
    // A copy, since a declaration named "style" would overwrite the text being read.
    const std::string style(element.attribute("style"));
    for (std::string_view rest = style; !rest.empty(); skip(rest, ';')) {
        const std::string name = lowered(vh::StringUtil::trim(takeUntil(rest, ":;")));
        // "color:red; bold" sets `color` to "red" and drops "bold", which has no colon. A
        // declaration replaces an attribute of the same name.
        if (skip(rest, ':')) element.attributes[name] = vh::StringUtil::trim(takeUntil(rest, ";"));
    }
}

struct Tag {
    MarkupNode element;
    bool ends = false;
    bool standsAlone = false;
};

std::optional<Tag> takeTag(std::string_view& text) {
    Tag tag;
    skip(text, '<');
    tag.ends = skip(text, '/');
    tag.element.tag = lowered(takeUntil(text, " \t\r\n/>"));

    for (skipAll(text, kBlanks); !skip(text, '>'); skipAll(text, kBlanks)) {
        if (text.empty()) return std::nullopt;

        // Reset on each turn, so the slash counts only as the last thing before '>'.
        tag.standsAlone = skip(text, '/');
        if (tag.standsAlone) continue;

        // An attribute without a value is kept as an empty one.
        std::string& value = tag.element.attributes[lowered(takeUntil(text, " \t\r\n=/>"))];
        skipAll(text, kBlanks);
        if (skip(text, '=')) {
            skipAll(text, kBlanks);
            value = takeValue(text);
        }
    }

    unfoldStyle(tag.element);
    const std::string& name = tag.element.tag;
    // These have no end tag; left open, they would swallow all that follows as children.
    tag.standsAlone |= name == "br" || name == "hr" || name == "img";
    return tag;
}

/// Closes the open elements until `depth` of them are left.
void closeDownTo(std::vector<MarkupNode>& open, size_t depth) {
    // `depth` must be at least 1, for the root has no parent to move into.
    while (open.size() > depth) {
        open[open.size() - 2].children.push_back(std::move(open.back()));
        open.pop_back();
    }
}

void closeInnermost(std::vector<MarkupNode>& open, const std::string& tag) {
    // Inner elements close along with the match: in "<b><i>x</b>" the `i` ends too. The search
    // stops above the root, and without a match nothing closes.
    for (size_t depth = open.size() - 1; depth > 0; --depth) {
        if (open[depth].tag == tag) return closeDownTo(open, depth);
    }
}

}  // namespace

std::string_view MarkupNode::attribute(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : found->second;
}

std::optional<MarkupNode> parseMarkup(std::string_view markup) {
    std::vector<MarkupNode> open(1);
    while (!markup.empty()) {
        if (!startsTag(markup)) {
            // Searching from 1 passes over a '<' that starts no tag, so each turn takes at least
            // one character.
            const std::string_view text = markup.substr(0, markup.find('<', 1));
            open.back().children.push_back({.text = decodeText(text)});
            markup.remove_prefix(text.size());
            continue;
        }

        std::optional<Tag> tag = takeTag(markup);
        // The root counts towards the depth. The limit also bounds the recursion in which nested
        // nodes are destroyed.
        if (!tag || open.size() > kMaxDepth) return std::nullopt;

        if (tag->ends) {
            closeInnermost(open, tag->element.tag);
        } else {
            (tag->standsAlone ? open.back().children : open).push_back(std::move(tag->element));
        }
    }

    // Elements never closed end with the text, which leaves only the root.
    closeDownTo(open, 1);
    return std::move(open.front());
}

}  // namespace engine
