#pragma once

#include "util/weak_ptr.h"

namespace vh {

class Reply;

/// Learns from the server which members help with the work in the blacksmith's first slot.
class LeagueAssistManager : public Trackable {
public:
    static LeagueAssistManager* getInstance();

    void syncAssistFromServer();

private:
    void onSyncAssistRequestCompleted(const Reply& reply);
};

}  // namespace vh
