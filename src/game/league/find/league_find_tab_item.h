#pragma once

#include "game/league/model/league_manager.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/lists/item_grid.h"

namespace engine {
class EditBox;
}

namespace vh {

class LeagueItem;
class LeagueManageDialog;
class Reply;

/// The search for a league: at random when the tab opens, or by a word in the name. A row opens
/// the league in the viewer, from which the player may join.
class LeagueFindTabItem : public MyWidgetLayer {
public:
    static constexpr const char* kTag = "LeagueFindTabItem";

    static LeagueFindTabItem* create(LeagueManageDialog* dialog) {
        return engine::create<LeagueFindTabItem>(dialog);
    }
    bool init(LeagueManageDialog* dialog);
    ~LeagueFindTabItem() override;

    /// A random list.
    void active() override;
    void refresh();
    void setVisible(bool visible) override;

    void search(const std::string& keyword);
    ItemGrid<LeagueItem>* getList() const { return list_; }

private:
    void fillRow(LeagueItem& row, int index);
    void viewLeague(int index);
    void onQueryCompleted(const Reply& reply);

    WeakPtr<LeagueManageDialog> dialog_;
    LeagueManager::SearchedLeagues shown_;
    engine::EditBox* keyword_ = nullptr;
    ItemGrid<LeagueItem>* list_ = nullptr;
};

}  // namespace vh
