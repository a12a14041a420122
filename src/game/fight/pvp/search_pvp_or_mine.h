#pragma once

#include "util/weak_ptr.h"

namespace vh {

class Reply;

/// Finds an opponent for a fight against a player, or a mine to rob, and leaves what the server
/// found on the blackboard. Each answer is announced: "pvp_search" or "mine_search".
class SearchPVPorMine : public Trackable {
public:
    static SearchPVPorMine* Instance();

    /// Pays for the search, in zeus for what the coins do not cover.
    void c2s_findPVPEnemy();
    void c2s_searchMineResoure();

    /// Also takes the opponent that the last-PvP state has kept.
    void s2c_findPVPEnemy(const Reply& reply);

private:
    void s2c_searchMineResoure(const Reply& reply);
};

}  // namespace vh
