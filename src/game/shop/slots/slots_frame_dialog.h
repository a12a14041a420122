#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "game/hud/my_camp_dialog.h"
#include "game/shop/model/slots/slots_manager.h"

namespace vh {

class GuidePumkinSpine;
class ImageNumberPair;
class SlotsReel;

/// The slot machine. A pull of the lever spins the reel, which stops where the server says; a box
/// shows the prize, and the reel takes the next prizes. Closing and buying wait for the spin.
class SlotsFrameDialog : public MyCampDialog, public SlotsDelegate {
public:
    enum class MachineState { Loading = 0, Ready = 1, Spinning = 2, Stopping = 3 };

    /// The lever starts a spin when it is let go below this height.
    static constexpr float kReleaseBelow = 300;
    static constexpr float kLoadSeconds = 2;
    static constexpr float kPrizeBoxDelay = 1.2f;

    static SlotsFrameDialog* create();
    ~SlotsFrameDialog() override;

    bool init();

    /// What the lever does; only a ready machine spins.
    void start();
    bool isMachineRunning() const {
        return state_ == MachineState::Spinning || state_ == MachineState::Stopping;
    }
    MachineState getState() const { return state_; }
    SlotsReel* getReel() const { return reel_; }
    engine::Node* getLever() const;
    /// The legend glows of the jackpot: on its cell of the reel, and on the prize panel.
    Skeleton* getCellGlow() const { return cellGlow_.skeleton.get(); }
    Skeleton* getPrizeGlow() const { return prizeGlow_.skeleton.get(); }
    bool isBigPrize() const;

    // What the manager tells.
    void afterReloadData() override;
    void stopSlot(int reelPosition, int itemIndex) override;
    void cancelSpin() override;
    void setLegendExchange(int suitId, int subId) override;
    void updateCoinLabel(int coins) override;
    void refreshCurrencyBar() override { syncData(); }

    void closeCallback() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    void addMachine();
    void addCounters();
    void addPrizePanel();
    void addLastWinner();
    engine::Node* makeCell(int position, int itemIndex) const;
    void rebuildReel(const std::vector<int>& candidates);
    void setFreeStatus();
    void showChance();

    void reload();
    void updateLoading(float dt);
    void alignBigPrize();
    void setLeverPull(float fraction);
    void afterStop();
    void showPrizeBox();
    void onPrizeBoxClosed();
    void showFlyEffect();
    void updateSettle();
    void buyCallback();

    MachineState state_ = MachineState::Loading;
    RefPtr<engine::Node> content_;
    RefPtr<SlotsReel> reel_;
    AnimatedSkeleton lever_;
    AnimationPlayer* leverPull_ = nullptr;
    RefPtr<engine::Node> shelf_;
    AnimationPlayer* shelfIdle_ = nullptr;
    AnimationPlayer* shelfRunning_ = nullptr;
    RefPtr<engine::Sprite> hintArrow_;
    RefPtr<ImageNumberPair> coins_;
    RefPtr<ImageNumberPair> freeCountdown_;
    RefPtr<engine::Sprite> freeMarker_;
    RefPtr<ImageNumberPair> prizeCountdown_;
    RefPtr<engine::Node> prizePanel_;
    AnimatedSkeleton cellGlow_;
    AnimatedSkeleton prizeGlow_;
    RefPtr<engine::Node> lastWinner_;
    RefPtr<GuidePumkinSpine> pumpkin_;
    RefPtr<engine::Node> pumpkinSays_;

    bool reloading_ = false;
    float loadingTime_ = 0;
    bool leverDragging_ = false;
    bool reelDragging_ = false;
    engine::Vec2 dragStart_;
    bool holdSoundPlayed_ = false;
    int wonItemIndex_ = SlotsManager::kNone;
    float settled_ = -1;
    int legendSuit_ = 0;
    int legendSub_ = 0;
    int shownFreeTime_ = -1;
    int shownPrizeTime_ = -1;
};

}  // namespace vh
