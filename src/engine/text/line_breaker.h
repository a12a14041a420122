#pragma once

#include <span>
#include <vector>

#include "engine/text/text_alignment.h"

namespace engine {

/// A character, or a picture among characters, as the line breaker sees it.
struct TextCell {
    /// Stands for a picture; lines may break on both sides of it.
    static constexpr char32_t kObject = 0xFFFC;

    char32_t character = 0;
    float advance = 0;
};

/// The cells `begin` to `end`, without the line feed or the spaces at which the line was wrapped.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Cuts text at its line feeds, and where it gets wider than a positive `maxWidth`. The rules are
/// those of `Label::setLineBreakWithoutSpace`. Empty text has no lines.
std::vector<TextLine> breakLines(std::span<const TextCell> cells, float maxWidth,
                                 bool breakWithoutSpace = false);

/// Where something starts that has `spare` room beside it.
constexpr float alignedOffset(TextAlignment alignment, float spare) {
    if (alignment == TextAlignment::Center) return spare / 2;
    return alignment == TextAlignment::Right ? spare : 0;
}

}  // namespace engine
