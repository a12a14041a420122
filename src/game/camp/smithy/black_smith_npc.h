#pragma once

#include "game/camp/folk/render_camp_unit.h"

namespace vh {

class CampGround;
class CampPage;

/// The workbench, which glows while the smith works.
class BlackSmithStuff : public Trackable {
public:
    static constexpr int kTag = 1111;
    static constexpr const char* kStand = "stnd";

    BlackSmithStuff(CampGround& ground, engine::Vec2 position);

    void update(float dt) { item_->update(dt); }
    void toIdentifyState() { item_->changePlayer(CampUnit::kIdentify); }
    void toStandState() { item_->changePlayer(kStand); }
    AnimItem* getBlackSmithStuff() const { return item_; }

private:
    RefPtr<AnimItem> item_;
};

/// The smith's figure. A tap makes him look up from his bench.
class BlackSmithUnit : public CampUnit {
public:
    bool init(BlackSmithStuff* bench);

    const ClassType* getClassType() const override;
    bool onClick() override;

private:
    WeakPtr<BlackSmithStuff> bench_;
};

/// The smith hammers while any of his work slots is taken, and strolls about otherwise.
class BlackSmithNPC : public RenderCampUnit {
public:
    BlackSmithNPC(CampGround& ground, const CampPage& page, BlackSmithStuff& bench);

    void update(float dt) override;
    void refresh();
    engine::Vec2 getAttackLocation() const { return workSpot_; }

    void showStand() override;
    void showPatrol() override;
    void showIdentify();

private:
    void updateIdentifyState(float dt) override;
    void toNextState() override;
    void toNextPatrol() override;

    BlackSmithStuff& bench_;
    engine::Vec2 workSpot_;
    int strollWidth_;
    int patrolCount_ = 0;
};

}  // namespace vh
