#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "config/class_type.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "support/game_driver.h"

namespace vh::test {

inline constexpr bool kLeft = true;
inline constexpr bool kRight = false;

/// A field on screen, with nobody on it yet.
class EffectsTest : public testing::Test {
protected:
    EffectsTest();

    Unit& place(bool isLeft, const ClassType* type, int column, int row);
    /// Starts the fight with everybody standing still, so that only the test acts.
    void startStandstill();

    BattleManager& battle() const { return *army->getBattleManager(); }
    SkillActionManager& skills() const { return battle().getSkillActionManager(); }
    static RenderUnit& viewOf(const Unit& unit);

    template <class Effect>
    static std::vector<Effect*> running() {
        std::vector<Effect*> found;
        for (const auto& entity : warEffects().getActiveEntities()) {
            auto* effect = dynamic_cast<Effect*>(entity.get());
            if (effect && !effect->isFinished()) found.push_back(effect);
        }
        return found;
    }

    /// Waits until every effect is back in its pool, and expects them to have left no node.
    void expectAllToEnd();

    GameDriver game;
    RenderArmy* army = nullptr;

private:
    std::vector<Unit*> placed_;
};

}  // namespace vh::test
