/*
 * Owns the walkers from the moment they are added until they arrive, and answers for named points
 * from a layout that is read once, when the single instance is made. A walker is added unseen and
 * is sent off in a separate step, so that a gate can open first.
 */
#include "game/camp/folk/unit_out_manager.h"

#include <ranges>

#include "assets/catalogue/catalogue.h"
#include "game/camp/folk/camp_pickup_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/layout/widget_json_storage.h"
#include "util/log.h"

namespace vh {

using namespace engine;

UnitOutManager* UnitOutManager::Instance() {
    // Never destroyed: the camp's layer, which empties it, may be the last thing to go at exit.
    static auto* manager = new UnitOutManager;
    return manager;
}

UnitOutManager::UnitOutManager()
    : positions_(WidgetJsonStorage::shareLayoutStorage()->getWidgetChildrenPositions(
          json_ui_campfire.filePath())) {}

Vec2 UnitOutManager::getPosition(const std::string& name) const {
    const auto found = positions_.find(name);
    if (found == positions_.end()) {
        logError("the camp fire's layout has no place %s", name.c_str());
        return {};
    }

    return found->second + Vec2(UIHelper::xOffsetIphone4s(true), 0);
}

// Each walker has an allocation of his own, so the reference stays good while the list grows,
// until he arrives or `reset` is called.
RenderUnitOut& UnitOutManager::addUnitOut(CampGround& ground, const ClassType* type,
                                          BeginPos beginPos) {
    auto& walker = *walkers_.emplace_back(std::make_unique<RenderUnitOut>(ground, type, beginPos));
    walker.getUnit()->setPickMoney(CampPickupHelper::getInstance()->getHoldMoney());
    return walker;
}

RenderUnitOut* UnitOutManager::getLatestUnitOut(BeginPos beginPos) const {
    for (const auto& walker : std::views::reverse(walkers_)) {
        if (walker->getBeginPos() == beginPos) return walker.get();
    }
    return nullptr;
}

void UnitOutManager::startLatestUnitOut(BeginPos beginPos) {
    RenderUnitOut* walker = getLatestUnitOut(beginPos);
    // A gate may open again while he is walking, and a second `init` would put him back at his
    // start.
    if (walker && !walker->getIsInited()) walker->init();
}

void UnitOutManager::update(float dt) {
    for (const auto& walker : walkers_) walker->update(dt);
    // Erasing waits for the end of the loop, whose iterators it would invalidate.
    std::erase_if(walkers_, [](const auto& walker) { return walker->hasArrived(); });
}

}  // namespace vh
