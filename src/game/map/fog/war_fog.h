#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/quad.h"
#include "engine/sprites/sprite_batch.h"
#include "game/player/model/data_subject.h"

namespace vh {

class MapBoard;
class ScopeEffect;
class ScopeEyeShot;
class WarFogData;

/// Draws the fog of war, one picture for each cell that is not clear, and runs the *scope*: a
/// circle that opens in the fog in steps, shows what is in it for a while, and closes its eye
/// again.
class WarFog : public engine::SpriteBatch, public DataObserver {
public:
    /// The board must have its sight cover.
    bool init(MapBoard* board);

    bool isInFog(engine::Vec2 point) const;
    void spread(engine::Vec2 point, float radius);

    void scopeSpread(engine::Vec2 point, float seconds, float radius);
    /// From `scopeSpread` until the circle has closed.
    bool isScopeActive() const { return scopeActive_; }
    /// Takes the scope's light and sparks away early.
    void finishScopeSpread();

    /// Whether a cell has changed since the view was built.
    bool getIsDirty() const { return dirty_; }
    WarFogData* getWarFogData() const { return data_.get(); }

    void onDataChange(DataSubject* subject) override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    void loadTile(int column, int row, uint8_t flags);
    void expandScope();
    void shrinkScope();
    void endScope();

    std::shared_ptr<WarFogData> data_;
    std::vector<std::optional<engine::Quad>> cells_;
    bool dirty_ = false;

    RefPtr<ScopeEyeShot> scopeEye_;
    RefPtr<ScopeEffect> scopeEffect_;
    bool scopeActive_ = false;
    int scopeStep_ = 0;
    engine::Vec2 scopeCenter_;
    float scopeRadius_ = 0;
};

}  // namespace vh
