#pragma once

#include <memory>
#include <vector>

#include "battle/units/unit.h"
#include "engine/scene/node.h"
#include "game/battle_view/rounds/round_figures.h"
#include "game/fight/model/war_info_data.h"

namespace vh {

class RenderArmy;
class RenderUnit;

/// The way from one round to the next: the survivors walk on while the next enemies march in, the
/// scene scrolls by half a screen, and the fight scene starts again with those survivors.
///
/// The controller makes it with `engine::create`, holds it, and updates it every frame.
class FightRoundSwitcher : public engine::Ref {
public:
    FightRoundSwitcher();
    ~FightRoundSwitcher() override;
    bool init(RenderArmy& army, std::shared_ptr<FightInfoData> info);

    void update(float dt);
    /// Off the screen when the player's hero does not walk.
    engine::Vec2 getSelfHeroPosition() const;
    /// Whether the fighters' views must leave their figures alone.
    virtual bool drivesAllFigures() const { return false; }

protected:
    static constexpr int kBossRounds = 3;

    virtual void initCurrentWarData();
    virtual void initNextWarDatas();
    /// Once, when every walker has arrived.
    virtual void onArrived();
    virtual void changeScene();

    void slideScene(float distance, Callback<void(engine::Node*)> done);
    void letDie(RenderUnit& view);
    /// The living fighters of the player, and with `reviveHero` a fallen hero too.
    UnitList collectSurvivors(bool reviveHero) const;
    /// A copy of the fight's record in which these fighters, healed, are the player's army.
    std::shared_ptr<FightInfoData> carryOver(const UnitList& fighters) const;
    static void runRound(std::shared_ptr<FightInfoData> info, int index, int count);

    RefPtr<RenderArmy> army_;
    std::shared_ptr<FightInfoData> info_;
    /// The switch waits for these.
    std::vector<RoundWalker> walkers_;

private:
    void addNextEnemy(const UnitInfo& row);

    std::vector<RoundWalker> nextEnemies_;
    std::vector<DyingFigure> dying_;
    RefPtr<Skeleton> selfHero_;
    bool started_ = false;
};

/// Between the rounds against a map's boss it is the boss that pushes on, to the left.
class FightRoundBossSwitcher : public FightRoundSwitcher {
private:
    void initCurrentWarData() override;
    void initNextWarDatas() override {}
    void onArrived() override;
    void changeScene() override;

    /// The boss's row in the layout that it has drawn, or null.
    const UnitInfo* drawNextLayout();
};

/// The opening of a special boss fight, in which both sides walk in from beyond the screen.
class FightRoundBossSPSwitcher : public FightRoundSwitcher {
public:
    bool drivesAllFigures() const override { return true; }
    /// Starts the first round, with the whole of the player's army.
    void nextScene();

private:
    void initCurrentWarData() override;
    void initNextWarDatas() override {}
    void onArrived() override;
    void finish();
};

}  // namespace vh
