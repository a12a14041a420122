#pragma once

#include <memory>
#include <vector>

#include "engine/sprites/sprite_batch.h"
#include "game/player/model/data_subject.h"

namespace vh {

class MapGeo;
class WarFogData;

/// The roads of the current map in small, which appear tile by tile as the fog lifts.
class MiniPath : public engine::SpriteBatch, public DataObserver {
public:
    /// The map's board must have been built.
    static MiniPath* create() { return engine::create<MiniPath>(); }
    bool init();

    /// From the board to the drawing. With `snap`, to the nearest half tile.
    engine::Vec2 posBig2Mini(engine::Vec2 point, bool snap) const;
    /// Lays a node over the drawing. Without `withScale` the scale goes into its size.
    void copyRectTo(Node* node, bool withScale) const;

    void onDataChange(DataSubject* subject) override;

private:
    struct Tile {
        Node* sprite = nullptr;
        uint8_t shownFlags = 0;
    };

    /// The tile's passages; none while too much of it is in fog.
    uint8_t getPathFlagInFog(int x, int y) const;
    void checkPathFlag(int x, int y);
    void loadTile(int x, int y, uint8_t flags);

    std::shared_ptr<MapGeo> geo_;
    /// Null on a map without fog.
    std::shared_ptr<WarFogData> fog_;
    engine::Size cell_;
    std::vector<Tile> tiles_;
};

}  // namespace vh
