#pragma once

#include "ui/widgets/button_info.h"
#include "ui/widgets/button_with_skeleton.h"

namespace vh {

class ImageNumberPair;
class PageToggleButtons;

/// One of the four big buttons that belong to the current page.
class PageToggleButton : public ButtonWithSkeleton, public ButtonInfo {
public:
    bool init(PageToggleButtons& bar, int index);

    int getIndex() const { return index_; }
    PageToggleButtons* getContext() const { return bar_.get(); }

    /// Without a picture the button is neither seen nor pressed.
    void setPicture(const ImageData* picture);
    const ImageData* getPicture() const { return picture_; }
    bool canBePressed() const { return picture_ && getState() == State::Enabled; }

    void selected();
    void unselected();
    /// How much it grows under a finger.
    float getScaleParam() const { return scaleParam_; }
    void setScaleParam(float factor) { scaleParam_ = factor; }
    /// Fires on the next frame, once the touch has been dealt with.
    void scheduleActivate();

    void show();
    void hide();
    void showAfter(float seconds);
    void hideAfter(float seconds);
    /// Jumps to where the delays and the animation were leading.
    void finishPendingAction();

    void showNotify(bool show);
    bool showsNotify() const { return notify_->isVisible(); }
    void setMineSearchCost(int page);

    void update(float dt) override;

private:
    WeakPtr<PageToggleButtons> bar_;
    int index_ = 0;
    const ImageData* picture_ = nullptr;
    float scaleParam_ = 1.15f;

    RefPtr<engine::Node> notify_;
    RefPtr<ImageNumberPair> cost_;
};

}  // namespace vh
