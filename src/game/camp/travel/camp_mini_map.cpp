/*
 * Shows the atlas over the camp and can travel on by itself. `show` takes a jump request off the
 * blackboard, and `update` holds it until the opening is over, then turns it into a map id and
 * changes the map once.
 */
#include "game/camp/travel/camp_mini_map.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/scene/camp_layer.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"

namespace vh {

namespace {

constexpr int kZOrder = 10;

// Empty for `None`, and also for a number outside the enum, since `show` casts the blackboard's
// `int` unchecked.
std::optional<int> destinationOf(CampMiniMap::Jump jump) {
    switch (jump) {
        case CampMiniMap::Jump::MilitaryCompetition: return MapHelper::kMilitaryCompeTag;
        case CampMiniMap::Jump::WorldBoss: return MapHelper::kMapWorldBossTag;
        case CampMiniMap::Jump::LeagueWar: return MapHelper::kLeagueWarTag;
        default: return std::nullopt;
    }
}

}  // namespace

bool CampMiniMap::init(CampLayer* layer) {
    if (!MiniMap::init()) return false;

    layer_ = layer;
    layer->addChild(this, kZOrder);
    return true;
}

void CampMiniMap::show(bool /*teleportMode*/, int /*teleporterId*/, bool /*keepMenu*/) {
    // A repeated call must not push the dialog twice or overwrite a jump that is still waiting.
    if (isVisible()) return;

    EscHelper::shareHelper()->pushDialog(this);
    openBook();
    jump_ = Jump{blackboard().getAndRemoveValue<int>(MyProtocal::kCampOpenMini)};
}

void CampMiniMap::menuCloseCallback() {
    MiniMap::menuCloseCallback();

    // The defence page has the screen to itself.
    if (layer_->getCurPage() != CampPage::kDefence) {
        EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    }
}

void CampMiniMap::update(float dt) {
    MiniMap::update(dt);
    if (isOpening()) return;

    // The exchange clears the jump before the journey, so later frames find `None` and stop below.
    const std::optional<int> mapId = destinationOf(std::exchange(jump_, Jump::None));
    if (!mapId) return;

    const OutlineItem* item = getOutlineMap()->getContent().findItem(*mapId);
    MapHelper::changeMap(*mapId, item ? item->getWorldPosition() : engine::Vec2(), true);
}

}  // namespace vh
