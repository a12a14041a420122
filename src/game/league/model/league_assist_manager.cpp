/*
 * Asks the server for the helpers while the player is in a league, and on the expected reply code
 * puts them into the first identifying slot.
 */
#include "game/league/model/league_assist_manager.h"

#include "core/net/request.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/assisted_work.h"
#include "game/league/model/league_manager.h"

namespace vh {
namespace {

constexpr int kAssistSynced = 83;

}  // namespace

LeagueAssistManager* LeagueAssistManager::getInstance() {
    static LeagueAssistManager manager;
    return &manager;
}

void LeagueAssistManager::syncAssistFromServer() {
    if (!leagues().isInLeague()) return;

    Request("SyncAssist").commit({this, &LeagueAssistManager::onSyncAssistRequestCompleted});
}

void LeagueAssistManager::onSyncAssistRequestCompleted(const Reply& reply) {
    if (reply.code() != kAssistSynced) return;

    // The slot is looked up when the reply arrives, as it may have changed since the request. An
    // empty slot, or an item that is not AssistedWork, ends here.
    const ItemList slots = IdentifyManager::getInstance()->getIdentifyingEquip();
    auto* work = slots.empty() ? nullptr : dynamic_cast<AssistedWork*>(slots.front().get());
    if (!work) return;

    work->clearAssistor();
    for (const int playerId : reply.get<std::vector<int>>("assist")) {
        if (work->canAssist(playerId)) work->addAssistor(playerId);
    }
}

}  // namespace vh
