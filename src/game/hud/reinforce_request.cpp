#include "game/hud/reinforce_request.h"

#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

constexpr int kDialogTag = 1111111;

enum class ApplyCode { Placed = 45 };

float cooldown() {
    return DonateSoldierManager::getInstance()->getAskReinforceCD();
}

int priceOfCooldown() {
    return cooldown() > 0 ? BlacksmithPrices::time2zeus(static_cast<int>(cooldown()), false) : 0;
}

}  // namespace

void ReinforceRequest::startAskReinforce(engine::Node* parent) {
    if (!leagues().isInLeague()) return Toast::showWarning(tr("not_join_or_create_league"));
    if (player().getLeaguePopulation() >= player().getLeaguePopulationMax()) {
        return Toast::showWarning(tr("league_soldier_reach_limit"));
    }

    parent_ = parent;
    if (cooldown() <= 0) return showAskReinforceMessageBox();

    purchases().purchase(Price(0, priceOfCooldown()), tr("cooldwon"), tr("use_zeus_to_cooldown"),
                         {this, &ReinforceRequest::confirmToCoolReinforceCallback},
                         {.showZeusLine = true});
}

void ReinforceRequest::confirmToCoolReinforceCallback(BoxResult result) {
    if (result == BoxResult::Ok) showAskReinforceMessageBox();
}

void ReinforceRequest::showAskReinforceMessageBox() {
    auto* dialog = RequestUnionSoliderDialog::create(message_, *message_);
    dialog->setTargetCallBack({this, &ReinforceRequest::confirmAskReinforceCallback});
    dialog->setTag(kDialogTag);
    dialog->open(parent_.get());
}

void ReinforceRequest::confirmAskReinforceCallback(BoxResult result) {
    if (result == BoxResult::Ok) postAskReinforce();
}

void ReinforceRequest::postAskReinforce() {
    // The price has fallen while the player was typing.
    const int cost = priceOfCooldown();
    player().getPlayInfoData()->setZeus(player().getZeus() - cost);

    showWaitOverlay();
    Request(NetParams::kApplySoldier)
        .set("message", message_->empty() ? tr("ask_reinforce_placeholder") : *message_)
        .set("cost_zeus", cost)
        .set("player_money", player().getCoin())
        .set("player_zeus", player().getZeus())
        .commit({this, &ReinforceRequest::onRequestCompleted}, false);
    onPaid_();
}

void ReinforceRequest::onRequestCompleted(const Reply& reply) {
    hideWaitOverlay();
    if (reply.code<ApplyCode>() != ApplyCode::Placed) return;

    DonateSoldierManager& requests = *DonateSoldierManager::getInstance();
    requests.resetReinforceCD();
    requests.setRequestTimeRemain(ChatManagement::REQUEST_VALID_TIME);
}

}  // namespace vh
