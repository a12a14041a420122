#pragma once

#include <memory>

#include "game/camp/folk/render_camp_unit.h"

namespace vh {

class CampGround;
class ItemBase;
class MineResource;

/// A heap of what the mine yields, or of its ruins. Its bubble shows what waits to be collected.
class MineResRender : public CampUnit {
public:
    static constexpr int kTag = 1;

    bool init(const ResourceData& record, engine::Size touchSize);

    engine::Size getTouchSize() const { return touchSize_; }
    void setPickMoney(int count, const std::shared_ptr<ItemBase>& item);
    void showCoinUp(bool show, const std::shared_ptr<ItemBase>& item);

private:
    engine::Size touchSize_;
};

/// A defender who stands beside the heaps.
class MineStandRender : public CampUnit {
public:
    /// The owner's name and level over the figure.
    void showNameLv(int page);
};

/// One who walks to and fro before the site: a soldier of its defence, or the pet that guards it.
class MineGuardMan : public RenderCampUnit {
public:
    /// The pet's figure is tagged so.
    static constexpr int kPetTag = 2;

    /// The unit is added to the ground, and leaves it with the guard.
    MineGuardMan(MineResource& site, RefPtr<CampUnit> unit);
    ~MineGuardMan() override;

    int getStartX() const { return startX_; }
    int getStartY() const { return startY_; }
    int getEndX() const { return endX_; }
    int getEndY() const { return endY_; }

private:
    void toNextState() override { showStand(); }
    void toNextPatrol() override;

    WeakPtr<CampGround> ground_;
    int page_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    int endX_ = 0;
    int endY_ = 0;
};

/// Hears one of the two rounds of explosions with which a worked-out mine falls to ruins.
class MineOverDelegate : public Trackable, public AnimDelegate {
public:
    static constexpr float kKeyPointSeconds = 0.9f;

    MineOverDelegate(MineResource& site, int stage);

    void onKeyPoint(const std::string& state) override;

private:
    MineResource& site_;
    int stage_;
};

}  // namespace vh
