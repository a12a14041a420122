#pragma once

#include <memory>
#include <vector>

#include "battle/seam/battle_listener.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace vh {

class AnimationPlayer;
class RenderArmy;
class ResourceData;
class Skeleton;

/// A side's wall: one piece for each row, and on a wide screen flags and further pieces behind
/// them. It cracks as it loses health and blows up when it falls.
class RenderWall {
public:
    /// Without a listener it is only scenery.
    RenderWall(Unit& wall, RenderArmy& army, bool withListener);
    ~RenderWall();

    void update(float dt);

    void showBorn();
    void showHurt(int row);
    void showExplore();
    /// Shows what the side's pet has done for the wall.
    void createPetWall();
    void fadeOut() { setVisible(false); }

    void setVisible(bool visible);
    void offsetPosition(engine::Vec2 offset);

    /// From 0, intact, to 3.
    int getHealthLevel() const;
    /// A virtual wall always looks intact.
    bool getVirtual() const { return virtual_; }
    void setVirtual(bool isVirtual) { virtual_ = isVirtual; }

    Unit& getLogicWall() const { return wall_; }
    RenderArmy& getRenderArmy() const { return army_; }
    Skeleton* getSkeleton(int row) const;
    bool isLeft() const;
    bool isBattleLeft() const;

private:
    /// A piece of wall or a flag.
    struct Piece {
        void play(AnimationPlayer* player);
        void update(float dt);

        RefPtr<Skeleton> skeleton;
        AnimationPlayer* born = nullptr;
        AnimationPlayer* hit = nullptr;
        AnimationPlayer* stand = nullptr;
        AnimationPlayer* current = nullptr;
        bool isFlag = false;
    };

    void initSkeleton();
    Piece& addPiece(const ResourceData& record, bool flip, int row, int column, float shiftX);
    void addWallSkeleton(int row, float shiftX);
    void addFlagSkeleton(int row, float shiftX);
    void showHealthLevel(Skeleton& skeleton) const;
    void paintForSide(Skeleton& skeleton) const;
    void updateFade(float dt);
    void updateShakes(float dt);

    Unit& wall_;
    RenderArmy& army_;
    std::unique_ptr<UnitListener> listener_;
    /// The rows' pieces come first.
    std::vector<Piece> pieces_;
    int healthLevel_ = 0;
    bool virtual_ = false;

    float fadeTime_ = 0;
    int shakesLeft_ = 0;
    float shakeTime_ = 0;
};

/// Shows a wall the blows that it takes, and its end.
class RenderWallListener : public UnitListener {
public:
    explicit RenderWallListener(RenderWall& wall) : wall_(wall) {}

    RenderWall& getRenderWall() const { return wall_; }

    void onStateChange(UnitState newState, UnitState oldState) override;
    void onDamage(Unit* attacker, bool critical) override;

private:
    RenderWall& wall_;
};

}  // namespace vh
