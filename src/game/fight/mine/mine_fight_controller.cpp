/*
 * Plays an attack on a mine from the preparation screen to the scene after it. The start is held
 * back until the server has granted a lock on the mine; a refusal leaves the battle unstarted. At
 * the end the losses are tallied before the report is sent, and its reply fills the rewards and
 * the blackboard for the next scene. The mine is looked up by its id whenever it is needed, and
 * each use allows for its being gone. A win leads on to setting up the defence, other results back
 * to the mines.
 */
#include "game/fight/mine/mine_fight_controller.h"

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/pets/war_pet.h"
#include "battle/records/war_pet_info.h"
#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/input/touch.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/render_army.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/mine_rewards.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/model/player_battle_host.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_ids.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace MyProtocal;

namespace {

// A board at this scale or below counts as put away and takes no touches.
constexpr float kBoardShownScale = 0.5f;

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

void leaveFor(SceneType scene) {
    SceneManager::sharedManager()->runScene(scene, TransitionType::Common);
}

}  // namespace

MineFightController::MineFightController() : FightController(ControllerType::Mine) {}

void MineFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // Both values are removed from the blackboard, with -1 if they are absent. quitToMineScene has
    // to put them back for the scene that sets up the defence.
    mineId_ = blackboard().getAndRemoveValue<int>(kMineId, -1);
    mineType_ = blackboard().getAndRemoveValue<int>(kMineType, -1);

    // The mine may have gone from the list meanwhile: then nobody owns it.
    const auto mine = mines().getMineDataByMineId(mineId_);
    ownerId_ = mine ? mine->owner.playerId : kNoOwner;

    // Monsters fight at the level worked out for their mine, a player's units at his own, but at
    // least 1: an owner of level 0 gives 1. For a mine that has gone the level is left as it was.
    if (mine && mine->isNeturlOwnMine()) {
        getMode().mineUnitLevel = mines().getCreepLevel(*mine);
    } else if (mine) {
        getMode().mineUnitLevel = std::max(mine->owner.level, 1);
    }
    FightController::initWarData(std::move(info));
}

void MineFightController::setUILayout(WarScene* scene) {
    FightController::setUILayout(scene);

    const auto mine = mines().getMineDataByMineId(mineId_);
    // The board needs an owner to describe, a mine that is still in the list and the preparation
    // screen as its parent. If one of them is missing the fight goes on without it.
    if (ownerId_ == kNoOwner || !mine || !getPrepareUI()) return;

    EnemyMineInfoBoard* board = EnemyMineInfoBoard::create(getPrepareUI());
    if (!board) return;
    board->setInfo(mine->owner.heroName, mine->owner.level, mineId_, mineType_,
                   mine->getUserCountry());
    // The reference is weak, so this controller does not keep the board alive.
    ownerBoard_ = board;
}

FightController::EnemyTitle MineFightController::takeEnemyTitle() {
    const auto mine = mines().getMineDataByMineId(mineId_);
    // The mine can have gone since the fight was set up; the title is then empty.
    if (!mine) return {};
    return {mine->owner.heroName, mine->getUserCountry()};
}

bool MineFightController::onTouchBegan(const engine::Touch& touch) {
    const bool isBefore = getBattleManager()->getState() == BattleState::NotStarted;
    // The owner can be looked at only before the battle and with the board unfolded. Asking for an
    // id above 0 rules out kNoOwner, for which there is no player to view.
    if (ownerBoard_ && isBefore && ownerBoard_->getScale() > kBoardShownScale &&
        UIHelper::hitTest(touch.getLocation(), ownerBoard_.get()) && ownerId_ > 0) {
        // The first touch asks for the owner, and startHeroViewer keeps the hero it is given.
        // Later touches open that hero without asking again.
        if (shownHero_) {
            startHeroViewer(shownHero_);
        } else {
            HeroViewerHelper::getInstance()->viewPlayer(ownerId_);
        }
    }
    // The touch is passed on even if the board has answered it.
    return WarController::onTouchBegan(touch);
}

