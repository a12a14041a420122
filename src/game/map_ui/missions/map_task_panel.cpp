/*
 * Holds two scrolling pages and shows the one that suits the map, special or common. Both are
 * built in init with their scroll views hidden. setData fills the chosen page, shows it and
 * rewinds it, and leaves the other page's contents as they were.
 */
#include "game/map_ui/missions/map_task_panel.h"

#include "game/map/model/map_helper.h"
#include "game/map_ui/missions/map_task_layer.h"
#include "game/map_ui/missions/special_map_layer.h"

namespace vh {

using namespace engine;

bool MapTaskScroll::init(Size viewSize, Node* container) {
    ScrollView::init(viewSize, container);
    setDirection(ScrollDirection::Vertical);
    // Touches reach the view through the panel's addInput, so it does not listen for them itself.
    setTouchEnabled(false);
    scrollToTop();
    return true;
}

bool MapTaskScroll::onTouchBegan(const Touch& touch) {
    forgetTouch();
    return ScrollView::onTouchBegan(touch);
}

bool MapTaskPanel::init() {
    setRootLayout("special_map_info", false);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);

    missions_ = MapTaskLayer::create();
    missionsScroll_ = addScroll(missions_);
    special_ = SpecialMapLayer::create();
    specialScroll_ = addScroll(special_);
    return true;
}

MapTaskScroll* MapTaskPanel::addScroll(Node* page) {
    // The view gets the size the panel has at this moment, so init loads the layout first.
    auto* scroll = engine::create<MapTaskScroll>(getContentSize(), page);
    scroll->setVisible(false);
    addChild(scroll);
    addInput(scroll);
    return scroll;
}

void MapTaskPanel::setData(const MapUnit& map) {
    mapId_ = map.id;

    const bool isSpecial = MapHelper::isSpecialMap(map.id);
    isSpecial ? special_->setData(map) : missions_->setData(map);

    missionsScroll_->setVisible(!isSpecial);
    specialScroll_->setVisible(isSpecial);
    (isSpecial ? specialScroll_ : missionsScroll_)->scrollToTop();
}

}  // namespace vh
