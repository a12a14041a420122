// What the tools and the way back to the camp do.

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/drag/drag_spell_effect.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/hud/resources_ui.h"
#include "game/items/item_base.h"
#include "game/items/tables/item_configs.h"
#include "game/map/board/map_ground.h"
#include "game/map/effects/teleport.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_ids.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_operations.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/map_ui/tools/op_info_board.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "ui/effects/stuff_fly_effect.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"
#include "util/math_utils.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;
using namespace map_tool;

namespace {

constexpr float kScopeTime = 3;
constexpr float kScopeRadius = 255;
constexpr float kSuperCannonSightTime = 4;
constexpr float kSuperCannonSightRadius = 700;
// The time between the turns of two neighbouring shells, before shotSuperCannon scatters them.
constexpr float kShellInterval = 0.5f;

constexpr int kInvisibilityLevel = 10;
constexpr float kInvisibilityBoardHeight = 80;

constexpr Vec2 kMoneyOffset(-140, -30);
// Holds the second of two effects back, so that it does not cover the first one at the same spot.
constexpr float kSecondGainDelay = 0.5f;

// What the camp is told on the blackboard.
constexpr int kArrivesFromMap = 2;
// Pages of the camp that menuTransferCallBack asks for when a guide is leading the player there.
constexpr int kBarracksPage = 1;
constexpr int kSmithyPage = 3;

// An aimed bomb as the backpack knows it, with the key of the text for its info board.
struct Bomb {
    int itemType;
    const char* info;
};

// Whatever is not one of the two light bombs counts as kBomb, and that includes Scope and None.
// Callers have to sort those two out first, as opActive and onTouchReleas do.
Bomb bombOf(MapMenu::e_active tool) {
    if (tool == MapMenu::e_active::LightBomb1) return {kLightBomb1, "Info_Bomb1"};
    if (tool == MapMenu::e_active::LightBomb2) return {kLightBomb2, "Info_Bomb2"};
    return {kBomb, "Info_Bomb3"};
}

bool holds(int itemType) {
    return player().getBackpackData()->querryCountByType(itemType) > 0;
}

void play(MapSfx sound) {
    SoundManager::sharedManager()->playMapSfx(sound);
}

// Stops the hero and forgets the rest of his path, so that he does not walk on afterwards.
// useNavigation does the same by hand, with false, because the menu must not return there.
void halt(MapHero& hero) {
    hero.toStand(true);
    hero.clearWalkInfo();
}

std::string describeInvisibility() {
    // The fraction is cut off, not rounded: 59.9 seconds left are shown as 59.
    const int seconds = static_cast<int>(player().invisibleRemain);
    return HString::format(tr("Info_Map_Stealth"), StringUtil::toHourMinOrMinSecString(seconds));
}

}  // namespace

bool PvEMapMenu::isMapBagOpen() const {
    // The bag may not exist, and then it counts as closed. closeBag relies on this before it
    // touches the pointer.
    return bag_ && bag_->isOpen();
}

void PvEMapMenu::closeBag() {
    if (isMapBagOpen()) bag_->doClick(false);
}

// Spends one tool and tells the server. The backpack fills in the item entry of the operation, so
// it must run before the operation is queued. The bag's numbers are refreshed last, when the count
// has already changed.
void PvEMapMenu::recordToolUse(int itemType, MapOp code) {
    BottleOperation use(code);
    player().getBackpackData()->useUsedItemBytTypeIDinMap(itemType, use.itemOps.emplace_back());
    MapData::instance().addOpList(use);

    // The scope is still under the finger, and goes out with the next commit.
    if (itemType != kScope) MapData::instance().sync();
    if (bag_) bag_->refreshNum();
}

// There is one board at a time. The old one is dismissed first, since opInfo_ would otherwise lose
// hold of it and leave it on the screen.
void PvEMapMenu::showOpInfo(const ImageData* picture, const std::string& text) {
    hideOpInfo();
    opInfo_ = create<OpInfoBoard>(picture, text, OpInfoBoard::kUsualHeight);
    layer_->addChild(opInfo_.get(), MapLayer::kMenuOrder + 1);
}

void PvEMapMenu::hideOpInfo() {
    if (opInfo_) opInfo_->dismiss();
    // The handle is dropped at once, whether or not the board is still on its way out, so
    // updateInvisibility cannot write to a board that has been dismissed.
    opInfo_.reset();
}

// The tools that are aimed