void MineFightController::startHeroViewer(HeroInfoData* hero) {
    // The pointer is stored before it is tested, so a null clears the hero kept so far and the
    // next touch asks anew. The hero is not owned here and must outlive this use.
    shownHero_ = hero;
    if (hero) openHeroViewer(*hero);
}

// The lock

void MineFightController::requestStart() {
    // The battle does not start here. The base class's requestStart runs only from
    // s2c_lockMineAck, once the lock is granted.
    c2s_lockMine();
}

void MineFightController::c2s_lockMine() {
    // The preparation screen is going away, and its board with it.
    ownerBoard_ = nullptr;

    // The pets are checked before the wait begins: this way out sends no request, so no reply
    // would come to end the wait.
    if (PetsManager::petsPrepareForBattle().empty()) {
        return Toast::showWarning(tr("no_pet_to_war"));
    }

    setFightWait(true);
    Request("LockMine")
        .tag("c2s_lockMine")
        .set("mine_id", mineId_)
        .send({this, &MineFightController::s2c_lockMineAck});
}

void MineFightController::s2c_lockMineAck(const Reply& reply) {
    setFightWait(false);

    // The three refusals return without starting the battle. A code that is not listed counts as a
    // lock gained and starts it.
    switch (reply.get<LockCode>("code")) {
        case LockCode::Stale:
            // The reply to a stale request brings the current mines, which replace the list before
            // the player is told.
            mines().resetMineDatas(reply["mine_data"]);
            MyMessageBox::showMessage(tr("network_title"), tr("mine_data_have_updated"));
            return;
        case LockCode::FoughtByOthers: return Toast::showWarning(tr("fighting_by_others"));
        case LockCode::Truce: return Toast::showWarning(tr("less_than_30_mins"));
        default: return FightController::requestStart();
    }
}

// The end

void MineFightController::onMsg_WarEnd() {
    setFightWait(true);
    // After a defeat the rest of the army is killed first, so that the tally and the report count
    // the survivors as fallen too. Moved below the tally, this would come too late.
    if (!getBattleManager()->isLeftWin()) killAllUnit();
    tallyFallenTroops();
    endWar();
    c2s_mine_fightend();
}

int MineFightController::getRobbingPetId() const {
    const WarPet* pet = getOwnArmy().getWarPet();
    if (!pet) return kNoPet;

    // The cast relies on a war pet's info being a WarPetInfo. That row knows only the type of the
    // pet, while the request needs the id of the player's own one.
    const auto& row = static_cast<const WarPetInfo&>(pet->getInfo());
    const PlayerPetPtr own = PetsManager::getPlayerPetWithType(row.petType);
    // A pet that the player does not own is reported just like no pet at all.
    return own ? own->id : kNoPet;
}

void MineFightController::c2s_mine_fightend() {
    setFightWait(true);
    Request request("RobMineBattle");
    request.tag("c2s_mine_fightend")
        .set("mine_id", mineId_)
        .set("pet_id", getRobbingPetId())
        .set("enemy_id", ownerId_)
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState());
    addBattleReport(request, *getBattleManager());
    addFallenTroops(request, *getBattleManager());
    request.send({this, &MineFightController::s2c_mine_fightendAck});
}

void MineFightController::s2c_mine_fightendAck(const Reply& reply) {
    const bool won = getBattleManager()->isLeftWin();
    // Kills count for the achievements only after a win, whereas the balances below are read after
    // a defeat as well.
    if (won) reportKillsToAchievements(*getBattleManager());
    setFightWait(false);

    player().getPlayInfoData()->readBalances(reply);
    if (won && reply.has("products")) {
        blackboard().putValue(
            kFightMineSetLayoutFromGetProduct,
            std::static_pointer_cast<ItemBase>(
                ItemTreasure::createItemTreasureFromJsonInMine(reply["products"])));
        // The products are parsed a second time in there: the item made above belongs to the next
        // scene, and this call only fills rewards_.
        listProducts(reply["products"]);
        // The server has put the products in the bag already; its places come with them.
        if (reply.has("add_result")) receiveItemsToBackpack(reply);
    }
    blackboard().putValue(kFightMineSetLayoutFromVictor, true);
    // The list takes over the mine as the reply describes it, whoever won.
    if (reply.has("mine")) mines().setMineDataByMineId(mineId_, reply["mine"]);
}

