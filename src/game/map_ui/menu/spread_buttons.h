#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace vh {

class RectButton;

/// Buttons that fold away behind one switch, and fan out again to where they were placed.
class SpreadButtons : public Trackable {
public:
    /// They start folded.
    SpreadButtons(RectButton* toggle, const std::vector<RectButton*>& buttons);
    ~SpreadButtons() override;

    bool isExpanded() const { return expanded_; }
    void toggle();
    /// The button no longer comes out with the others.
    void remove(const RectButton* button);

private:
    struct Entry {
        RefPtr<RectButton> button;
        engine::Vec2 place;
    };

    void onArrived();

    RefPtr<RectButton> toggle_;
    std::vector<Entry> entries_;
    bool expanded_ = false;
    bool moving_ = false;
};

}  // namespace vh
