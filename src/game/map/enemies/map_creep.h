#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "game/map/enemies/map_enemy.h"

namespace vh {

/// A band of monsters around their flag. The flag stays when they are gone.
class MapCreep : public MapEnemy {
public:
    /// The classes that stand for an army: its three commonest, or one large unit alone.
    static std::vector<int> chooseFigures(const std::vector<int>& army);

    MapCreep() : MapEnemy(MapTaskType::KillCreeps) {}

    bool init(const engine::Rect& rect, bool flipX, bool isDefeated, int id, int hp);

    const std::vector<AnimatedSkeleton>& getFigures() const { return figures_; }

    void dying() override;
    void shocked() override;
    void shockedover() override;
    void update(float dt) override;

private:
    void addFigures();
    /// `foot` counts from the flag.
    void loadChild(int classId, engine::Vec2 foot, int zOrder);
    void removeFigures();

    AnimationPlayer* basePlayer_ = nullptr;
    std::vector<AnimatedSkeleton> figures_;
};

}  // namespace vh
