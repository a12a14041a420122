/*
 * Draws a banner from its number: the node itself shows the cloth, and a child sprite shows the
 * emblem on it.
 */
#include "game/league/banner/league_banner.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_icons.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Banners come from other players, so one that this version lacks shows as the first.
std::string frameName(int index, bool isBackground) {
    const int count = isBackground ? LeagueBanner::kBackgroundCount : LeagueBanner::kIconCount;
    // Number 305 gives cloth 3 and emblem 5; 942 gives 9 and 42, both out of range, so both show
    // as 0.
    return HString::format(isBackground ? "league_banner_bg_%d" : "league_banner_icon_%d",
                           index >= 0 && index < count ? index : 0);
}

}  // namespace

const ImageData* LeagueBanner::getBannerImageData(int index, bool isBackground) {
    return ItemIcons::frame(frameName(index, isBackground), image_ui_atlas3);
}

bool LeagueBanner::init(int banner) {
    icon_ = engine::create<Sprite>();
    addChild(icon_);
    setCascadeOpacityEnabled(true);

    setData(banner);
    return true;
}

void LeagueBanner::setData(int banner) {
    // Kept as it came, even when the pictures fall back to the first.
    banner_ = banner;
    setSpriteFrame(frameName(getBannerBg(banner), true));
    icon_->setSpriteFrame(frameName(getBannerIcon(banner), false));
    // Centred after the cloth is set, since the cloth's frame decides the size.
    icon_->setPosition(getContentSize().center());
}

}  // namespace vh
