#pragma once

#include <memory>
#include <vector>

#include "battle/battle_codes.h"
#include "battle/battle_constants.h"
#include "battle/entity/battle_entity.h"
#include "config/spell_config.h"

namespace vh {

class Hero;
class Unit;

/// One cast of a spell.
struct SpellCast {
    Hero& caster;
    const SpellConfig& config;
    int level;
    BattlePoint point;
};

/// A spell on its way. It waits for its attack timing, acts once and is gone; what takes longer is
/// left to skill actions.
class SpellEntity : public BattleEntity {
public:
    explicit SpellEntity(const SpellCast& cast) : cast_(cast) {}

    void update(float dt) override;
    bool isRecycleAble() const override { return false; }

protected:
    virtual void doAttack() = 0;

    Hero& caster() const { return cast_.caster; }
    int spellId() const { return cast_.config.spellId; }
    int level() const { return cast_.level; }
    BattlePoint point() const { return cast_.point; }
    float elapsed() const { return elapsed_; }
    const SpellLevelConfig& values() const { return cast_.config.getLevelConfig(cast_.level); }

    /// An amount, raised by the caster's equipment for this spell.
    float boosted(float amount) const;
    /// Whom the spell reaches now.
    std::vector<Unit*> findTargets() const;

    void strike(Unit& target, float damage, float delay = 0,
                FrontEffect effect = FrontEffect::None);
    void hold(Unit& target, SuspendKind kind, float seconds, float delay = 0);
    void ignite(Unit& target, float damagePerTick, float seconds);
    /// Starts chain lightning on as many drawn enemies.
    void flash(int count, float damage);
    void playSound(float delay = 0) const;
    void shakeAndPlaySound() const;

    /// One target's part of a damage that all share.
    static float shared(float damage, const std::vector<Unit*>& targets);

private:
    SpellCast cast_;
    float elapsed_ = 0;
};

/// A row of the tables that say which class a spell id has.
struct SpellKind {
    int spellId;
    std::unique_ptr<SpellEntity> (*create)(const SpellCast&);
};

template <class Spell>
constexpr SpellKind spellKind(int spellId) {
    return {spellId, [](const SpellCast& cast) -> std::unique_ptr<SpellEntity> {
                return std::make_unique<Spell>(cast);
            }};
}

}  // namespace vh
