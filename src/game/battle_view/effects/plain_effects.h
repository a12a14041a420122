/*
 * Builds a family of effect classes out of one template: a catalogue record, an animation name and
 * a size in percent go in as arguments, and the default constructor hands them to SpineEffect.
 * Showing, stepping and finishing all come from that base, so the aliases differ from each other
 * in data alone. Two aliases of the same record with different animations are distinct types,
 * while two with equal arguments would be one and the same type.
 */
#pragma once

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "game/battle_view/effects/spine_effect.h"

// The skeleton effects that have no rule of their own.

namespace vh {

/// A literal that can be a template's argument.
template <std::size_t N>
struct AnimationName {
    // N counts the terminating zero: "01" gives N = 3, and the copy takes the zero along, so text
    // can be read as a C string. The constructor stays implicit so that a bare literal fits into
    // the argument list.
    constexpr AnimationName(const char (&name)[N]) { std::copy_n(name, N, text); }
    // Public because a class used as a template argument may have no private members.
    char text[N]{};
};

/// Each look is a class of its own, and so has a pool of its own.
template <const ResourceData& kRecord, AnimationName kAnimation = "animation", int kPercent = 100>
class PlainEffect : public SpineEffect {
public:
    // The percentage becomes a factor here: 75 gives 0.75. The text belongs to the template
    // argument, which has static storage, so the string_view that the base keeps never dangles.
    PlainEffect() : SpineEffect(kRecord, kAnimation.text, kPercent / 100.0f) {}
};

using BossOrgeHitEffect = PlainEffect<spine_war_effect_bossorgehit, "01", 50>;
using BossOrgeIceEffect = PlainEffect<spine_war_effect_dropball_ice, "click", 200>;
using BossOrgePoisonEffect = PlainEffect<spine_war_effect_BossOrgePoison>;
using CommonPurgeEffect = PlainEffect<spine_war_effect_commonPurge>;
using CriticalEffect = PlainEffect<spine_war_effect_critical>;
using DropPoisonEffect = PlainEffect<spine_war_effect_dropPoison>;
using DropUnitSmokeEffect = PlainEffect<spine_war_effect_dropSmoke, "animation", 75>;
using ElfBlood2MPGetEffect = PlainEffect<spine_war_effect_elfBlood2MP, "herotakemp">;
using ElfBlood2MPHitEffect = PlainEffect<spine_war_effect_elfBlood2MP, "behit">;
using FightGuideEffect = PlainEffect<spine_war_effect_changeSmoke, "animation", 80>;
using Flash2UnitEffect = PlainEffect<spine_war_effect_elfFlash>;
using FlashEffect = PlainEffect<spine_equip_flash>;
using GoblinBombEffect = PlainEffect<spine_war_effect_goblinBomb>;
using GoblinCrazySPHitEffect = PlainEffect<spine_war_effect_explore1>;
using GoblinHitEffect = PlainEffect<spine_war_effect_goblinHit>;
using HeroResurrectionEffect = PlainEffect<spine_map_effect_teleport>;
using MaskHealEffect = PlainEffect<spine_war_effect_maskHeal, "herogethp">;
using NightmareHitEffect = PlainEffect<spine_war_effect_nightmareHit>;
using OrcForwardEffect = PlainEffect<spine_war_effect_orcForward>;
using OrcTauntSelfEffect = PlainEffect<spine_war_effect_orcTauntSelf>;
using OrcTauntTargetEffect = PlainEffect<spine_war_effect_orcTauntTarget>;
using OrcThrowStoneHitEffect = PlainEffect<spine_war_effect_orcThrownStoneHit>;
using OrcTransHitEffect = PlainEffect<spine_war_effect_orcTransHit>;
using PetLaunchEffect = PlainEffect<spine_war_effect_petlaunch>;
using PVPendFlyEffect = PlainEffect<spine_war_effect_pvpendfly>;
using PVPEnemyHeroGetSoul = PlainEffect<spine_war_effect_pvpenemyherogetsoul, "get">;
using RebbornEffect = PlainEffect<spine_war_effect_reborn>;
using ReduceDPEffect = PlainEffect<spine_war_effect_reducedp>;
using ThornsEffect = PlainEffect<spine_war_effect_thorns, "growup">;
using UndeadBloodGetEffect = PlainEffect<spine_war_effect_undeadBloodHit, "get">;
using UndeadBloodHitEffect = PlainEffect<spine_war_effect_undeadBloodHit, "take">;
using WarDefenceEffect = PlainEffect<spine_war_effect_defence>;
using WarPetHealEffect = PlainEffect<spine_war_effect_elfAddHp, "born">;
using WarRoarEffect = PlainEffect<spine_war_effect_warroar>;

}  // namespace vh
