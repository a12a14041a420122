#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// Shows what an opened card has brought.
class PickupCardDialog : public CloseButtonDialog {
public:
    bool init(int rewardIndex);

    void toFadeOut() override;
    void update(float dt) override;

private:
    WidgetLayout* createRootWidget() override;

    AnimatedSkeleton light_;
};

}  // namespace vh
