#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class MapTaskLayer;
class SpecialMapLayer;
struct MapUnit;

/// A vertical scroll view that a touch whose end never came cannot block.
class MapTaskScroll : public engine::ScrollView {
public:
    bool init(engine::Size viewSize, Node* container);
    bool onTouchBegan(const engine::Touch& touch) override;
};

/// The mini map's left page: the missions of a common map, or the description of a special one.
/// Its owner hands it touches, with `addInput`.
class MapTaskPanel : public MyWidgetLayer {
public:
    static MapTaskPanel* create() { return engine::create<MapTaskPanel>(); }
    bool init();

    void setData(const MapUnit& map);
    int getMapId() const { return mapId_; }

private:
    MapTaskScroll* addScroll(Node* page);

    MapTaskLayer* missions_ = nullptr;
    SpecialMapLayer* special_ = nullptr;
    MapTaskScroll* missionsScroll_ = nullptr;
    MapTaskScroll* specialScroll_ = nullptr;
    int mapId_ = -1;
};

}  // namespace vh
