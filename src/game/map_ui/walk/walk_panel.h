#pragma once

#include <memory>
#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "game/map/model/map_hero_data.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class MultiProgress;

/// The hero's action points, with the map's name and aim, and the advertisement boxes that are
/// still to be had today. The menu hands it its touches.
class WalkPanel : public MyWidgetLayer, public DataObserver {
public:
    enum class TipLevel { None = -1, Green = 0, Yellow = 1, Red = 2 };

    ~WalkPanel() override;
    bool init();

    /// Colours the bar, and warns when the points have fallen below a half or a fifth.
    void checkTip();
    TipLevel getTipLevel() const { return tipLevel_; }
    void showMovePointsDesc(engine::Node* sender);

    /// Lets one of the boxes burst, as it drops onto the map.
    void popAdsBox();
    void showBuyedWalkPowerEffect();
    void stopPurchasePower();

    engine::Sprite* getNodeIcon() const { return icon_; }

    /// Only the icon counts.
    bool hitTest(engine::Vec2 point) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onDataChange(DataSubject* subject) override;
    void update(float dt) override;

private:
    void addTexts();
    void addBar();
    void addPlus();
    void addFinger();
    void addAdsBoxes();
    void onRefilled();
    void setTipLevel(TipLevel level);

    std::shared_ptr<MapHeroData> hero_;
    engine::Sprite* icon_ = nullptr;
    MultiProgress* bar_ = nullptr;
    WeakPtr<engine::Sprite> plus_;
    std::vector<RefPtr<engine::Sprite>> adsBoxes_;
    TipLevel tipLevel_ = TipLevel::None;

    AnimatedSkeleton finger_;
    float fingerPause_ = 0;
};

}  // namespace vh
