#pragma once

#include <memory>

#include "game/battle_ui/fighting/button_effects.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class Hero;
class HeroRedBlueItem;
class ImageNumberPair;

/// The button of the hero's health or mana potions. Once they are used up it shows what one costs.
class HeroRedBlueItemUI : public MyWidgetLayer {
public:
    /// `stage` is where its burst is drawn.
    bool init(engine::Node& stage, Hero& hero, bool isRed);

    void useItem();
    void update(float dt) override;
    void fadeOut() { click_->hideEffect(); }

private:
    void setItemCount(int count);

    Hero* hero_ = nullptr;
    HeroRedBlueItem* slot_ = nullptr;

    MyNumber* count_ = nullptr;
    ImageNumberPair* price_ = nullptr;
    std::unique_ptr<UIProcessEffect> progress_;
    std::unique_ptr<UIClickEffect> click_;
};

}  // namespace vh
