#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class GuideFightController;
class HeroAvater;
class SpeechBoard;

/// The commander explains a round of the tutorial, a line for each tap. Step 4 is the epilogue,
/// on a black screen, which leads to the hero's creation.
class FightGuideDescLayer : public MyWidgetLayer {
public:
    bool init(GuideFightController& controller, int step);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void showHeroDesc();
    void showDialog();
    void finish();

    GuideFightController* controller_ = nullptr;
    SpeechBoard* board_ = nullptr;
    HeroAvater* avatar_ = nullptr;
    int step_ = 1;
    int line_ = 1;
};

}  // namespace vh
