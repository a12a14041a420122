#pragma once

#include "game/camp/smithy/black_smith_npc.h"

namespace vh {

class CampPage;

/// The smithy, which gains a part with every work slot that the player has.
class BlackSmithCar {
public:
    BlackSmithCar(CampGround& ground, engine::Vec2 position);

    void update(float dt);
    void refresh();
    AnimItem* getBlackSmithCar() const { return car_; }

private:
    RefPtr<AnimItem> car_;
    RefPtr<AnimItem> fire_;
};

/// The blacksmith's page.
class CampBlacksmith {
public:
    CampBlacksmith(CampGround& ground, int page);

    void update(float dt);
    /// Follows the smith's show state.
    void refresh();

    engine::Vec2 getCarPos() const { return car_.getBlackSmithCar()->getPosition(); }
    int getCarZOrder() const { return car_.getBlackSmithCar()->getZOrder(); }
    /// Where the smith works, wherever he is now.
    engine::Vec2 getNpcPos() const { return npc_.getAttackLocation(); }
    int getNpcZorder() const { return npc_.getUnit()->getZOrder(); }

    BlackSmithNPC* getNpc() { return &npc_; }
    BlackSmithStuff* getStuff() { return &stuff_; }

private:
    BlackSmithCar car_;
    BlackSmithStuff stuff_;
    BlackSmithNPC npc_;
};

}  // namespace vh
