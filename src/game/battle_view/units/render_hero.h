#pragma once

#include <array>
#include <map>

#include "battle/heroes/hero.h"
#include "game/battle_view/units/render_unit.h"

namespace engine {
class Sprite;
}

namespace vh {

/// The view of a hero or a boss: dressed in its equipment, and with animations for its spells.
class RenderHero : public RenderUnit {
public:
    RenderHero(RenderArmy& army, Hero& hero);
    ~RenderHero() override;

    void init() override;
    void update(float dt) override;

    Hero& getLogicHero() const { return hero_; }
    /// When the fight starts, and the hero knows its spells.
    void initSpellPlayers();
    AnimationPlayer* getSpellPlayer(int spellId) const;

    void displayMove() override;
    void displaySpell() override;
    void displaySpellSp() override;
    void displayReborn() override;
    void displayUndeadSpellSwordAttack() override;

    float getUndeadSpellSwordAttackTime() const;
    bool isDisplayUndeadSpellSwordAttack() const;

    // The orc's transformation.

    void showTransformedLook();
    void restoreLook();
    /// The spell whose own attack animations it uses, or 0.
    void setSpellAttackID(int spellId) { spellAttackId_ = spellId; }

    /// False from its death until it has faded. The result waits for that.
    bool deadPlayerOver();
    /// Fades the grave of a beaten player's hero.
    void updateGrave(float dt);

    /// The stone figure that stands for a hero in the formation editor.
    static engine::Sprite* createStatue(const ClassType* heroClass);
    static void hideBowStrings(Skeleton& skeleton);

private:
    using PlayerPair = std::array<AnimationPlayer*, 2>;

    void initUnitListener() override;
    void initRenderDatas() override;
    void initSkeleton() override;
    AnimationPlayer* chooseAttack() override;
    AnimationPlayer* chooseDeath() override;

    bool isElf() const;
    bool holdsSword() const;
    void dress();
    void showLookEffects(bool show);
    void initStatue();
    void initPvpGrave();
    AnimationPlayer* chooseGeneralSpell() const;
    void showSpellInWarEffect();
    void updateStatue();
    void updatePvpGrave(float dt);

    Hero& hero_;

    std::map<int, AnimationPlayer*> spellPlayers_;
    std::map<int, AnimationPlayer*> spellSpPlayers_;
    std::array<AnimationPlayer*, 3> generalSpells_{};
    PlayerPair otherAttacks_{};
    PlayerPair swordAttacks_{};
    AnimationPlayer* threeStrike_ = nullptr;
    AnimationPlayer* swordDash_ = nullptr;
    int spellAttackId_ = 0;

    RefPtr<engine::Sprite> statue_;
    AnimatedSkeleton pvpGrave_;
    AnimationPlayer* pvpGraveStand_ = nullptr;
    float pvpGraveAlpha_ = 1;
};

}  // namespace vh
