/*
 * Declares the viewer of a single league as three nested parts: a camp dialog, its one tab of
 * content and the rows of members inside that. The league itself is passed down by pointer and
 * owned by none of them, while the content keeps its own copy of the member list for the rows.
 */
#pragma once

#include <vector>

#include "game/hud/my_camp_dialog.h"
#include "game/league/model/league_member_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ImageNumberPair;
class LeagueBanner;
class LeagueData;
// Needed ahead of its definition because LeagueViewerTabItem, which stands first, refers back to
// the dialog.
class LeagueViewerDialog;
class MyLabel;
class PlayerName;
class RankIcon;
class RectTextButton;
class Reply;
class TextBF1TTF2Panel;

/// One member of a league that the player looks at.
class LeagueViewerMemberItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const LeagueMemberData& member, const std::string& leagueName);

private:
    MyLabel* place_ = nullptr;
    RankIcon* badge_ = nullptr;
    PlayerName* name_ = nullptr;
    MyLabel* league_ = nullptr;
    MyLabel* title_ = nullptr;
    ImageNumberPair* medal_ = nullptr;
};

/// A league in full: banner, leader, members, medals and notice, with the way to join it.
class LeagueViewerTabItem : public MyWidgetLayer {
public:
    bool init(LeagueViewerDialog* dialog);

    void setLeague(const LeagueData* league);
    void refresh();

    RectTextButton* getJoinButton() const { return joinButton_; }

private:
    void fillRow(LeagueViewerMemberItem& row, int index);
    void joinBtnCallback();
    void confirmToJoinCallback(BoxResult result);
    void postJoinLeague();
    void onQueryCompleted(const Reply& reply);

    // Weak, since the reply to a join may come after the dialog has gone; it is tested before use.
    WeakPtr<LeagueViewerDialog> dialog_;
    // Borrowed, and null until setLeague. A successful join moves it to the league held by the
    // manager.
    const LeagueData* league_ = nullptr;
    // Refilled by refresh, so changes to the league's members don't show until refresh runs again.
    std::vector<LeagueMemberData> rows_;
    ItemGrid<LeagueViewerMemberItem>* members_ = nullptr;
    RectTextButton* joinButton_ = nullptr;
    LeagueBanner* banner_ = nullptr;
    MyLabel* name_ = nullptr;
    TextBF1TTF2Panel* leader_ = nullptr;
    TextBF1TTF2Panel* memberCount_ = nullptr;
    TextBF1TTF2Panel* medals_ = nullptr;
    engine::TtfLabel* notice_ = nullptr;
};

/// The camp dialog around a league that the player looks at.
class LeagueViewerDialog : public MyCampDialog {
public:
    bool init(const LeagueData* league);

    LeagueViewerTabItem* getContent() const { return content_; }

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override { return ""; }

    const LeagueData* league_ = nullptr;
    LeagueViewerTabItem* content_ = nullptr;
};

}  // namespace vh
