#pragma once

#include "game/map/markers/map_instant_item.h"

// What the map's tools look like, and what they do to their victims on the board.

namespace vh {

class MapItemForHeroAction;

/// An effect that plays once on one entity, which it keeps alive meanwhile.
class TargetedEffect : public MapInstantItem {
public:
    MapItemForHeroAction* getTarget() const { return target_; }
    void setTarget(MapItemForHeroAction* target);

    void update(float dt) override;

protected:
    virtual void onPlaying() {}
    virtual void onEnd() = 0;

    /// The menu then shows what the shot has earned.
    void reportToMenu() const;

    RefPtr<MapItemForHeroAction> target_;
};

/// The bomb, which kills.
class MapCanon : public TargetedEffect {
public:
    bool init(MapItemForHeroAction* target);

private:
    void onPlaying() override;
    void onEnd() override;

    bool shaken_ = false;
    bool hit_ = false;
};

/// A bolt, which wounds as much as its tool does.
class MapLightEffect : public TargetedEffect {
public:
    bool init(MapItemForHeroAction* target, int toolType);

private:
    void onPlaying() override;
    void onEnd() override;

    int damage_ = 0;
    bool hit_ = false;
};

/// The flash that stands in for a figure which a bolt has struck.
class MapLightedEffect : public TargetedEffect {
public:
    bool init(MapItemForHeroAction* target);

private:
    void onEnd() override;
};

/// One shell of the super cannon.
class MapSuperCannon : public MapInstantItem {
public:
    bool init(float delay);
    void update(float dt) override;

private:
    float delay_ = 0;
    bool landed_ = false;
};

}  // namespace vh
