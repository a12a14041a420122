/*
 * Takes a request for soldiers from the first checks to the server's answer. `startAskReinforce`
 * asks `mayAsk`, offers to skip a running cooldown, opens the dialog for the message and ends in
 * `postAskReinforce`. The price leaves the purse as the request goes out, and `onRequestCompleted`
 * gives it back if the player was no longer in a league.
 */
#include "game/hud/reinforce_request.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

enum class ApplyCode { NotInLeague = LeagueManager::kNotInLeague, Placed = 45 };

float cooldown() {
    return DonateSoldierManager::getInstance()->getAskReinforceCD();
}

// Worked out anew at each call from the time still left, whose fraction is dropped: 90.7 is priced
// as 90.
int priceOfCooldown() {
    return BlacksmithPrices::time2zeus(static_cast<int>(cooldown()), false);
}

// `paidZeus` is the sum taken when the request was sent; the price may have changed since.
void onRequestCompleted(const Reply& reply, int paidZeus) {
    if (reply.code<ApplyCode>() == ApplyCode::NotInLeague) {
        // Put out of the league meanwhile: nothing was asked, and the wait was not bought.
        Purse().refundZeus(paidZeus).store();
    }
    // Comes after the refund, so that whoever answers it finds the purse put right.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    hideWaitOverlay();

    if (reply.code<ApplyCode>() == ApplyCode::NotInLeague) leagues().reportPutOut();
    DonateSoldierManager::getInstance()->askAnswered(reply,
                                                     reply.code<ApplyCode>() == ApplyCode::Placed);
}

}  // namespace

bool ReinforceRequest::mayAsk() {
    const bool hasRoom = player().getLeaguePopulation() < player().getLeaguePopulationMax();
    if (leagues().isInLeague() && hasRoom) return true;

    // A player in a league can only be here for want of room, so the league test alone picks the
    // message.
    Toast::showWarning(
        tr(leagues().isInLeague() ? "league_soldier_reach_limit" : "not_join_or_create_league"));
    return false;
}

bool ReinforceRequest::isCoolingDown() {
    return cooldown() > 0;
}

void ReinforceRequest::offerToSkipCooldown(BoxCallback onAnswer) {
    purchases().purchase(Price(0, priceOfCooldown()), tr("cooldwon"), tr("use_zeus_to_cooldown"),
                         std::move(onAnswer));
}

void ReinforceRequest::postAskReinforce(const std::string& message) {
    // The cooldown has run on while the player typed, so this is at most what was agreed.
    const int cost = priceOfCooldown();
    Purse().payZeus(cost).store();

    showWaitOverlay();
    DonateSoldierManager::getInstance()->askSent();
    // The callback holds the cost and no object, so the answer is handled even if the asker has
    // gone. An empty message is replaced by the text that the dialog shows in an empty field.
    Request(NetParams::kApplySoldier)
        .set("message", message.empty() ? tr("ask_reinforce_placeholder") : message)
        .set("cost_zeus", cost)
        .with(addTotals)
        .commit(
            ReplyCallback::unbound([cost](const Reply& reply) { onRequestCompleted(reply, cost); }),
            false);
}

void ReinforceRequest::startAskReinforce(engine::Node* parent) {
    if (!mayAsk()) return;

    // Kept because the dialog may have to wait for the answer about the cooldown; the weak pointer
    // does not keep the node alive meanwhile.
    parent_ = parent;
    if (!isCoolingDown()) return showAskReinforceMessageBox();

    offerToSkipCooldown({this, &ReinforceRequest::confirmToCoolReinforceCallback});
}

void ReinforceRequest::confirmToCoolReinforceCallback(BoxResult result) {
    if (result == BoxResult::Ok) showAskReinforceMessageBox();
}

void ReinforceRequest::showAskReinforceMessageBox() {
    // The message goes in twice: shared, for the dialog to write to, and by value, as the text to
    // begin with.
    auto* dialog = RequestUnionSoliderDialog::create(message_, *message_);
    dialog->setTargetCallBack({this, &ReinforceRequest::confirmAskReinforceCallback});
    openDialog(dialog, {.parent = parent_.get(), .tag = kDialogTag});
}

void ReinforceRequest::confirmAskReinforceCallback(BoxResult result) {
    // The dialog stores its text before it calls back, so this is already the new message.
    if (result == BoxResult::Ok) postAskReinforce(*message_);
}

}  // namespace vh
