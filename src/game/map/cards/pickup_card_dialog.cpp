/*
 * Announces the reward of an opened card with its picture and count, and closes on one button.
 * init() looks the reward up, fills the "pickup_dialog" layout and starts an animated light at the
 * picture. update() ticks that light, and toFadeOut() removes it before the base class closes the
 * dialog.
 */
#include "game/map/cards/pickup_card_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/map/cards/card_item.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/model/card_data.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPictureWidth = 76;
constexpr int kPictureOrder = 1000;
constexpr int kLightOrder = 500;

// The layout is that of a find, whose name stands above its picture. Here the two change places.
constexpr Vec2 kTextShift(0, -180);
constexpr Vec2 kPictureShift(0, 70);

}  // namespace

WidgetLayout* PickupCardDialog::createRootWidget() {
    return loadLayout("pickup_dialog");
}

bool PickupCardDialog::init(int rewardIndex) {
    const ItemBase* reward = CardData::Instance().getReward(rewardIndex);
    // An unknown index fails before the base class has built anything.
    if (!reward || !CloseButtonDialog::init()) return false;

    addLabel("title", tr("card_get_title"), 40);
    MyLabel* text = MyLabel::create(tr("card_get_label"), 20, true, 450, TextAlignment::Center);
    UIHelper::moveNode(place("text", text), kTextShift);

    Sprite* picture = place("icon", makeCardPicture(*reward), Anchor::kCenter, kPictureOrder);
    // Brings any picture to one width: 152 wide gets a scale of 0.5. The floor of 1 avoids a
    // division by zero.
    picture->setScale(kPictureWidth / std::max(picture->getWidth(), 1.0f));
    // Must come before the count and the light are placed, as both read the picture's position.
    UIHelper::moveNode(picture, kPictureShift);

    MyLabel* count = MyLabel::create(HString::format("X %d", reward->count), 40);
    count->setAnchorPoint(Anchor::kLeft);
    // Half the scaled picture is 38 wide, so the count starts 38 to the right of its edge.
    count->setPosition(picture->getPosition() + Vec2(kPictureWidth, 0));
    widget("icon")->addChild(count, kPictureOrder);

    light_ = playMapSkeleton(spine_sp_buttonlight, SkeletonFactory::kDefaultAni, true);
    if (light_.skeleton) {
        light_.skeleton->setPosition(picture->getPosition());
        widget("icon")->addChild(light_.skeleton, kLightOrder);
        // Asked for only with a light, because update() uses its player unchecked.
        scheduleUpdate();
    }

    addTextButton("ok", tr("card_get_ok"), {this, &PickupCardDialog::closeCallback});
    return true;
}

void PickupCardDialog::update(float dt) {
    light_.player->update(dt);
}

void PickupCardDialog::toFadeOut() {
    // Keeps a second call from playing the sound again.
    if (isClosing()) return;

    SoundManager::sharedManager()->playMapSfx(MapSfx::PickItem);
    if (light_.skeleton) light_.skeleton->removeFromParent();
    CloseButtonDialog::toFadeOut();
}

}  // namespace vh
