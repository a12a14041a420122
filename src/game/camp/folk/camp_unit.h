#pragma once

#include <optional>

#include "ui/effects/anim_item.h"

namespace engine {
class Node;
}

namespace vh {

class ClassType;

/// A figure that lives in the camp. It answers a tap, and may carry coins to be picked up.
class CampUnit : public AnimItem {
public:
    static constexpr const char* kStand = "stand";
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kRun = "run";
    static constexpr const char* kAttack = "attack_1";
    static constexpr const char* kIdentify = "indenfifing";
    static constexpr const char* kClick = "clickon";

    /// A soldier or a hero.
    bool init(const ClassType* type);
    /// Any other figure; it shows no coins. The tag says whose lines it speaks.
    bool init(const ResourceData& record, int tag);

    void update(float dt) override;

    /// Null for a figure that was made from a record.
    virtual const ClassType* getClassType() const { return classType_; }
    void setVisible(bool visible);
    bool getOrieLeft() const { return facesLeft_; }
    void updateOrientation(bool left);
    /// Marks a soldier as one that the league gave.
    void wearLeagueColors();

    // Being tapped

    /// The coin bubble counts as well.
    bool hitTest(engine::Vec2 point) const override;
    virtual bool hitTest(engine::Vec2 point, float width, float height) const;
    virtual bool canClick() const { return true; }
    /// Interrupts what it does for four seconds. Answers `isInClickState`.
    virtual bool onClick();
    void clickBack();
    bool isInClickState() const { return isInClickState_; }

    // Coins

    int getPickMoney() const { return pickMoney_; }
    void setPickMoney(int amount);
    /// For a second after its coins were taken.
    bool isPlayingPickUpAnim() const { return pickUpLeft_ > 0; }
    /// Null for a figure without a bubble.
    engine::Node* getCoinSprite() const { return coin_; }
    /// The coin bubble as drawn, in world coordinates; nothing while none shows.
    std::optional<engine::Rect> getCoinBubbleBox() const;
    /// Where a bubble or a name floats, in the figure's own space.
    engine::Vec2 getOverheadPoint() const;

protected:
    void initCoinUp();
    void showCoinUp(bool show);
    /// Puts another picture in the bubble in the place of the coin.
    void setCoinIcon(engine::Node* icon);

private:
    const ClassType* classType_ = nullptr;
    bool facesLeft_ = false;

    bool isInClickState_ = false;
    float clickSeconds_ = 0;
    std::string interruptedState_;

    int pickMoney_ = 0;
    float pickUpLeft_ = 0;
    RefPtr<engine::Node> coinBubble_;
    RefPtr<engine::Node> coin_;
};

}  // namespace vh
