#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/fight/model/war_info_data.h"

namespace vh {

class FieldController;
class HpProgress;
class PetSpProgress;
class SpellHitArrow;
class Unit;
class UnitArmy;

/// The bars and target arrows of all fighters, made when "start" is posted.
class FightHpProgress : public engine::Node {
public:
    bool init(FieldController& controller);
    /// Waits for the start, if this type of fight has bars.
    void fightType(FightingType type);
    void removeMsgListener();

    void initShadowUnitHP(const std::vector<Unit*>& units);

    // A side's bars stay for as long as any request to show them has not been taken back.
    void showSelfTip(bool show) { selfRequests_ += show ? 1 : -1; }
    void showEnemyTip(bool show) { enemyRequests_ += show ? 1 : -1; }
    // These put an arrow over every fighter of a side.
    void showSelfTipEffect(bool on) { coverSide(true, on); }
    void showEnemyTipEffect(bool on) { coverSide(false, on); }
    void forceShowHP(bool show);

    /// Null for a fighter without one.
    HpProgress* findBar(const Unit& unit) const;

    void update(float dt) override;

private:
    void onMsg_WarStart();
    void addArmy(const UnitArmy& army);
    void addFighter(Unit& unit);
    void coverSide(bool isLeft, bool on);

    FieldController* controller_ = nullptr;
    std::vector<HpProgress*> bars_;
    std::vector<PetSpProgress*> petBars_;
    std::vector<SpellHitArrow*> arrows_;
    int selfRequests_ = 0;
    int enemyRequests_ = 0;
};

}  // namespace vh
