/*
 * Gives a camp figure its skeleton, its reaction to taps and a coin bubble overhead. A tap enters
 * the click state and remembers the state it interrupted; update counts the seconds until
 * clickBack restores it. When the figure holds coins, onClick hands it to CampPickupHelper, which
 * calls back into setPickMoney to empty it and hide the bubble. Only the ClassType form of init
 * builds a bubble, so the bubble's methods also cope with having none.
 */
#include "game/camp/folk/camp_unit.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/camp/folk/camp_pickup_helper.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kClickSeconds = 4;
constexpr float kPickUpSeconds = 1;

constexpr Size kBubbleSize{74, 74};
constexpr Rect kBubbleInsets{16, 16, 1, 1};
constexpr float kOverheadGap = 20;
constexpr float kArrowY = -4;

}  // namespace

bool CampUnit::init(const ClassType* type) {
    Skeleton* skeleton = SkeletonFactory::sharedManager()->createSkeletonByType(type, true);
    if (!skeleton) return false;

    AnimItem::init(skeleton);
    classType_ = type;
    setUniqueTag(type->id());
    initCoinUp();
    return true;
}

bool CampUnit::init(const ResourceData& record, int tag) {
    setUniqueTag(tag);
    // Fails without a skeleton, which methods such as setVisible use unchecked.
    return AnimItem::init(record) && getSkeleton();
}

void CampUnit::update(float dt) {
    AnimItem::update(dt);
    // Counted before the early return, so this wait runs down outside the click state as well.
    if (pickUpLeft_ > 0) pickUpLeft_ -= dt;
    if (!isInClickState_) return;

    clickSeconds_ += dt;
    if (clickSeconds_ > kClickSeconds) clickBack();
}

void CampUnit::setVisible(bool visible) {
    getSkeleton()->setVisible(visible);
}

void CampUnit::updateOrientation(bool left) {
    // The exchange stores the new side and returns the old one, so the skeleton is touched only on
    // a change. Facing right is the flipped case.
    if (std::exchange(facesLeft_, left) != left) getSkeleton()->setFlipX(!left);
}

void CampUnit::wearLeagueColors() {
    SkeletonFactory::changeSkeletonWithSkinKey(getSkeleton(), unit_donated_colorkey);
}

// Being tapped

bool CampUnit::hitTest(Vec2 point) const {
    if (AnimItem::hitTest(point)) return true;
    if (pickMoney_ <= 0) return false;

    // While coins are held, a box above the figure counts too. It is 74 wide and 74 - 20 = 54
    // high; for a figure at x = 100 it spans 63 to 137.
    const Vec2 top = getPosition() + Vec2(0, getSize().height);
    return Rect(top.x - kBubbleSize.width / 2, top.y, kBubbleSize.width,
                kBubbleSize.height - kOverheadGap)
        .contains(point);
}

bool CampUnit::hitTest(Vec2 point, float width, float height) const {
    return getSkeleton()->hitTest(point, width, height);
}

bool CampUnit::onClick() {
    // A refused tap still reports true while an earlier one is being played out.
    if (!canClick()) return isInClickState_;

    // Only the first tap saves the state. A repeated tap would save kClick itself, and clickBack
    // would then return the figure to it.
    if (!std::exchange(isInClickState_, true)) {
        interruptedState_ = getCurState() == kClick ? kStand : getCurState();
    }
    changePlayer(kClick);
    setToNextState(kStand);

    if (pickMoney_ > 0) {
        CampPickupHelper::getInstance()->pickup(*this);
    } else {
        // Only a tap without coins restarts the count. Three seconds in, it gives the figure four
        // more, while a tap with coins leaves about one.
        clickSeconds_ = 0;
    }
    return true;
}

void CampUnit::clickBack() {
    isInClickState_ = false;
    clickSeconds_ = 0;
    setToNextState(std::exchange(interruptedState_, {}));
}

// Coins

Vec2 CampUnit::getOverheadPoint() const {
    // Relative to the skeleton, since the bubble is added as its child: a height of 100 gives y =
    // 120.
    return {0, getSize().height + kOverheadGap};
}

void CampUnit::initCoinUp() {
    coinBubble_ = UIHelper::createBoard("ui_campheronamebg", kBubbleInsets, kBubbleSize);
    coinBubble_->setAnchorPoint(Anchor::kCenter);
    coinBubble_->setPosition(getOverheadPoint());
    coinBubble_->setVisible(false);
    getSkeleton()->addChild(coinBubble_);

    Sprite* arrow = ResourceDataHelper::createSpirte(image_ui_campheronamearrow);
    arrow->setPosition(kBubbleSize.width / 2, kArrowY);
    coinBubble_->addChild(arrow);

    coin_ = ResourceDataHelper::createSpirte(image_ui_coin);
    UIHelper::addNodeToCenter(coinBubble_, coin_);
}

std::optional<Rect> CampUnit::getCoinBubbleBox() const {
    // Visibility in the tree matters because hiding the skeleton hides the bubble without changing
    // the bubble's own flag.
    if (!coinBubble_ || !coinBubble_->isVisibleInTree()) return std::nullopt;
    return coinBubble_->getWorldBoundingBox();
}

void CampUnit::setPickMoney(int amount) {
    // Has to run before the new amount is stored, as it compares against the old one. Setting 0 on
    // a figure without coins starts no wait.
    if (amount <= 0 && pickMoney_ > 0) pickUpLeft_ = kPickUpSeconds;

    pickMoney_ = amount;
    showCoinUp(amount > 0);
}

void CampUnit::setCoinIcon(Node* icon) {
    // Checked before the old picture is removed, so a null icon leaves the current one in place.
    if (!coinBubble_ || !icon) return;

    if (coin_) coin_->removeFromParent();
    coin_ = icon;
    UIHelper::addNodeToCenter(coinBubble_, coin_);
    AnimaHelper::doNotifyShakeAnima(coin_, true);
}

void CampUnit::showCoinUp(bool show) {
    if (!coinBubble_) return;

    // The shake starts only when the bubble goes from hidden to shown; a new amount in a visible
    // bubble does not start it again.
    if (show && !coinBubble_->isVisible()) AnimaHelper::doNotifyShakeAnima(coin_, true);
    coinBubble_->setVisible(show);
}

}  // namespace vh
