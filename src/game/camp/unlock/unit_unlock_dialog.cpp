/*
 * Carries out what the dialog's buttons offer: starting a step for coins and souls, starting it
 * for zeus, or ending a running upgrade early. A button's callback takes the price from the status
 * and has the player asked where needed; the model is changed only in the callbacks that receive
 * the answer. Those check the state or the price again, since time passes while a question is
 * open.
 */
#include "game/camp/unlock/unit_unlock_dialog.h"

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/sources/fodder_info_message_box.h"
#include "game/camp/unlock/price_line.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "util/hstring.h"

namespace vh {
namespace {

UnitLevelManager& levels() {
    return *UnitLevelManager::getInstance();
}

// Asked once more after a confirmation: if another upgrade has started in the meantime, the Ok has
// no effect.
bool isIdle() {
    return levels().getCurrentUpgradeId() == UnitLevelManager::kNoUpgrade;
}

bool mayShareToSpeedUp() {
    const std::string& country = player().getPlayerCountry();
    // Only the ending counts, so a longer value such as "zh_CN" blocks sharing as well.
    const bool sharingIsBlocked = country.ends_with("cn") || country.ends_with("CN");
    return !sharingIsBlocked && !player().getIsReviewServer() &&
           !player().getPlayInfoData()->getIsTodayShared();
}

}  // namespace

void UnitUnlockDialog::show(const UnitLevelStatus* status) {
    if (const CampScene* camp = CampScene::current()) {
        // In the camp the HUD takes over here, before the check for an open dialog below is
        // reached.
        return camp->getCampLayer()->getCampUI()->startUnlockUpdateUnit(*status);
    }
    if (s_instance) return;

    openDialog<UnitUnlockDialog>({.tag = kDialogTag}, status);
}

const ClassType* UnitUnlockDialog::getClassType() const {
    return ClassType::Get(status_->getId());
}

std::string UnitUnlockDialog::aboutClass(const char* key) const {
    return HString::format(tr(key), status_->getName());
}

void UnitUnlockDialog::toFadeOut() {
    // A second call during the fade would hand the guide on twice.
    if (isClosing()) return;

    MyCampDialog::toFadeOut();
    if (CampScene* camp = CampScene::current()) {
        NewbieGuideMgr::SharedManager()->open_guide_16_transfer(camp, status_->getId());
    }
}

void UnitUnlockDialog::showSoulInfo() {
    FodderInfoMessageBox::showMessage(FodderKind::SoldierSouls);
}

// Starting a step. The model's events then show the dialog anew, without the button.

void UnitUnlockDialog::normalUpgradeBtnCallBack() {
    const UnitLevelOpenConfig* step = status_->getNextStep();
    // A class without a further step has no price to ask for, so the press is ignored.
    if (!step) return;

    purchases().upgradeSoldier(step->getSilver(), 0, step->getSoul(), tr("network_title"),
                               aboutClass("unlock_update_unit_confirm"),
                               {this, &UnitUnlockDialog::confirmToNormalUpgradeCallback});
}

void UnitUnlockDialog::confirmToNormalUpgradeCallback(BoxResult result) {
    if (result == BoxResult::Ok && isIdle()) levels().normalUpgrade(status_->getId());
}

void UnitUnlockDialog::zeusUpgradeBtnCallBack() {
    const UnitLevelOpenConfig* step = status_->getNextStep();
    if (!step) return;

    purchases().purchase(Price(0, step->getZeus()), tr("network_title"),
                         aboutClass("use_zeus_unlock_update_unit_confirm"),
                         {this, &UnitUnlockDialog::confirmToZeusUpgradeCallback});
}

void UnitUnlockDialog::confirmToZeusUpgradeCallback(BoxResult result) {
    if (result == BoxResult::Ok && isIdle()) levels().zeusUpgrade(status_->getId());
}

// Finishing it now

void UnitUnlockDialog::speedupBtnCallBack() {
    const int price = finishNowPrice(*status_);

    // The shortest way comes first: if the purchase needs no question, the upgrade ends at once.
    // Otherwise the player may share instead, if that is open to them today, and failing that gets
    // the plain question about zeus.
    if (PurchaseDialogHelper::purchaseWithoutConfirm(Price(0, price))) {
        confirmToSpeedupCallback(BoxResult::Ok);
    } else if (mayShareToSpeedUp()) {
        IdentifyingSpeedupMsgBox::showMessage(price,
                                              {this, &UnitUnlockDialog::finishShareToSpeedup},
                                              {this, &UnitUnlockDialog::confirmToSpeedupCallback});
    } else {
        askToSpeedup();
    }
}

void UnitUnlockDialog::askToSpeedup() {
    purchases().purchase(Price(0, finishNowPrice(*status_)), tr("use_zeus_to_cooldown"),
                         aboutClass("speedup_unlock_update_unit_confirm"),
                         {this, &UnitUnlockDialog::confirmToSpeedupCallback});
}

void UnitUnlockDialog::confirmToSpeedupCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    // The price depends on the time that remains, so it is worked out anew and not carried over
    // from the question. If it cannot be paid, `askToSpeedup` asks again and its answer comes back
    // here; any answer but Ok ends the round.
    Price price(0, finishNowPrice(*status_));
    if (!PurchaseDialogHelper::canPurchase(price)) return askToSpeedup();

    levels().speedupUpgrade(status_->getId());
}

void UnitUnlockDialog::finishShareToSpeedup(BoxResult result) {
    if (result != BoxResult::Ok) return;

    levels().speedupByShare(status_->getId());
    // Shows the new state directly, without relying on an event to do it.
    refresh();
}

}  // namespace vh
