#pragma once

#include <map>

#include "battle/heroes/hero_ai.h"

namespace vh {

class RenderHero;

/// The AI of the player's own hero. Unless it is told to fight by itself, it only has the hero ask
/// for the potion or the spell that would help.
class HeroTipAI : public HeroAI {
public:
    enum class TipType { HealthPotion = 0, ManaPotion = 1, Spell = 2 };

    explicit HeroTipAI(RenderHero& view);
    void updateTipAI(float dt);

private:
    bool checkTipTypeValid(TipType type) const;
    void showHeroTipWarEffect(TipType type);

    RenderHero& view_;
    /// The seconds until a tip may show again.
    std::map<TipType, float> waits_;
};

}  // namespace vh
