#pragma once

#include <array>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class MissionTitleReward;
struct MapUnit;

/// A common map's name, its main mission and the three that are worth a star.
class MapTaskLayer : public MyWidgetLayer {
public:
    static MapTaskLayer* create() { return engine::create<MapTaskLayer>(); }
    bool init();

    /// A map without missions leaves the page empty.
    void setData(const MapUnit& map);

private:
    engine::TtfLabel* addHeading(std::string_view where, const std::string& text, float size,
                                 TextAlignment alignment);
    void adjustMissionPanels();

    engine::TtfLabel* order_ = nullptr;
    engine::TtfLabel* name_ = nullptr;
    engine::TtfLabel* levels_ = nullptr;
    /// The main mission is the first.
    std::array<MissionTitleReward*, 4> missions_{};
};

}  // namespace vh
