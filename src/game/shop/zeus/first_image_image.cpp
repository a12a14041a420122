/*
 * Shows an animated skeleton banner with the price of the dollar table's first entry laid over it.
 * The skeleton, its language artwork and the price are set up in init, which also schedules the
 * updates that advance the animation.
 */
#include "game/shop/zeus/first_image_image.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/bone.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/shop/model/store/store_manager.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

FirstImageImage* FirstImageImage::create(Size size, float priceY) {
    return engine::create<FirstImageImage>(size, priceY);
}

bool FirstImageImage::init(Size size, float priceY) {
    if (!MyWidgetLayer::init()) return false;

    setContentSize(size);
    banner_ =
        SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_first_purchase_image);
    // Without a skeleton the creation fails; without a player the banner merely stands still.
    if (!banner_.skeleton) return false;
    banner_.skeleton->setPosition({size.width / 2, size.height / 2 - 18});
    addChild(banner_.skeleton);
    if (banner_.player) banner_.player->restart();

    // The banner's words are drawn in three languages; the others read English.
    std::string language = LocalizedString::Instance()->getLanguageCode();
    // A code such as "fr" becomes "en", so the bone gets activition_cncharge_en.
    if (language != "cn" && language != "kr") language = "en";
    if (Bone* words = banner_.skeleton->findBone("insteadbone_1")) {
        words->setAttachName(HString::format("activition_cncharge_%s", language.c_str()));
    }

    const float dollars = StoreManager::SharedManager()->_dollarToZeus[0].dollars;
    auto* price = ImageNumberPair::create(Sprite::createWithFrameName("ui_dollar"),
                                          HString::format("%.2f", dollars), 28);
    price->setAnchorPoint(Anchor::kCenter);
    price->setPosition({size.width / 2, priceY});
    // Order 1 keeps the price in front of the skeleton.
    addChild(price, 1);

    setAnchorPoint(Anchor::kCenter);
    setCascadeOpacityEnabled(true);
    scheduleUpdate();
    return true;
}

void FirstImageImage::update(float dt) {
    // A hidden banner holds its frame and goes on from there once it is visible again.
    if (banner_.player && isVisible()) banner_.player->update(dt);
}

}  // namespace vh
