/*
 * Shows numbers over the battlefield: damage, coins, fighter levels, rounds and plain values.
 * Damage and coin amounts are spelled digit by digit onto the bones of a spine figure, while
 * levels and plain values use text labels. Those built on Entity add their nodes to the war effect
 * manager in show, check in update whether they are done, and remove the nodes in finish, so an
 * object can be shown again.
 */
#include "game/battle_view/effects/number_effects.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/units/unit.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/text/bitmap_label.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {
namespace {

using engine::Vec2;

constexpr std::array kDigitBones = {"bone1", "bone2", "bone3", "bone4", "bone5"};
// The most that five digit bones can hold.
constexpr int kLargestNumber = 99999;

/// A hero's grave gives this much, and in diamonds.
constexpr int kDiamondAmount = 5;
constexpr int kCoinPicture = 3;
constexpr int kDiamondPicture = 4;
constexpr float kCoinPace = 2.0f / 3;

constexpr float kBadgeOpaqueTime = 3;
constexpr float kBadgeLifeTime = 4;
constexpr float kBadgeHeightShare = 0.55f;
constexpr Vec2 kLevelOffset{1, -2};

/// None for 0.
std::string toDigits(int number) {
    // 123456 becomes "99999", while 0 and negative numbers give an empty string, for which spell
    // hides every digit.
    return number > 0 ? std::to_string(std::min(number, kLargestNumber)) : "";
}

/// Sets every digit bone, so that nothing is left of the last use.
template <class PictureOfDigit>
void spell(EffectFigure& figure, std::string_view digits, PictureOfDigit pictureOf) {
    // Digits fill the bones from the first on: "42" puts 4 on bone1 and 2 on bone2 and hides the
    // other three.
    for (std::size_t place = 0; place < kDigitBones.size(); ++place) {
        const bool isUsed = place < digits.size();
        figure.showBone(kDigitBones[place], isUsed);
        if (isUsed) figure.showPicture(kDigitBones[place], pictureOf(digits[place] - '0'));
    }
}

}  // namespace

HitBloodNumberEffect::HitBloodNumberEffect() : SpineEffect(spine_war_effect_reduceNumber) {
    figure_->setAllImageFlipX(false);
}

void HitBloodNumberEffect::show(Vec2 point, int damage, bool flip) {
    std::string digits = toDigits(damage);
    // Flipping the figure mirrors the order of its bones, so 125 is spelled as "521" to read as
    // 125 on screen.
    if (flip) std::ranges::reverse(digits);

    spell(figure_, digits, [](int digit) { return digit; });
    SpineEffect::show(point, flip);
}

void HitBloodNumberEffect::addSkeletonToLayer() {
    warEffects().addSkeletonNode(figure_.get(), WarEffectManager::kNumberDepth);
}

AddCoinEffect::AddCoinEffect()
    : coins_(spine_camp_unitcoinup, 0.3f), amount_(spine_map_getitem, 1.5f) {
    amount_.showBone("double", false);

    // The map shows the same file, and rearranges it for its own needs.
    if (Bone* item = amount_->findBone("item")) item->getData().scaleX = item->getData().scaleY = 1;
    if (Bone* number = amount_->findBone("number")) {
        number->getData().scaleX = number->getData().scaleY = 1;
        number->getData().x = 23.16f;
    }
}

void AddCoinEffect::show(Vec2 point, int amount) {
    // The amount alone tells diamonds from coins, so 5 must not be used for a sum of coins.
    const bool isDiamonds = amount == kDiamondAmount;
    coins_->setVisible(!isDiamonds);
    amount_.showPicture("item", isDiamonds ? kDiamondPicture : kCoinPicture);

    amount_.showBone("number", amount > 0);
    amount_.showPicture("number", 0);
    spell(amount_, toDigits(amount),
          [](int digit) { return HString::format("ui_number_%d", digit); });

    for (EffectFigure* figure : {&coins_, &amount_}) {
        figure->get()->setPosition(point);
        warEffects().addSkeletonNode(figure->get(), WarEffectManager::kNumberDepth);
        figure->play();
    }
}

