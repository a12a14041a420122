// How a pick-up looks, and the kinds that need no room in the bag.

#include "game/map/pickups/map_pick_up_item.h"

#include <cmath>

#include "assets/loading/tmx_objects.h"
#include "assets/records/image_data.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/hud/resources_ui.h"
#include "game/items/item_icons.h"
#include "game/map/board/map_ground.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_loot.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "ui/effects/stuff_fly_effect.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using Type = MapItemType;
using Effect = PickupRenderConfig::Effect;

// Half the side of the square around the item, since hitTest compares each axis by itself. A hero
// 0.2 tiles off in x and 0.4 in y misses it.
constexpr float kReachTiles = 0.3f;

void playSound(MapSfx sound) {
    SoundManager::sharedManager()->playMapSfx(sound);
}

void refreshResources() {
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->updateResource();
}

/// The task item has left the board by now, so this is no member of it.
void dealTask() {
    if (MapLayer::_currentInstance) MapLayer::_currentInstance->finishCurrentMap();
    blackboard().putValue(MyProtocal::kTaskItem, true);
}

/// Null when the map does not say what lies there.
PickupDialog* createTaskItemDialog(int objId) {
    // The pick-up's id finds the map's record, and the record's item id then gives picture and
    // text: item 7 is named by the string "7_name".
    const TmxServerObject* record = MapHelper::findMapObject(objId);
    if (!record) return nullptr;

    const int id = record->itemId;
    auto* dialog = PickupDialog::create(getMapTaskItemImage(id), tr(HString::format("%d_name", id)),
                                        {}, PickupDialog::kMissionItem, id);
    if (dialog) dialog->setPickMapTaskItem();
    return dialog;
}

}  // namespace

const ImageData* getMapTaskItemImage(int itemId) {
    return ItemIcons::equipment(std::to_string(itemId));
}

// Its looks

bool MapPickUpItem::init(const MapItemType* type, const Rect& rect, int id) {
    setID(id);
    objectRect_ = rect;
    // Has to be settled before the look is chosen and before looksLikeBox is asked. The
    // advertisement box is never looked up in the table, so it keeps its own look.
    showsRandom_ =
        id != MapUnitsData::kAdsBoxId && MapData::instance().tables().isMapShowRandom(id);

    // Only the look is swapped for that of a box. The item keeps its real type, by which it is
    // collected later.
    const PickupRenderConfig* look = MapManualConfigs::sharedConfigs().getPickUpRenderConfig(
        showsRandom_ ? Type::random_box : type);
    if (!look) return false;

    // The configured resource is either a still image or a skeleton, and the failed cast is what
    // tells them apart.
    const auto* image = dynamic_cast<const ImageData*>(look->resource);
    MapItemWithType::init(type, rect, image == nullptr);
    if (!image) return initSkeleton(*look);

    Sprite* sprite = ResourceDataHelper::createSpirte(*image);
    sprite->setPosition(getWidth() / 2, 0);
    addChild(sprite);
    return true;
}

bool MapPickUpItem::initSkeleton(const PickupRenderConfig& look) {
    // This animation has to loop, because update takes the end of an animation as the sign to
    // remove the item.
    const AnimatedSkeleton figure = playMapSkeleton(
        *look.resource, looksLikeBox() ? SkeletonFactory::kStandAni : SkeletonFactory::kDefaultAni,
        true);
    if (!figure.skeleton) return false;

    skeleton_ = figure.skeleton;
    player_ = figure.player;
    skeleton_->setPosition(getWidth() / 2, 0);
    addChild(skeleton_);

    Bone* item = skeleton_->findBone("item");
    if (item && look.attachIndex != 0) item->setAttachIndex(look.attachIndex);
    // Prepared here but not played. Items that do not look like a box have no such player, and
    // showBoxOpen then removes them at once.
    if (looksLikeBox()) openPlayer_ = skeleton_->createAnimationPlayer("opendisappear");
    return true;
}

void MapPickUpItem::setVisible(bool visible) {
    // Once picked, the item cannot be shown again, whatever the board asks for while its removal
    // is under way.
    MapItemWithType::setVisible(visible && !isPicked_);
}

void MapPickUpItem::update(float dt) {
    // The idle animation loops, so in practice this fires when the opening animation started by
    // showBoxOpen has run out.
    if (player_ && !player_->update(dt)) pickup();
}

void MapPickUpItem::showBoxOpen() {
    if (!openPlayer_) return pickup();

    player_ = openPlayer_;
    player_->restart();
}

void MapPickUpItem::pickup() {
    // Later calls do nothing. This matters for an item that leaves the board before its dialog
    // opens: closing the dialog leads here a second time through showBoxOpen.
    if (std::exchange(isPicked_, true)) return;

    setVisible(false);
    if (MapBoard::_currentGround) MapBoard::_currentGround->asyncRemoveChild(this);
}

// Being collected

bool MapPickUpItem::hitTest(Vec2 point) {
    if (!getIsEnable()) return false;

    const float reach = MapHelper::getMapTileGridSize(kReachTiles);
    const Vec2 offset = point - getPosition();
    // A card can be touched anywhere in its rectangle. Other items need the hero near their
    // position.
    const bool isOnCard = getItemType() == Type::pickup_card && objectRect_.contains(point);
    if (!isOnCard && (std::abs(offset.x) > reach || std::abs(offset.y) > reach)) return false;

    // Switched off before the click, so the hero does not collect the item again on the next step
    // while a dialog or the opening animation is still running.
    setIsEnable(false);
    onClick();
    return true;
}

