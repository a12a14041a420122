/*
 * Declares the page for one side of a league war, the rows of its two lists and the box that swaps
 * a fighter for a reserve. Rows hold shared pointers to the war's records, and the lists fill them
 * by index from a vector kept by the page or the box. The box reports back to the page that opened
 * it through refresh.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/league/model/league_map_item_data.h"
#include "ui/builder/auto_base_message_box.h"
#include "ui/builder/auto_ui_base_node.h"
#include "ui/lists/item_grid.h"

namespace vh {

class LeagueBanner;
class LeagueWarInfo;
class PumpikScore;
class PlayerName;
class RankIcon;
class Reply;
class TextBF1TTF2Panel;

using WarMemberPtr = std::shared_ptr<LeagueMapItemData>;

/// A fighter of the war: the two attacks and the camp's defence.
class LeagueWarMemberItem : public AutoUiBaseNode {
public:
    bool init();
    void setData(const WarMemberPtr& record);
    // Null until the first setData with a record.
    const WarMemberPtr& getData() const { return record_; }
    bool isHighlighted() const { return highlighted_; }

private:
    WarMemberPtr record_;
    RankIcon* badge_ = nullptr;
    PlayerName* name_ = nullptr;
    // The index is the attack's place in the record's attackDetails: 0 is the first attack, 1 the
    // second.
    PumpikScore* attacks_[2] = {};
    PumpikScore* defence_ = nullptr;
    // Set anew by each setData with a record: true only for the player's own row.
    bool highlighted_ = false;
};

/// A member who stays behind, who can take a fighter's place.
class LeagueWarChangeMemItem : public AutoUiBaseNode {
public:
    bool init();
    void setData(const WarMemberPtr& record);
    void setFocused(bool focused);
    const WarMemberPtr& getData() const { return record_; }

private:
    WarMemberPtr record_;
    RankIcon* badge_ = nullptr;
    PlayerName* name_ = nullptr;
};

/// One league's side of the war: its header and its fighters.
class LeagueWarTabItem : public AutoUiBaseNode {
public:
    static LeagueWarTabItem* create(LeagueWarInfo* dialog, bool opponent) {
        return engine::create<LeagueWarTabItem>(dialog, opponent);
    }
    bool init(LeagueWarInfo* dialog, bool opponent);

    /// Asks for the league's fighters.
    void active() override;
    void refresh();
    void showPopView(int index);

    ItemGrid<LeagueWarMemberItem>* getList() const { return list_; }

private:
    void fillRow(LeagueWarMemberItem& row, int index);
    void c2s_checkJoinWarPlayer(int leagueId, bool showLoading);
    void s2c_checkJoinWarPlayer(const Reply& reply);

    // Fixed in init. It decides which league is asked for, which roster the reply fills and
    // whether swaps are offered.
    bool opponent_ = false;
    // Row i of the list shows rows_[i], so the two must change together, as refresh does.
    std::vector<WarMemberPtr> rows_;
    ItemGrid<LeagueWarMemberItem>* list_ = nullptr;
    LeagueBanner* banner_ = nullptr;
    TextBF1TTF2Panel* leader_ = nullptr;
    TextBF1TTF2Panel* members_ = nullptr;
    TextBF1TTF2Panel* medals_ = nullptr;
};

/// Chooses a reserve to fight in a fighter's place, and asks the server to swap them.
class ChangeMemMessageBox : public AutoBaseMessageBox {
public:
    static ChangeMemMessageBox* showMessage(LeagueWarTabItem* page, int fromPlayerId,
                                            std::vector<WarMemberPtr> reserves);
    bool init(LeagueWarTabItem* page, int fromPlayerId, std::vector<WarMemberPtr> reserves);

    void confirmCallBack();
    void focus(int index);
    int getFocused() const { return focused_; }
    ItemGrid<LeagueWarChangeMemItem>* getList() const { return list_; }

private:
    WidgetLayout* createRootWidget() override;

    void fillRow(LeagueWarChangeMemItem& row, int index);
    void c2s_changeLeagueWarMember(int fromPlayerId, int toPlayerId, bool showLoading);
    void s2c_changeLeagueWarMember(const Reply& reply);

    // Weak, because the page can go away while the box is open or waiting for its reply.
    WeakPtr<LeagueWarTabItem> page_;
    // The player id of the fighter who is to give way.
    int from_ = 0;
    // The box's own list from when it was opened; focused_ is an index into it.
    std::vector<WarMemberPtr> reserves_;
    ItemGrid<LeagueWarChangeMemItem>* list_ = nullptr;
    // -1 while no reserve is chosen.
    int focused_ = -1;
};

}  // namespace vh
