#pragma once

#include <json/value.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/battle_random.h"
#include "battle/seam/battle_seam.h"

namespace vh {

class BattleInput;
class BattlePickManager;
class Hero;
class ReplayData;
class ReplayPlayer;
class ReplayRecorder;
class SkillActionManager;
class SpellManager;
class ThrownManager;
class UnitArmy;

enum class BattleState { NotStarted, Fighting, Over };

/// As the server numbers it, seen from the left side.
enum class BattleResult { Won = 0, Lost = 1, Retreated = 2 };

/// One fight. It turns frame times into fixed steps and advances everything in a fixed order, so
/// that one seed, two armies and a list of inputs always give the same fight.
///
/// Prepare it, fill the armies (a replay fills its own), start it, then update it every frame.
class BattleManager {
public:
    explicit BattleManager(const BattleSeam& seam);
    ~BattleManager();

    /// For a live fight, and for editing a formation.
    void prepareFight();
    /// `mirrored` is only kept, for the view.
    void prepareReplay(std::shared_ptr<ReplayData> data, bool mirrored);
    void prepareReplayInternal(const ReplayData& data);

    void startFight();
    /// Runs as many whole steps as the time allows, and keeps the rest. Steps go on after the end,
    /// so that what is in the air can land.
    void update(float dt);
    void endFight(const UnitArmy& winner);
    void retreatWar();

    // Inputs take effect near the end of the next step.

    void postBattleInput(std::shared_ptr<BattleInput> input);
    void postBattlePickInput(int index);
    void postBattleClickIceInput(int column, int row);
    /// Only the first call counts.
    void postBattleRetreatInput();

    // What the fight costs and earns the left side.

    void useSpell(int spellId, int second) { spellsUsed_[second] = spellId; }
    void addHpMpCost(bool isHp) { ++(isHp ? hpItemCost_ : mpItemCost_); }
    void stealOrStolenMoney(int amount, bool isSteal);
    void addBuyBattleItem(int itemId, int count) { battleBuyItems_[itemId] += count; }
    /// Whether the player can pay for one more, on top of all that was bought so far.
    bool canBuyBattleItem(int itemId) const;

    int getHpCost() const;
    int getMpCost() const;
    std::map<int, int> getBattleBuyItem() const;
    int getStealMoney() const { return stealMoney_; }
    int getStolenMoney() const { return stolenMoney_; }
    /// [spell id, second] for each second in which the left hero was told to cast.
    Json::Value getSpellInfo() const;
    const Json::Value& getScrollSpellCostJson() const { return scrollSpellCost_; }
    void setScrollSpellCostJson(Json::Value cost) { scrollSpellCost_ = std::move(cost); }

    // The outcome.

    BattleResult getBattleResult() const;
    bool isLeftWin() const;
    bool getReteat() const { return retreated_; }
    /// In whole seconds, rounded up, and including the steps since the end.
    int getBattleTotalTime() const;
    /// The stars, from 1 to 3.
    int getBattleRate() const;
    int getLeftArmyPop() const;
    int getRightArmyPop() const;
    /// Null before the start.
    Json::Value getReplayJson() const;

    // The state of the fight.

    BattleState getState() const { return state_; }
    bool isOver() const { return state_ == BattleState::Over; }
    bool isReplay() const { return player_ != nullptr; }
    bool isMirrored() const { return mirrored_; }
    int getFrameCount() const { return frameCount_; }
    /// The time that the last `update` turned into steps.
    float getLastStepTime() const { return lastStepTime_; }

    UnitArmy& getLeftArmy() const { return *leftArmy_; }
    UnitArmy& getRightArmy() const { return *rightArmy_; }
    UnitArmy& getArmy(bool isLeft) const { return isLeft ? *leftArmy_ : *rightArmy_; }
    Hero* getLogicLeftHero() const;
    Hero* getLogicRightHero() const;

    // For the parts of the fight.

    BattleRandom& getBattleRandom() { return random_; }
    SkillActionManager& getSkillActionManager() const { return *skillActionManager_; }
    ThrownManager& getThrownManager() const { return *thrownManager_; }
    SpellManager& getSpellManager() const { return *spellManager_; }
    BattlePickManager& getPickManager() const { return *pickManager_; }

    BattleHost& host() const { return seam_.host; }
    BattleListener& listener() const { return seam_.listener; }
    BattleEffects& effects() const { return seam_.effects; }
    ViewFeedback& feedback() const { return seam_.feedback; }

private:
    void numberUnits();
    void step();
    void updateArmy(UnitArmy& army);
    void executeInputs();
    void checkForDefeat();
    void announceEnd(bool leftWon);

    BattleSeam seam_;
    BattleRandom random_;
    BattleState state_ = BattleState::NotStarted;
    int frameCount_ = 0;
    float lastStepTime_ = 0;
    float remainder_ = 0;
    bool mirrored_ = false;

    // The entities point at fighters, so they are declared later and destroyed first.
    std::unique_ptr<UnitArmy> leftArmy_;
    std::unique_ptr<UnitArmy> rightArmy_;
    std::unique_ptr<SkillActionManager> skillActionManager_;
    std::unique_ptr<BattlePickManager> pickManager_;
    std::unique_ptr<SpellManager> spellManager_;
    std::unique_ptr<ThrownManager> thrownManager_;

    std::vector<std::shared_ptr<BattleInput>> inputs_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    bool retreated_ = false;
    bool retreatPosted_ = false;

    int hpItemCost_ = 0;
    int mpItemCost_ = 0;
    int stealMoney_ = 0;
    int stolenMoney_ = 0;
    std::map<int, int> spellsUsed_;
    Json::Value scrollSpellCost_;
    std::map<int, int> battleBuyItems_;
};

}  // namespace vh
