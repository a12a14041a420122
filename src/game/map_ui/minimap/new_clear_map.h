#pragma once

#include <memory>

#include "game/map/effects/stage_clear_show.h"
#include "game/map_ui/minimap/mini_map.h"

namespace vh {

/// The atlas after a map has been won. It celebrates and opens the maps that follow. It has no
/// close button: the player goes on by choosing where to go, or steps back onto the map he has won
/// with the back key, once the win is recorded.
class NewClearMap : public MiniMap, private StageClearShow::Overview {
public:
    static NewClearMap* create() { return engine::create<NewClearMap>(); }
    bool init();

    /// The arguments mean nothing to it.
    void show(bool teleportMode = false, int teleporterId = 0, bool keepMenu = false) override;
    /// Takes it away at once.
    void hide1() { setVisible(false); }
    bool isPlaying() const { return celebration_->isPlaying(); }
    /// Until the end of its celebration the win is not recorded.
    bool isCelebrating() const { return pendingWin_ || isPlaying(); }

    void update(float dt) override;
    void closeByBackKey() override;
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
