#pragma once

#include <span>

#include "ui/widgets/rect_notify_button.h"

namespace vh {

class CampGround;

/// A tag at the screen's edge that leads to another page of the ground: a camp's page or a mine.
class ShortcutButton : public RectNotifyButton {
public:
    enum class Side { Left, Right };

    int getPage() const { return page_; }
    /// Points it to the right; its picture stays as it is.
    void setFlipX(bool flip);
    /// A hidden tag takes no taps either.
    void setVisible(bool visible) override;

protected:
    bool init(const ImageData& picture, const ImageData& back, int page);
    /// Fits the picture to the tag.
    void placeCenterImage();

    int page_ = 0;
};

/// Stands the tags one above the other, centred in their side's stretch of the screen's edge,
/// shown and pointing that way.
void standShortcuts(std::span<ShortcutButton* const> column, ShortcutButton::Side side);
/// A tap on a tag: the ground scrolls to the page, unless it is moving already.
void followShortcut(CampGround* ground, int page);

}  // namespace vh
