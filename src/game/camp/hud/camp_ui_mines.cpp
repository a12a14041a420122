// The HUD in the mines. It only asks: the site of the page hears its events and sends the requests.

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/info/camp_info_data.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/toast.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {
namespace {

/// For this long a mine that a player has taken cannot be attacked.
constexpr float kTruceSeconds = 1800;

// The manager is asked for at each call, so no pointer to it is kept here.
MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

void playDeparture() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::ToMap);
}

}  // namespace

// The page number is joined to the stem, so on page 2 "mine_search_page_" goes out as
// "mine_search_page_2". A listener has to build its names in the same way.
void CampUI::postMineEvent(const char* stem) const {
    EventUtil::postEvent(stem + std::to_string(curPage_));
}

void CampUI::pressMineButton(int index) {
    if (index == 0) {
        blackboard().putValue(MyProtocal::kMinePage, curPage_);
        startCampInfoDialog(CampInfoType::Mine);
    } else if (index == 1) {
        // Index 2 asks the same question that the bar asks when it decides whether to give that
        // button a picture, so a press that arrives after the answer has changed does nothing.
        searchMineBtnCallback();
    } else if (mines().showRobMineResBtnVisible(curPage_)) {
        postMineEvent("show_robbed_mine_page_");
    }
}

// Searching

void CampUI::searchMineBtnCallback() {
    if (!isMine_) return;

    // A mine that has run out skips the questions of owner and price, and this search is not
    // counted.
    if (mines().isMiningOver(curPage_)) {
        postMineEvent("mine_search_page_");
        return playDeparture();
    }
    // Ok is passed as if the player had answered, so a mine that is not the player's own goes
    // straight to the price.
    if (!mines().isMySelfOwnMine(curPage_)) return confirmSearchMineCallback(BoxResult::Ok);

    const bool hasProducts = mines().getMineDataByPage(curPage_)->getHaveProduToRece();
    // With products waiting, Ok only posts the request to receive them. No search follows from
    // that answer, so the player has to press search again.
    const auto onAnswer =
        hasProducts ? &CampUI::confirmReceiveMineCallback : &CampUI::confirmSearchMineCallback;
    MyMessageBox::showConfirm(tr("network_title"), tr("search_mine_will_change_owner"),
                              {this, onAnswer});
}

void CampUI::confirmReceiveMineCallback(BoxResult result) {
    if (result == BoxResult::Ok) postMineEvent("receive_mine_res_page_");
}

void CampUI::confirmSearchMineCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    // Asked again, because the mine may run out while the question about its owner is open. An
    // empty price then replaces the calculated one.
    const Price price =
        mines().isMiningOver(curPage_) ? Price() : mines().calcuMineSearchZeusAndCoin();
    // Whoever can pay goes on without another box. Otherwise the purchase helper gets the same
    // method as its callback, so both ways end in one place.
    if (player().isAffordable(price.getCoin(), price.getZeus()))
        return confirmToSearchMineCallback(result);

    purchases().purchase(price, tr("network_title"), tr("comfire_search_mine"),
                         {this, &CampUI::confirmToSearchMineCallback});
}

void CampUI::confirmToSearchMineCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    postMineEvent("mine_search_page_");
    // A mine that ran out while its price stood in a box goes for nothing, uncounted, as the
    // server takes it.
    if (!mines().isMiningOver(curPage_)) mines().countSearch();
    playDeparture();
}

// The action button

void CampUI::setMineBtnFormationEditOrFight(int page) {
    actionButton_->setVisible(!mines().isMiningOver(page));

    const bool isOwn = mines().isMySelfOwnMine(page);
    actionButton_->setCenterImage(isOwn ? &image_chessman_edit : &image_enter_mine);
    actionButton_->setButtonInfo(tr(isOwn ? "edit_formation" : "view_formation"));
    // Both handlers read curPage_ when they are pressed, not the page given here, so this has to
    // be called again when the page or the mine's owner changes.
    actionButton_->setCallback(
        {this, isOwn ? &CampUI::mineEditFormationBtnCallback : &CampUI::mineFightOtherBtnCallback});
}

void CampUI::mineEditFormationBtnCallback() {
    const auto mine = mines().getMineDataByPage(curPage_);
    // The mine may have changed hands since the button was set, so its owner is checked again
    // before the scene is left.
    if (!mine || !mine->isMySelfOwnMine()) return;

    // These values have to be on the blackboard before the scene is run, so that the next scene
    // can find them from its start.
    blackboard().putValue(MyProtocal::kFightMineSetLayout, true);
    blackboard().putValue(MyProtocal::kMineId, mine->id);
    blackboard().putValue(MyProtocal::kMineType, mine->mineType);
    blackboard().putValue(MyProtocal::kCampPage, curPage_);

    SceneManager::sharedManager()->runScene(SceneType::SetLayout, TransitionType::Common);
    playDeparture();
}

void CampUI::mineFightOtherBtnCallback() {
    if (PetsManager::petsPrepareForBattle().empty()) return Toast::showWarning(tr("no_pet_to_war"));

    const auto mine = mines().getMineDataByPage(curPage_);
    // The limit itself still counts as truce: a takenTime of 1800 is refused and 1801 goes
    // through. A page without mine data passes on to the query as well.
    if (mine && mine->isOtherPlayerMine() && mine->takenTime <= kTruceSeconds) {
        return Toast::showWarning(tr("less_than_30_mins"));
    }

    postMineEvent("mine_query_before_fight_page_");
}

}  // namespace vh
