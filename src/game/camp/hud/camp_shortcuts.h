#pragma once

#include <vector>

#include "game/camp/hud/shortcut_button.h"

namespace vh {

class MyWidgetLayer;

/// A tag at the screen's edge that points the way to a page.
class CampShortcutButton : public ShortcutButton {
public:
    static CampShortcutButton* createWithPage(int page);
    static const ImageData& getPageImage(int page);
    bool init(int page);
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
    void showColumn(ShortcutButton::Side side, int firstPage, int lastPage);

    WeakPtr<CampGround> ground_;
    std::vector<RefPtr<CampShortcutButton>> buttons_;
};

}  // namespace vh
