#pragma once

#include <memory>

#include "game/map/entities/map_entity.h"

namespace vh {

class AnimationPlayer;
class MapItemHalo;
class ResourceData;
class Skeleton;
struct HeroActionRenderConfig;

/// An entity that the hero can walk to and act on.
class MapItemForHeroAction : public MapItemWithType {
public:
    MapItemForHeroAction();
    ~MapItemForHeroAction() override;

    bool init(const MapItemType* type, const engine::Rect& rect);

    /// For a figure: takes its size, and adds it. Fails for null.
    bool initFromUnitSkeleton(const MapItemType* type, Skeleton* skeleton);

    /// Advances the halo.
    void update(float dt) override;

    /// The scale of its sight circle. The node's own is `getScaleX`.
    float getScale() const override;
    float getLandY() const override;

    /// Whether a hostile entity stands at the point.
    bool hitTest(engine::Vec2 point) override;

    /// Where a tap selects it: the bound rectangle less the margin.
    virtual engine::Rect getSelectRect() const;
    float getSelectMarginScale() const { return selectMarginScale_; }
    void setSelectMarginScale(float margin) { selectMarginScale_ = margin; }

    /// Where the hero walks to.
    engine::Vec2 getStepPoint() const;

    const HeroActionRenderConfig* getHeroActionRenderConfig() const { return renderConfig_; }
    Skeleton* getSkeleton() const { return skeleton_; }

    // The hero

    virtual void onHeroEnter() {}
    virtual void onHeroLeave() {}
    /// Tells the missions of the visit; an override calls it first.
    virtual void onHeroStop();
    /// Of a teleporter in sight, whenever the hero has moved.
    virtual void lightTest(engine::Vec2 /*heroPoint*/) {}
    /// Of a lighthouse or a teleporter.
    virtual void light() {}

    virtual bool isPvPHero() const { return false; }
    virtual void onPvPOtherHeroStop(int /*group*/, int /*other*/) {}

    // Tools and fights

    virtual void dying() {}
    virtual engine::Node* showHP(int /*hp*/) { return nullptr; }
    /// Returns the health that is left, in percent.
    virtual int cutHP(int /*damage*/) { return 100; }
    virtual void shocked() {}
    virtual void shockedover() {}

protected:
    /// Adds the main skeleton, at the inner mid point. False when its file cannot be read.
    bool addSkeleton(const ResourceData& record);
    /// A started player of the main skeleton.
    AnimationPlayer* playLooping(std::string_view animation);

    MapItemHalo* getHalo() const { return halo_.get(); }

    /// A child.
    Skeleton* skeleton_ = nullptr;

private:
    float selectMarginScale_ = 0.15f;
    const HeroActionRenderConfig* renderConfig_ = nullptr;
    std::unique_ptr<MapItemHalo> halo_;
};

}  // namespace vh
