#pragma once

#include "game/league/model/league_data.h"
#include "util/weak_ptr.h"

namespace vh {

class Reply;

/// Shows any league in full, from a search row, a ranking or the chat: it asks the server, and
/// the camp or the map opens the viewer with the answer.
class LeagueViewerHelper : public Trackable {
public:
    static LeagueViewerHelper* getInstance();

    void viewLeague(int leagueId);
    /// The league last shown, which the viewer reads.
    const LeagueData& getLeague() const { return league_; }

private:
    void postQueryRequest();
    void onRequestCompleted(const Reply& reply);

    int leagueId_ = LeagueData::kNoLeague;
    LeagueData league_;
};

}  // namespace vh
