#pragma once

#include <memory>

#include "assets/skeleton/skeleton_factory.h"
#include "battle/seam/battle_listener.h"
#include "engine/base/geometry.h"

namespace vh {

class RenderArmy;
class WarPet;

/// The pet beside an army. It fades away when its side has lost.
class RenderWarPet {
public:
    RenderWarPet(WarPet& pet, RenderArmy& army, bool withListener);
    ~RenderWarPet();

    void update(float dt);
    void fadeOut() { fading_ = true; }
    void setVisible(bool visible);
    bool hitTest(engine::Vec2 point) const;

    bool getVirtual() const { return virtual_; }
    void setVirtual(bool isVirtual) { virtual_ = isVirtual; }

    WarPet& getLogicWarPet() const { return pet_; }
    RenderArmy& getRenderArmy() const { return army_; }
    /// Null for a type of pet that does not exist.
    Skeleton* getSkeleton() const { return figure_.skeleton.get(); }
    /// Its battle x: on the wall, or behind it where the screen has room.
    float getGridX() const;
    bool isLeft() const;
    bool isBattleLeft() const;

private:
    void initSkeleton();

    WarPet& pet_;
    RenderArmy& army_;
    std::unique_ptr<UnitListener> listener_;
    AnimatedSkeleton figure_;
    bool fading_ = false;
    float fadeValue_ = 1;
    bool virtual_ = false;
};

/// Sends a pet away with its army.
class RenderWarPetListener : public UnitListener {
public:
    explicit RenderWarPetListener(RenderWarPet& pet) : pet_(pet) {}

    RenderWarPet& getRenderWarPet() const { return pet_; }

    void onStateChange(UnitState newState, UnitState oldState) override;

private:
    RenderWarPet& pet_;
};

}  // namespace vh
