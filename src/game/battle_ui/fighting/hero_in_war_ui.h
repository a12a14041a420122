#pragma once

#include <array>
#include <memory>

#include "game/battle_ui/hints.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class FadeProgress;
class FightHpProgress;
class Hero;
class HeroAvatarWarUI;
class HeroRedBlueItemUI;
class HeroSpellUI;
class WarController;

/// The hero's panel along the bottom of a fight: head, health and mana, two potions, four spells.
/// It also puts the auto-fight switch on the controller.
class HeroInWarUI : public MyWidgetLayer {
public:
    static constexpr int kSpellCount = 4;

    HeroInWarUI();
    ~HeroInWarUI() override;
    /// Fills the rectangles of the screen's layout.
    bool init(WarController& controller, Hero& hero, MyWidgetLayer& screen);

    HeroSpellUI* getSpellUIByIndex(int index) const { return spells_.at(index); }
    HeroSpellUI* getSelectedSpellUI() const { return selectedSpell_; }
    HeroRedBlueItemUI* getPotionUI(bool isRed) const { return potions_[isRed ? 0 : 1]; }
    /// After a cast by the hero's AI.
    void showScrollSpellNum(int spellId);

    // The tutorial's light on the first spell, and on the second.
    void showGuide_2() { spellLights_[0].show(true); }
    void releaseGuide_2() { spellLights_[0].show(false); }
    void showGuide_3() { spellLights_[1].show(true); }
    void releaseGuide_3() { spellLights_[1].show(false); }

    void toNormal() override;
    void toFadeIn() override;
    void toFadeOut() override;
    void update(float dt) override;

    bool touchBegin(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchEnd();
    void touchCancel();

private:
    void addBars(MyWidgetLayer& screen);
    void addButtons(MyWidgetLayer& screen);
    void addAutoButton();
    void autoButtonClicked();
    void showUIs(bool show);
    void updateParts(float dt);

    void aimSpell(engine::Vec2 point);
    void releaseTouch();
    void showEffectTip(bool show);

    WarController* controller_ = nullptr;
    Hero* hero_ = nullptr;

    AnimatedSkeleton entry_;
    std::unique_ptr<HeroAvatarWarUI> avatar_;
    UIHelper::Nodes parts_;
    FadeProgress* healthBar_ = nullptr;
    FadeProgress* manaBar_ = nullptr;
    std::array<HeroRedBlueItemUI*, 2> potions_{};
    std::array<HeroSpellUI*, kSpellCount> spells_{};
    std::array<Spotlight, 2> spellLights_;

    MyLabel* autoLabel_ = nullptr;
    bool autoFightAllowed_ = false;

    HeroRedBlueItemUI* touchedPotion_ = nullptr;
    HeroSpellUI* selectedSpell_ = nullptr;
    /// Of the selected spell's side of the field.
    bool showsHealthBars_ = false;
};

}  // namespace vh
