#pragma once

#include "game/map_ui/minimap/mini_map.h"

namespace vh {

class CampLayer;

/// The atlas in the camp, from which the player sets out for a map.
class CampMiniMap : public MiniMap {
public:
    /// Where it travels by itself once it is open. The blackboard holds it, as an `int`, under
    /// `MyProtocal::kCampOpenMini`.
    enum class Jump { None = 0, MilitaryCompetition = 1, WorldBoss = 2, LeagueWar = 3 };

    /// It adds itself to the layer, which calls `update`.
    static CampMiniMap* create(CampLayer* layer) { return engine::create<CampMiniMap>(layer); }
    bool init(CampLayer* layer);

    /// The arguments mean nothing to it.
    void show(bool teleportMode = false, int teleporterId = 0, bool keepMenu = false) override;
    void menuCloseCallback() override;
    void update(float dt) override;

private:
    void initLeftLayers() override {}

    CampLayer* layer_ = nullptr;
    Jump jump_ = Jump::None;
};

}  // namespace vh
