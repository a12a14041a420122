/*
 * Gives a wall the skill that its pet brings: create looks the skill up and builds one of five
 * variants, and the manager passes start, update and onDamage on to it. The first number of the
 * skill is extra health, applied at start; four variants put the second to their own use. create
 * must come before start, and creating again replaces the earlier spell with its state.
 */
#include "battle/pets/wall_spells.h"

#include "battle/actions/ailments.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/pets/pet_skill_id.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

using wall_1_spell = wall_spell_base;

/// The wall mends itself.
class wall_2_spell : public wall_spell_base {
public:
    using wall_spell_base::wall_spell_base;

    void start() override {
        // Without the base call this wall would lose the extra health.
        wall_spell_base::start();
        wall().deltaHPRecovery(value());
    }
};

/// The wall burns those who strike it from close by.
class wall_3_spell : public wall_spell_base {
public:
    using wall_spell_base::wall_spell_base;

    void onDamage(Unit& attacker) override {
        constexpr float kFlameReach = 1.5f;
        // An attacker with a rangeX of 1 is burned, one with 1.5 or more is not.
        if (attacker.getClassConfig().rangeX >= kFlameReach) return;

        SkillActionManager& skills = wall().getSkillManager();
        skills.startDamageSingleActionByHeroSpell(wall(), attacker, kNoSpell, value());
        // This action carries no damage and no source; the hurt comes from the single hit above.
        skills.startDamageRepeatAction(nullptr, attacker, 0, 1, FrontEffect::Burn);
    }
};

/// The wall throws stones.
class wall_4_spell : public wall_spell_base {
public:
    using wall_spell_base::wall_spell_base;

    void update(float dt) override {
        constexpr float kInterval = 5;

        timer_ += dt;
        if (timer_ < kInterval) return;

        // Restarted before the target is drawn, so a throw that finds nobody also waits the full
        // interval again.
        timer_ = 0;
        Unit* target = UnitHelper::getRandomTarget(wall(), wall().getEnemyArmy().getRows());
        if (target) wall().getThrownManager().startWallStone(wall(), *target, value());
    }

private:
    float timer_ = 0;
};

/// The wall's cold builds up on those who strike it.
class wall_5_spell : public wall_spell_base {
public:
    using wall_spell_base::wall_spell_base;

    void onDamage(Unit& attacker) override {
        // The second number is fed to the attacker's own ice trigger, and a strike that does not
        // set it off leaves the attacker unfrozen.
        if (!attacker.getTriggers().isTriger(TriggerKind::Ice, value())) return;

        ailments::freeze(wall(), attacker);
    }
};

std::unique_ptr<wall_spell_base> createSpell(Unit& wall, PetSkillId id,
                                             const std::vector<float>& effect) {
    switch (id) {
        // findPetSkill vouches for only one number here, so a second must not be read.
        case PetSkillId::IronWall: return std::make_unique<wall_1_spell>(wall, effect[0], 0.0f);
        case PetSkillId::LivingWall:
            return std::make_unique<wall_2_spell>(wall, effect[0], effect[1]);
        case PetSkillId::FireWall:
            return std::make_unique<wall_3_spell>(wall, effect[0], effect[1]);
        case PetSkillId::StoneWall:
            return std::make_unique<wall_4_spell>(wall, effect[0], effect[1]);
        case PetSkillId::IceWall: return std::make_unique<wall_5_spell>(wall, effect[0], effect[1]);
        default: return nullptr;
    }
}

}  // namespace

void wall_spell_base::start() {
    // Counted from the base health, not the present one, so a repeated start does not stack: base
    // 1000 and 200 extra give 1200 each time.
    wall_.setHP(wall_.getBaseData().hp + extraHp_);
}

void wall_spell_mgr::create(Unit& wall, int type, int level) {
    const auto id = static_cast<PetSkillId>(type);
    const auto skill = findPetSkill(wall.getBattleManager().host(), id, level);

    // Kept even when no spell is built, so getType tells which skill was asked for, not that one
    // is at work.
    type_ = type;
    spell_ = skill ? createSpell(wall, id, skill->effect) : nullptr;
}

}  // namespace vh