void PvEMapMenu::opActive(e_active tool) {
    // A scope that has been let go can still be open in the fog. Until it closes, and until the
    // state is None again, no other tool can be picked up.
    const bool isBusy = layer_->getMapGround()->getWarFog()->isScopeActive();
    if (getActiveState() != e_active::None || isBusy) return;

    if (tool != e_active::None) {
        // The kind is settled here because bombOf would take the scope for a bomb. A tool that the
        // backpack no longer holds is refused before any state changes.
        if (!holds(tool == e_active::Scope ? kScope : bombOf(tool).itemType)) return;

        setActiveState(tool);
        aiming_ = true;
        tool == e_active::Scope ? aimScope() : aimBomb(tool);
    }
    // Reached for None too, which picks up no tool. After aiming, endAiming makes the matching
    // call to heroStand.
    heroWalk();
}

// The scope is recorded as used the moment it is picked up. A bomb is recorded when it falls, in
// dropBomb, so a bomb that finds no target costs nothing.
void PvEMapMenu::aimScope() {
    showOpInfo(&image_ui_mapitemclearfog, tr("Info_Scope"));
    recordToolUse(kScope, MapOp::UseScope);
}

void PvEMapMenu::aimBomb(e_active tool) {
    const Bomb bomb = bombOf(tool);
    showOpInfo(ItemBase::getImageData(bomb.itemType), tr(bomb.info));
    // Aiming a bomb stops the hero, which aiming the scope does not. The lit enemies stay lit
    // until endAiming.
    halt(*layer_->getMapHero());
    layer_->getMapGround()->lightEnemy();
}

// Returns null for empty ground and for an enemy camp alike, so a camp can be neither aimed at nor
// hit.
MapItemForHeroAction* PvEMapMenu::findBombTarget(Vec2 boardPoint) const {
    MapItemForHeroAction* target = layer_->getMapGround()->findTarget(boardPoint);
    return target && target->getItemType() != MapItemType::enemycamp ? target : nullptr;
}

void PvEMapMenu::onTouchDrag(Vec2 point) {
    if (!aiming_) return;

    aim_->show(point, 1);
    if (getActiveState() != e_active::Scope) {
        // Looked up again on each move, as the finger may have left the last target. The point is
        // on the screen and the search is on the board, hence the conversion. The scope needs no
        // target and skips this.
        aimedTarget_ = findBombTarget(layer_->winPos2Map(point));
        aimedTarget_ ? aim_->changeToAimPlayer() : aim_->restoreDefaultStandPlayer();
    }

    controlTouched_ = false;
    fadeOut();
}

// Ends the aiming in one of two ways. A scope, or a bomb that falls, leaves the active state set
// for opAnimationOver to clear; a bomb without a target goes through cancelAiming, which clears it
// at once.
void PvEMapMenu::onTouchReleas(Vec2 point) {
    if (!aiming_) return;

    // A tool that has been let go stays active until its effect is over.
    const Vec2 boardPoint = layer_->winPos2Map(point);
    if (getActiveState() == e_active::Scope) {
        layer_->getMapGround()->getWarFog()->scopeSpread(boardPoint, kScopeTime, kScopeRadius);
    } else if (!dropBomb(boardPoint)) {
        return cancelAiming();
    }

    aim_->restoreDefaultStandPlayer();
    aim_->fadeOut(true);
    endAiming();
}

// Both the target from the last drag and one under the released finger are needed. The remembered
// one is hit, while the effect plays at the released point. False means that nothing was spent.
bool PvEMapMenu::dropBomb(Vec2 boardPoint) {
    MapItemForHeroAction* target = aimedTarget_.get();
    if (!target || !findBombTarget(boardPoint)) return false;

    // The bomb is read from the active state, which must therefore still be set when the finger is
    // lifted.
    const int itemType = bombOf(getActiveState()).itemType;
    MapInstantItemManager& effects = *layer_->getMapGround()->getInstantItemManager();
    if (itemType == kBomb) {
        effects.showMapBomb(boardPoint, target);
        play(MapSfx::WeaponExplosion);
    } else {
        effects.showMapLightMagic(boardPoint, target, itemType);
        play(MapSfx::WeaponLightning);
    }

    // Records the shot and keeps the news of a level-up until opAnimationOver, so that it does not
    // cut into the explosion.
    levelUpFromShot_ = MapData::instance().addMapConnonOp(target->getID(), itemType);
    if (bag_) bag_->refreshNum();
    return true;
}

