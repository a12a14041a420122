#include "game/map/board/map_board.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

/// Which way the followed node last went along one axis: -1, 0 or 1.
int headingOf(float step, int before) {
    constexpr float kStill = 0.01f;
    return step > kStill ? 1 : step < -kStill ? -1 : before;
}

/// The span of the window, in fractions from its low edge, where the node may stand while it
/// heads that way: more of the window lies ahead of it than behind.
std::pair<float, float> bandFor(int heading, std::pair<float, float> still, float lead) {
    if (heading > 0) return {still.first, still.first + lead};
    if (heading < 0) return {still.second - lead, still.second};
    return still;
}

}  // namespace

void MapBoard::keepTargetInView() {
    // The menu's buttons fill the screen's sides, its top left and its bottom right, and the
    // hero's position is at his feet. Whatever he walks towards next lies a few tiles ahead, where
    // the buttons at the edges would cover it if he walked on to the band's far end.
    constexpr std::pair kAcross{0.3f, 0.7f};
    constexpr std::pair kFeet{0.3f, 0.5f};
    constexpr float kAcrossLead = 0.15f;
    constexpr float kFeetLead = 0.1f;
    // The window catches up with a new heading at twice his pace, and never jumps.
    constexpr float kCatchUp = 2;
    constexpr float kLongestStep = 32;
    if (!followTarget_ || isMoving()) return;

    const Rect window = getWinRect();
    const Vec2 target = followTarget_->getPosition();
    const Vec2 step = target - std::exchange(lastFollowed_, target);
    const float pace = step.length();
    // A longer step is a jump, after which the window follows at once, as it always did.
    const bool walked = pace < kLongestStep;
    if (walked) heading_ = {headingOf(step.x, heading_.first), headingOf(step.y, heading_.second)};

    const auto shift = [walked, pace](float to, float low, float length,
                                      std::pair<float, float> band) {
        const float from = low + band.first * length;
        const float until = low + band.second * length;
        const float wanted = to < from ? to - from : to > until ? to - until : 0;
        const float most = walked ? kCatchUp * pace : std::abs(wanted);
        return std::clamp(wanted, -most, most);
    };
    const auto [across, feet] = heading_;
    const Vec2 origin = window.origin + Vec2(shift(target.x, window.minX(), window.size.width,
                                                   bandFor(across, kAcross, kAcrossLead)),
                                             shift(target.y, window.minY(), window.size.height,
                                                   bandFor(feet, kFeet, kFeetLead)));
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
