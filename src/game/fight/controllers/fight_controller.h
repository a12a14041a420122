#pragma once

#include <map>
#include <string>

#include "game/fight/controllers/war_controller.h"
#include "game/player/model/war_result_data.h"

namespace vh {

class FightingUI;
class HeroInWarUI;
enum class BoxResult;

/// The course that every real fight takes: both armies are prepared, the player places troops and
/// strikes the drum, the battle runs, and once the last deaths have played there follows the next
/// round or the result.
///
/// A mode answers the end and the quit box, and shows its result. Every round has a new scene and a
/// new controller; only the statics and the blackboard carry over.
class FightController : public WarController {
public:
    /// Who the in-battle interface names above the enemy hero.
    struct EnemyTitle {
        std::string name;
        std::string country;
    };

    /// Class ids above this one are heroes and pets.
    static constexpr int kLastTroopClass = 499;

    /// The fallen of all rounds so far, by class id: together, the hero too, and by `UnitSource`.
    static inline std::map<int, int> s_deadUnitMap;
    static inline KillTables s_deadUnitTypeMap;
    static void clearDeadUnits();

    ~FightController() override;
    bool init();

    /// With no enemy at all the fight is won, and "end" is posted, before this returns.
    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;

    const std::shared_ptr<FightInfoData>& getFightData() const { return fightData_; }
    /// Null before the start.
    FightingUI* getFightUI() const { return fightUI_; }
    void setFightUI(FightingUI* screen) { fightUI_ = screen; }
    /// Also null for an army without a hero.
    HeroInWarUI* getHeroPanel() const;
    FightRoundSwitcher* getFightSwitcher() const override { return switcher_.get(); }

    /// Call it once: the map's names are taken from the blackboard.
    virtual EnemyTitle takeEnemyTitle();
    /// For a mode that remembers where it was started.
    virtual SceneType getReturnScene() const { return SceneType::Camp; }

    bool hasSelectedSpellTargets() const override;
    void showScrollSpellNum(int spellId) override;

protected:
    explicit FightController(ControllerType type);

    // "start", "end" and "quit"

    void initMsgListener() override;
    void removeMsgListener() override;
    /// Starts the battle, shows its interface and runs `c2s_fightstart`.
    virtual void onMsg_WarStart();
    virtual void onMsg_WarEnd() = 0;
    /// Asks whether to leave, or to retreat. The battle is paused, and the answer must resume it.
    virtual void onMsg_WarQuit();
    virtual void onQuitDialogCallback(BoxResult result) = 0;

    // Before the battle

    /// The fixed army of a task or of the guided purchase.
    virtual void taskCreateLayout() {}
    void showPrepareUILayout();
    void showFightingUILayout();
    /// The server is not told of a start.
    virtual void c2s_fightstart() { startWar(); }
    /// Remembers the formation and, where there is one, starts the countdown.
    virtual void startWar();

    // After it

    /// After a retreat.
    void markSurvivorsDead();
    /// After an attack on a defence is lost every own troop still standing falls with it; the
    /// hero does not.
    void killAllUnit();
    /// Adds this round's fallen to the statics. The hero counts only if it will not rise again.
    void tallyDeadUnits(bool won, bool bySource = true);
    /// Adds the own army's fallen troops, without hero or pet, to the fallen of the run, where
    /// nothing is revived or recruited again by source.
    void tallyFallenTroops();
    /// Takes the fallen out of the player's army.
    virtual void endWar();
    /// While it waits, the wait overlay is up and neither round nor result follows.
    void setFightWait(bool wait);

    /// Follows a fight of several rounds; `showWarResultDialog` follows any other.
    virtual void moveToNextBattle();
    /// False when a round that was won on the field has failed by the mode's own rules.
    virtual bool mayFightOn() const { return true; }
    void switchToNextRound();
    /// Usually `openResultDialog(createResultData(), ...)`.
    virtual void showWarResultDialog() = 0;
    /// Empties `rewards_` and `spoils_` into the result.
    virtual std::unique_ptr<WarResultData> createResultData();

    std::shared_ptr<FightInfoData> fightData_;
    RefPtr<FightRoundSwitcher> switcher_;
    RewardList rewards_;
    RewardList spoils_;
    bool waiting_ = false;
    /// Set before `initWarData`: the last formation is not put back on the grid.
    bool heroAlone_ = false;
    /// 1, and one more for each time that the player has paid to fight on.
    int keepFightCount_ = 1;

private:
    void readEnemyStrength();
    void createEnemyArmy();
    void createOwnArmy();
    void placeStartingFormation();
    void showMapLessonDialog();

    void rememberFormation();
    void startCountdown();
    void updateCountdown();

    void updateFightingUI(float dt);
    void updateEnding(float dt);
    bool hasFieldSettled() const;

    FightingUI* fightUI_ = nullptr;
    MyNumber* countdown_ = nullptr;
    float countdownSeconds_ = 0;
    float endWait_ = 0;
    bool endHandled_ = false;
};

}  // namespace vh