void PvEMapMenu::cancelAiming() {
    if (!aiming_) return;

    aim_->restoreDefaultStandPlayer();
    aim_->fadeOut(false);
    // No effect follows a cancelled tool, so no opAnimationOver will come to clear the state. Left
    // set, it would keep opActive from picking up another tool.
    setActiveState(e_active::None);
    endAiming();
}

// The common end of a release and a cancel. It leaves the active state alone, because the two
// treat it differently.
void PvEMapMenu::endAiming() {
    aiming_ = false;
    aimedTarget_.reset();
    layer_->getMapGround()->unlightEnemy();
    hideOpInfo();
    heroStand();
}

// Runs when the effect of an aimed tool is over: frees the menu for the next tool and, if the
// target is defeated, shows the reward and then deals with a level-up.
void PvEMapMenu::opAnimationOver(int objId) {
    MapData& map = MapData::instance();
    setActiveState(e_active::None);
    // Taken and cleared before the early return below, so that a flag from this shot cannot be
    // left for the next one.
    const bool levelUp = std::exchange(levelUpFromShot_, false);
    if (!map.getUnitsData() || !map.getUnitsData()->isDefeated(objId)) return;

    if (const Node* victim = layer_->getMapGround()->findItemByID(objId)) {
        // A purse near its cap took less than the kill was worth, or nothing: that is what shows,
        // as it stands, with no sign for a doubled sum.
        EnemyReward reward = map.tables().getEnemyReward(objId);
        const bool doubled = OperationConfig::isRunning(OperateType::DoubleCoins);
        // With a reward of 100 and double coins running, 200 must have been taken to count as
        // whole. If the purse took 150, the sum shown is 150 without the sign; if it took 200, 100
        // is shown with it.
        const bool whole = map.shotCoinsTaken >= reward.money * (doubled ? 2 : 1);
        if (!whole) reward.money = map.shotCoinsTaken;
        showReward(*victim, reward, whole);
    } else {
        // The defeated object is no longer on the ground, so there is no place for the gains to
        // fly from, and the counters are simply refreshed.
        updateResource();
    }
    // The record of the fight is cleared before the level-up is worked out.
    map.foughtEntity = nullptr;
    map.lastFoughtId = MapData::kNoFoughtId;

    if (levelUp) {
        map.caclObjsRewardForleveup();
    } else {
        layer_->setMapTouchEnabled(true);
    }
}

// Shows the gains over the fallen enemy and sends them flying to their counters. coinsWhole tells
// whether the full sum was taken, and the sign for double coins depends on it.
void PvEMapMenu::showReward(const Node& source, const EnemyReward& reward, bool coinsWhole) {
    MapInstantItemManager& effects = *layer_->getMapGround()->getInstantItemManager();
    const Vec2 point = source.getPosition();

    // Starts one flight. The counter begins to move when the first piece arrives, and the menu is
    // told when the last one has. The message brings the resource bar into view, so that the
    // pieces have somewhere to land.
    const auto fly = [&](const char* picture, Vec2 counter) {
        using Event = StuffFlyEffect::FlyEvent;
        StuffFlyEffect* flight = StuffFlyEffect::showStuffFlyEffect(&source, counter, picture);
        flight->setEventCallBack(Event::FirstArrived,
                                 {resources_, &ResourcesUI::startStuffFlyAnima});
        flight->setEventCallBack(Event::LastArrived, {this, &PvEMapMenu::endStuffFlyAnima});
        EventUtil::postEvent(MyProtocal::kMsgFadeInResoureUI);
    };

    if (reward.exp > 0) {
        // Either source will do, the player's own timed bonus or a running event. Together they
        // still give a single sign.
        const bool doubled =
            player().expDoubleRemain > 0 || OperationConfig::isRunning(OperateType::DoubleExp);
        effects.showAddEffect(image_ui_item_exp_big, point, reward.exp, {.doubled = doubled});
        // The same experience is shown a second time with the pet's picture, half a second later.
        effects.showAddEffect(image_ui_pet_exp, point, reward.exp,
                              {.delay = kSecondGainDelay, .doubled = doubled});
        fly(StuffFlyEffect::kExp, resources_->getXpIconWorldPos());
    }
    if (reward.money > 0) {
        const bool doubled = coinsWhole && OperationConfig::isRunning(OperateType::DoubleCoins);
        effects.showAddEffect(image_ui_item_coin_big, point + kMoneyOffset, reward.money,
                              {.doubled = doubled});
        fly(StuffFlyEffect::kCoin, resources_->getCoinIconWorldPos());
    }
    // Medals are shown for the group boss alone, and they appear without a flight to a counter.
    if (reward.gvgMedal > 0 && MapHelper::fightingID == MapHelper::kMapGroupBossTag) {
        effects.showAddEffect(image_ui_item_mc_medal, point + kMoneyOffset, reward.gvgMedal,
                              {.delay = kSecondGainDelay});
    }
    // Without experience or coins there is no flight whose end could call endStuffFlyAnima, so the
    // counters are refreshed here. Medals do not count, as they do not fly.
    if (reward.exp <= 0 && reward.money <= 0) updateResource();
}

