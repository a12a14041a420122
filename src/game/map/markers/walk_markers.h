#pragma once

#include "game/map/markers/map_instant_item.h"

// The marks that show where a walk leads.

namespace vh {

class MapInstantItemManager;

/// One footprint of a planned walk. The hero picks it up as he passes.
class PathPoint : public MapInstantItem {
public:
    enum class Type { OutOfReach = 0, Reachable = 1 };

    bool init(MapInstantItemManager* manager, Type type);
    void setPathPointType(Type type);

    void toFadeIn() override;
    void toFadeOut() override;
    void update(float dt) override;

private:
    void update_FadeOut(float dt) override;

    MapInstantItemManager* manager_ = nullptr;
};

/// A flag at the end of a planned walk. Once it has come up, a tap near it starts the walk.
class WalkFlag : public MapInstantItem {
public:
    bool hitTest(engine::Vec2 point) override;
    void onClick() override;
    /// Where its picture stands on the board.
    engine::Rect getFigureRect() const;

protected:
    bool initFlag(const ResourceData& record, float scale);

    AnimationPlayer* bornPlayer_ = nullptr;
    AnimationPlayer* clickPlayer_ = nullptr;
};

/// On a bare piece of road.
class PathFlag : public WalkFlag {
public:
    bool init();

    void toFadeOut() override;
    void toNormal() override;
    void onClick() override;

private:
    void update_Normal(float dt) override;

    AnimationPlayer* standPlayer_ = nullptr;
};

/// On an enemy or a building.
class InteractiveFlag : public WalkFlag {
public:
    bool init(bool isEnemy);
    void toFadeOut() override { finish(); }
};

/// Says that the hero cannot get there.
class BanItem : public MapInstantItem {
public:
    bool init();
    void update(float dt) override;
};

/// One arrow of the trail that leads to a goal.
class PathArrow : public MapInstantItem {
public:
    bool init();

    /// It hides while any footprint covers it.
    void countCovering(bool covered);

private:
    int coverings_ = 0;
};

/// Marks an enemy that a tool can hit.
class Target : public MapInstantItem {
public:
    bool init();
    void toFadeOut() override { finish(); }
};

}  // namespace vh
