// Winning the map, and the other things that the player gains on it.

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/board/map_ground.h"
#include "game/map/hero/map_hero.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_earnings.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/model/map_missions.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/reward.h"
#include "ui/dialogs/my_message_box.h"

namespace vh {

using namespace engine;

namespace {

// Credited on the device and sent to the server, so both use this one number.
constexpr int kRatingReward = 200;

constexpr Vec2 kGainOffset(-60, -8);
constexpr float kGainSpeed = 1.4f;
constexpr float kLevelDialogDelay = 1.5f;
constexpr float kTroopInterval = 0.5f;
constexpr float kRewardInterval = 1.1f;

/// The map's own award, and the experience of the missions that it completes.
MapEarnings settleMap() {
    // Reported before the experience is added up, because finishing the map can itself complete
    // missions. With an award of 100 and 30 from missions, `addExp` is 130.
    reportMapMission(MapTaskType::FinishInTime, 0);
    reportMapMission(MapTaskType::FinishMap, 1);

    MapTaskManager& missions = *MapTaskManager::getInstance();
    missions.syncAfterFinish(MapHelper::fightingID);

    const MapInfo::PassAward& award = MapHelper::_mapInfo.passAward;
    return {.addMoney = award.silver,
            .addZeus = award.zeus,
            .addExp = award.exp + missions.getUnRewaredExp(MapHelper::fightingID)};
}

}  // namespace

bool MapLayer::checkWin() {
    const int mapId = MapHelper::fightingID;
    const bool isGroupBossMap = mapId == MapHelper::kMapGroupBossTag;
    // The tutorial never counts as newly won through the first test. The group boss map also
    // counts once its boss is defeated.
    const bool newlyWon = (mapId != map_id::kTutorial && MapHelper::isWinCondition()) ||
                          (isGroupBossMap && MapData::instance().tables().isGroupBossDefeated());
    if (!newlyWon && !MapHelper::winOK) return false;

    // The flag is read, and so removed, only on a new win; otherwise it stays on the blackboard.
    const bool afterGuideFight =
        newlyWon && blackboard().getAndRemoveValue<bool>(MyProtocal::kFightGuideUnlock);
    const bool isBossMap = mapId == MapHelper::kMapWorldBossTag || isGroupBossMap;

    // Only here does the step pay the map's award. A win in a guide fight, on a boss map or
    // through `winOK` alone goes straight to the result.
    if (newlyWon && !afterGuideFight && !isBossMap) {
        finishCurrentMap();
    } else {
        showWin();
    }
    fadeMenuOut();
    return true;
}

void MapLayer::finishCurrentMap() {
    MapClearOperation cleared;
    // An alias into the operation, so the earnings worked on below are the ones that `addOpList`
    // records.
    MapEarnings& earnings = cleared.earnings = settleMap();

    // The level comes first, because it raises the limit on coins.
    const bool levelUp = gainClearedMapExperience(earnings);
    const int coins = player().getCoin();
    Purse().gainCoin(earnings.addMoney).gainZeus(earnings.addZeus).store();
    // Counts what really arrived, not what was awarded. With 950 coins, a limit of 1000 and an
    // award of 80, only 50 are noted.
    MapTaskManager::getInstance()->noteAwardCoinsTaken(std::max(player().getCoin() - coins, 0));
    notePlayerTotals(earnings);

    MapData& map = MapData::instance();
    if (MapHelper::fightingID != MapHelper::kMilitaryCompeTag) {
        // The operation has to be in the list before `sync` is called. On the excepted map neither
        // happens.
        map.addOpList(cleared);
        map.sync();
    }

    // A gained level delays the result: `showLevelAfterMap` opens the level dialog, and closing
    // that calls `showWin`. Without a level the result comes at once.
    if (levelUp) {
        map.levelUpAfterMap = true;
        getMapHero()->levelUp(false);
    } else {
        showWin();
    }

    PurchaseGuideMgr::SharedManager()->sendFinisMsg();
    if (menu_) menu_->updateResource();
}

void MapLayer::showLevelAfterMap() {
    const auto open = [this] {
        // The level dialog is opened before the clear map is hidden.
        openDialog<LevelDialog>({.parent = this, .onFinish = {this, &MapLayer::showWin}});
        clearMap_->hide1();
    };
    runAction(sequence(delay(kLevelDialogDelay), call({this, open})));
}

void MapLayer::showWin() {
    // An active purchase guide replaces the result: the push reaches it through `popDialog`, and
    // `hasShownWin_` stays false.
    if (PurchaseGuideMgr::SharedManager()->isActive()) return pushPopDialog();
    hasShownWin_ = true;

    // When the gem lesson opens, it stands in for the result dialog, so the achievements are
    // handled here.
    if (MapHelper::fightingID == map_id::kGemLesson &&
        GemInlayLesson::SharedManager()->openGuideInMap6GetGem()) {
        MapHelper::handleAchivment();
        NewbieGuideMgr::SharedManager()->open_guide_5_first_finishMap(getParent());
        return;
    }
    // Within the sequence the card game has had its own step before `Win`; a victory shown
    // afterwards has to offer it here.
    if (isEntrySequenceOver() && checkCardGame()) return;

    openDialog(MapTaskResult::create(), {.parent = this});
}

// Shows one kind of troop per call and schedules itself until the army is empty, then goes on to
// the fight's rewards. For {1: 5, 2: 0, 3: 2}, class 1 shows at once, class 3 after 0.5 and the
// rewards after 1.0.
void MapLayer::showArmyAdd() {
    std::map<int, int>& army = MapData::instance().broughtArmy;
    std::erase_if(army, [](const auto& troop) { return troop.second == 0; });
    if (army.empty()) return showFightReward();

    // Takes the entry out of the map, which is what brings the repetition to an end. The extracted
    // node still owns its key and count.
    const auto troop = army.extract(army.begin());
    showGain(*ResourceDataHelper::getUnitClassImageData(ClassType::Get(troop.key())),
             troop.mapped(), 0);
    runAction(sequence(delay(kTroopInterval), call({this, &MapLayer::showArmyAdd})));
}

void MapLayer::showFightReward() {
    float wait = 0;
    // The list is emptied as it is read, so no reward is shown twice. All effects are queued now,
    // with waits of 0, 1.1, 2.2 and so on.
    for (const auto& [kind, count] : std::exchange(MapData::instance().fightRewards, {})) {
        // Any kind other than coins gets the experience picture.
        showGain(kind == Reward::kCoin ? image_ui_item_coin_big : image_ui_item_exp_big, count,
                 wait);
        wait += kRewardInterval;
    }
}

void MapLayer::showGain(const ImageData& image, int count, float wait) {
    // The hero's position is read now, so a gain with a wait appears where he stood when it was
    // queued.
    ground_->getInstantItemManager()->showAddEffect(image,
                                                    getMapHero()->getPosition() + kGainOffset,
                                                    count, {.speed = kGainSpeed, .delay = wait});
}

void MapLayer::rateCompelet() {
    // The reward is credited and stored before the request is built, and the message below follows
    // without waiting for a reply.
    Purse().gainZeus(kRatingReward).store();
    player().getPlayInfoData()->setRated(true);
    if (menu_) menu_->updateResource();

    Request("RateReward")
        .set("add_zeus", kRatingReward)
        .with(addTotals)
        .tag(MapData::kSyncTag)
        .send();
    MyMessageBox::showMessage(tr("buy_success"), tr("rated_info"));
}

}  // namespace vh
