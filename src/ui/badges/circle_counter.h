/*
 * Passes counts straight on to `number_`, which is null until `init` has made it, so `init` has to
 * succeed before `setData`.
 */
#pragma once

#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/my_label.h"

namespace vh {

/// A round badge with a number.
class CircleCounter : public MyWidgetLayer {
public:
    static CircleCounter* create() { return engine::create<CircleCounter>(); }
    bool init();

    void setData(int count) { number_->setNumber(count); }
    MyNumber* getMyNumber() const { return number_; }

private:
    RefPtr<MyNumber> number_;
};

}  // namespace vh
