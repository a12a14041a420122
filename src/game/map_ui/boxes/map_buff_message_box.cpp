/*
 * Offers a timed buff and grants it once it is claimed. init fills the box, offers either one
 * plain button or a plain and a doubling one, and holds the map. A claim sends the request, sets
 * the icon flying to the top bar and closes the box; the player's data gets the buff only when the
 * icon lands. The map is released in onExit, when the box is closing.
 */
#include "game/map_ui/boxes/map_buff_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/services/tap_joy_android.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/hud/resources_ui.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/widgets/scale_button.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

struct BuffLook {
    const char* picture;
    const char* description;
};

// By buff id, from 1.
constexpr std::array<BuffLook, 4> kLooks{{
    {"special_used_1901.png", "buff_extra_solider_soul_title_desc"},
    {"special_used_1905.png", "buff_extra_skill_soul_title_desc"},
    {"ui_expstar.png", "buff_extra_exp_desc"},
    {"ui_pet_product_treasure_1.png", "buff_extra_equip_desc"},
}};

constexpr float kIconHeight = 72;
constexpr int kFlightOrder = 1000000;
constexpr float kFlightTime = 1;
constexpr float kLandedWidth = 50;

void holdMap(bool held) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    // A map that is not running is left as it is, both on holding and on releasing.
    if (!layer || !layer->isRunning()) return;

    layer->setLocked(held);
    layer->setMapTouchEnabled(!held);
    held ? layer->fadeMenuOut() : layer->fadeMenuIn();
}

/// Just behind the top bar's last buff.
Vec2 findLanding(Vec2 fallback) {
    // The landing point lies 8 + 25 = 33 to the right of the row's end and 50 above it. Without a
    // bar the fallback is the icon's own start, so it shrinks on the spot.
    const ResourcesUI* bar = ResourcesUI::instance();
    return bar ? bar->getBuffRowEndWorldPos() + Vec2(8 + kLandedWidth / 2, 50) : fallback;
}

}  // namespace

MapBuffMessageBox* MapBuffMessageBox::showMessage(int buffId, int seconds, BoxCallback callback) {
    return open<MapBuffMessageBox>(buffId, seconds, std::move(callback));
}

WidgetLayout* MapBuffMessageBox::createRootWidget() {
    return loadDocument(json_ui_ads_buff);
}

bool MapBuffMessageBox::init(int buffId, int seconds, BoxCallback callback) {
    // Guards the lookup in kLooks below: ids 0 and 5 are refused before anything is shown or held.
    if (buffId < 1 || buffId > std::ssize(kLooks)) return false;
    if (!AutoBaseMessageBox::init(std::move(callback))) return false;

    buffId_ = buffId;
    seconds_ = seconds;

    const BuffLook& look = kLooks[buffId - 1];
    member<Sprite>("buff_icon")->setSpriteFrame(SpriteFrameCache::instance().require(look.picture));
    UIHelper::setScaleAsHeight(kIconHeight, member("buff_icon"));
    setText("buff_desc", tr(look.description));

    const auto claim = [this] { claimBuff(false); };
    const auto claimDoubled = [this] {
        TapJoyAndroid::openTapjoyDirectPlay();
        claimBuff(true);
    };
    // Both flags must be set to offer the doubled claim. The middle and left buttons do the same
    // thing; which of them shows depends on whether the right one stands beside it.
    const bool offersVideo = TapJoyAndroid::isAvailable && TapJoyAndroid::isDirectPlayAvailable;
    bindButton("middleBtn", {this, claim})->setVisible(!offersVideo);
    bindButton("leftBtn", {this, claim})->setVisible(offersVideo);
    bindButton("rightBtn", {this, claimDoubled})->setVisible(offersVideo);

    // The last step, so an init that fails never leaves the map held.
    holdMap(true);
    return true;
}

void MapBuffMessageBox::claimBuff(bool doubled) {
    Request("ClaimAdsboxStateBuff").set("buff_id", buffId_).set("doubled", doubled).send();
    // Must run before the box fades out, because it takes the icon from the box and needs the
    // box's parent.
    afterGetBuff(doubled);
    toFadeOut();
}

void MapBuffMessageBox::afterGetBuff(bool doubled) {
    // The reference keeps the icon alive between leaving the box and joining the box's parent. Its
    // place is measured while it still hangs in the box, as its world position depends on its
    // parents.
    const RefPtr<Node> icon = member("buff_icon");
    const Vec2 start = icon->getWorldBoundingBox().center();
    icon->removeFromParent();
    icon->setAnchorPoint(Anchor::kCenter);
    icon->setPosition(start);
    getParent()->addChild(icon, kFlightOrder);

    const Vec2 end = findLanding(start);
    const float distance = (end - start).length();
    // The curve's control point. For a flight of 500 that climbs 400, it lies up to 600 to either
    // side of the start and up to 200 above it.
    const Vec2 swerve =
        start + Vec2(randomFloat(-1.2f, 1.2f) * distance, randomFloat(0, 0.5f) * (end.y - start.y));

    // The box is gone long before its icon lands.
    const StateBuff buff{.buffId = buffId_, .leftTime = seconds_, .doubled = doubled};
    // Captures a copy of the buff instead of the box, which the landing must not touch. The call
    // is bound to the icon for the same reason.
    const auto grant = [buff] { player().getPlayInfoData()->addStateBuff(buff); };
    icon->runAction(sequence(spawn(scaleTo(kFlightTime, kLandedWidth / icon->getWidth()),
                                   bezierTo(kFlightTime, start, swerve, end)),
                             call({icon.get(), grant}), removeSelf()));
}

void MapBuffMessageBox::onExit() {
    AutoBaseMessageBox::onExit();
    // Leaving the stage without closing must not release the map, hence the check.
    if (isClosing()) holdMap(false);
}

}  // namespace vh
