#pragma once

#include "config/battle_records.h"

namespace vh {

class Hero;

/// One of a hero's two potion slots. When the left hero's runs out, each further potion is bought.
class HeroRedBlueItem {
public:
    HeroRedBlueItem(Hero& owner, bool isHp, int count);

    void update(float dt);
    /// Drinks one, ready or not.
    void execute();

    void toCoolDown();
    void toReady() { slotState_ = SlotState::Ready; }
    bool isReady() const { return slotState_ == SlotState::Ready; }
    bool isCoolDown() const { return slotState_ == SlotState::CoolingDown; }
    /// How far the cool-down has come, up to 1.
    float getPercent() const;

    bool isHpItem() const { return isHp_; }
    int getItemCount() const { return count_; }
    /// Empty, and the player cannot pay for another.
    bool isBuyNotReady() const;

private:
    enum class SlotState { Empty, CoolingDown, Ready };

    int getItemType() const;

    Hero& owner_;
    bool isHp_;
    int count_;
    HeroRedBlueConfig config_;
    float healAmount_ = 0;
    SlotState slotState_ = SlotState::Empty;
    float coolTime_ = 0;
};

}  // namespace vh