// Finds out what the item holds, makes sure that there is room, marks it as taken and hands it
// out, in that order. An item goes to dealItem, which also sees to the opening of the box;
// whatever is no item is dealt with here.
void MapPickUpItem::collect(bool sell) {
    const std::optional<PickContents> contents = drawContents();
    const ItemPtr item = contents ? getItemBase(*contents) : nullptr;
    // Nothing may be changed before this point: the dialog's answer calls collect again, which
    // starts from the beginning. With `sell` set the room does not matter and the check is
    // skipped.
    if (item && !sell && !map_loot::hasRoomFor(*item)) return offerRoomFor(item);

    markTaken();
    if (item) return dealItem(item, contents->kind, sell);

    // Empty contents mean that the type alone decides the reward. Contents that are neither an
    // item nor money give nothing, but the box still opens.
    if (!contents) {
        collectOther();
    } else if (contents->kind == PickContents::Kind::Money) {
        dealBox(*contents);
    }
    showBoxOpen();
}

void MapPickUpItem::markTaken() const {
    // The Defeated state of units also serves for pick-ups, stored under the item's id.
    if (const auto& units = MapData::instance().getUnitsData()) {
        units->setUnitState(getID(), MapUnitState::Defeated);
    }
}

void MapPickUpItem::stopHero() {
    if (MapHeroBase::_currentHero) MapHeroBase::_currentHero->toStand(true);
}

// Types that are not listed give nothing, such as a random box for which no contents were found.
void MapPickUpItem::collectOther() {
    const MapItemType* type = getItemType();
    if (type == Type::pickup_gold) return dealMoney(MapHelper::getBigMoney(), true);
    if (type == Type::pickup_gold2) return dealMoney(MapHelper::getSmallMoney(), true);
    if (type == Type::pickup_zeus) return dealZeus(MapHelper::getZeus(), true);
    if (type == Type::pickup_movepoint) return dealPower();
    if (type == Type::pickup_card) return dealCard();
    if (type == Type::task_aim) return findTaskItem();
}

// A quiet gain leaves the resource bar alone until its pictures have flown there.

void MapPickUpItem::dealMoney(int amount, bool quiet) {
    // Judged by the real type, so coins out of a random box are booked as small gold, whatever
    // their amount.
    const bool isBig = getItemType() == Type::pickup_gold;
    map_loot::takeCoins(isBig ? MapOp::PickBigGold : MapOp::PickSmallGold, getID(), amount);
    playSound(isBig ? MapSfx::PickCoin : MapSfx::PickBigCoin);
    showGain(Effect::Coins, amount);
    // Coins from a box end here: the bar is refreshed at once, with no flight and no report to the
    // missions.
    if (!quiet) return refreshResources();

    reportMapMission(MapTaskType::PickUpMoney, amount);
    reportMapMission(MapTaskType::AnyMoney, amount);
    if (amount > 0) flyToResourceBar(false);
}

void MapPickUpItem::dealZeus(int amount, bool quiet) {
    map_loot::takeZeus(getID(), amount);
    showGain(Effect::Zeus, amount);
    if (!quiet) return refreshResources();

    playSound(MapSfx::PickZeus);
    flyToResourceBar(true);
}

void MapPickUpItem::dealPower() {
    const int points = MapHelper::getPower();
    map_loot::takeActionPoints(getID(), points);
    playSound(MapSfx::PickPower);
    showGain(Effect::MovePoints, points);
}

void MapPickUpItem::dealBox(const PickContents& money) {
    // For money the type id tells the currency: 0 is coins, anything else is zeus. Type 0 with a
    // count of 50 ends in dealMoney(50, false).
    if (money.typeId != 0) return dealZeus(money.count, false);
    dealMoney(money.count, false);
}

void MapPickUpItem::dealCard() {
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layer) return;

    stopHero();
    layer->fadeMenuOut();
    // collect has marked the card as taken before it comes here, so the sync runs with that mark
    // already set.
    MapData::instance().sync();
    CardDialog::offer(false, *layer);
}

void MapPickUpItem::findTaskItem() {
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layer) return;

    layer->fadeMenuOut();
    // The player must not walk on between the find and dealTask, which finishes the map when the
    // dialog is done.
    layer->setTouchEnabled(false);
    layer->hideHeroAcc();

    openOverMap(createTaskItemDialog(getID()), MenuMeanwhile::Stays, dealTask);
}

void MapPickUpItem::showGain(Effect effect, int amount) const {
    const MapGround* ground = MapBoard::_currentGround.get();
    // Amounts of zero or less show no effect, so callers need not check them.
    if (!ground || amount <= 0) return;

    ground->getInstantItemManager()->showPickUpEffect(effect, getPosition(), amount);
}

void MapPickUpItem::flyToResourceBar(bool zeus) const {
    // Posted before the flight starts, so that the bar is on its way in when the first picture
    // reaches it.
    EventUtil::postEvent(MyProtocal::kMsgFadeInResoureUI);
    ResourcesUI* bar = ResourcesUI::instance();
    if (!bar) return;

    const Vec2 counter = zeus ? bar->getZeusIconWorldPos() : bar->getCoinIconWorldPos();
    // The pictures start from this item, so this has to run before the item is taken off the
    // board.
    StuffFlyEffect* flight = StuffFlyEffect::showStuffFlyEffect(
        this, counter, zeus ? StuffFlyEffect::kZeus : StuffFlyEffect::kCoin);
    if (!flight) return;

    flight->setEventCallBack(StuffFlyEffect::FlyEvent::FirstArrived,
                             {bar, &ResourcesUI::startStuffFlyAnima});
    // The bar stays over the map until the reward has landed, and no longer.
    if (auto* menu = dynamic_cast<PvEMapMenu*>(MapMenu::_currentMapMenu.get())) {
        flight->setEventCallBack(StuffFlyEffect::FlyEvent::LastArrived,
                                 {menu, &PvEMapMenu::endStuffFlyAnima});
    }
}

}  // namespace vh
