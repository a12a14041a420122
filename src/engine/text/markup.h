#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of rich text or, without a tag, a stretch of its characters.
struct MarkupNode {
    /// "" when it is missing.
    std::string_view attribute(std::string_view name) const;

    std::string tag;  // In lower case, like the attributes' names.
    /// The declarations of a "style" attribute are listed here as well.
    std::map<std::string, std::string, std::less<>> attributes;
    std::u32string text;
    std::vector<MarkupNode> children;
};

/// Reads HTML leniently: a "<" that starts no tag is text, stray end tags are dropped and open
/// elements close with their parent. Nothing for a tag that never ends, or for absurd nesting.
std::optional<MarkupNode> parseMarkup(std::string_view markup);

}  // namespace engine
