#pragma once

#include "game/camp/folk/render_camp_unit.h"

namespace vh {

class BarracksWood;
class CampGround;
class CampPage;

/// A foot soldier who paces along the top of the barracks' wall.
class RenderWallGuardMan : public RenderCampUnit {
public:
    RenderWallGuardMan(CampGround& ground, const CampPage& page);

private:
    void toNextState() override { showStand(); }
    void toNextPatrol() override;

    engine::Vec2 start_;
    engine::Vec2 end_;
};

/// The soldier who drills at the dummy and strolls about in between. While a troop is being
/// upgraded he is one of that troop, under an arrow.
class RenderFrontGuardMan : public RenderCampUnit {
public:
    RenderFrontGuardMan(CampGround& ground, const CampPage& page, BarracksWood& wood);

    /// Changes him for one of the troop that is being upgraded, if there is one.
    void resetGuardUnit();
    bool hasUpgradeMarker() const { return marker_; }

    void update(float dt) override;
    void onKeyPoint(const std::string& state) override;

private:
    void addGuardUnit(const ClassType* type);
    bool isBeingUpgraded() const;
    void refreshUpgradeEffect();
    void showAttack();

    void updateAttackState(float dt) override;
    void toNextState() override;
    void toNextPatrol() override;

    CampGround& ground_;
    BarracksWood& wood_;
    engine::Rect yard_;
    engine::Vec2 attackLocation_;
    int patrolCount_ = 0;
    RefPtr<AnimItem> marker_;
};

}  // namespace vh
