/*
 * Plays a box onto the map in stages, appearing, hovering and dropping, and opens one of four
 * outcomes, chosen by the "type" in its JSON, when it is collected. The stage decides what the end
 * of an animation means, so update moves from one stage to the next through enter, and land gives
 * the map its touches and menu back. Collecting takes the box off the board before a dialog opens,
 * which is why the answers go to static callbacks that are handed whatever data they need.
 */
#include "game/map/pickups/map_luck_box.h"

#include "game/social/mail/treasure_message_box.h"

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/services/tap_joy_android.h"
#include "game/items/kinds/item_treasure.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_loot.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boxes/map_buff_message_box.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/social/mail/treasure_message_box.h"
#include "ui/dialogs/my_message_box.h"
#include "util/json_util.h"

namespace vh {
namespace {

// The time has to be exceeded: at 0.5 seconds a frame the fourth hovering update, at 2.0, starts
// the drop, because 1.5 is not above 1.5.
constexpr float kHoverSeconds = 1.5f;

}  // namespace

bool MapLuckBox::init(const engine::Rect& rect, const Json::Value& data) {
    if (!MapPickUpItem::init(MapItemType::pickup_luckbox, rect, MapUnitsData::kAdsBoxId)) {
        return false;
    }

    luckBoxData_ = data;
    setIsActive(true);
    enter(Stage::Appearing, "appear", false);
    return true;
}

void MapLuckBox::enter(Stage stage, std::string_view animation, bool loop) {
    stage_ = stage;
    player_ = skeleton_->createAnimationPlayer(animation, loop);
    if (player_) player_->restart();
}

void MapLuckBox::setVisible(bool visible) {
    // The board ticks only what it shows, and the map takes no touches until the box has landed.
    MapPickUpItem::setVisible(visible || stage_ != Stage::Landed);
}

// The base update is not called, because it would pick the box up as soon as an animation that
// does not loop had ended. Without a player goesOn is false, so the box still moves on to Landed.
void MapLuckBox::update(float dt) {
    const bool goesOn = player_ && player_->update(dt);
    switch (stage_) {
        case Stage::Appearing:
            if (!goesOn) enter(Stage::Hovering, "stand", true);
            break;

        case Stage::Hovering:
            standTime_ += dt;
            if (standTime_ > kHoverSeconds) enter(Stage::Dropping, "boxdown", false);
            break;

        case Stage::Dropping:
            if (!goesOn) land();
            break;

        case Stage::Landed: break;
    }
}

void MapLuckBox::land() {
    enter(Stage::Landed, "box", true);
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        layer->setMapTouchEnabled(true);
        layer->fadeMenuIn();
    }
}

void MapLuckBox::collect(bool /*sell*/) {
    // A box collected early still has to give back the touches and the menu, which otherwise
    // happens at the end of the drop.
    if (stage_ != Stage::Landed) land();
    stopHero();
    pickup();

    switch (JsonUtil::as<Content>(JsonUtil::at(luckBoxData_, "type"))) {
        case Content::Advertisement:
            MyMessageBox::showConfirm(tr("ads_title"), tr("ads_content"), callback_adsMsgbox);
            break;

        case Content::Sale:
            LimitedSalesManager::getInstance()->openSalesDialog(GiftPackData::kPvpDefend);
            break;

        case Content::Treasure: {
            // The box is gone from the map by the time the player answers.
            const Json::Value data = luckBoxData_;
            // This item only fills the dialog. The callback builds its own from the copied JSON.
            TreasureMessageBox::showConfirm(*ItemTreasure::createItemTreasureFromJsonInMap(data),
                                            BoxCallback::unbound([data](BoxResult result) {
                                                callback_treasureMsgbox(result, data);
                                            }));
            break;
        }

        case Content::Buff:
            MapBuffMessageBox::showMessage(
                JsonUtil::getInt(JsonUtil::member(luckBoxData_, "data"), "buff_id"),
                JsonUtil::getInt(JsonUtil::member(luckBoxData_, "data"), "time"));
            break;
    }
}

void MapLuckBox::callback_adsMsgbox(BoxResult result) {
    if (result != BoxResult::Ok) return;

    TapJoyAndroid::openTapjoyDirectPlay();
    MapHelper::notifyServerPlayerWatchAd();
}

void MapLuckBox::callback_treasureMsgbox(BoxResult result, const Json::Value& data) {
    if (result != BoxResult::Ok) return;

    const ItemList items = ItemTreasure::createItemTreasureFromJsonInMap(data)->contents;
    if (map_loot::takeAdsTreasure(items) && MapMenu::_currentMapMenu) {
        MapMenu::_currentMapMenu->updateResource();
    }
}

}  // namespace vh
