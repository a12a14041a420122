/*
 * Opens the dialog that belongs to each place once the hero stops there, and cleans up when it
 * closes. The barrack, the shop and the task post hold isOpen_ from opening to closing, so that a
 * repeated stop does not stack a second dialog; the mirror and the notice board keep no such flag.
 * Before their dialogs, the buildings sync the map data. On two particular maps, closing the
 * barrack or the shop also notifies the map layer.
 */
#include "game/map/buildings/map_services.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/barrack/barrack_dialog.h"
#include "game/map_ui/boss_rush/map_bossrush_info_dialog.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/shop/map_shop.h"
#include "game/player/looks/unit_skeleton_factory.h"

namespace vh {

using namespace engine;

namespace {

/// The map on which a finger leads to the shop.
constexpr int kShopLessonMap = 2;

}  // namespace

// The barrack

bool MapBarrack::init(const Rect& rect) {
    return MapBuilding::init(MapItemType::barrack, rect, spine_map_barrack);
}

void MapBarrack::onHeroStop() {
    // The exchange tests and raises the flag in one step; onDialogClosed lowers it, and without
    // that the barrack would never open again.
    if (std::exchange(isOpen_, true)) return;

    MapBuilding::onHeroStop();
    MapData::instance().sync();
    openOverMap(create<BarrackDialog>(getID()), MenuMeanwhile::Leaves,
                {this, &MapBarrack::onDialogClosed});
}

// The layer hears of the visit only now, after the dialog has closed, and only on the first map.
// It may be gone by then, hence the check.
void MapBarrack::onDialogClosed() {
    isOpen_ = false;
    if (MapHelper::fightingID == MapHelper::kFirstMap && MapLayer::_currentInstance) {
        MapLayer::_currentInstance->barrackOpened(getID());
    }
}

// The mirror

bool MapChangeEquip::init(const Rect& rect) {
    return MapBuilding::init(MapItemType::mirror, rect, spine_map_changeEqip);
}

void MapChangeEquip::onHeroStop() {
    MapBuilding::onHeroStop();
    MapData::instance().sync(true);
    openOverMap(HeroEquipDialog::create(), MenuMeanwhile::Leaves,
                {this, &MapChangeEquip::onDialogClosed});
}

// The equipment may have changed in the dialog, so the hero on the map has his look rebuilt on the
// skeleton he already has. With no current hero there is nothing to refresh.
void MapChangeEquip::onDialogClosed() {
    if (const MapHeroBase* hero = MapHeroBase::_currentHero.get()) {
        UnitSkeletonFactory::updateSelfHeroLook(hero->getSkeleton());
    }
}

// The notice board

bool MapBossrushBoard::init(const Rect& rect) {
    if (!MapItemForHeroAction::init(MapItemType::information, rect)) return false;

    Sprite* board = ResourceDataHelper::createSpirte(image_bigmap_bossboard);
    board->setAnchorPoint({0.5f, 0.2f});
    board->setPosition(getInnerMidPoint());
    addChild(board);
    return true;
}

void MapBossrushBoard::onHeroStop() {
    MapItemForHeroAction::onHeroStop();
    showBossrushDlg();
}

// Public, so the explanation can also be shown without a stop of the hero. Without a map layer to
// be its parent, no dialog opens.
void MapBossrushBoard::showBossrushDlg() {
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        openDialog<MapBossrushInfoDialog>({.parent = layer});
    }
}

// The shop

bool MapPumpkinShop::init(const Rect& rect) {
    return MapBuilding::init(MapItemType::pumpkin_store, rect, spine_map_pumpkinshop, "stand");
}

void MapPumpkinShop::onHeroStop() {
    if (std::exchange(isOpen_, true)) return;

    MapBuilding::onHeroStop();
    MapData::instance().sync();
    SoundManager::sharedManager()->playMapSfx(MapSfx::Shop);
    openOverMap(create<mapShop>(getID()), MenuMeanwhile::Stays,
                {this, &MapPumpkinShop::onDialogClosed});
}

void MapPumpkinShop::onDialogClosed() {
    isOpen_ = false;
    // The flag is lowered on every map, but the layer is told only on the lesson's map.
    if (MapHelper::fightingID == kShopLessonMap && MapLayer::_currentInstance) {
        MapLayer::_currentInstance->map2shopOpened();
    }
}

// The task post

bool MapPumpkinTask::init(const Rect& rect, int taskType, int taskId) {
    taskType_ = taskType;
    taskId_ = taskId;
    return MapBuilding::init(MapItemType::pumpkin_task, rect, spine_map_pumpkintask);
}

void MapPumpkinTask::onHeroStop() {
    // Only tested here, not raised as in the shop: a finished task ends in a refusal without a
    // dialog, and a flag raised this early would then never be lowered and would block the post
    // for good.
    if (isOpen_) return;

    MapBuilding::onHeroStop();
    MapData& map = MapData::instance();
    map.sync();
    if (map.tables().isPumpkinTaskFinished(taskType_, taskId_)) {
        return refuseOverMap(tr("finished_pumpkin_task"));
    }

    isOpen_ = true;
    SoundManager::sharedManager()->playMapSfx(MapSfx::Shop);
    // The flag falls when the dialog closes, so the task can be looked at again.
    openOverMap(PumpkinTaskDialog::create(TaskCategory{taskType_}, taskId_), MenuMeanwhile::Stays,
                {this, [this] { isOpen_ = false; }});
}

}  // namespace vh
