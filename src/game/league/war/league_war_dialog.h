#pragma once

#include <json/forwards.h>

#include "ui/builder/auto_base_dialog.h"

namespace vh {

class Reply;

/// The league war before it starts: the leader signs the league up, and everybody sees how the
/// last war went.
class LeagueWarDialog : public AutoBaseDialog {
public:
    /// Under this tag in the camp's menu.
    static constexpr int kTag = 1111111;
    /// The rules, over the dialog.
    static constexpr int kRulesTag = 1111112;

    bool init();
    void toFadeIn() override;
    void toFadeOut() override;

    void applyForWarCallBack();
    void infoCallBack();

private:
    WidgetLayout* createRootWidget() override;

    void showLastWar(const Json::Value& last);
    void c2s_applyForLeagueWar(bool showLoading);
    void s2c_applyForLeagueWar(const Reply& reply);
    void showMatching(bool matching);
};

}  // namespace vh
