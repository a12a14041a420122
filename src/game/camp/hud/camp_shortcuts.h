#pragma once

#include <vector>

#include "ui/widgets/rect_notify_button.h"

namespace vh {

class CampGround;
class MyWidgetLayer;

/// A tag at the screen's edge that points the way to a page.
class CampShortcutButton : public RectNotifyButton {
public:
    static CampShortcutButton* createWithPage(int page);
    static const ImageData& getPageImage(int page);
    bool init(int page);

    int getPage() const { return page_; }
    /// Points it to the right; its picture stays as it is.
    void setFlipX(bool flip);
    void setVisible(bool visible) override;

private:
    int page_ = 0;
};

/// Shows a shortcut for each other page on which something is waiting.
class CampShortcuts : public engine::Ref {
public:
    static CampShortcuts* create(MyWidgetLayer& hud, CampGround& ground);
    bool init(MyWidgetLayer& hud, CampGround& ground);

    virtual void onPageChanged(int page);
    /// One for each page, shown or not.
    const std::vector<RefPtr<CampShortcutButton>>& getButtons() const { return buttons_; }

private:
    enum class Side { Left, Right };

    void showColumn(Side side, int firstPage, int lastPage);
    void shortcutBtnCallback(int page);

    WeakPtr<CampGround> ground_;
    std::vector<RefPtr<CampShortcutButton>> buttons_;
};

}  // namespace vh
