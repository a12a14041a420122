#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "ui/dialogs/modal_layer.h"

namespace vh {

class ClassType;
class UnitOpenConfig;

/// Presents the troops that a new level has unlocked. A tap closes it.
class LevelReward : public ModalLayer {
public:
    /// A troop class's portrait on a board.
    static engine::Node* createUnitBoard(const ClassType* unitClass);

    bool init(const UnitOpenConfig* unit);

    void toFinish() override;
    void update(float dt) override;
    void closeByBackKey() override { toFadeOut(); }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override;
    void setContentBackground() override;
    void onOutsideTap() override {}

    void showUnit();

    const UnitOpenConfig* unit_ = nullptr;
    AnimatedSkeleton glory_;
    float shownTime_ = 0;
    bool built_ = false;
};

}  // namespace vh
