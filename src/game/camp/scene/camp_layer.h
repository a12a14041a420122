#pragma once

#include <memory>

#include "engine/scene/layer.h"
#include "game/camp/ground/reveal_delegate.h"

namespace vh {

class CampArmy;
class CampBarracks;
class CampBlacksmith;
class CampEdge;
class CampFormation;
class CampGround;
class CampNeighbor;
class CampMiniMap;
class CampPumpkin;
class CampTorch;
class CampUI;
class CampUnion;

/// Owns all that makes up the camp, and shares out the frame and the touches among it. The mines'
/// layer derives from it, and has the ground but none of the pages.
class CampLayer : public engine::Layer {
public:
    static CampLayer* create() { return engine::create<CampLayer>(); }

    CampLayer();
    ~CampLayer() override;
    bool init();

    /// Also told of the page that is current already.
    virtual void onPageChanged(int page);
    int getCurPage() const { return curPage_; }
    CampGround* getCampGround() const { return ground_; }
    CampUI* getCampUI() const { return hud_; }
    CampMiniMap* getCampMiniMap() const { return miniMap_; }

    // The pages; null in the mines.
    CampEdge* getCampEdge() const { return edge_.get(); }
    CampBarracks* getCampBarracks() const { return barracks_.get(); }
    CampPumpkin* getCampPumpkin() const { return pumpkin_.get(); }
    CampBlacksmith* getCampBlacksmith() const { return blacksmith_.get(); }
    CampNeighbor* getCampNeighbor() const { return neighbors_.get(); }
    CampArmy* getCampArmy() const { return army_.get(); }
    CampUnion* getCampUnion() const { return union_.get(); }
    CampFormation* getCampFormation() const { return formation_.get(); }

    // Each shows as much of its building as the player has earned.
    void refreshPumpkin();
    void refreshSmith();
    void refreshUnion();
    void refreshBarrackWall();

    // For `CampGround::playTeleport`: each calls one of those when the flash is at its height.
    RevealDelegate* getPumpkinShowPartDelegate() { return &pumpkinDelegate_; }
    RevealDelegate* getSmithShowPartDelegate() { return &smithDelegate_; }
    RevealDelegate* getLeagueShowPartDelegate() { return &leagueDelegate_; }
    RevealDelegate* getBarracksWallDelegate() { return &barracksWallDelegate_; }

    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// Adds the ground and the HUD, and opens on the ground's page.
    void addGround(bool isMine);
    /// False if it could not be made.
    bool addMiniMap();

private:
    void addPages();
    void onChatDialogClosed();

    int curPage_ = 0;
    RefPtr<CampGround> ground_;
    RefPtr<CampUI> hud_;
    RefPtr<CampMiniMap> miniMap_;

    std::unique_ptr<CampTorch> torch_;
    std::unique_ptr<CampEdge> edge_;
    std::unique_ptr<CampBarracks> barracks_;
    std::unique_ptr<CampPumpkin> pumpkin_;
    std::unique_ptr<CampBlacksmith> blacksmith_;
    std::unique_ptr<CampNeighbor> neighbors_;
    std::unique_ptr<CampArmy> army_;
    std::unique_ptr<CampUnion> union_;
    std::unique_ptr<CampFormation> formation_;

    RevealDelegate pumpkinDelegate_{{this, &CampLayer::refreshPumpkin}};
    RevealDelegate smithDelegate_{{this, &CampLayer::refreshSmith}};
    RevealDelegate leagueDelegate_{{this, &CampLayer::refreshUnion}};
    RevealDelegate barracksWallDelegate_{{this, &CampLayer::refreshBarrackWall}};
};

}  // namespace vh
