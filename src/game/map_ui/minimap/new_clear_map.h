#pragma once

#include <memory>

#include "game/map/effects/stage_clear_show.h"
#include "game/map_ui/minimap/mini_map.h"

namespace vh {

/// The atlas after a map has been won. It celebrates, opens the maps that follow, and cannot be
/// closed: the player leaves by choosing where to go.
class NewClearMap : public MiniMap, private StageClearShow::Overview {
public:
    static NewClearMap* create() { return engine::create<NewClearMap>(); }
    bool init();

    /// The arguments mean nothing to it.
    void show(bool teleportMode = false, int teleporterId = 0, bool keepMenu = false) override;
    /// Takes it away at once.
    void hide1() { setVisible(false); }
    bool isPlaying() const { return celebration_->isPlaying(); }

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void initLeftLayers() override {}
    void hideContent() override;
    void showUI() override { hideUI(); }
    void showWinAnimation() override;

    void playWinAnimation() override;
    bool lightPoint(const std::string& key) override;
    void winForThisMap() override { Win(); }

    std::unique_ptr<StageClearShow> celebration_;
};

}  // namespace vh
