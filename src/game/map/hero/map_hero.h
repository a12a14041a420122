#pragma once

#include <memory>

#include "game/map/hero/map_hero_base.h"
#include "game/player/model/packs/equip_pack_data.h"

namespace vh {

class MapDust;
class MapGeo;
class MapGround;
class MapHeroData;
class MapHeroFollowers;
class MapItemArrow;
class MapLevelUpEffect;
class MapSleepEffect;
class WalkInfo;

/// The player's hero on the board. One tap previews a walk, and a second, on its flag, starts it.
///
/// His place is kept by `MapHeroData`, in walk space; the node follows it.
class MapHero : public MapHeroBase {
public:
    /// Pixels a second.
    static constexpr float kSpeed = 340;

    MapHero();
    ~MapHero() override;

    bool init(MapGround* ground);

    MapHeroFollowers& getFollowers() const { return *followers_; }

    // Walking

    void prepareWalk(engine::Vec2 point);
    void confirmWalk() override;
    void clearWalkInfo();

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    bool isStand() const { return state_ == State::Standing; }
    bool isWalk() const override { return state_ == State::Walking; }
    bool isAttack() const { return state_ == State::PreparingFight; }

    void toStand(bool notifyMenu) override;
    void toSleep(MapItemForHeroAction* restZone) override;
    void toWake();

    // His place

    using Node::setPosition;
    void setPosition(engine::Vec2 point) override;
    void changeToPosition(engine::Vec2 point) override;
    void adjustToTileCenter();
    void fogSpread() override;

    bool isFacingLeft() const { return facesLeft_; }
    /// His figure and the arrow over his head, in board points.
    engine::Rect getMarkedRect() const;
    void turn(bool left);

    // Trails of arrows

    void creatArrow(engine::Vec2 from, engine::Vec2 to);
    /// To the nearest goal of the map or, if no road leads to one, to the nearest random gate.
    void creatNavigation();

    // His looks

    void updateHeroLook();
    /// Dresses him in pieces that are not his, until `updateHeroLook`.
    void showLook(const EquipPackData::Slots& equipment);
    void invisible();
    void visible();

    /// Ends with the level dialog. With `showBox` the map takes touches again after the effect.
    void levelUp(bool showBox);
    /// Ends by continuing the map's entry sequence.
    void onlyPlayLevelUpPlayer();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onDataChange(DataSubject* subject) override;

private:
    enum class State { Standing, Walking, PreparingFight, EnteringFight };

    bool initFigure();
    void placeAtStart();
    void restoreMarks();
    void onPositionChange();

    void toWalk();
    void walk(float seconds);
    void payForWalk(float seconds);
    void reportWalk();
    void onWalkEnd();
    void tryToPrepareWar();
    void toPrepareWar();

    void layArrows(engine::Vec2 from, engine::Vec2 to, int skipped);
    const MapItemWithType* findNearestGoal(bool amongGates) const;

    void restorePower(float dt);
    void animate(float dt, float walkingTime);
    void soundFootsteps();
    void updateLevelUp(float dt);
    void leveUpfinish();
    void onlyPlayLeveUpfinish();

    MapGround* ground_ = nullptr;
    std::shared_ptr<MapGeo> geo_;
    std::shared_ptr<MapHeroData> data_;
    std::unique_ptr<WalkInfo> walk_;
    std::unique_ptr<MapHeroFollowers> followers_;

    State state_ = State::Standing;
    bool facesLeft_ = true;
    float speed_ = kSpeed;
    bool footstepSounded_ = false;
    /// Seconds on the board since action points were last restored.
    float restoreClock_ = 0;

    AnimationPlayer* standPlayer_ = nullptr;
    AnimationPlayer* runPlayer_ = nullptr;
    AnimationPlayer* attackPlayer_ = nullptr;
    std::unique_ptr<MapItemArrow> arrow_;
    std::unique_ptr<MapDust> dust_;

    WeakPtr<MapItemForHeroAction> restZone_;
    std::unique_ptr<MapSleepEffect> sleep_;

    std::unique_ptr<MapLevelUpEffect> levelUp_;
    bool showLevelBox_ = false;
    bool levelUpAnimationOnly_ = false;
};

}  // namespace vh
