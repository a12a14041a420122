#pragma once

#include "ui/widgets/rect_button.h"

namespace vh {

class MyNumber;

/// A long button with a price: the currency's picture and a number.
class RectCostButton : public RectButton {
public:
    /// With `showCentre` the picture also shows in the button's centre.
    bool init(const ImageData& costPicture, bool showCentre = true);

    void setCostCount(int count);

private:
    RefPtr<MyNumber> count_;
};

}  // namespace vh
