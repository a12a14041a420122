#pragma once

#include <vector>

#include "game/guide/model/missions/map_task_type.h"
#include "game/map/entities/map_item_for_hero_action.h"

namespace engine {
class Action;
class ProgressTimer;
}  // namespace engine

namespace vh {

/// What creeps and enemy heroes share: health that the map's tools wear down, and a fight for the
/// hero who reaches them.
class MapEnemy : public MapItemForHeroAction {
public:
    /// In percent.
    int getHP() const { return hp_; }

    /// A new health bar, for the caller to place. It follows the health from then on.
    Node* showHP(int hp) override;
    int cutHP(int damage) override;

    void onHeroStop() override;

protected:
    /// `killMission` is what a kill by a tool counts as.
    explicit MapEnemy(MapTaskType killMission);
    ~MapEnemy() override;

    /// A moment's wait, and then a slow fade.
    static engine::Action* fadeAway();
    void fadeHealthBars();

    /// Shows a bolt's flash for a figure at this board point.
    void flashAt(engine::Vec2 point);

    int hp_ = 0;

private:
    void onKilled();

    MapTaskType killMission_;
    /// Each lies on its frame.
    std::vector<WeakPtr<engine::ProgressTimer>> bars_;
};

}  // namespace vh
