#pragma once

#include "core/net/reply.h"

namespace vh {

/// Fetches a stored battle from the server and plays it in the replay scene: a fight between
/// players that someone shared in the chat, or a battle of a league war.
class ReplayViewerHelper : public Trackable {
public:
    static ReplayViewerHelper* getInstance();

    void viewReplay(int recordId, int senderId);
    void viewLeagueReplay(int recordId);

private:
    void postQueryRequest();
    void onRequestCompleted(const Reply& reply);
    void onLeagueRequestCompleted(const Reply& reply);

    int recordId_ = 0;
    int senderId_ = 0;
};

}  // namespace vh
