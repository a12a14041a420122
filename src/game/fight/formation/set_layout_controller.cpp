/*
 * Runs the formation editor in two settings: a scene of its own for a mine, and a layer on the
 * camp's page that is driven by events. `setMineLayout` has to come before `initWarData`, because
 * the presence of `mine_` selects the background, the pet and the handling of touches. In the
 * camp, `bossGuards_` decides between a summoned boss and the player's own defence, and
 * `aftermath_` adds the attackers and graves of an earlier fight. When the page opens,
 * `refreshUnitCountData` and `refreshLayouShow` bring the cards and the field up to date. Leaving
 * the page trims the army to the lead power and sends it if it was changed.
 */
#include "game/fight/formation/set_layout_controller.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/replay/replay_data.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"
#include "config/configs_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle_ui/boards/battle_tip_borad.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/unit_grave.h"
#include "game/battle_view/war_back_ground.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/model/defence.h"
#include "game/fight/model/placement.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/hud/unit_info_popup.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/war_report_data.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;
using namespace MyProtocal;

namespace {

/// Nothing attacks it here.
constexpr int kWallHp = 400;
/// The stored rows have the first version's four fields.
constexpr int kStoredRowVersion = 1;
// How long the graves stay known after the collecting began, before `update` drops the aftermath.
constexpr float kCollectSeconds = 4;

bool isDefencePageOpen() {
    const CampScene* camp = CampScene::current();
    return camp && camp->getCampLayer()->getCampGround()->getCurPage() == CampPage::kDefence;
}

/// The fighter on the player's half under a finger.
RenderUnit* findOwnUnit(Vec2 point) {
    const int column = WarHelper::screenXToLeftX(point.x, 1);
    // The point is lowered by a fifth of a cell before the row is chosen, so a touch just above a
    // cell's lower edge still counts for the row below.
    const int row = WarHelper::screenYToBottomY(point.y - 0.2f * WarHelper::kGridSize, 1);
    if (!WarHelper::isGridValid(column, row, 1, 1)) return nullptr;
    return RenderUnitHelper::findUnit(column, row, true);
}

void letSpeak(const RenderUnit& guard) {
    const Skeleton& figure = *guard.getSkeleton();
    const Vec2 feet = figure.getPosition();
    Node* scene = Director::get().getRunningScene();

    // A boss speaks from a fixed box above its feet, other guards get their unit's popup beside
    // the whole figure.
    if (guard.getClassType()->isBoss()) {
        Rect head = {feet.x - 150, feet.y + 150, 300, 100};
        // Keeps the box of a high-standing boss lower: feet at 300 give 450, which becomes 350,
        // while feet at 240 give 390, which stays.
        if (head.origin.y > 400) head.origin.y -= 100;
        UnitInfoPopup::getInstance()->show(0, head, scene, tr("bossdefence_bossTalk"));
    } else {
        const Size size = figure.getContentSize();
        // The figure's position is the middle of its lower edge, so a figure 80 wide at x 200
        // covers 160 to 240.
        const Rect body = {feet.x - size.width / 2, feet.y, size.width, size.height};
        UnitInfoPopup::getInstance()->show(guard.getClassType()->id(), body, scene);
    }
}

/// A mine's monsters grow with every robbery, by the one rule that the mine's board and its fight
/// follow too, so that the defence is edited at the level that is fought.
int getMonsterLevel(const MineData& mine, const ClassType* monster) {
    // The class's highest level is the cap: a creep level of 12 with a maximum of 10 gives 10.
    return std::min(MineDataManage::sharedManager()->getCreepLevel(mine),
                    BattleConfigs::sharedConfigs().getClassMaxLevel(monster));
}

}  // namespace

SetLayoutController::SetLayoutController() : WarController(ControllerType::SetLayout) {}

bool SetLayoutController::init() {
    return WarController::init(false);
}

void SetLayoutController::setMineLayout(int mineId, int mineType, int campPage) {
    mine_ = {mineId, mineType, campPage};
}

// The base class goes first, since it sets up the battlefield that the lines below change.
void SetLayoutController::initWarData(std::shared_ptr<WarInfoData> info) {
    WarController::initWarData(std::move(info));

    if (mine_) {
        getWarBackGround()->setImageData(FightingType::MineGuide, false);
        getWarBackGround()->setVisible(true);
        // Read only to take it off the blackboard, the value itself is not used.
        blackboard().getAndRemoveValue(kFightMineSetLayoutFromGetProduct);
        // Kept for `update`, which shows the message once this scene is the running one.
        announcesVictory_ = blackboard().getAndRemoveValue<bool>(kFightMineSetLayoutFromVictor);
        blackboard().putValue(kShowSelfLevelEffect, true);
    }

    getRenderArmy()->preapreSetLayout();
    getRenderArmy()->createWall(kWallHp, true);

    checkSummonedBoss();
    // Graves belong to the camp's own army, so neither a mine nor a guarding boss looks for them.
    if (!mine_ && !bossGuards_) aftermath_ = findUncollectedDefence();
}

