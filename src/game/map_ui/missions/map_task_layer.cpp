/*
 * Fills one page with a map's name, order, advised levels and up to four missions. init creates
 * the labels and mission rows once, and setData then only changes their contents, so the same page
 * serves one map after another. A row's height depends on its text, so adjustMissionPanels has to
 * stack the rows after they are filled.
 */
#include "game/map_ui/missions/map_task_layer.h"

#include <span>

#include "assets/strings/localized_string.h"
#include "engine/text/ttf_label.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/map/model/map_records.h"
#include "game/map_ui/missions/mission_title_reward.h"
#include "game/map_ui/missions/page_text.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

/// From the foot of the main mission to that of the next heading.
constexpr float kSectionGap = 50;
// From the foot of one star mission to the top of the next.
constexpr float kMissionGap = 10;

}  // namespace

bool MapTaskLayer::init() {
    setRootLayout("map_task_panel");

    order_ = addHeading("title0", "", 20, TextAlignment::Left);
    levels_ = addHeading("title2", "", 20, TextAlignment::Right);
    name_ = addHeading("title", "", 28, TextAlignment::Center);
    addHeading("main_mission_title", tr("main_objective"), 22, TextAlignment::Left);
    addHeading("assist_mission_title", tr("assit_objectives"), 22, TextAlignment::Left);

    using Mode = MissionTitleReward::Mode;
    for (MissionTitleReward*& mission : missions_) {
        const bool isMain = &mission == &missions_.front();
        mission = MissionTitleReward::create(isMain ? Mode::WithoutStar : Mode::WithStar);
        // adjustMissionPanels places rows by this corner, so that a longer text grows downwards.
        mission->setAnchorPoint(Anchor::kTopLeft);
        widget("task_panel")->addChild(mission);
    }

    for (const char* heading : {"main_mission_title", "assist_mission_title"}) {
        UIHelper::setBackground(widget(heading), "mm_heading", {10, 10, 1, 1});
    }
    return true;
}

TtfLabel* MapTaskLayer::addHeading(std::string_view where, const std::string& text, float size,
                                   TextAlignment alignment) {
    // Taken off the width at which the text wraps: a widget 200 wide gives lines of 184.
    constexpr float kMargins = 16;
    return place(where,
                 createPageText(text, size, widget(where)->getWidth() - kMargins, alignment));
}

void MapTaskLayer::setData(const MapUnit& map) {
    const auto* tasks = MapTaskManager::getInstance()->getMapTasks(map.id);
    getRootWidget()->setVisible(tasks != nullptr);
    if (!tasks) return;

    std::string name = tr("map" + map.name + "_name");
    name_->setString(StringUtil::trimNextLine(name));
    order_->setString(tr("map" + map.name + "_order"));
    levels_->setString(HString::format(tr("level_advice"), map.lv_down, map.lv_up));

    // With two missions, rows 0 and 1 are shown and rows 2 and 3 hidden; missions after the fourth
    // are not shown.
    for (size_t index = 0; index < missions_.size(); ++index) {
        const bool exists = index < tasks->missions.size();
        missions_[index]->setVisible(exists);
        if (exists) missions_[index]->setData(*tasks->missions[index]);
    }
    adjustMissionPanels();
}

// Stacks the page below the main mission. With its top at 400 and a height of 100, the heading
// goes to 400 - 100 - 50 = 250. The shift is measured from where the heading stands now, so
// repeated calls do not add up.
void MapTaskLayer::adjustMissionPanels() {
    const auto topLeftOf = [](const Node* node) {
        return node->getPosition() + Vec2(0, node->getHeight());
    };

    MissionTitleReward& main = *missions_.front();
    main.setPosition(topLeftOf(widget("mission1_title")));

    Node* heading = widget("assist_mission_title");
    const float headingY = main.getPositionY() - main.getHeight() - kSectionGap;
    const Vec2 shift(0, headingY - heading->getPositionY());
    UIHelper::moveNode(heading, shift);
    UIHelper::moveNode(widget("star1"), shift);

    // Read after star1 has moved, or the rows would start at its old place.
    Vec2 corner = topLeftOf(widget("star1"));
    for (MissionTitleReward* assist : std::span(missions_).subspan(1)) {
        assist->setPosition(corner);
        corner.y -= assist->getHeight() + kMissionGap;
    }
}

}  // namespace vh
