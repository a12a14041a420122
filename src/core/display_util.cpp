/*
 * Turns colour texts into colours and works out places on the design screen.
 */
#include "core/display_util.h"

#include <charconv>

#include "engine/scene/node.h"

namespace vh {

using namespace engine;

Color3 hex2Color3B(std::string_view text) {
    return hex2Color4B(text).rgb();
}

Color4 hex2Color4B(std::string_view text) {
    constexpr uint8_t kDefaultAlpha = 1;

    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() < 6) return withAlpha(kBlack, kDefaultAlpha);

    // Reads two hex digits: in "FF8000", channel(1) reads "80", which is 128. Digits that do not
    // parse leave the channel at 0.
    const auto channel = [text](size_t index) {
        const std::string_view digits = text.substr(2 * index, 2);
        uint8_t value = 0;
        std::from_chars(digits.begin(), digits.end(), value, 16);
        return value;
    };
    return {channel(0), channel(1), channel(2), text.size() >= 8 ? channel(3) : kDefaultAlpha};
}

// Anchored at its middle, the node must sit at the screen's middle, (480, 320), to cover it from
// corner to corner.
void setFullSceenNode(Node* node) {
    node->setScale(1);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(ORIGWIDTH / 2, ORIGHEIGHT / 2);
    node->setContentSize({ORIGWIDTH, ORIGHEIGHT});
}

Vec2 pointInRect(const Rect& rect, float fx, float fy) {
    return rect.origin + pointInSize(rect.size, fx, fy);
}

Vec2 pointInSize(Size size, float fx, float fy) {
    return {fx * size.width, fy * size.height};
}

}  // namespace vh
