/*
 * Shows two kinds of portrait: an animated hero head and a still picture of a troop class. For the
 * hero, `setHeroType` loads the skeleton and its idle players, `setLayout` attaches it, and each
 * `update` advances the current player; when a play ends, the next one is chosen and restarted.
 * For the troop class, `init` must set the size before `setData` scales the picture to it.
 */
#include "ui/badges/avatars.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/ui_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

struct Idle {
    const char* animation;
    // The range of its plays in a row, without the upper end.
    int lowPlays;
    int highPlays;
};

constexpr Idle kIdles[] = {{"stand-1", 4, 6}, {"stand-2", 2, 2}, {"stand-3", 1, 1}};
constexpr int kBriefIdle = 2;

constexpr float kHeadSize = 120;
constexpr float kPortraitMargin = 24;

const ImageData* boardOf(UnitAvatar::AvatarType type) {
    switch (type) {
        case UnitAvatar::AvatarType::Small: return &image_ui_button_smallboard;
        case UnitAvatar::AvatarType::Middle: return &image_ui_button_middleboard;
        case UnitAvatar::AvatarType::Big: return &image_ui_button_bigboard;
    }
    return nullptr;
}

}  // namespace

void HeroAvatarUI::setHeroType(const GlobalType* heroType, bool unflipped) {
    skeleton_ = SkeletonFactory::sharedManager()->createAvatarSkeleton(heroType, unflipped);

    for (size_t i = 0; i < idlePlayers_.size(); ++i) {
        // `idlePlayers_` and `kIdles` share their index, so both need the same length and order.
        idlePlayers_[i] =
            skeleton_ ? skeleton_->tryCreateAnimationPlayer(kIdles[i].animation) : nullptr;
    }
    showNormalAnimation(0);
}

void HeroAvatarUI::setLayout(Node* layout) {
    UIHelper::addNodeToCenter(layout, skeleton_);
}

bool HeroAvatarUI::hitTest(Vec2 point) const {
    if (!skeleton_ || !skeleton_->getParent()) return false;

    const Vec2 local = skeleton_->getParent()->convertToNodeSpace(point);
    return skeleton_->hitTest(local + Vec2(0, kHeadSize / 2), kHeadSize, kHeadSize);
}

void HeroAvatarUI::update(float dt) {
    // A null `player_` falls through, so an animation that the head lacks is passed over within a
    // few updates.
    if (!skeleton_ || (player_ && player_->update(dt))) return;

    displayNextAnimation();
    if (player_) player_->restart();
}

void HeroAvatarUI::showNormalAnimation(int index) {
    index_ = index;
    plays_ = 0;
    player_ = idlePlayers_.at(index);
}

void HeroAvatarUI::displayNextAnimation() {
    const Idle& idle = kIdles[index_];
    // Counts the play that just ended and draws a new limit each time. For the first idle the
    // limit is 4 or 5: after play 4 a draw of 5 keeps it, and after play 5 it ends.
    if (++plays_ < randomInt(idle.lowPlays, idle.highPlays)) return;

    showNormalAnimation(drawNextIndex());
}

int HeroAvatarUI::drawNextIndex() const {
    // `1 - index_` swaps 0 and 1, which works only because index 2 is dealt with separately.
    if (index_ != kBriefIdle) return MathUtils::randomBoolean(0.6f) ? kBriefIdle : 1 - index_;

    return MathUtils::randomBoolean(0.9f) ? randomInt(2) : kBriefIdle;
}

bool UnitAvatar::init(AvatarType type, Size size) {
    setContentSize(size);
    setCascadeOpacityEnabled(true);

    if (const ImageData* board = boardOf(type)) {
        UIHelper::addNodeToCenter(
            this, ResourceDataHelper::createSpirte(*board, nullptr, size.width, size.height));
    }
    return true;
}

void UnitAvatar::setData(const ClassType* unitClass) {
    const ImageData* picture = ResourceDataHelper::getUnitClassImageData(unitClass);
    portrait_ = ResourceDataHelper::createSpirte(picture, portrait_);
    if (!portrait_->getParent()) addAvata();
}

void UnitAvatar::addAvata() {
    if (portrait_->getWidth() > 0) {
        // An avatar 100 wide leaves 76, so a picture 152 wide is scaled by 0.5. The check above
        // avoids a division by zero.
        portrait_->setScale((getWidth() - kPortraitMargin) / portrait_->getWidth());
    }
    UIHelper::addNodeToCenter(this, portrait_);
}

}  // namespace vh
