#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "game/player/model/data_subject.h"

namespace vh {

class MapGeo;

/// Which parts of the map the player has seen: a grid of half-tile cells, row 0 at the bottom, each
/// with one bit for every corner that is revealed. Points are in drawn space.
class WarFogData : public DataSubject {
public:
    static constexpr uint8_t kLowerLeft = 1;
    static constexpr uint8_t kLowerRight = 2;
    static constexpr uint8_t kUpperRight = 4;
    static constexpr uint8_t kUpperLeft = 8;
    static constexpr uint8_t kClear = 15;

    struct Change {
        int column = 0;
        int row = 0;
        uint8_t flags = 0;
    };

    explicit WarFogData(const MapGeo& geo);

    /// One letter from "a" to "p" for each cell. A text of another length is ignored, and reading
    /// notifies nobody.
    std::string toString() const override;
    void fromString(const std::string& text) override;

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    engine::Size getCellSize() const { return cellSize_; }

    /// 0 outside the grid.
    uint8_t getFlag(int column, int row) const;

    /// What the observers are being told about.
    const Change& getLastChange() const { return lastChange_; }

    /// Everything outside the map is in fog.
    bool isInFog(engine::Vec2 point) const;

    /// Reveals a circle.
    void spread(engine::Vec2 point, float radius);
    void startScopeSpread(engine::Vec2 point, float radius);
    engine::Vec2 getScopePoint() const { return scopePoint_; }
    float getScopeRadius() const { return scopeRadius_; }

    /// Sets one cell, whatever its neighbours hold.
    void setFlag(int column, int row, uint8_t flags);

    /// Reveals corners of a cell, and with them the same corners of the cells that share them.
    void changeFlag(int column, int row, uint8_t corners);

private:
    bool contains(int column, int row) const;
    engine::Vec2 pointAt(double column, double row) const;
    uint8_t cornersInSight(int column, int row, engine::Vec2 point, float radius) const;

    int columns_;
    int rows_;
    engine::Size cellSize_;
    std::vector<uint8_t> flags_;
    Change lastChange_;
    engine::Vec2 scopePoint_;
    float scopeRadius_ = 0;
};

}  // namespace vh
