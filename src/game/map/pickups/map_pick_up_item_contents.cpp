// The pick-ups that hold an item, which needs room or is sold.

#include "assets/loading/tmx_objects.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/usable_items.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_loot.h"
#include "game/map/pickups/map_pick_up_item.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "util/json_util.h"

namespace vh {
namespace {

using Type = MapItemType;
using Kind = PickContents::Kind;

// Passed to the dialog as the colour of tools and gems, which have no quality to show.
constexpr int kNoQuality = PickupDialog::kTool;

// The tags of the menu's buttons.
constexpr int kBagButton = 68;
// Both tags have to match the menu's children. With a tag that announce cannot find, the picture
// flies to a default point instead of the button.
constexpr int kToolsButton = 128;

bool holdsEquipment(const MapItemType* type) {
    return type == Type::randompickup_weapon || type == Type::randompickup_armor ||
           type == Type::randompickup_ring;
}

// Whatever is neither armor nor ring counts as a weapon, and so does equipment out of a random
// box, whose type names no kind.
MapOp equipmentOp(const MapItemType* type) {
    if (type == Type::randompickup_armor) return MapOp::PickArmor;
    return type == Type::randompickup_ring ? MapOp::PickRing : MapOp::PickWeapon;
}

ItemPtr makeEquipment(const Json::Value& json) {
    // JSON that is no object, as for an entry that does not exist, gives null, and collect then
    // treats the pick-up as holding no item.
    ItemPtr piece = json.isObject() ? ItemEquip::createItemEquipFromJson(json) : nullptr;
    if (piece) piece->guid = JsonUtil::getString(json, "item_id");
    return piece;
}

}  // namespace

// Tells what lies here without changing anything, from the most certain source to the least: the
// type itself, then the map's table, then the record in the map file. No value sends collect on to
// collectOther.
std::optional<PickContents> MapPickUpItem::drawContents() const {
    const MapItemType* type = getItemType();
    if (type == Type::pickup_hp) return PickContents{Kind::UsedItem, item_id::kHpPotion, 1};
    if (type == Type::pickup_mana) return PickContents{Kind::UsedItem, item_id::kMpPotion, 1};
    // The weapon id stands for armor and rings too. It does no harm, since getItemBase ignores the
    // type id of equipment and reads the piece from the map's tables.
    if (holdsEquipment(type)) return PickContents{Kind::Equipment, item_id::kWeapon, 1};
    if (type != Type::random_box && type != Type::randompickup_tool) return std::nullopt;

    if (auto fixed = MapData::instance().tables().getMapPickItemData(getID())) return fixed;

    const TmxServerObject* record = MapHelper::findMapObject(getID());
    // Only a tool falls back on the map's record. A random box without an entry in the table stays
    // empty.
    if (!record || type == Type::random_box) return std::nullopt;
    return PickContents{Kind::UsedItem, record->tools[MapHelper::getToolType()].id, 1};
}

ItemPtr MapPickUpItem::getItemBase(const PickContents& contents) const {
    if (contents.kind == Kind::Money) return nullptr;

    if (contents.kind == Kind::Equipment) {
        const MapTables& tables = MapData::instance().tables();
        // A real random box keeps its piece in mapCommon, at index 1 of its entry. An item that is
        // merely drawn as a box is read from mapItems, like any piece lying open.
        const bool isBoxed = getItemType() == Type::random_box && !showsRandom_;
        return makeEquipment(isBoxed ? JsonUtil::at(MapTables::entry(tables.mapCommon, getID()), 1)
                                     : MapTables::entry(tables.mapItems, getID()));
    }

    // Scrolls are made as skills. The rest, potions among them, go through the gem-like factory,
    // and the count is set afterwards because neither call receives it.
    ItemPtr item = contents.kind == Kind::Scroll
                       ? ItemSkill::createItemSkillByTypeID(contents.typeId)
                       : ItemBase::createGemLikeItemByTypeID(contents.typeId);
    if (item) item->count = contents.count;
    return item;
}

void MapPickUpItem::offerRoomFor(const ItemPtr& item) {
    stopHero();

    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layer) return;

    layer->fadeMenuOut();
    // The item itself waits for the answer. It is still on the board and not marked as taken, so
    // it can be collected afresh.
    const PackageArrange::Done done{this, &MapPickUpItem::packageArrangeCallBack};
    openDialog<PackageArrange>({.parent = layer}, done, ItemList{item});
}