// The tools that are pressed

void PvEMapMenu::menuBagItemCallback() {
    // The count may have dropped to zero while the button was still showing. A key that is not
    // listed below does nothing.
    if (!holds(bag_->getActionKey())) return;

    switch (bag_->getActionKey()) {
        case kSuperCannon: return useSuperCannon();
        case kInvisibility: return useInvisibility();
        case kNavigation: return useNavigation();
        case kTomb: return returnToTomb();
        default: break;
    }
}

void PvEMapMenu::useSuperCannon() {
    // The shot opens a sight of its own in the fog, so it has to wait until an open scope has
    // closed.
    if (layer_->getMapGround()->getWarFog()->isScopeActive()) return;

    layer_->getMapHero()->clearWalkInfo();
    play(MapSfx::SuperCannon);
    shotSuperCannon();
    closeBag();
}

void PvEMapMenu::shotSuperCannon() {
    MapGround& ground = *layer_->getMapGround();

    // The counter serves twice: in the loop it is the turn of the shell, and afterwards the number
    // still to land, which opAnimationSuperOver counts down.
    shellsInFlight_ = 0;
    for (const Vec2 point : ground.getSuperBombPoint()) {
        // The third point has turn 2, shifted by up to half a turn either way. That makes 1.5 to
        // 2.5 turns, or a delay of 0.75 to 1.25 seconds, so the salvo sounds uneven but keeps its
        // rough order.
        const float turn = static_cast<float>(shellsInFlight_++) + randomFloat(-0.5f, 0.5f);
        ground.getInstantItemManager()->showMapSuperBomb(point, kShellInterval * turn);
    }

    ground.getWarFog()->scopeSpread(ground.getWinCenter(), kSuperCannonSightTime,
                                    kSuperCannonSightRadius);
    showOpInfo(ItemBase::getImageData(kSuperCannon), tr("Info_SuperBomb"));
    layer_->setMapTouchEnabled(false);
}

void PvEMapMenu::opAnimationSuperOver() {
    // Comes once for each shell. With three shells the counter goes 2, 1, 0, and the third call
    // settles the whole salvo.
    if (--shellsInFlight_ != 0) return;

    MapData& map = MapData::instance();
    // What was queued before the salvo goes out first, ahead of the request for its rewards.
    map.sync();

    std::vector<int> hit;
    for (MapItemForHeroAction* target : layer_->getMapGround()->getSuperBombTarget()) {
        const bool isHero = target->getItemType() == MapItemType::npc_hero;
        reportMapMission(isHero ? MapTaskType::KillHeroes : MapTaskType::KillCreeps, 1);
        // Each target is disabled before the server answers. Its id goes into one list, so a
        // single request covers the whole salvo.
        target->setIsEnable(false);
        hit.push_back(target->getID());
    }

    Request("CaclSpecifiedObjsReward")
        .set("objs", hit)
        .send({&map, &MapData::onCreepRewardFromServerForSuperCannon});
    showWaitOverlay();
    hideOpInfo();
    fadeIn();
}

void PvEMapMenu::useInvisibility() {
    if (player().getLevel() < kInvisibilityLevel) {
        return Toast::showWarning(tr("unavailable_forMapInvisible_before10"));
    }

    // Set before the board is made, because its text is read from this value. At zero
    // updateInvisibility would end the effect at once.
    player().invisibleRemain = static_cast<float>(ItemConfigs::sharedConfigs().mapHideCooldown);
    showInvisibleInfo();
    layer_->getMapHero()->invisible();
    recordToolUse(kInvisibility, MapOp::UseInvisibility);
    play(MapSfx::PickHp);
}

