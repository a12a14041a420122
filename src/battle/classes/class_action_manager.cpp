/*
 * Builds one table from class to attack action and hands out plain pointers into it. The table is
 * filled when the shared manager is first asked for, with the numbers that the actions start with;
 * `load` then tunes those same objects in place. Fighters of a class therefore share one object,
 * and a change to it reaches them at once.
 */
#include "battle/classes/class_action_manager.h"

#include "battle/classes/goblin_actions.h"
#include "battle/classes/hero_actions.h"
#include "battle/classes/knight_actions.h"
#include "battle/classes/monster_actions.h"
#include "battle/classes/shooter_actions.h"
#include "util/json_util.h"

namespace vh {

ClassActionManager& ClassActionManager::sharedManager() {
    // Built on the first call, and the constructor registers the actions, so `load` finds a full
    // table however early it comes.
    static ClassActionManager manager;
    return manager;
}

void ClassActionManager::load(const Json::Value& list) {
    // Objects are changed and not replaced, so pointers handed out earlier stay valid and see the
    // new numbers. For the same reason, loading during a fight would change its rules midway.
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        const auto found = actions_.find(ClassType::Get(JsonUtil::getString(entry, "t")));
        // An entry whose class has no action is passed over; `load` adds none. A new class has to
        // be registered in `initAllActions` before its entry has an effect.
        if (found != actions_.end()) found->second->init(entry);
    }
}

const ClassAction* ClassActionManager::getActionByClassType(const ClassType* type) const {
    const auto found = actions_.find(type);
    // Callers have to check for null before they use the result. The table keeps ownership, so the
    // pointer must not be deleted.
    return found == actions_.end() ? nullptr : found->second.get();
}

// Each call makes an object of its own, so classes registered on separate lines are tuned apart,
// even when their actions derive from one another. Registering a class twice would replace its
// earlier action.
void ClassActionManager::initAllActions() {
    addAction<OrgeNoneAction>(ClassType::orge_none);
    addAction<OrgeStealAction>(ClassType::orge_steal);
    addAction<OrgeShieldAction>(ClassType::orge_shield);
    addAction<OrgeClawAction>(ClassType::orge_claw);
    addAction<OrgeRogueAction>(ClassType::orge_rogue);
    addAction<OrgeHammerAction>(ClassType::orge_hammer);

    addAction<PikemanNoneAction>(ClassType::pikeman_none);
    addAction<PikemanShieldAction>(ClassType::pikeman_shield);
    addAction<PikemanStingAction>(ClassType::pikeman_sting);
    addAction<PikemanRoyalAction>(ClassType::pikeman_royal);
    addAction<PikemanArmorAction>(ClassType::pikeman_armor);
    addAction<PikemanPikeAction>(ClassType::pikeman_pike);

    addAction<ShooterNoneAction>(ClassType::shooter_none);
    addAction<ShooterStingAction>(ClassType::shooter_sting);
    addAction<ShooterArrowAction>(ClassType::shooter_arrow);
    addAction<ShooterShitAction>(ClassType::shooter_shit);
    addAction<ShooterHandgunAction>(ClassType::shooter_handgun);
    addAction<ShooterPoisonAction>(ClassType::shooter_poison);

    addAction<MaskNoneAction>(ClassType::mask_none);
    addAction<MaskHealAction>(ClassType::mask_heal);
    addAction<MaskSpeedAction>(ClassType::mask_speed);
    addAction<MaskTimerAction>(ClassType::mask_timer);
    addAction<MaskSagaAction>(ClassType::mask_saga);
    addAction<MaskMasterAction>(ClassType::mask_master);

    addAction<GoblinNoneAction>(ClassType::goblin_none);
    addAction<GoblinMultiAction>(ClassType::goblin_multi);
    addAction<GoblinCrazyAction>(ClassType::goblin_crazy);
    addAction<GoblinNippleAction>(ClassType::goblin_nipple);
    addAction<GoblinIncisorAction>(ClassType::goblin_incisor);
    addAction<GoblinMissileAction>(ClassType::goblin_missile);

    addAction<KnightNoneAction>(ClassType::knight_none);
    addAction<KnightDizzyAction>(ClassType::knight_dizzy);
    addAction<KnightShieldAction>(ClassType::knight_shield);
    addAction<KnightStormAction>(ClassType::knight_storm);
    addAction<KnightBladeAction>(ClassType::knight_blade);
    addAction<KnightBarbarianAction>(ClassType::knight_barbarian);

    addAction<NightmareNoneAction>(ClassType::nightmare_none);
    addAction<KirinNoneAction>(ClassType::kirin_none);
    addAction<VikingNoneAction>(ClassType::viking_none);

    addAction<AnubisNoneAction>(ClassType::anubis_none);
    addAction<AnubisLv1Action>(ClassType::anubis_lv1);
    addAction<BearNoneAction>(ClassType::bear_none);
    addAction<SpiderNoneAction>(ClassType::spider_none);
    addAction<SnowmanNoneAction>(ClassType::snowman_none);
    addAction<SkullNoneAction>(ClassType::skull_none);
    addAction<ZombieNoneAction>(ClassType::zombie_none);
    addAction<Conjure1NoneAction>(ClassType::conjure1_none);
    addAction<Conjure2NoneAction>(ClassType::conjure2_none);

    addAction<HeroUndeadNoneAction>(ClassType::hero_undead_none);
    addAction<HeroOrcNoneAction>(ClassType::hero_orc_none);
    addAction<HeroElfNoneAction>(ClassType::hero_elf_none);

    // Both levels share a single object. An entry for either one tunes both, and if the list names
    // both, `init` runs twice on that object and the later entry has the last word.
    addAction<BlacksmithAction>(ClassType::boss_blacksmith_lv1, ClassType::boss_blacksmith_lv2);
    addAction<BossOrgeAction>(ClassType::boss_orge_lv1, ClassType::boss_orge_lv2);
    addAction<BossOneeyeAction>(ClassType::boss_oneeye_lv1, ClassType::boss_oneeye_lv2);
    addAction<BossMedusaAction>(ClassType::boss_medusa_lv1, ClassType::boss_medusa_lv2);
    addAction<BossDeathknightAction>(ClassType::boss_deathknight_lv1);
}

}  // namespace vh
