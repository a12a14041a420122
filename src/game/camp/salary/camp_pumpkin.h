#pragma once

#include "game/camp/salary/render_pumpkin_npc.h"

namespace vh {

/// The pumpkin's fair, which grows with the maps that are won.
class RenderPumpkinCar {
public:
    RenderPumpkinCar(CampGround& ground, engine::Vec2 position);

    void update(float dt) { car_->update(dt); }
    void refresh();
    AnimItem* getPumpkinCAR() const { return car_; }

private:
    RefPtr<AnimItem> car_;
};

/// The page where the salary is paid.
class CampPumpkin {
public:
    CampPumpkin(CampGround& ground, int page);

    void update(float dt);
    /// Follows the pumpkin's show state.
    void refresh();
    /// Cuts short his account of a salary.
    void stopAction() { npc_.stopAction(); }

    RenderPumpkinNPC* getRenderPumpkinNPC() { return &npc_; }
    engine::Vec2 getNPCPos() const { return npc_.getPumpkinNPC()->getPosition(); }
    int getCarZOrder() const { return car_.getPumpkinCAR()->getZOrder(); }

private:
    RenderPumpkinCar car_;
    RenderPumpkinNPC npc_;
};

}  // namespace vh
