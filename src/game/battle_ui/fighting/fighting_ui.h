#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class EnemyHeroInfoBoard;
class FightController;
class HeroInWarUI;

/// What lies over a running fight: the player's hero with its spells and potions, and the enemy
/// hero's board. The controller adds it, calls `toFadeIn`, and then `update` every frame.
class FightingUI : public MyWidgetLayer {
public:
    bool init(FightController& controller);

    /// Null for an army without a hero.
    HeroInWarUI* getHeroInWarUI() const { return heroPanel_; }
    EnemyHeroInfoBoard* getEnemyHeroInfo() const { return enemyBoard_; }

    void toNormal() override;
    void toFadeIn() override;
    void toFadeOut() override;
    void toFinish() override;
    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void dismissHeroPanel();

    HeroInWarUI* heroPanel_ = nullptr;
    EnemyHeroInfoBoard* enemyBoard_ = nullptr;
};

}  // namespace vh
