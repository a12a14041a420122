#pragma once

#include "battle/battle_constants.h"
#include "config/spell_config.h"

namespace vh {

class Hero;

/// One active spell of a hero, with its cool-down and its cost. A scroll costs no mana but has a
/// number of uses.
class SpellLauncher {
public:
    SpellLauncher(Hero& hero, const SpellConfig& config, int level)
        : hero_(hero), config_(config), spellLevel_(level) {}

    void update(float dt);
    /// Checks neither readiness nor mana, so that a recorded cast always happens. Ask
    /// `UnitHelper::canHeroLaunchSpell` first.
    void launchSpell();

    void toIdleState() { enter(State::Idle); }
    void toCoolDown(bool halfDone);
    void toReady() { enter(State::Ready); }
    bool isIdle() const { return state_ == State::Idle; }
    bool isCoolDown() const { return state_ == State::CoolDown; }
    bool isReady() const { return state_ == State::Ready && !isUsedUp(); }
    /// How far the cool-down has come; 1 when ready.
    float getPercent() const;

    const SpellConfig& getSpellConfig() const { return config_; }
    int getSpellID() const { return config_.spellId; }
    int getSpellLevel() const { return spellLevel_; }
    void setSpellLevel(int level) { spellLevel_ = level; }
    bool isTap() const { return config_.isTap(); }
    bool isDrag() const { return config_.isDrag(); }
    bool isPositive() const { return config_.isPositive(); }
    float getSpellRange() const { return config_.getRange(spellLevel_); }
    float getReallyCD() const;
    float getSpellMP() const { return config_.getMp(spellLevel_) * reduceCostMPFactor_; }

    void makeScroll(int uses);
    bool getIsScrollSpell() const { return isScrollSpell_; }
    /// The uses left, those at the start, and those spent.
    int getSpellCount() const { return spellCount_; }
    int getOriSpellCount() const { return oriSpellCount_; }
    int getScrollSpellCostNum() const { return oriSpellCount_ - spellCount_; }

    void setReduceCostMPFactor(float factor) { reduceCostMPFactor_ = factor; }
    float getSpellAddEffectFactor() const { return spellAddEffectFactor_; }
    void setSpellAddEffectFactor(float factor) { spellAddEffectFactor_ = factor; }

    /// Where the next cast goes.
    void setXY(float x, float y) { point_ = {x, y}; }
    float getX() const { return point_.x; }
    float getY() const { return point_.y; }

private:
    enum class State { Idle, CoolDown, Ready };

    void enter(State state);
    bool isUsedUp() const { return isScrollSpell_ && spellCount_ < 1; }
    void payMana();

    Hero& hero_;
    const SpellConfig& config_;
    int spellLevel_;
    State state_ = State::Idle;
    float timer_ = 0;
    BattlePoint point_ = {-1, -1};

    bool isScrollSpell_ = false;
    int spellCount_ = -1;
    int oriSpellCount_ = -1;
    float reduceCostMPFactor_ = 1;
    float spellAddEffectFactor_ = 1;
};

}  // namespace vh