// Asked at the start and again by `refreshUnitCountData`, so a boss that was summoned in between
// is noticed when the page opens.
void SetLayoutController::checkSummonedBoss() {
    if (mine_ || player().summonBossRemain <= 0) return;

    bossGuards_ = true;
    bossType_ = LocalServer::Instance()->getSummonBossType();
}

void SetLayoutController::setUILayout(WarScene*) {
    WarController::setUILayout(nullptr);
    hideAllUI();
    // With a boss on guard there is no preparation screen, which is why other methods test
    // `getPrepareUI` for null.
    if (!bossGuards_) showPrepareUILayout();

    if (mine_) {
        // The mine's editor opens its cards at once, where the camp waits for the event.
        onMsg_LayoutIn();
        BattleTipBorad::Instance()->showPVPSetLayout(getBattleLayer());
    }
}

// The screen starts hidden, and `onMsg_LayoutIn` brings it out.
void SetLayoutController::showPrepareUILayout() {
    addPrepareUI();
    getPrepareUI()->activeConfirmButton(false);
    getPrepareUI()->toNoshow();
}

// The camp's page

void SetLayoutController::initMsgListener() {
    EventUtil::addListener(this, &SetLayoutController::onMsg_WarQuit, Msg_Quit);
    EventUtil::addListener(this, &SetLayoutController::onMsg_SaveLayout, Msg_SetLayout);
    EventUtil::addListener(this, &SetLayoutController::onMsg_LayoutOut, Msg_SetLayoutOut);
    EventUtil::addListener(this, &SetLayoutController::onMsg_LayoutIn, Msg_SetLayoutIn);
}

// Has to name the same events as `initMsgListener`: an event added there and forgotten here would
// keep its listener.
void SetLayoutController::removeMsgListener() {
    for (const char* event : {Msg_Quit, Msg_SetLayout, Msg_SetLayoutOut, Msg_SetLayoutIn}) {
        EventUtil::removeListener(this, event);
    }
}

void SetLayoutController::onMsg_LayoutIn() {
    if (!bossGuards_ && getPrepareUI()) getPrepareUI()->toNormal();
}

void SetLayoutController::onMsg_LayoutOut() {
    // Saving comes before hiding, while the cards still tell whether anything was dragged.
    onMsg_SaveLayout();
    if (getPrepareUI()) getPrepareUI()->toNoshow();
}

void SetLayoutController::onMsg_SaveLayout() {
    if (bossGuards_ || !getPrepareUI()) return;

    DragUICreator& cards = *getPrepareUI()->getDragUICreator();
    // The check must stand first, because it also removes surplus troops, and a drag would
    // otherwise skip it. Either a removal or a drag is reason to send, an untouched formation is
    // not sent.
    if (PVESetlayoutCheckPopu() || cards.isDragStarted()) c2s_setLayout();
    cards.setDragStarted(false);
}

void SetLayoutController::setFormationPage(CampFormation* page) {
    page_ = page;
}

bool SetLayoutController::isSetlayouting() const {
    return getPrepareUI() && getPrepareUI()->getDragUICreator()->getActiveDragUI();
}

void SetLayoutController::refreshUnitCountData() {
    checkSummonedBoss();
    // The screen may not exist yet, so it is created here before its cards are refreshed.
    if (!bossGuards_ && !getPrepareUI()) showPrepareUILayout();
    refreshTroopCards();
}

// What stands on the field

void SetLayoutController::refreshLayouShow() {
    // Opening the page again ends a running collection at once, without waiting for the rest of
    // its time.
    if (std::exchange(collecting_, false)) aftermath_.reset();
    // Both sides are emptied first, as the armies below are created anew and would otherwise stand
    // there twice.
    getOwnArmy().removeAllUnitFromBattle();
    getEnemyArmy().removeAllUnitFromBattle();

    if (bossGuards_) {
        showBossArmy();
    } else {
        showDefence();
    }
}

void SetLayoutController::showBossArmy() {
    // A boss type without an entry in the table leaves the field empty, and so does a formation
    // that has no army.
    if (!ItemConfigs::sharedConfigs().summonBossFormations.contains(bossType_)) return;

    const auto boss =
        ConfigsManager::sharedInstance().getBattleLayoutByformationId(player().summonBossFid);
    if (boss && boss->getArmyInfo()) WarHelper::createArmy(*boss->getArmyInfo(), true, false);
}

void SetLayoutController::showDefence() {
    ArmyInfo defence;
    defence.initiate(player().getHeroData()->getFormationRows(), kStoredRowVersion);

    if (aftermath_ && aftermath_->replay) {
        ArmyInfo attackers;
        for (const auto& fighter : aftermath_->replay->getLeftArmy()->getUnitInfos()) {
            // The attackers' pets are left out, so only their other fighters appear in the
            // aftermath.
            if (!fighter->isWarPet()) attackers.addUnitInfo(fighter);
        }
        WarHelper::createArmy(attackers, false, false);
        // The fallen have to be marked in the rows before the army is created from them.
        markFallen(defence, *aftermath_->replay->getRigthArmy());
    }

    WarHelper::createArmy(defence, true, true);
    // A mine's pet is placed by `createMineBaseLayout`, which knows its type.
    if (!mine_) getRenderArmy()->createSelfWarPet();
}

