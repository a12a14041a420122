/*
 * Fills lines greedily. `takeLine` walks on until a line feed, the end of the text or a cell that
 * no longer fits, and remembers the last place where a break was allowed. `breakLines` calls it
 * line by line and steps over the blanks between.
 */
#include "engine/text/line_breaker.h"

#include <string_view>

namespace engine {
namespace {

/// Text set in a box of exactly its measured width must not wrap over a rounding error.
constexpr float kTolerance = 0.01f;

constexpr std::u32string_view kNeverStartsLine = U".,!?:;)、。，．！？：；）」』】》";

/// Chinese and Japanese, which put no spaces between words. Korean does.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c == TextCell::kObject;
}

bool canBreakBetween(char32_t left, char32_t right) {
    // A run of spaces can be broken only before its first one, so a wrapped line does not count
    // them in its width.
    if (right == ' ') return left != ' ';
    if (kNeverStartsLine.find(right) != kNeverStartsLine.npos) return false;
    return left != ' ' && (isIdeographic(left) || isIdeographic(right));
}

TextLine takeLine(std::span<const TextCell> cells, size_t begin, float maxWidth,
                  bool breakWithoutSpace) {
    TextLine line{begin, begin};
    TextLine atLastBreak = line;

    for (; line.end < cells.size() && cells[line.end].character != '\n'; ++line.end) {
        const TextCell& cell = cells[line.end];
        const bool started = line.end > begin;
        if (started && canBreakBetween(cells[line.end - 1].character, cell.character)) {
            atLastBreak = line;
        }

        // `started` puts at least one cell on a line however narrow it is, without which
        // `breakLines` would never get on.
        if (started && maxWidth > 0 && line.width + cell.advance > maxWidth + kTolerance) {
            // At a width of 100, a last break at 30 would waste over half the line, so the word is
            // cut instead.
            const bool wasteful = breakWithoutSpace && atLastBreak.width < maxWidth / 2;
            return atLastBreak.end == begin || wasteful ? line : atLastBreak;
        }
        line.width += cell.advance;
    }
    return line;
}

}  // namespace

std::vector<TextLine> breakLines(std::span<const TextCell> cells, float maxWidth,
                                 bool breakWithoutSpace) {
    std::vector<TextLine> lines;
    for (size_t next = 0; next < cells.size();) {
        next = lines.emplace_back(takeLine(cells, next, maxWidth, breakWithoutSpace)).end;

        while (next < cells.size() && cells[next].character == ' ') ++next;
        // Only one line feed is skipped: "a\n\nb" gives three lines, the middle one empty.
        if (next < cells.size() && cells[next].character == '\n') ++next;
    }
    return lines;
}

}  // namespace engine
