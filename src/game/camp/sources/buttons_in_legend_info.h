#pragma once

#include "ui/builder/auto_ui_base_node.h"

namespace vh {

/// The row of buttons that lead to where the pieces of a legend suit are found.
class ButtonsInLegendInfo : public AutoUiBaseNode {
public:
    static ButtonsInLegendInfo* create(int suitId);
    bool init(int suitId);

    /// For the owner's input group.
    InputLayer* getInputLayer() const { return inputLayer_; }

private:
    void goDailyReward();
    void openShop();

    int suitId_ = 0;
    RefPtr<InputLayer> inputLayer_;
};

}  // namespace vh