// Places the guards that the mine's record names. Without a record only the player's hero is
// placed.
void SetLayoutController::createMineBaseLayout() {
    const auto mine = MineDataManage::sharedManager()->getMineDataByMineId(getMineId());
    if (!mine) return placeHero();

    ArmyInfo guards;
    guards.initiate(getMineGuards(*mine), kReplayVersion);
    WarHelper::createArmy(guards, true, false);

    for (Unit* unit : getOwnArmy().getAllUnits()) {
        if (!unit->getClassType()->isMonster()) continue;

        // Monsters belong to the mine: the player can't move them, and their level comes from the
        // mine and not from the row.
        unit->setCanDrag(false);
        unit->getInfo().level = getMonsterLevel(*mine, unit->getClassType());
    }
    // Guards without a hero still get the player's own, at the default cell.
    if (!getOwnArmy().getHero()) placeHero();

    getRenderArmy()->createSelfWarPet(mine->pet.type);
    if (const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(mine->pet.type)) {
        // Remembered for the server, which is told the former pet next to the new one. It stays
        // `kNoPet` if the player has no pet of this type.
        previousPetId_ = pet->id;
    }
}

// `free` is negative by the lead power that is lacking. With 50 lead power and an army of 58 it
// starts at -8, and removing two troops that cost 5 each brings it to 2, which ends the loop. The
// hero is passed over. Nothing is removed while graves are shown.
bool SetLayoutController::PVESetlayoutCheckPopu() {
    int free = player().getLeadPower() - getBattleManager()->getLeftArmyPop();
    if (showsGraves() || free >= 0) return false;

    for (Unit* unit : getOwnArmy().getAllUnits()) {
        if (free >= 0) break;
        if (unit->isHero()) continue;

        free += getLeadPowerCost(unit->getClassType());
        unit->removeFromBattle();
    }
    return true;
}

void SetLayoutController::showGraveFlyEffect() {
    if (!canCollectGraves()) return;

    // Set before anything flies, so that a second tap fails in `canCollectGraves`.
    collecting_ = true;
    collectTime_ = 0;

    int coins = 0;
    int zeus = 0;
    // The purse stops at its cap, and what is above it is lost: a grave shows only the coins that
    // still find room, and none once the purse is full.
    int room = player().getCoinRoom();
    for (const auto& view : getRenderArmy()->getRenderUnits()) {
        const UnitGrave* grave = view->getGrave();
        if (!grave) continue;

        Unit& fallen = view->getLogicUnit();
        int shown = grave->getValue();
        if (fallen.isHero()) {
            // A hero's grave counts as zeus and takes no room in the purse.
            zeus += shown;
        } else {
            coins += shown;
            // With room for 100, graves of 70 and 50 show 70 and 30, but `coins` still grows to
            // 120.
            shown = std::min(shown, room);
            room -= shown;
        }
        warEffects().startPVPendFlyEffect(fallen);
        if (shown > 0) warEffects().startAddMoneyEffect(fallen, shown);
        view->displayGraveClick();
    }
    // The server gets the full sums, not the amounts that were shown.
    c2s_getLayoutGrave(aftermath_->recordId, coins, zeus);
}

void SetLayoutController::update(float dt) {
    WarController::update(dt);

    const SceneType running = SceneManager::sharedManager()->getCurrentSceneType();
    // The scene is tested first, so the flag is used up only when the message can be shown, and it
    // is shown once.
    if (running == SceneType::SetLayout && std::exchange(announcesVictory_, false)) {
        Toast::showToast(tr("mine_monster_levelup"), Toast::kUsualStep, ccClorSysMsg);
    }

    updatePrepareUI(dt);

    if (collecting_) collectTime_ += dt;
    // `collecting_` stays set here, and `refreshLayouShow` clears it.
    if (collecting_ && collectTime_ >= kCollectSeconds) aftermath_.reset();
}

// The camp's page takes a touch only while a boss guards it and the defence page is open.
// Otherwise the answer is false and the touch is left to others.
bool SetLayoutController::onTouchBegan(const Touch& touch) {
    if (mine_) return WarController::onTouchBegan(touch);
    if (!bossGuards_ || !isDefencePageOpen()) return false;

    if (RenderUnit* guard = findOwnUnit(touch.getLocation())) {
        letSpeak(*guard);
        guard->displayClickon();
        return true;
    }
    // The page is held weakly and may be gone, in which case the touch is not taken.
    return page_ && page_->tapBossIcon(touch.getLocation());
}

}  // namespace vh
