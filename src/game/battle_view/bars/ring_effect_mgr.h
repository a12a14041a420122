#pragma once

#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"
#include "game/fight/model/war_info_data.h"

namespace vh {

class FieldController;
class Unit;
class UnitArmy;

/// The halo under one fighter. A troop's shows whose rings it stands in.
class RingEffect : public engine::Node {
public:
    bool init(Unit& unit);

    using Node::update;
    /// `followsFigure` while a round switcher moves the figures.
    void update(float dt, bool followsFigure);
    const Unit& getUnit() const { return *unit_; }

private:
    enum class Mode { None = -1, Single = 0, Second = 1, Both = 2 };

    void showRingState();

    Unit* unit_ = nullptr;
    AnimatedSkeleton halo_;
    Mode mode_ = Mode::None;
    float offsetY_ = 0;
};

/// Shows what the heroes' rings do for their armies, from the moment that "start" is posted.
class RingEffectMgr : public engine::Node {
public:
    bool init(FieldController& controller);
    /// Waits for the start, if this type of fight has halos.
    void fightType(FightingType type);
    void removeMsgListener();

    void update(float dt) override;

private:
    void onMsg_WarStart();
    void addHalos(const UnitArmy& army);

    FieldController* controller_ = nullptr;
    std::vector<RingEffect*> halos_;
};

}  // namespace vh
