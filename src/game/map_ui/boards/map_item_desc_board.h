#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class MapItemForHeroAction;

/// The name and the purpose of a tapped building, or of a boss who is still locked.
class MapItemDescBoard : public MyWidgetLayer {
public:
    bool init(const MapItemForHeroAction& object);

    bool onTouchBegan(const engine::Touch& touch) override;
};

}  // namespace vh
