// How the editor hands its formation to the server.

#include "assets/strings/localized_string.h"
#include "battle/pets/war_pet.h"
#include "battle/records/war_pet_info.h"
#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/mine_rewards.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/fight/model/defence.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/data_manager.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"

namespace vh {
namespace {

// A code that is not listed here matches no case in the reply's switch, and the player is simply
// taken back to the mine.
enum class UpdateMineCode { ListChanged = -1, Saved = 0, Robbed = 3 };

constexpr int kUpdateMineTimeout = 180;

// Falls back to the first pet's id both when no pet stands in the army and when the player has
// none of its type, so the request carries an id in either case.
int getGuardPetId(const UnitArmy& army) {
    constexpr int kFirstPetId = 1;
    if (!army.getWarPet()) return kFirstPetId;

    const auto& row = static_cast<const WarPetInfo&>(army.getWarPet()->getInfo());
    const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(row.petType);
    return pet ? pet->id : kFirstPetId;
}

}  // namespace

// A mine is left only after the server has answered, while the camp's formation is sent without
// waiting for a reply.
void SetLayoutController::onMsg_WarQuit() {
    if (mine_) {
        c2s_setMineLayout();
    } else {
        c2s_setLayout();
    }
}

SetLayoutController::Rows SetLayoutController::getFormationToSend() const {
    return toDefenceRows(getOwnArmy().getArmyInfo()->getData());
}

void SetLayoutController::c2s_setLayout() {
    const Rows rows = getFormationToSend();
    // The player's record is changed before the server knows, so `showDefence` draws the new rows
    // at once. A mine's formation must not overwrite them.
    if (!mine_) player().getHeroData()->setFormationRows(rows);

    Request("CommitFormation")
        .tag("c2s_setLayout")
        .set("population", player().getPopulationLeft())
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .set("formation", rows)
        .send();
}

void SetLayoutController::c2s_setMineLayout() {
    // The overlay stays until `s2c_setMineLayout` hides it.
    showWaitOverlay(kUpdateMineTimeout);
    Request("UpdateMine")
        .tag("c2s_setMineLayout")
        .set("mine_id", mine_->id)
        .set("pet_id", getGuardPetId(getOwnArmy()))
        .set("pre_pet_id", previousPetId_)
        .set("formation", getFormationToSend())
        .send({this, &SetLayoutController::s2c_setMineLayout});
}

void SetLayoutController::s2c_setMineLayout(const Reply& reply) {
    hideWaitOverlay();

    MineDataManage& mines = *MineDataManage::sharedManager();
    switch (reply.get<UpdateMineCode>("code")) {
        // One mine is replaced here, whereas a changed list replaces them all.
        case UpdateMineCode::Saved: mines.setMineDataByMineId(mine_->id, reply["mine"]); break;
        case UpdateMineCode::ListChanged: mines.resetMineDatas(reply["mine_data"]); break;
        case UpdateMineCode::Robbed: {
            if (reply.has("mine")) mines.setMineDataByMineId(mine_->id, reply["mine"]);
            const std::string owner = reply.get<std::string>("mine", "player", "hero_name");
            PetTreasureMessageBox::showConfirm(
                tr("mine_been_robbed"), HString::format(tr("mine_owner_change"), owner),
                ItemTreasure::createItemTreasureFromJsonInMine(reply["products"]), true,
                {this, [this](BoxResult) { c2s_receivePetPro(); }});
            // Leaves early, because the way back now runs through the message box: its callback
            // collects the pet's products and then returns to the mine.
            return;
        }
    }
    returnToMine();
}

// Without a former pet there is nothing to ask for, and the player goes straight back.
void SetLayoutController::c2s_receivePetPro() {
    if (previousPetId_ == kNoPet) return returnToMine();

    showWaitOverlay();
    Request("ReceivePetProducts")
        .set("pet_id", previousPetId_)
        .send({this, &SetLayoutController::s2c_receivePetPr});
}

void SetLayoutController::s2c_receivePetPr(const Reply& reply) {
    hideWaitOverlay();
    // The items go into the backpack before the scene changes.
    receiveItemsToBackpack(reply);
    returnToMine();
}

// Needs `mine_` to be set, as it is read without a test. The mine and the page are put on the
// blackboard before the scene is started, so that they are there when it opens.
void SetLayoutController::returnToMine() const {
    blackboard().putValue(MyProtocal::kMineId, mine_->id);
    blackboard().putValue(MyProtocal::kCampPage, mine_->campPage);
    SceneManager::sharedManager()->runScene(SceneType::Mine, TransitionType::Common);
}

}  // namespace vh
