// Asking the league for troops.

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/camp/hud/camp_ui.h"
#include "game/hud/reinforce_request.h"
#include "game/hud/request_union_solider_dialog.h"

namespace vh {

void CampUI::startAskReinforce(bool fadeHud) {
    if (!ReinforceRequest::mayAsk()) return;
    if (!ReinforceRequest::isCoolingDown()) return showAskReinforceMessageBox(fadeHud, fadeHud);

    // The HUD goes out before the question about the cooldown, so the request dialog that may
    // follow must not fade it a second time.
    if (fadeHud) EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    const auto onAnswer = [this, fadeHud](BoxResult result) {
        confirmToCoolReinforceCallback(result, fadeHud);
    };
    ReinforceRequest::offerToSkipCooldown({this, onAnswer});
}

void CampUI::confirmToCoolReinforceCallback(BoxResult result, bool fadedHud) {
    if (result == BoxResult::Ok) return showAskReinforceMessageBox(false, fadedHud);
    // After a refusal no dialog follows that could bring the HUD back on closing, so it is done
    // here.
    if (fadedHud) EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
}

// The flags are separate because the HUD may be out already: after the cooldown question fadeHud
// is false, while fadeInOnClose still tells the dialog to restore the HUD.
void CampUI::showAskReinforceMessageBox(bool fadeHud, bool fadeInOnClose) {
    if (hasDialog()) return;

    auto* dialog = RequestUnionSoliderDialog::create(reinforceText_, *reinforceText_);
    if (!dialog) return;

    dialog->setFadeInMenu(fadeInOnClose);
    const auto send = [this](BoxResult result) {
        // The text is read when the answer comes, not when the dialog opens.
        if (result == BoxResult::Ok) ReinforceRequest::postAskReinforce(*reinforceText_);
    };
    dialog->setTargetCallBack({this, send});
    fadeHud ? present(dialog) : addDialog(dialog);
}

}  // namespace vh
