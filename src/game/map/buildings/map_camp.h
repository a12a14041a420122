#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "game/map/entities/map_camp_base.h"

namespace vh {

class ClassType;
class MapGround;
class MapItemArrow;
class MapLevelUpEffect;

/// The player's own camp, which leads home, or an enemy's, which is a fight and may hold a boss.
class MapCamp : public MapCampBase {
public:
    static constexpr int kTipTag = 102;

    MapCamp();
    ~MapCamp() override;

    /// A fallen camp takes no taps, and burns if it was the enemy's.
    bool init(const engine::Rect& rect, bool isEnemy, bool isFallen);

    bool isEnemyOrCreep() const override { return isEnemy_; }
    bool isBurning() const { return !chimneys_.empty(); }
    void onHeroStop() override;

    // Bosses

    void showBoss() override;
    /// Null for a camp without one.
    const ClassType* getBossType() const { return bossType_; }
    bool isLockBoss() const override { return isBossLocked_; }
    /// The red arrow over an enemy's camp; null over the player's own.
    const MapItemArrow* getArrow() const { return arrow_.get(); }
    bool canFightThisBossInBossRush() const override;
    void parseJson(Json::Value& army) const override;
    /// Replaces both texts with those of a boss who is still locked.
    void getDesc(std::string& name, std::string& description) const;
    void levelUp() override;

    // The league war

    void initLockCamp() override;
    void showLeagueWarBriefBoard() override;
    /// The holder's plate stays on the roof unless the map's menu would cover it.
    void keepPlateClearOfMenu() override;
    /// True and false by turns, whichever camp is asked.
    bool canFightThisPlayerInLeagueWar() override;

    /// The bubble with what waits at home.
    void showTip() override;

    void update(float dt) override;

private:
    /// The hero's figure and arrow, in the camp's space, where they cover the plate at home.
    std::optional<engine::Rect> heroUnderPlate(const MapGround& ground) const;
    void setOnFire();
    void findBoss();
    void addGroupBossBoard();
    void addBossTrialBoard();
    /// Stands a board on the camp's roof. Ignores null.
    void addBoard(Node* board);

    void attack();
    void viewOwner() const;
    void goHome();

    void leveUpfinish();
    void onMsg_showBossBoard();

    bool isEnemy_ = false;
    bool isFallen_ = false;
    AnimationPlayer* player_ = nullptr;
    /// Fire and smoke.
    std::vector<AnimatedSkeleton> chimneys_;
    std::unique_ptr<MapItemArrow> arrow_;
    std::unique_ptr<MapLevelUpEffect> levelUp_;
    Node* lock_ = nullptr;
    Node* warPlate_ = nullptr;
    engine::Vec2 warPlateHome_;

    const ClassType* bossType_ = nullptr;
    int bossFormationLevel_ = -1;
    /// As the trial board reports it.
    bool isBossLocked_ = false;
    Node* bossBoard_ = nullptr;
    Node* trialBoard_ = nullptr;
};

}  // namespace vh
