#pragma once

#include <vector>

#include "game/camp/hud/shortcut_button.h"

namespace vh {

class MyWidgetLayer;

/// A tag at the screen's edge that shows the mine of another page and leads to it. It is blue
/// for a mine of the player's own.
class MineShortcutButton : public ShortcutButton {
public:
    static MineShortcutButton* createWithPage(int page);
    /// Null for a kind of mine that has no picture.
    static const ImageData* getPageImage(int page);
    bool init(int page);

    /// The pictures of what the page holds now.
    void reflashBackAndCenterBtn(int page);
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
    WeakPtr<CampGround> ground_;
    std::vector<RefPtr<MineShortcutButton>> buttons_;
};

}  // namespace vh
