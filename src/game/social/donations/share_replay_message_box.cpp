/*
 * Asks whether a replay goes to the league or to the world, and sends the choice. showConfirm
 * opens the box with the record's id, init builds the two buttons, and either one leads to
 * shareReplay, which sends the request, shows a notice and finishes through the box's OK callback.
 */
#include "game/social/donations/share_replay_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/sprites/nine_slice.h"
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
    // The two choices fill their places, so that their captions are read at a glance.
    const auto choice = [this](std::string_view where, const char* key, ShareType type) {
        auto* board = UIHelper::createBoard(image_ui_button_biger_longboard.name, {75, 41, 1, 1},
                                            widget(where)->getContentSize());
        // The inner lambda holds its own copy of the type, since it runs at a tap, after this call
        // of choice has returned.
        return addButton(where, RectTextButton::create(tr(key), board, RectTextButton::kFontSize),
                         {this, [this, type] { shareReplay(type); }});
    };
    league_ = choice("league", "share_to_league", ShareType::League);
    world_ = choice("world", "share_to_world", ShareType::World);
    // Without a league the world is the one choice left; the league's button stays in view, but
    // grey and disabled.
    if (!leagues().isInLeague()) {
        league_->setEnabled(false);
        league_->setColor(engine::kGray);
    }
    return true;
}

// The notice and the OK callback follow the commit without waiting for the reply. The reply's
// handler is therefore bound to player() and not to this box.
void ShareReplayMessageBox::shareReplay(ShareType type) {
    player().resetShareReplayTime();
    Request(NetParams::kSharePVPRecord)
        .set("record_id", recordId_)
        .set("share_type", static_cast<int>(type))
        .tag(AsynchManager::kTag)
        .commit({&player(), &DataManager::onReplayShared}, false);
    Toast::showNotice(
        tr(type == ShareType::League ? "shared_replay_to_league" : "shared_replay_to_world"));
    bnOkCallBack();
}

}  // namespace vh