void MapPickUpItem::packageArrangeCallBack(bool sell) {
    if (MapLayer::_currentInstance) MapLayer::_currentInstance->fadeMenuIn();
    // Without `sell` the room is checked again, so the dialog can come back if the bag is still
    // full. With it the item is sold and no room is needed.
    collect(sell);
}

void MapPickUpItem::dealItem(const ItemPtr& item, Kind kind, bool sell) {
    const MapItemType* type = getItemType();
    // These types end in a dialog, so the hero must not walk on beneath it.
    if (type == Type::randompickup_tool || holdsEquipment(type)) stopHero();

    if (kind == Kind::Equipment) return dealBagItem(item, sell);
    if (kind == Kind::Gem) return dealGem(item, sell);

    // The kind is tested first, so isHPMP is asked only of used items. A potion from a bottle or a
    // box is taken in passing, while one found as a tool gets the dialog of dealTool.
    const bool isPotion = kind == Kind::UsedItem && item->isHPMP();
    if (isPotion && type != Type::randompickup_tool) return dealBottle(item, sell);
    dealTool(item, kind, sell);
}

void MapPickUpItem::dealBottle(const ItemPtr& potions, bool sell) {
    using Effect = PickupRenderConfig::Effect;

    // Only potions arrive here, so one that is not for health is for mana.
    const bool isHealth = potions->typeId == item_id::kHpPotion;
    map_loot::takeItem(isHealth ? MapOp::PickHealthBottle : MapOp::PickManaBottle, getID(), potions,
                       sell);
    if (!sell) {
        SoundManager::sharedManager()->playMapSfx(MapSfx::PickHp);
        showGain(isHealth ? Effect::Health : Effect::Mana, potions->count);
    }
    // No dialog opens for a bottle, so nothing has to be waited for.
    showBoxOpen();
}

void MapPickUpItem::dealTool(const ItemPtr& tools, Kind kind, bool sell) {
    map_loot::takeItem(kind == Kind::Scroll ? MapOp::PickSpell : MapOp::PickTool, getID(), tools,
                       sell);
    const PvEMapMenu* menu = PvEMapMenu::current();
    // The numbers are redrawn after takeItem, so that they include what was just taken.
    if (menu && menu->getMapBagMgr()) menu->getMapBagMgr()->refreshNum();

    const int target = tools->typeId == item_id::kHpPotion ? kBagButton : kToolsButton;
    announce({tools->iconImage, tr("equip_get_text"), kNoQuality, tools->typeId, kind, tools->count,
              target},
             sell);
}

void MapPickUpItem::dealGem(const ItemPtr& gems, bool sell) {
    map_loot::takeItem(MapOp::PickTool, getID(), gems, sell);
    announce({gems->iconImage, gems->name, kNoQuality, gems->typeId, Kind::UsedItem, gems->count,
              kToolsButton},
             sell);
}

void MapPickUpItem::dealBagItem(const ItemPtr& equipment, bool sell) {
    map_loot::takeItem(equipmentOp(getItemType()), getID(), equipment, sell);
    // The count stays 0, which keeps announce from showing a number.
    announce({.image = equipment->iconImage,
              .name = equipment->name,
              .color = equipment->color,
              .typeId = equipment->typeId,
              .targetTag = kBagButton},
             sell);
}

void MapPickUpItem::announce(const Find& find, bool sold) {
    // A sold item has nothing to present, so the box opens or the item vanishes at once.
    if (sold) return showBoxOpen();

    // A box stays shut until the dialog has closed.
    if (!looksLikeBox()) pickup();

    const engine::Node* button = MapMenu::_currentMapMenu->getChildByTag(find.targetTag);
    auto* dialog =
        PickupDialog::create(find.image, find.name, button ? button->getPosition() : engine::Vec2(),
                             find.color, find.typeId);
    if (dialog && find.count > 0) dialog->setOther(static_cast<int>(find.kind), find.count);
    // Runs showBoxOpen for both sorts. A box plays its opening and then leaves; an item that was
    // picked up above has no opening player, and its second pickup does nothing.
    openOverMap(dialog, MenuMeanwhile::Leaves, {this, &MapPickUpItem::showBoxOpen});
}

}  // namespace vh
