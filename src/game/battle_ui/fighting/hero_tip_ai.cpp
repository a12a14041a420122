/*
 * Lets a hero who is not fighting by himself ask for a potion or a spell. Each update first shows
 * the tips that are due, then counts down the waits. Showing a tip starts its wait, so a type with
 * an entry in waits_ keeps quiet until that runs out.
 */
#include "game/battle_ui/fighting/hero_tip_ai.h"

#include <algorithm>

#include "battle/heroes/hero_red_blue_item.h"
#include "battle/spells/spell_launcher.h"
#include "battle/units/unit_helper.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/units/render_hero.h"
#include "util/math_utils.h"

namespace vh {

namespace {

using TipType = HeroTipAI::TipType;

constexpr TipType kTipTypes[] = {TipType::HealthPotion, TipType::ManaPotion, TipType::Spell};
constexpr float kLowHealth = 0.5f;
constexpr float kLowMana = 0.7f;

}  // namespace

HeroTipAI::HeroTipAI(RenderHero& view) : HeroAI(view.getLogicHero()), view_(view) {
    activeDeposit(false);
}

void HeroTipAI::updateTipAI(float dt) {
    // While the hero fights by himself or is dead, the waits stand still as well.
    if (getDeposit() || !getHero().isAlive()) return;

    for (TipType type : kTipTypes) {
        if (!waits_.contains(type) && checkTipTypeValid(type)) showHeroTipWarEffect(type);
    }

    for (TipType type : kTipTypes) {
        const auto wait = waits_.find(type);
        // The condition itself takes dt off. An expired type that is no longer needed just loses
        // its entry, so the first loop can show it as soon as the need returns.
        if (wait == waits_.end() || (wait->second -= dt) > 0) continue;

        waits_.erase(wait);
        if (checkTipTypeValid(type)) return showHeroTipWarEffect(type);
    }
}

bool HeroTipAI::checkTipTypeValid(TipType type) const {
    Hero& hero = getHero();

    switch (type) {
        case TipType::HealthPotion:
            return hero.getHpItem().isReady() && hero.getHpPercent() < kLowHealth;
        case TipType::ManaPotion:
            // With a base of 200 mana, the tip needs less than 140.
            return hero.getMpItem().isReady() &&
                   hero.getCurrentData().mp < kLowMana * hero.getBaseData().mp;
        case TipType::Spell:
            return std::ranges::any_of(hero.getLaunchers(), [&](const auto& launcher) {
                return UnitHelper::canHeroLaunchSpell(hero, *launcher);
            });
    }
    return false;
}

void HeroTipAI::showHeroTipWarEffect(TipType type) {
    warEffects().startHeroTipEffect(static_cast<int>(type), view_);
    waits_[type] = type == TipType::Spell ? randomFloat(6, 8) : randomFloat(4, 6);
}

}  // namespace vh
