#pragma once

#include <memory>
#include <vector>

#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"

namespace vh {

class MineResource;

/// The mines' ground and HUD, with one site on each of its four pages. Every touch goes to all
/// four sites, and the site of the page that is shown acts on it.
class MineLayer : public CampLayer {
public:
    static MineLayer* create() { return engine::create<MineLayer>(); }

    MineLayer();
    ~MineLayer() override;
    bool init();

    const std::vector<std::unique_ptr<MineResource>>& getMineResources() const { return sites_; }
    /// Every site shows its record anew.
    void reflashAllMine();

    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    std::vector<std::unique_ptr<MineResource>> sites_;
};

/// The mines, in a scene of their own built from the camp's pieces. It opens without the camp's
/// pop-ups, and the effects that were started in it do not outlive it.
class MineScene : public CampScene {
public:
    MineScene();

    CampLayer* getCampLayer() const override { return layer_.get(); }
    MineLayer* getMineLayer() const { return layer_.get(); }

    void onEnter() override;
    void onExit() override;

private:
    WeakPtr<MineLayer> layer_;
};

}  // namespace vh
