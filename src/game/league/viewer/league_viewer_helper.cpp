/*
 * Fetches a league by its id and hands the answer to whichever screen is present to show it.
 * viewLeague keeps the id, the request empties the stored league, and the reply fills it again
 * before the viewer starts. The single instance holds one league, so each request replaces the
 * last answer.
 */
#include "game/league/viewer/league_viewer_helper.h"

#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "game/camp/hud/camp_ui.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"

namespace vh {

namespace {

enum class ViewReply { Failed = 51, Shown = 52 };

}  // namespace

LeagueViewerHelper* LeagueViewerHelper::getInstance() {
    // Built on the first call and kept until the program ends, so references to its league outlive
    // any viewer.
    static LeagueViewerHelper helper;
    return &helper;
}

void LeagueViewerHelper::viewLeague(int leagueId) {
    leagueId_ = leagueId;
    postQueryRequest();
}

void LeagueViewerHelper::postQueryRequest() {
    league_.reset();
    showWaitOverlay();
    Request("ViewLeagueInfo", {{"league_id", leagueId_}})
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueViewerHelper::onRequestCompleted});
}

void LeagueViewerHelper::onRequestCompleted(const Reply& reply) {
    switch (reply.code<ViewReply>()) {
        case ViewReply::Shown:
            league_.fromJson(reply, LeagueData::JsonSource::View);
            // The camp is tried first and the map only without it. With neither, the league is
            // still stored but no viewer opens.
            if (CampUI* camp = CampUI::current()) {
                camp->startLeagueViewer(league_);
            } else if (PvEMapMenu* menu = PvEMapMenu::current()) {
                menu->startLeagueViewer(league_);
            }
            return hideWaitOverlay();
        case ViewReply::Failed:
            MyMessageBox::showMessage(tr("network_title"), tr("failed_to_view_league"));
            return hideWaitOverlay();
    }
}

}  // namespace vh
