// Asking the league for troops.

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/camp/hud/camp_ui.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

enum class ApplyCode { NotInLeague = 38, Applied = 45 };

float getCooldown() {
    return DonateSoldierManager::getInstance()->getAskReinforceCD();
}

int getZeusToSkipCooldown() {
    return BlacksmithPrices::time2zeus(static_cast<int>(getCooldown()), false);
}

}  // namespace

void CampUI::startAskReinforce(bool fadeHud) {
    if (!leagues().isInLeague()) return Toast::showWarning(tr("not_join_or_create_league"));
    if (player().getLeaguePopulation() >= player().getLeaguePopulationMax()) {
        return Toast::showWarning(tr("league_soldier_reach_limit"));
    }
    if (getCooldown() <= 0) return showAskReinforceMessageBox(fadeHud, fadeHud);

    if (fadeHud) EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    const auto onAnswer = [this, fadeHud](BoxResult result) {
        confirmToCoolReinforceCallback(result, fadeHud);
    };
    purchases().purchase(Price(0, getZeusToSkipCooldown()), tr("cooldwon"),
                         tr("use_zeus_to_cooldown"), {this, onAnswer});
}

void CampUI::confirmToCoolReinforceCallback(BoxResult result, bool fadedHud) {
    if (result == BoxResult::Ok) return showAskReinforceMessageBox(false, fadedHud);
    if (fadedHud) EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
}

void CampUI::showAskReinforceMessageBox(bool fadeHud, bool fadeInOnClose) {
    if (hasDialog()) return;

    auto* dialog = RequestUnionSoliderDialog::create(reinforceText_, *reinforceText_);
    if (!dialog) return;

    dialog->setFadeInMenu(fadeInOnClose);
    dialog->setTargetCallBack({this, [this](BoxResult result) {
                                   if (result == BoxResult::Ok) postAskReinforce();
                               }});
    fadeHud ? present(dialog) : addDialog(dialog);
}

void CampUI::postAskReinforce() {
    // The cooldown has run on while the player typed, so this is at most what was agreed.
    const int cost = getZeusToSkipCooldown();
    player().getPlayInfoData()->setZeus(player().getZeus() - cost);

    showWaitOverlay();
    Request(NetParams::kApplySoldier)
        .set("message", reinforceText_->empty() ? tr("ask_reinforce_placeholder") : *reinforceText_)
        .set("cost_zeus", cost)
        .set("player_money", player().getCoin())
        .set("player_zeus", player().getZeus())
        .commit({this, &CampUI::onRequestCompleted}, false);
}

void CampUI::onRequestCompleted(const Reply& reply) {
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    hideWaitOverlay();

    if (reply.code<ApplyCode>() == ApplyCode::NotInLeague) {
        MyMessageBox::showMessage(tr("network_title"), tr("you_are_not_in_this_league"));
    } else if (reply.code<ApplyCode>() == ApplyCode::Applied) {
        DonateSoldierManager& requests = *DonateSoldierManager::getInstance();
        requests.resetReinforceCD();
        requests.setRequestTimeRemain(ChatManagement::REQUEST_VALID_TIME);
    }
}

}  // namespace vh
