#pragma once

#include <vector>

#include "game/hud/my_camp_dialog.h"

namespace vh {

class CardItem;
class GuidePumkinSpine;
class MapLayer;

/// The card game: four rewards are shown, turned over and shuffled, and then bought back blind.
class CardDialog : public MyCampDialog {
public:
    enum class Phase {
        FadingIn,
        Dealing,
        Showing,
        Shuffling,
        Picking,
        Turning,
        Pausing,
        Rewarding
    };

    /// Fetches cards and plays them over the map, which goes on by itself afterwards. `afterWin` is
    /// false for a card that was found on the road.
    static void offer(bool afterWin, MapLayer& layer);

    bool init();

    Phase getPhase() const { return phase_; }
    /// From left to right.
    const std::vector<CardItem*>& getCards() const { return cards_; }

    void toNormal() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;

    void enter(Phase phase);
    void drawDealOrder();
    void dealCard();
    void shuffle();
    void startPicking();
    void openCard(CardItem& card);
    void showReward();

    Phase phase_ = Phase::FadingIn;
    float timer_ = 0;
    std::vector<int> dealOrder_;
    std::vector<CardItem*> cards_;
    int openedCount_ = 0;
    CardItem* pickedCard_ = nullptr;
    MyLabel* topText_ = nullptr;
    GuidePumkinSpine* mascot_ = nullptr;
};

}  // namespace vh
