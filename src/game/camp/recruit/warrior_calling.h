#pragma once

#include <memory>

#include "ui/bars/progress_bar.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class CallingUnitData;
class CircleCounter;

/// A bar that shows its value as a time.
class TimeProcess : public BarOf<TimeProcess, MultiProgress> {
protected:
    MyNumber* createNumberLabel() override;
    void setLabelInt(MyNumber* label, int value) override;
};

/// One entry of a recruit queue. The head is wider, for the bar of its time.
class WarriorCalling : public MyWidgetLayer {
public:
    static constexpr const char* kHeadLayout = "warriorCalling";
    static constexpr const char* kWaitingLayout = "warriorWaitToCall";

    bool init();

    void setData(std::shared_ptr<CallingUnitData> entry, bool isHead);
    const std::shared_ptr<CallingUnitData>& getData() const { return entry_; }
    CircleCounter* getCircleCounter() const { return counter_; }

    void update(float dt) override;

private:
    void updateLayout();
    void addTimeBar();

    /// Shared, since the queue may drop it before the list is filled again.
    std::shared_ptr<CallingUnitData> entry_;
    bool isHead_ = false;

    RefPtr<engine::Sprite> picture_;
    RefPtr<CircleCounter> counter_;
    RefPtr<TimeProcess> timeBar_;
};

}  // namespace vh
