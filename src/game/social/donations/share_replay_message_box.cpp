#include "game/social/donations/share_replay_message_box.h"

#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "ui/notices/toast.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

namespace {

constexpr float kTitleSize = 40;

}  // namespace

ShareReplayMessageBox* ShareReplayMessageBox::showConfirm(int recordId, BoxCallback callback) {
    return open<ShareReplayMessageBox>(recordId, std::move(callback));
}

WidgetLayout* ShareReplayMessageBox::createRootWidget() {
    return loadLayout("ms_share_replay");
}

bool ShareReplayMessageBox::init(int recordId, BoxCallback callback) {
    if (!MessageBoxBase::init(tr("network_title"), "", std::move(callback))) return false;

    recordId_ = recordId;
    addLabel("titile", tr("share_replay"), kTitleSize);
    league_ = addTextButton("league", tr("share_to_league"),
                            {this, [this] { shareReplay(ShareType::League); }});
    world_ = addTextButton("world", tr("share_to_world"),
                           {this, [this] { shareReplay(ShareType::World); }});
    if (!leagues().isInLeague()) {
        league_->setEnabled(false);
        league_->setColor(engine::kGray);
    }
    return true;
}

void ShareReplayMessageBox::shareReplay(ShareType type) {
    Request(NetParams::kSharePVPRecord)
        .set("record_id", recordId_)
        .set("share_type", static_cast<int>(type))
        .commit();
    player().resetShareReplayTime();
    Toast::showNotice(
        tr(type == ShareType::League ? "shared_replay_to_league" : "shared_replay_to_world"));
    bnOkCallBack();
}

}  // namespace vh
