#pragma once

#include <json/value.h>

#include "ui/builder/auto_ui_base_node.h"
#include "ui/lists/item_grid.h"

namespace vh {

class LeagueWarInfo;
class Reply;

/// One fight of the war: who fought whom, which side won, the stars, and its replay.
class LeagueWarSituationItem : public AutoUiBaseNode {
public:
    bool init();
    void setData(const Json::Value& record);
    int getRecordId() const { return recordId_; }

private:
    void replayCallBack();

    int recordId_ = 0;
};

/// How the war stands: the attacks of both sides, and the fights of the player's league.
class LeagueWarTabSituation : public AutoUiBaseNode {
public:
    static constexpr const char* kCounters[] = {"used_count", "won_count", "lose_count",
                                                "left_count"};

    bool init(LeagueWarInfo* dialog);

    /// Asks how the war stands.
    void active() override;
    void setData(const Json::Value& data);

    ItemGrid<LeagueWarSituationItem>* getList() const { return list_; }
    int getRowCount() const { return static_cast<int>(records_.size()); }

private:
    void fillRow(LeagueWarSituationItem& row, int index);
    void c2s_checkWarSituation(bool showLoading);
    void s2c_checkWarSituation(const Reply& reply);

    Json::Value records_ = Json::arrayValue;
    ItemGrid<LeagueWarSituationItem>* list_ = nullptr;
};

}  // namespace vh
