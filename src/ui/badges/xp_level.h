#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The level star with its number.
class XpLevel : public MyWidgetLayer {
public:
    static XpLevel* create() { return engine::create<XpLevel>(); }
    bool init();

    void setLevel(int level);
    void setLevel(const ImageData& star, int level);

private:
    RefPtr<engine::Sprite> star_;
    RefPtr<MyNumber> number_;
};

}  // namespace vh
