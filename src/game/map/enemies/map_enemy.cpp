/*
 * Holds the health of a map enemy, its bars and what follows from a kill or a meeting with the
 * hero. showHP() makes a bar and remembers it; cutHP() lowers the health, updates every remembered
 * bar and, at zero, marks the unit defeated and reports the mission. The subclasses use the fading
 * and flashing helpers for their own figures.
 */
#include "game/map/enemies/map_enemy.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "game/map/board/map_ground.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_units_data.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFullHealth = MapTables::kFullHealth;
constexpr Vec2 kFlashOffset(0, -10);

}  // namespace

MapEnemy::MapEnemy(MapTaskType killMission) : killMission_(killMission) {}
MapEnemy::~MapEnemy() = default;

Node* MapEnemy::showHP(int hp) {
    Sprite* frame = Sprite::createWithFrameName("ui_mapbosshp_bg");
    frame->setCascadeOpacityEnabled(true);
    // The bar shows only for a wounded enemy, not at full health or at zero.
    frame->setVisible(hp != 0 && hp != kFullHealth);

    auto* bar = create<ProgressTimer>(Sprite::createWithFrameName("ui_battlehpbarenemy"));
    bar->setType(ProgressType::Bar);
    bar->setMidpoint({0, 0});
    // With the midpoint at the left, a change along x alone makes the bar shrink towards the left.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(static_cast<float>(hp));
    bar->setPosition(frame->getContentSize().center());
    frame->addChild(bar);

    // Held weakly, because the node tree owns the bar and may drop it before the enemy goes. Later
    // uses check for that.
    bars_.emplace_back(bar);
    return frame;
}

int MapEnemy::cutHP(int damage) {
    // A dead enemy takes no more damage, so its kill is not reported twice.
    if (hp_ < 1) return hp_;

    // Health of 30 less damage of 50 stops at 0, not -20.
    hp_ = std::max(0, hp_ - damage);
    for (const auto& bar : bars_) {
        if (!bar) continue;

        // A kill at one blow needs no bar to explain it.
        if (damage != kFullHealth) bar->getParent()->setVisible(true);
        bar->setPercentage(static_cast<float>(hp_));
    }

    if (hp_ == 0) onKilled();
    return hp_;
}

void MapEnemy::onKilled() {
    setIsEnable(false);

    MapData& map = MapData::instance();
    map.foughtEntity = this;
    if (const auto& units = map.getUnitsData())
        units->setUnitState(getID(), MapUnitState::Defeated);
    reportMapMission(killMission_, 1);
}

void MapEnemy::onHeroStop() {
    // A fellow player on the map starts no fight.
    if (!isEnemyOrCreep()) return;

    MapItemForHeroAction::onHeroStop();
    MapHelper::switch2FightAt(getID(), convertToWorldSpace(getAnchorPointInPoints()));
    MapData::instance().showMissionTarget = false;
}

Action* MapEnemy::fadeAway() {
    // Builds a new action on each call, so several nodes can fade at once. The whole takes 1.5 s.
    return sequence(delay(0.5f), fadeOut(1));
}

void MapEnemy::fadeHealthBars() {
    for (const auto& bar : bars_) {
        if (bar) bar->getParent()->runAction(fadeAway());
    }
}

void MapEnemy::flashAt(Vec2 point) {
    if (const MapGround* ground = MapBoard::_currentGround.get()) {
        ground->getInstantItemManager()->showMapLightedEffect(point + kFlashOffset, this);
    }
}

}  // namespace vh
