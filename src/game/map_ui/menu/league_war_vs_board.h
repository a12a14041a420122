#pragma once

#include "ui/builder/auto_ui_base_node.h"

namespace vh {

/// The league war's score, which stands on its map in the place of the action points.
class LeagueWarVsBoard : public AutoUiBaseNode {
public:
    bool init();

    void reflash();
    void update(float dt) override;

private:
    void showLeague(const char* label, const char* flag, const std::string& name, int banner);
    void showScore(const std::string& side, int stars, int members);
    void showTip();
};

}  // namespace vh
