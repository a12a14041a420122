#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ClassType;

/// One troop of a limited sale: the soldier on a lit stage, how many come, and a word on them.
class LimitSaledTroopItem : public MyWidgetLayer {
public:
    static LimitSaledTroopItem* create(const ClassType* unitClass, int count) {
        return engine::create<LimitSaledTroopItem>(unitClass, count);
    }
    bool init(const ClassType* unitClass, int count);

    const ClassType* getClassType() const { return classType_; }
    /// The card shows; it is never pressed.
    bool hitTest(engine::Vec2 /*point*/) override { return false; }

private:
    const ClassType* classType_ = nullptr;
};

}  // namespace vh
