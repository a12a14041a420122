#pragma once

#include <vector>

#include "battle/seam/battle_host.h"
#include "game/fight/model/war_info_data.h"

namespace vh {

class BattleRenderLayer;
class FightRoundSwitcher;

/// A cell of one half of the grid. Columns count from the centre outward.
struct GridCell {
    int column = 0;
    int row = 0;
};

/// All that the battlefield asks of the fight's controller. The controller owns the layer, and so
/// outlives everything on it.
class FieldController {
public:
    /// What the simulation asks. The view takes the controller type and the modes from it too.
    virtual BattleHost& getBattleHost() = 0;
    virtual FightingType getFightingType() const = 0;
    virtual BattleRenderLayer* getBattleLayer() const = 0;

    /// Null unless one runs.
    virtual FightRoundSwitcher* getFightSwitcher() const { return nullptr; }
    /// A special boss and the army have walked in.
    virtual void moveCamer() {}

    virtual bool isMapBossFight() const { return false; }
    /// Whether a replay was opened with "fight_replay_fromMine".
    virtual bool isReplayFromMine() const { return false; }
    /// Whether the formation editor shows the graves of the last defence.
    virtual bool showsGraves() const { return false; }

    /// The columns in which a class may be placed. The class is null for a pet.
    virtual std::vector<int> getValidGridCols(const ClassType*) const {
        return {0, 1, 2, 3, 4, 5, 6};
    }
    /// The cells that a task keeps for its own troops.
    virtual std::vector<GridCell> getReservedCells() const { return {}; }

    /// Whether the spell that the player has selected would reach anybody.
    virtual bool hasSelectedSpellTargets() const { return false; }
    /// The hero's AI has used a scroll, so the spell's button shows a stale count.
    virtual void showScrollSpellNum(int /*spellId*/) {}

protected:
    ~FieldController() = default;
};

}  // namespace vh
