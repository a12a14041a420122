/*
 * Moves one pet along behind the hero and shows in a badge over its head what it has to hand over.
 * While the hero walks, update asks the ground for the pose that lies delay_ behind him and puts
 * the pet there; otherwise the pet stands and looks towards him. The badge is built once, in init,
 * and update then compares the pet's product list with the copy in shownProducts_ to learn when
 * the picture must change. A tap on a pet with products opens a dialog, and only its Ok claims
 * them.
 */
#include "game/map/hero/hero_follower.h"

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/heroes/model/pets/player_pet.h"
#include "game/items/kinds/item_treasure.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/fog/eye_shot_cover.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/player/model/data_manager.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/ui_helper.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kScale = 0.666f;
constexpr float kDustScale = 0.33f;
constexpr float kSleepGap = 15;
constexpr float kWalkingPace = 1.4f;
constexpr float kAnimationPace = 1.5f;

/// From the pet's position.
constexpr Rect kTapArea(-25, -20, 50, 150);

constexpr Size kBadgeSize(74, 74);
constexpr float kBadgeHeight = 125;
constexpr float kBadgeSeconds = 0.3f;

}  // namespace

HeroFollower::HeroFollower() = default;
HeroFollower::~HeroFollower() = default;

bool HeroFollower::init(MapGround* ground, float delay, std::shared_ptr<PlayerPet> pet) {
    ground_ = ground;
    delay_ = delay;
    pet_ = std::move(pet);

    Skeleton* figure = SkeletonFactory::sharedManager()->createSkeleton(pet_->getSpineResData());
    if (!initFromUnitSkeleton(MapItemType::hero_follower, figure)) return false;

    standPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kStandAni, true);
    walkPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kWalkAni, true);
    if (!standPlayer_ || !walkPlayer_) return false;

    // No walk ever leads to a pet.
    setSelectMarginScale(1);
    setScale(kScale);
    skeleton_->enableShadowBone(true);
    if (MapDust::isWanted()) dust_ = std::make_unique<MapDust>(*ground, kDustScale);

    // Gives currentPlayer_ a value before the first update, which uses it without a check.
    play(standPlayer_);
    initProduct();
    return true;
}

void HeroFollower::play(AnimationPlayer* player) {
    // Restarts only on a change, because update calls this on every frame and would otherwise hold
    // the animation at its start.
    if (std::exchange(currentPlayer_, player) != player) player->restart();
}

void HeroFollower::turn(bool left) {
    // The unflipped figure faces left, so the flip is the opposite of `left`.
    if (skeleton_->getFlipX() == left) skeleton_->setFlipX(!left);
}

void HeroFollower::setPosition(Vec2 point) {
    // Where the two stand level, the pet is in front.
    if (getParent()) setZOrder(ground_->posy2ZOrder(point.y - 1));
    MapItemForHeroAction::setPosition(point);
}

void HeroFollower::update(float dt) {
    const MapHero& hero = *ground_->getMapHero();
    // The pose is optional: if there is none for this delay, the pet stands even though the hero
    // walks.
    if (const auto pose = hero.isWalk() ? ground_->getHeroPoseBefore(delay_) : std::nullopt) {
        play(walkPlayer_);
        turn(pose->facesLeft);
        setPosition(pose->position);
        // Carries over into everything updated below. A walking frame of 0.02 s becomes 0.028, and
        // 0.042 for the animation after kAnimationPace; a standing one gives 0.02 and 0.03.
        dt *= kWalkingPace;
        if (dust_) dust_->kickUp(pose->position, pose->facesLeft);
    } else {
        play(standPlayer_);
        turn(hero.getPositionX() < getPositionX());
    }

    currentPlayer_->update(dt * kAnimationPace);
    if (sleep_) sleep_->update(dt);
    if (dust_) dust_->update(dt);
    if (badge_ && shownProducts_ != pet_->mainProducts) updateProductIcon();
}

void HeroFollower::sleep() {
    sleep_ = std::make_unique<MapSleepEffect>(*this, kSleepGap);
}

void HeroFollower::wake() {
    sleep_.reset();
}

// Its products

void HeroFollower::initProduct() {
    icon_ = pet_->getMainProductIcon();
    // badge_ stays null then, which also turns off the product check in update.
    if (!icon_) return;

    shownProducts_ = pet_->mainProducts;
    badge_ = UIHelper::createBoard("ui_campheronamebg", {16, 16, 1, 1}, kBadgeSize);
    badge_->setPosition(0, kBadgeHeight);
    // Stays at nothing for a second, until showIcon lets it grow.
    badge_->setScale(0);
    skeleton_->addChild(badge_);
    UIHelper::addNodeAt(badge_, icon_, Anchor::kCenter);

    Sprite* arrow = Sprite::createWithFrameName("ui_campheronamearrow");
    arrow->setPosition(kBadgeSize.width / 2, -4);
    badge_->addChild(arrow);

    badge_->runAction(sequence(delay(1), call({this, &HeroFollower::showIcon})));
}

void HeroFollower::updateProductIcon() {
    shownProducts_ = pet_->mainProducts;
    Sprite* icon = pet_->getMainProductIcon();
    // icon_ keeps the old picture here, so the badge is not empty while it shrinks, and the next
    // icon still finds a node to replace.
    if (!icon) return hideIcon();

    std::exchange(icon_, icon)->removeFromParent();
    UIHelper::addNodeAt(badge_, icon_, Anchor::kCenter);
    showIcon();
}

void HeroFollower::showIcon() {
    // Drops a shrinking or a delayed start that is still pending, so that two actions do not pull
    // at the scale together.
    badge_->stopAllActions();
    badge_->setScale(0);
    badge_->runAction(scaleTo(kBadgeSeconds, 1));
    AnimaHelper::doNotifyShakeAnima(icon_, true);
}

void HeroFollower::hideIcon() {
    icon_->stopAllActions();
    badge_->stopAllActions();
    badge_->runAction(scaleTo(kBadgeSeconds, 0));
}

void HeroFollower::addEyeShotProduct() {
    if (pet_->hasProduct()) ground_->getEyeShotCover()->addEyeShotTo(this);
}

bool HeroFollower::takeTap(Vec2 point) {
    // The area lies around the pet's position and is not reduced by kScale: a pet at (400, 300)
    // answers from x 375 to 425 and from y 280 to 430.
    if (!pet_->hasProduct() || !kTapArea.contains(point - getPosition())) return false;

    MapData::instance().sync();
    const bool isOwn = pet_->productsOwnerId == player().getPlayerId();
    const std::string title =
        isOwn ? tr("mine_refresh_receive_product_title") : tr("mine_been_robbed");
    const std::string text =
        isOwn ? tr("mine_refresh_receive_product_content")
              : std::string(HString::format(tr("mine_owner_change"), pet_->productsOwnerName));
    // The callback holds its own share of the pet, which therefore lives as long as the dialog may
    // still answer.
    const PlayerPetPtr pet = pet_;
    PetTreasureMessageBox::showConfirm(
        title, text, ItemTreasure::createItemTreasureFromJsonInMine(pet_->products), true,
        {this, [pet](BoxResult result) {
             if (result == BoxResult::Ok) pet->cliamProducts();
         }});
    return true;
}

}  // namespace vh
