#pragma once

#include <vector>

#include "engine/widgets/edit_box.h"
#include "game/league/model/league_member_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/lists/item_grid.h"

namespace vh {

class LeagueBanner;
class LeagueManageDialog;
class LeagueMemberItem;
class MyLabel;
class RectTextButton;
class Reply;
class TextBF1TTF2Panel;

/// The first tab of the league screen: the player's league, its members and notice. The leader
/// edits the notice and the banner, and gives and takes titles.
class LeagueManageTabItem : public MyWidgetLayer, public engine::EditBoxDelegate {
public:
    using MemberType = LeagueMemberData::MemberType;

    static LeagueManageTabItem* create(LeagueManageDialog* dialog) {
        return engine::create<LeagueManageTabItem>(dialog);
    }
    bool init(LeagueManageDialog* dialog);

    /// Asks the server for the league.
    void active() override;
    /// Shows the league as the model has it.
    void refresh();
    void setVisible(bool visible) override;

    /// The management buttons of a member's row.
    void showPopView(int index);

    ItemGrid<LeagueMemberItem>* getMemberList() const { return members_; }
    RectTextButton* getLeaveButton() const { return leaveButton_; }
    LeagueBanner* getBanner() const { return banner_; }

    void editBoxReturn(engine::EditBox* box) override;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addHeader();
    void fillRow(LeagueMemberItem& row, int index);

    void postQueryMyLeague();
    void postManage(const std::string& request, Json::Value fields);
    void onRequestCompleted(const Reply& reply);
    void showMessage(const char* key);

    void confirmThen(const std::string& question, std::string request, Json::Value fields);
    void leaveBtnCallback();
    void onBannerChosen(BoxResult result, int banner);

    WeakPtr<LeagueManageDialog> dialog_;
    std::vector<LeagueMemberData> rows_;
    ItemGrid<LeagueMemberItem>* members_ = nullptr;

    MyLabel* name_ = nullptr;
    TextBF1TTF2Panel* leader_ = nullptr;
    TextBF1TTF2Panel* memberCount_ = nullptr;
    TextBF1TTF2Panel* medals_ = nullptr;
    LeagueBanner* banner_ = nullptr;
    engine::TtfLabel* notice_ = nullptr;
    engine::EditBox* noticeBox_ = nullptr;
    MyLabel* outsideLabel_ = nullptr;
    RectTextButton* leaveButton_ = nullptr;
};

}  // namespace vh
