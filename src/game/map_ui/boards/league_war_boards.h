#pragma once

#include "ui/builder/auto_ui_base_node.h"

// The boards over the camps of a league war. For a camp that the war does not know they stay empty.

namespace vh {

struct LeagueMapItemData;

/// Who holds the camp and, once the war is on, the stars that it has lost.
class LeagueWarBriefBoard : public AutoUiBaseNode {
public:
    bool init(int campId);
};

/// A tapped camp in full: its holder's attacks, the best attack on it, and its defenders.
class LeagueWarPlayerBoard : public AutoUiBaseNode {
public:
    bool init(int campId);

private:
    void showTitle(const LeagueMapItemData& camp);
    void showAttack(const LeagueMapItemData& camp, int index);
    void showDefence(const LeagueMapItemData& camp);
    void showTroops();
    void addScore(std::string_view where, int stars);

    void infoBtnCallBack();
    void replayBtnCallBack();

    int campId_ = 0;
};

}  // namespace vh
