#pragma once

#include <memory>
#include <vector>

#include "game/battle_ui/fighting/button_effects.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class Hero;
class ImageNumberPair;
class SpellLauncher;
class Unit;
class WarController;

/// The button of one of the hero's spells, which is tapped or dragged onto the field.
class HeroSpellUI : public MyWidgetLayer {
public:
    bool init(WarController& controller, Hero& hero, int index);

    /// Null for an empty button.
    SpellLauncher* getLauncher() const { return launcher_; }
    /// Whether it can be cast now.
    bool isSpellValid() const { return castable_; }
    /// The same, and a scroll has uses left.
    bool isUsable() const { return castable_ && hasUsesLeft(); }
    /// The arrow that asks for a drag; null for a spell that is tapped.
    UIDragSpellTipEffect* getTipEffect() const { return dragTip_.get(); }
    /// Those that the spell would hit where it is held.
    const std::vector<Unit*>& getPossibleTargets() const { return targets_; }

    void dragBegin(engine::Vec2 point);
    void dragMove(engine::Vec2 point);
    void dragCancel();
    /// Casts, if the touch that has ended allows it, and answers whether it did.
    bool execute();
    /// After a cast: takes a scroll out of the spell pack and shows what is left.
    void showScrollSpellNum(int spellId);

    bool hitTest(engine::Vec2 point) override;
    void update(float dt) override;
    void fadeOut();

private:
    void initSpellUI();
    void addBadges();
    bool hasUsesLeft() const;
    bool isSpellValidInternal() const;
    bool isPaused() const;
    void updateSkillSprite();

    bool passGuideStep() const;
    void cast(float battleX, float battleY);
    void markTargets(bool covered);

    WarController* controller_ = nullptr;
    Hero* hero_ = nullptr;
    SpellLauncher* launcher_ = nullptr;
    bool castable_ = false;
    int knownScrollCount_ = -1;

    engine::Vec2 dragStart_;
    engine::Vec2 dragPoint_;
    bool moved_ = false;
    std::vector<Unit*> targets_;

    engine::Sprite* icon_ = nullptr;
    engine::Sprite* backLight_ = nullptr;
    ImageNumberPair* scrollCount_ = nullptr;
    std::unique_ptr<UIProcessEffect> progress_;
    std::unique_ptr<UIClickEffect> click_;
    std::unique_ptr<UIDragSpellTipEffect> dragTip_;
    std::unique_ptr<UIClickSpellGuideTipEffect> tapTip_;
};

}  // namespace vh