// Like showOpInfo, but with a height of its own. The flag is set here so that updateInvisibility
// keeps the text up to date.
void PvEMapMenu::showInvisibleInfo() {
    hideOpInfo();
    opInfo_ = create<OpInfoBoard>(ItemBase::getImageData(kInvisibility), describeInvisibility(),
                                  kInvisibilityBoardHeight);
    layer_->addChild(opInfo_.get(), MapLayer::kMenuOrder + 1);

    showsInvisibility_ = true;
    closeBag();
}

void PvEMapMenu::updateInvisibility() {
    if (!showsInvisibility_) return;

    if (player().invisibleRemain <= 0) {
        hideInvisibleInfo();
        layer_->getMapHero()->visible();
    } else if (opInfo_) {
        opInfo_->setText(describeInvisibility());
    }
}

void PvEMapMenu::hideInvisibleInfo() {
    showsInvisibility_ = false;
    hideOpInfo();
    fadeIn();
}

void PvEMapMenu::useNavigation() {
    // Standing still must not bring the menu back, which would close the bag.
    MapHero& hero = *layer_->getMapHero();
    hero.toStand(false);
    hero.clearWalkInfo();
    hero.creatNavigation();

    recordToolUse(kNavigation, MapOp::UseNavigation);
    play(MapSfx::PickHp);
}

void PvEMapMenu::returnToTomb() {
    MapHero& hero = *layer_->getMapHero();
    Node* tomb = hero.getTomb();
    // Without a tomb the player is warned before anything is recorded, so the tool is not spent.
    if (!tomb) return Toast::showWarning(tr("no_tomb"));

    MapData& map = MapData::instance();
    halt(hero);
    // The tomb may stand off the path, so its position is adjusted first. It has to be read before
    // the tomb is removed below.
    Teleport::showTeleport(map.getHeroData()->getVPosition(),
                           map.getGeo()->adjustToPath(tomb->getPosition()));
    tomb->removeFromParent();
    hero.setTomb(nullptr);
    // The tomb is forgotten in three places: on the board, by the hero and in the local data. If
    // one were left out, a tomb that has been used could still be found there.
    map.getLocalData().setTombData(MapLocalData::kNowhere);

    recordToolUse(kTomb, MapOp::UseTombTeleport);
    layer_->getMapGround()->getWarFog()->finishScopeSpread();
    play(MapSfx::GoHome);
    closeBag();
}

// Back to the camp

void PvEMapMenu::menuBacktownCallback() {
    if (!MapHelper::isWinforID(map_id::kCamp))
        return Toast::showWarning(tr("now_have_no_own_camp"));

    // The guides hear of the tap before menuTransferCallBack asks them whether they are leading
    // the player to the camp.
    GuideMapUnitNotEnoughMgr::SharedManager()->clickBackTown();
    GuideIdentifyDialogMgr::SharedManager()->clickBackTown();
    GuideGemDialogMgr::SharedManager()->clickBackTown();
    reportMapMission(MapTaskType::BackToCamp, 1);
    menuTransferCallBack();
}

// Sends the hero home. The return is queued and committed first, then the hero is stopped, the
// effect started and the blackboard filled for the camp.
void PvEMapMenu::menuTransferCallBack() {
    MapData& map = MapData::instance();
    map.addOpList(Operation(MapOp::ReturnToCamp));
    map.sync();

    // The hero leaves the map where he stands: a blow that he was about to strike would start a
    // fight while the camp is on its way, on a map that the server has been told he left.
    halt(*layer_->getMapHero());
    layer_->getMapGround()->getWarFog()->finishScopeSpread();
    play(MapSfx::GoHome);
    blackboard().putValue(MyProtocal::kGoHomeInfo, kArrivesFromMap);
    Teleport::showGoHome(layer_->getMapHero()->getPosition());
    map.getHeroData()->setGoHome(false);
    map.getHeroData()->setTransfer(true);
    // One journey is enough: a second tap would queue another return while the first is under way.
    backTown_->setEnabled(false);

    if (GuideMapUnitNotEnoughMgr::SharedManager()->isGuideToCamp()) {
        blackboard().putValue(MyProtocal::kCampPage, kBarracksPage);
    }
    // Written after the barracks, so the smithy wins when guides for both are active. If no guide
    // leads to the camp, no page is written here.
    if (GuideIdentifyDialogMgr::SharedManager()->isGuideToCamp() ||
        GuideGemDialogMgr::SharedManager()->isGuideToCamp()) {
        blackboard().putValue(MyProtocal::kCampPage, kSmithyPage);
    }
}

}  // namespace vh
