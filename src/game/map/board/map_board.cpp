#include "game/map/board/map_board.h"

#include <algorithm>

#include "core/app_config.h"
#include "ui/layout/screen_layout.h"

namespace vh {

using namespace engine;

Rect MapBoard::getWinRect() const {
    const Size visible = ScreenLayout::getVisibleRect().size;
    return {getContentSize().center() - getPosition() / getScale(), visible * (1 / getScale())};
}

void MapBoard::setWinCenter(Vec2 point) {
    placeWindow(point - getWinRect().size.center());
    adjustWinPos();
}

void MapBoard::placeWindow(Vec2 origin) {
    TileMap::setPosition((getContentSize().center() - origin) * getScale());
}

bool MapBoard::adjustWinPos() {
    const Rect window = getWinRect();
    Vec2 origin = followTarget_ && !isMoving() ? pullTowardsTarget(window) : window.origin;

    // Not a clamp: the window may be the larger, and then the far edges hold.
    origin.x = std::min(std::max(origin.x, 0.0f), getWidth() - window.size.width);
    origin.y = std::min(std::max(origin.y, 0.0f), getHeight() - window.size.height);
    if (origin == window.origin) return true;

    placeWindow(origin);
    return false;
}

Vec2 MapBoard::pullTowardsTarget(const Rect& window) const {
    const Size slack = ScreenLayout::getVisibleRect().size * appConfig().mapDragLimit;
    const Vec2 target = followTarget_->getPosition();
    const auto pull = [](float edge, float length, float to, float limit) {
        return std::max(std::min(edge, to + limit), to - length - limit);
    };
    return {pull(window.minX(), window.size.width, target.x, slack.width),
            pull(window.minY(), window.size.height, target.y, slack.height)};
}

void MapBoard::keepTargetInView() {
    // The menu's buttons fill the screen's sides, its top left and its bottom, and the hero's
    // position is at his feet.
    constexpr float kSideMargin = 0.3f;
    constexpr float kLowestFeet = 0.3f;
    constexpr float kHighestFeet = 0.5f;
    if (!followTarget_ || isMoving()) return;

    const Rect window = getWinRect();
    const Vec2 target = followTarget_->getPosition();
    const auto shift = [](float to, float low, float high) {
        return to < low ? to - low : to > high ? to - high : 0;
    };
    const Vec2 origin =
        window.origin + Vec2(shift(target.x, window.minX() + kSideMargin * window.size.width,
                                   window.maxX() - kSideMargin * window.size.width),
                             shift(target.y, window.minY() + kLowestFeet * window.size.height,
                                   window.minY() + kHighestFeet * window.size.height));
    if (origin == window.origin) return;

    placeWindow(origin);
    adjustWinPos();
}

void MapBoard::setPosition(Vec2 position) {
    TileMap::setPosition(position);
    adjustWinPos();
}

void MapBoard::setScale(float scale) {
    TileMap::setScale(std::min(std::max(scale, appConfig().mapMinScale), appConfig().mapMaxScale));
    adjustWinPos();
}

int MapBoard::posy2ZOrder(float y) const {
    // Leaves room under the topmost things for the tile layers.
    constexpr float kHeadroom = 20;
    return static_cast<int>(getHeight() + kHeadroom - y);
}

void MapBoard::asyncAddChild(Node* child) {
    pendingAdditions_.emplace_back(child);
}

void MapBoard::asyncRemoveChild(Node* child) {
    pendingRemovals_.emplace_back(child);
}

void MapBoard::execAsyncRemove() {
    for (const auto& child : std::exchange(pendingRemovals_, {})) removeChild(child);
}

void MapBoard::execAsyncAdd() {
    for (const auto& child : std::exchange(pendingAdditions_, {})) addChild(child);
}

}  // namespace vh