void AddCoinEffect::update(float dt) {
    // Both are updated before the test. Inside the condition, short-circuiting would leave the
    // amount standing still for as long as the coins rise. The pace of two thirds makes an
    // animation of 1 second last 1.5.
    const bool coinsRise = coins_.update(dt * kCoinPace);
    const bool amountRises = amount_.update(dt * kCoinPace);
    if (!coinsRise && !amountRises) finish(false);
}

void AddCoinEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    coins_.remove();
    amount_.remove();
}

EnemyLevelEffect::EnemyLevelEffect()
    : badge_(ResourceDataHelper::createSpirte(image_icon_unit_level)),
      level_(MyNumber::create("15", 24)) {
    level_->setCascadeOpacityEnabled(true);
}

EnemyLevelEffect::~EnemyLevelEffect() = default;

void EnemyLevelEffect::show(const Unit& unit, Skeleton& fighter) {
    fighter_ = &fighter;
    // For a unit on the left elapsed_ stays 0, so its badge keeps full strength and goes only with
    // its fighter.
    fades_ = !unit.isLeft();
    elapsed_ = 0;

    level_->setNumber(unit.getLevel());
    warEffects().addChild(badge_, WarEffectManager::kBadgeDepth);
    warEffects().addChild(level_, WarEffectManager::kLabelDepth);
    // Places the badge and sets its opacity at once; otherwise it could be drawn with the values
    // of its last use.
    update(0);
}

void EnemyLevelEffect::update(float dt) {
    if (fades_) elapsed_ += dt;
    // Leaving once the lifetime is exceeded also keeps the strength below from turning negative,
    // which the cast to uint8_t could not represent.
    if (!fighter_ || elapsed_ > kBadgeLifeTime) return finish(false);

    Vec2 point = fighter_->getPosition();
    if (const Bone* attachPoint = fighter_->findBone("attachpoint")) {
        // Only the height comes from the bone; sideways the badge stays on the fighter's position,
        // whatever the animation does.
        point.y = attachPoint->getWorldPosition().y;
    } else {
        point.y += kBadgeHeightShare * fighter_->getSize().height;
    }
    badge_->setPosition(point);
    level_->setPosition(point + kLevelOffset);

    // Up to 3 seconds this is 4 - 3 = 1, fully opaque. At 3.5 it is 0.5, an opacity of 127, and at
    // 4 it is 0.
    const float strength = kBadgeLifeTime - std::max(elapsed_, kBadgeOpaqueTime);
    badge_->setOpacity(static_cast<uint8_t>(strength * 255));
    level_->setOpacity(badge_->getOpacity());
}

void EnemyLevelEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    badge_->removeFromParent();
    level_->removeFromParent();
}

PVPMultiRoundEffect::PVPMultiRoundEffect() : SpineEffect(spine_transition_battle_round) {
    // The total of rounds, which the banner between rounds shows.
    for (const char* bone : {"bone4", "bone7", "bone3"}) figure_.showBone(bone, false);
}

void PVPMultiRoundEffect::show(int round) {
    // Round 7 hides the tens and shows 7; round 12 shows 1 and 2. There are only two places, so
    // the round must stay below 100.
    figure_.showBone("bone", round >= 10);
    figure_.showPicture("bone", round / 10);
    figure_.showPicture("bone2", round % 10);

    const engine::Size window = engine::Director::get().getWinSize();
    SpineEffect::show({window.width / 2, window.height / 2});
}

NumberEffect::NumberEffect()
    : label_(engine::create<engine::BitmapLabel>("00", "fonts/test_font.fnt")) {
    label_->setScale(0.8f);
}

NumberEffect::~NumberEffect() = default;

void NumberEffect::show(Vec2 point, float value) {
    label_->setString(std::to_string(toWhole(value)));
    label_->setPosition(point);
    // The last fade left the label transparent, so a reused one has to be made opaque again.
    label_->setOpacity(255);
    warEffects().addChild(label_, WarEffectManager::kLabelDepth);
    label_->runAction(engine::fadeOut(1));
}

void NumberEffect::update(float /*dt*/) {
    // The fade is the label's only action and serves as the clock, which is why dt is not used.
    if (label_->getNumberOfRunningActions() == 0) finish(false);
}

void NumberEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    label_->removeFromParent();
}

}  // namespace vh
