#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace vh {

class EnemyHeroInfoLable;
class EnemyInfoLable;
class RenderArmy;
class RenderUnit;
class WarPetInfoLable;

/// Answers a tap on an enemy or a pet before the fight with a panel about it.
class FieldInspector {
public:
    /// The panels become children of `screen`.
    FieldInspector(engine::Node& screen, RenderArmy& army) : screen_(screen), army_(army) {}

    /// The fighter of either side whose cells lie under a touch, or null.
    static RenderUnit* findUnitAt(engine::Vec2 point);
    static bool hitTestGrave(engine::Vec2 point);

    /// Whether there is something to tell about; its panel then opens.
    bool hitTestEnemy(engine::Vec2 point);
    /// True for a touch on the troop panel. Any other closes them all.
    bool closeUnlessHit(engine::Vec2 point);

private:
    template <class Panel>
    Panel& obtain(Panel*& panel);
    void showEnemyTip(const RenderUnit& view);

    engine::Node& screen_;
    RenderArmy& army_;

    // Each is made when it is first needed.
    EnemyInfoLable* troopPanel_ = nullptr;
    EnemyHeroInfoLable* enemyHeroPanel_ = nullptr;
    EnemyHeroInfoLable* ownHeroPanel_ = nullptr;
    WarPetInfoLable* petPanel_ = nullptr;
};

}  // namespace vh
