#pragma once

#include <vector>

#include "ui/widgets/rect_notify_button.h"

namespace vh {

class CampGround;
class MyWidgetLayer;

/// A tag at the screen's edge that shows the mine of another page and leads to it. It is blue
/// for a mine of the player's own.
class MineShortcutButton : public RectNotifyButton {
public:
    static MineShortcutButton* createWithPage(int page);
    /// Null for a kind of mine that has no picture.
    static const ImageData* getPageImage(int page);
    bool init(int page);

    int getPage() const { return page_; }
    /// The pictures of what the page holds now.
    void reflashBackAndCenterBtn(int page);
    /// Points it to the right; its picture stays as it is.
    void setFlipX(bool flip);
    void setVisible(bool visible) override;

private:
    void placeCenterImage();

    int page_ = 0;
};

/// A shortcut to each of the other mines, on the left of the screen for the pages before the
/// current one and on the right for those after it.
class MineShortcuts : public engine::Ref {
public:
    static MineShortcuts* create(MyWidgetLayer& hud, CampGround& ground, int count);
    bool init(MyWidgetLayer& hud, CampGround& ground, int count);

    virtual void onPageChanged(int page);
    const std::vector<RefPtr<MineShortcutButton>>& getButtons() const { return buttons_; }

private:
    void shortcutBtnCallback(int page);

    WeakPtr<CampGround> ground_;
    std::vector<RefPtr<MineShortcutButton>> buttons_;
    int leftCount_ = 0;
    int rightCount_ = 0;
};

}  // namespace vh
