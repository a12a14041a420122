#pragma once

#include <vector>

#include "game/map/entities/map_item_for_hero_action.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

namespace vh {

class MapBoard;

/// One sight circle: a soft disc that rubs the shade out around its target.
class EyeShot : public engine::Node {
public:
    bool init(MapItemWithType* target);

    /// Null once the entity has gone.
    MapItemWithType* getTarget() const { return target_.get(); }
    void setTarget(MapItemWithType* target) { target_ = target; }

    /// Whether either has changed enough to be seen.
    bool setScaleAndPos(float scale, engine::Vec2 windowPoint);

private:
    WeakPtr<MapItemWithType> target_;
};

/// The scope's eye: an entity that is nothing but a sight circle of any size.
class ScopeEyeShot : public MapItemForHeroAction {
public:
    bool init() { return true; }

    float getScale() const override { return sightScale_; }
    void setSightScale(float scale) { sightScale_ = scale; }

private:
    float sightScale_ = 0;
};

/// Shades the whole window but for the sight circles, each as large as its target's `getScale`.
class EyeShotCover : public engine::Node {
public:
    bool init(MapBoard* board);

    void addEyeShotTo(MapItemWithType* item);
    void removeEyeShotFrom(const MapItemWithType* item);

    /// In board pixels.
    float getHeroShotRadius() const;
    /// Whether an entity at this board point is near enough to a circle's centre to be awake.
    bool isInSight(engine::Vec2 point) const;

    engine::RenderTexture* getCanvas() const { return canvas_; }
    void recreateRenderTexture();

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    void redraw(engine::Renderer& renderer);

    MapBoard* board_ = nullptr;
    engine::RenderTexture* canvas_ = nullptr;
    RefPtr<engine::Sprite> shade_;
    std::vector<RefPtr<EyeShot>> shots_;
    float quarterWidth_ = 0;
    bool canvasStale_ = true;
};

}  // namespace vh
