/*
 * Draws a window-sized shade with soft holes around chosen entities, and tells which board points
 * are close enough to them to be awake. Every frame `visit` brings the circles up to date with
 * their targets, repaints the canvas if something visible changed, and then draws the canvas as
 * its only child. The shade sprite and the circles are held by reference and not added as
 * children, since they are drawn into the canvas alone. `canvasStale_` carries the need for a
 * repaint from wherever it arises to the next `redraw`.
 */
#include "game/map/fog/eye_shot_cover.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/looks/map_manual_configs.h"
#include "assets/sprites/resource_data_helper.h"
#include "core/scene/scene_manager.h"
#include "engine/sprites/render_texture.h"
#include "game/map/board/map_board.h"
#include "ui/layout/screen_layout.h"

namespace vh {

using namespace engine;

namespace {

// The canvas's alpha is the depth of the shade. Whatever is drawn on it multiplies that, so the
// circles overlap without seams, and the canvas in turn only darkens what lies under it.
constexpr BlendFunc kMultiply{BlendFactor::Zero, BlendFactor::SrcColor};
// What lies below is multiplied by one minus the canvas's alpha, so alpha 0 leaves it as it is.
constexpr BlendFunc kDarken{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
// 153 of 255 is 0.6: where the canvas is fully opaque, 40 percent of the light below remains.
constexpr uint8_t kShadeOpacity = 153;

/// How far from a circle's centre an entity is awake, for each unit of the circle's scale.
constexpr float kWakingReach = 100;

}  // namespace

bool EyeShot::init(MapItemWithType* target) {
    target_ = target;
    setAnchorPoint({0.5f, 0.5f});

    // The picture is the upper left quarter.
    for (const bool right : {false, true}) {
        for (const bool lower : {false, true}) {
            Sprite* quarter = ResourceDataHelper::createSpirte(image_eye_shot);
            const float width = quarter->getWidth();
            quarter->setFlipX(right);
            quarter->setFlipY(lower);
            // The anchor is the corner that touches the disc's centre; for the unflipped upper
            // left quarter that is its lower right one. All four then meet at the point below.
            quarter->setAnchorPoint({right ? 0 : 1, lower ? 1 : 0});
            quarter->setPosition(width, width);
            quarter->setBlendFunc(kMultiply);
            addChild(quarter);
            setContentSize({2 * width, 2 * width});
        }
    }
    return true;
}

bool EyeShot::setScaleAndPos(float scale, Vec2 windowPoint) {
    // Compares with the values last stored, so a slow zoom is not lost: small steps add up until
    // they pass 0.001. Any change of position counts.
    if (std::abs(scale - getScale()) < 0.001f && windowPoint == getPosition()) return false;

    setScale(scale);
    setPosition(windowPoint);
    return true;
}

bool EyeShotCover::init(MapBoard* board) {
    board_ = board;
    quarterWidth_ = ResourceDataHelper::createSpirte(image_eye_shot)->getWidth();

    // Its alpha thins the shade everywhere.
    shade_ = create<Sprite>("image/minifix.png");
    if (!shade_) return false;

    // Stretched far beyond the window, so that it covers all of the canvas.
    shade_->setScale(5000);
    shade_->setPosition(ScreenLayout::getVisibleRect().center());
    shade_->setBlendFunc(kMultiply);

    recreateRenderTexture();
    return canvas_ != nullptr;
}

void EyeShotCover::recreateRenderTexture() {
    const Size window = ScreenLayout::getVisibleRect().size;
    auto* canvas = create<RenderTexture>(window);
    // On failure the old canvas stays in use; on the first call there is none, and `init` reports
    // that.
    if (!canvas) return;

    canvas->setPosition(window.center());
    canvas->getSprite()->setBlendFunc(kDarken);
    canvas->getSprite()->setOpacity(kShadeOpacity);
    // The member takes the new canvas before the old one is removed, so it never points at a node
    // that has gone.
    removeChild(std::exchange(canvas_, canvas));
    addChild(canvas);
    // The new canvas is blank until it has been painted.
    canvasStale_ = true;
}

void EyeShotCover::addEyeShotTo(MapItemWithType* item) {
    if (item) shots_.emplace_back(create<EyeShot>(item));
}

void EyeShotCover::removeEyeShotFrom(const MapItemWithType* item) {
    const auto shot = std::ranges::find(shots_, item, &EyeShot::getTarget);
    if (shot == shots_.end()) return;

    // The hole is still painted on the canvas, and with its shot gone no later comparison would
    // notice that.
    shots_.erase(shot);
    canvasStale_ = true;
}

float EyeShotCover::getHeroShotRadius() const {
    const auto* hero =
        MapManualConfigs::sharedConfigs().getHeroActionRenderConfig(MapItemType::hero);
    // Relies on the hero's type having a render config.
    return hero->eyeShotRadius * quarterWidth_;
}

bool EyeShotCover::isInSight(Vec2 point) const {
    return std::ranges::any_of(shots_, [&](const EyeShot* shot) {
        const MapItemWithType* target = shot->getTarget();
        if (!target) return false;

        // The reach is 100 times the root of scale squared plus one: about 141 at scale 1 and 224
        // at scale 2. Comparing squares spares the root.
        const float scale = board_->getScale() * target->getScale();
        return (point - target->getPosition()).lengthSquared() <
               kWakingReach * kWakingReach * (scale * scale + 1);
    });
}

void EyeShotCover::visit(Renderer& renderer, const Affine& parentToWorld) {
    SceneManager& scenes = *SceneManager::sharedManager();
    // A render texture may lose its content while the app is in the background, so the canvas is
    // made anew. Clearing the flag keeps this to once per return.
    if (scenes.isReturnedFromBackground()) {
        logInfo("call EyeShotCover::recreateRenderTexture");
        recreateRenderTexture();
        scenes.setReturnedFromBackground(false);
    }

    // Must precede the base visit, which draws the canvas with the position and scale set here.
    redraw(renderer);
    Node::visit(renderer, parentToWorld);
}

void EyeShotCover::redraw(Renderer& renderer) {
    const float zoom = board_->getScale();
    const Vec2 origin = board_->getWinRect().origin;

    // It is a child of the board, but stays on the screen.
    setScale(1 / zoom);
    setPosition(origin);

    // Targets are held weakly. Shots whose target has gone are dropped first, because the loop
    // below dereferences each target.
    canvasStale_ |= std::erase_if(shots_, [](const auto& shot) { return !shot->getTarget(); }) > 0;
    for (EyeShot* shot : shots_) {
        const MapItemWithType& target = *shot->getTarget();
        // From board to window: a target at x 300 with the view starting at 100 and zoom 2 lies at
        // 400.
        const bool changed =
            shot->setScaleAndPos(zoom * target.getScale(), (target.getPosition() - origin) * zoom);
        // Read before the visibility is renewed: a circle that has just left the window must still
        // cause a repaint, or its hole would stay at the edge.
        const bool wasShown = shot->isVisible();
        shot->setVisible(shot->getScale() > 0 &&
                         shot->getBoundingBox().intersects(ScreenLayout::getVisibleRect()));
        canvasStale_ |= changed && (wasShown || shot->isVisible());
    }
    // Reads the flag and lowers it at once. When nothing has changed, the last painting is shown
    // again.
    if (!std::exchange(canvasStale_, false)) return;

    // Starts from opaque white, which the multiplying sprites can only lower. They are visited
    // without the board's transform, as their places are already in window points.
    canvas_->begin(renderer, Color4{255, 255, 255, 255});
    shade_->visit(renderer, {});
    for (EyeShot* shot : shots_) shot->visit(renderer, {});
    canvas_->end(renderer);
}

}  // namespace vh
