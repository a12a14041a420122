/*
 * Runs one potion slot: execute heals the hero, pays with a stocked potion or a purchase, and
 * restarts the cool-down that update later ends. A new slot is Empty, so update leaves it alone
 * until toCoolDown or toReady is called.
 */
#include "battle/heroes/hero_red_blue_item.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "config/battle_configs.h"

namespace vh {

HeroRedBlueItem::HeroRedBlueItem(Hero& owner, bool isHp, int count)
    : owner_(owner), isHp_(isHp), count_(count) {
    if (const auto* config = BattleConfigs::sharedConfigs().getRedBlueConfig(getItemType())) {
        config_ = *config;
    }
    // Fixed here from the base figures; only getHPMPAddFactor is read afresh at each drink.
    healAmount_ = config_.value * (isHp ? owner.getBaseData().hp : owner.getBaseData().mp);
}

void HeroRedBlueItem::update(float dt) {
    if (!isCoolDown()) return;

    coolTime_ += dt;
    if (coolTime_ > config_.cd) toReady();
}

void HeroRedBlueItem::execute() {
    owner_.getSkillManager().startHealthSingleAction(
        owner_, isHp_, (1 + owner_.getHPMPAddFactor()) * healAmount_, 0,
        isHp_ ? FrontEffect::HpPotion : FrontEffect::MpPotion);

    // The count in the hero's info is kept equal to this one: from 3, both become 2.
    if (count_ > 0) {
        HeroInfo& info = owner_.getHeroInfo();
        (isHp_ ? info.redItemCount : info.blueItemCount) = --count_;
    } else {
        owner_.getBattleManager().addBuyBattleItem(getItemType(), 1);
    }

    // Set first because toCoolDown returns early for a right-hand hero with no potions left, whose
    // slot must then stay Empty.
    slotState_ = SlotState::Empty;
    toCoolDown();
}

void HeroRedBlueItem::toCoolDown() {
    if (count_ <= 0 && !owner_.isLeft()) return;

    coolTime_ = 0;
    slotState_ = SlotState::CoolingDown;
}

float HeroRedBlueItem::getPercent() const {
    // update may step past cd, so the share is capped; a cd of 0 counts as full.
    return config_.cd > 0 ? std::min(coolTime_ / config_.cd, 1.0f) : 1;
}

bool HeroRedBlueItem::isBuyNotReady() const {
    return count_ <= 0 && !owner_.getBattleManager().canBuyBattleItem(getItemType());
}

int HeroRedBlueItem::getItemType() const {
    return isHp_ ? HeroRedBlueConfig::kRed_Item : HeroRedBlueConfig::kBlue_Item;
}

}  // namespace vh
