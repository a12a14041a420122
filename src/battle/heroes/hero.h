#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/heroes/equip_action_mgr.h"
#include "battle/heroes/hero_red_blue_item.h"
#include "battle/records/hero_info.h"
#include "battle/spells/passive_spell_mgr.h"
#include "battle/spells/spell_launcher.h"
#include "battle/units/unit.h"

namespace vh {

class HeroAI;

/// What a running spell action can do to a hero. The first two keep it from casting.
enum class HeroSpellState { Transformed = 1, Silenced = 2, SwordCharge = 3 };

/// The leader of an army, or a boss: a fighter with equipment, spells and potions.
class Hero : public Unit {
public:
    /// The record's class must have a hero's or a boss's configuration.
    Hero(const std::shared_ptr<HeroInfo>& info, bool isLeft, BattleManager& battle);
    ~Hero() override;

    void startFight() override;
    void update(float dt) override;
    void updateEquipRing(float dt) { equipment_.updateRing(dt); }

    Hero* asHero() override { return this; }
    HeroInfo& getHeroInfo() const { return static_cast<HeroInfo&>(getInfo()); }
    int getLevel() const override { return getInfo().levelOrType; }
    bool isReplaceAble() const override;
    bool isWeak() const { return getHpPercent() < 0.3f; }

    HeroAI* getHeroAI() const { return heroAI_.get(); }
    void setHeroAI(std::unique_ptr<HeroAI> ai);

    // What the player tells it. These go through the fight's inputs, and are recorded.

    void postLaunchSpell(int spellId, float x, float y, bool isScroll);
    /// `countCost`: the potion comes from the bag, and is not bought.
    void postUseHeroItem(bool isHp, bool countCost);
    /// Tells the fight how many of each scroll have been used.
    void postScrollSpellNumCost();

    // Spells.

    const std::vector<std::unique_ptr<SpellLauncher>>& getLaunchers() const { return launchers_; }
    /// The first launcher of this spell, scroll or not, or null.
    SpellLauncher* findLauncher(int spellId) const;
    /// The launcher that an input means. The legend suit's summons has none: asking casts it.
    SpellLauncher* getHeroSpell(int spellId, bool isScroll);
    float getSpellEffectAddFactor(int spellId) const;
    PassiveSpellMgr& getPassives() { return passives_; }

    void toSpell(SpellLauncher& launcher);
    /// Null unless it is casting.
    SpellLauncher* getCurrentLauncher() const { return currentLauncher_; }
    /// Plays the closing animation of a spell.
    void toSpellSP(int spellId);
    int getSpellSpId() const { return spellSpId_; }
    bool isSpellState() const override;

    bool getSpellState(HeroSpellState state) const { return slotOf(state).active; }
    /// Only the action that switched a state on can switch it off; others get false.
    /// `damageReduction` is the protection of the transformed state.
    bool setSpellState(HeroSpellState state, bool active, Entity& action,
                       float damageReduction = 0);
    /// Whether a spell state keeps it from casting.
    bool isSpellStill() const;
    bool isActionSpell(const Entity& action) const;

    /// True when the next cast is free.
    bool getNextSpellNeedMp() const { return nextSpellIsFree_; }
    void setNextSpellNeedMp(bool isFree) { nextSpellIsFree_ = isFree; }
    void reduceCD(float share) { cdReduce_ += share; }
    float getCDRealyFactor() const { return std::max(1 - cdReduce_, 0.2f); }

    /// Whether its next attack is the sword spell's triple strike.
    bool isThreeattacking() const override { return threeAttacking_; }
    void setThreeAttacking(bool armed) { threeAttacking_ = armed; }
    float getThreeattackDamage() const;

    // Potions and equipment.

    HeroRedBlueItem& getHpItem() { return *hpItem_; }
    HeroRedBlueItem& getMpItem() { return *mpItem_; }
    bool haveRingEquip() const { return equipment_.haveRingEffect(); }
    bool haveEquipAttrWithType(int id) const { return equipment_.haveEquipAttrWithType(id); }

    // Giving and taking blows.

    void damage(Unit* attacker, float amount, bool critical, int spellId, bool silent) override;
    void deltaHp(float delta, bool fromRecord = false) override;
    bool onTryBlock(Unit& attacker, BlowKind kind) override;
    bool getControl() const override;
    float getIceFactor() const override;
    float getPoisonFactor() const override;

    float getDodge() const { return dodge_; }
    void deltaDodge(float delta) { dodge_ += delta; }
    /// The chance that a strike stuns.
    float getVertigo() const { return vertigo_; }
    void deltaVertigo(float delta) { vertigo_ += delta; }
    float getCriticalDamageAdd() const { return equipment_.getCriticalDamageAdd(); }

    // What its pet gives it.

    float getCriticalDamageFactorAdd() const { return criticalDamageFactorAdd_; }
    void setCriticalDamageFactorAdd(float add) { criticalDamageFactorAdd_ = add; }
    float getSpellDamageReduceFactor() const { return spellDamageReduceFactor_; }
    void setSpellDamageReduceFactor(float factor) { spellDamageReduceFactor_ = factor; }
    float getHPMPAddFactor() const { return hpMpAddFactor_; }
    void setHPMPAddFactor(float add) { hpMpAddFactor_ = add; }
    bool getPetReborn() const { return petReborn_; }
    void setPetReborn(bool reborn) { petReborn_ = reborn; }

    // Marks for the view.

    /// How many bubbles announce the free cast.
    int getNoNeedMpEffectCount() const { return noNeedMpEffectCount_; }
    void setNoNeedMpEffectCount(int count) { noNeedMpEffectCount_ = count; }
    /// Seconds until an arriving streak of blood may show its effect again.
    float getBloodEffectTimer() const { return bloodEffectTimer_; }
    void setBloodEffectTimer(float seconds) { bloodEffectTimer_ = seconds; }

private:
    struct SpellSlot {
        bool active = false;
        WeakPtr<Entity> action;
    };

    void initStats();
    void initEquipment();
    void initSpells();
    void initRedBlueItems();
    void dressForStandaloneMode();

    void doAttack() override;
    void spelling() override;
    void spellSping() override;
    void threeattacking() override;

    const SpellSlot& slotOf(HeroSpellState state) const;
    void setTransformed(bool on, float damageReduction);
    bool tryReborn();

    PassiveSpellMgr passives_{*this};
    EquipActionMgr equipment_{*this};
    std::vector<std::unique_ptr<SpellLauncher>> launchers_;
    std::optional<HeroRedBlueItem> hpItem_;
    std::optional<HeroRedBlueItem> mpItem_;
    std::unique_ptr<HeroAI> heroAI_;

    SpellLauncher* currentLauncher_ = nullptr;
    float spellDuration_ = 0;
    int spellSpId_ = 0;
    std::array<SpellSlot, 3> spellStates_;
    bool nextSpellIsFree_ = false;
    bool threeAttacking_ = false;
    float cdReduce_ = 0;

    float dodge_ = 0;
    float vertigo_ = 0;
    float criticalDamageFactorAdd_ = 0;
    float spellDamageReduceFactor_ = 1;
    float hpMpAddFactor_ = 0;
    bool petReborn_ = false;

    int noNeedMpEffectCount_ = 0;
    float bloodEffectTimer_ = 0;
};

}  // namespace vh