void MineFightController::listProducts(const Json::Value& products) {
    const auto treasure = ItemTreasure::createItemTreasureFromJsonInMine(products);
    for (const ItemPtr& item : treasure->contents) {
        // The fragments are listed from subContents below, each as the piece it belongs to, so
        // their container is left out here.
        if (item->typeId == item_id::kLegendFragment) continue;
        rewards_.push_back(std::make_shared<Reward>(item->typeId, item->lookId, item->color,
                                                    item->level, item->count));
    }

    for (const ItemPtr& item : treasure->subContents) {
        const auto* fragment = dynamic_cast<const ItemLegendFragment*>(item.get());
        if (!fragment) {
            rewards_.push_back(std::make_shared<Reward>(item->typeId, item->lookId, item->color,
                                                        item->level, item->count));
            continue;
        }
        // A fragment is shown as its legendary piece, found by suit and part. Look, colour and
        // level come from the piece but the count from the item, so 3 fragments appear as that
        // piece with a count of 3.
        const auto piece =
            player().getLengendpackData()->getLengendItem(fragment->suitId, fragment->partId);
        // A piece that the legend pack does not know is left out, as there is nothing to show for
        // it.
        if (!piece) continue;
        rewards_.push_back(std::make_shared<Reward>(piece->typeId, piece->lookId, piece->color,
                                                    piece->level, item->count));
        // back() is the reward just added, so this must directly follow the push_back.
        rewards_.back()->isLegend = true;
    }
}

// Leaving

void MineFightController::showWarResultDialog() {
    std::unique_ptr<WarResultData> result = createResultData();
    result->isPvp = false;
    result->rate = 0;
    result->noStar = true;
    // quitToMineScene asks for the same result, so what the dialog announces and where its button
    // leads agree.
    result->mineSuccess = getBattleManager()->getBattleResult() == BattleResult::Won;
    result->mineId = mineId_;
    result->mineType = mineType_;
    openResultDialog(std::move(result), {this, &MineFightController::quitToMineScene});
}

void MineFightController::quitToMineScene() {
    if (getBattleManager()->getBattleResult() != BattleResult::Won) {
        // The fight's end marks a victory whatever came of it; left standing, the defence that
        // the player next sets up for a mine of his own would announce one.
        blackboard().getAndRemoveValue<bool>(kFightMineSetLayoutFromVictor);
        return leaveFor(SceneType::Mine);
    }

    // A won mine needs its defence.
    blackboard().putValue(kFightMineSetLayout, true);
    // initWarData took these two off the blackboard, so without this the next scene could not tell
    // which mine to defend.
    blackboard().putValue(kMineId, mineId_);
    blackboard().putValue(kMineType, mineType_);
    leaveFor(SceneType::SetLayout);
}

void MineFightController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        if (getBattleManager()->getState() != BattleState::NotStarted) {
            // A running battle is given up by an input, and its end then goes through onMsg_WarEnd
            // and the report. Only a fight that has not begun leaves at once.
            getBattleManager()->postBattleRetreatInput();
        } else {
            // Quitting before the drum gives the army back, as the map's fights do.
            player().getArmyData()->quitWar();
            leaveFor(SceneType::Mine);
        }
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    }
    // The pause is lifted for either answer, so a battle that the player does not quit goes on.
    getRenderArmy()->pauseFight(false);
}

}  // namespace vh
