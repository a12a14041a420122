#pragma once

#include <json/forwards.h>
#include <memory>
#include <string>
#include <vector>

#include "ui/builder/auto_ui_base_node.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ClassType;
class ImageNumberPair;
class LeagueManageDialog;
class MySwitchButton;
class PlayerName;
class RankIcon;
class Reply;

/// A player who asked to join the league.
struct LeagueApplicantData {
    static std::shared_ptr<LeagueApplicantData> createDataFromJson(const Json::Value& json);
    void setWithJsonData(const Json::Value& json);
    /// Null for a hero id past the list of heroes.
    const ClassType* heroClass() const;

    int playerId = -1;
    std::string name;
    int heroId = 0;
    int level = 1;
    int medal = 0;
    std::string country;
};

using ApplicantPtr = std::shared_ptr<LeagueApplicantData>;

/// One applicant, with the buttons to take or turn away.
class LeagueDealAskJoinListItem : public AutoUiBaseNode {
public:
    bool init();
    void setData(const ApplicantPtr& applicant, int row);

    /// What the buttons do; the tab hears of them.
    Callback<void(ApplicantPtr)> onAgree;
    Callback<void(ApplicantPtr)> onRefuse;

private:
    ApplicantPtr applicant_;
    RankIcon* badge_ = nullptr;
    PlayerName* name_ = nullptr;
    ImageNumberPair* medal_ = nullptr;
};

/// The leader's tab of the players who asked to join, and of whether joining takes consent.
class LeagueDealAskJoinTabItem : public AutoUiBaseNode {
public:
    static LeagueDealAskJoinTabItem* create(LeagueManageDialog* dialog) {
        return engine::create<LeagueDealAskJoinTabItem>(dialog);
    }
    bool init(LeagueManageDialog* dialog);

    void active() override;
    void refresh();

    const std::vector<ApplicantPtr>& getApplicants() const { return applicants_; }
    MySwitchButton* getSwitch() const { return switch_; }

    void c2s_queryApplicant();
    void c2s_agreeApplicant(const ApplicantPtr& applicant);
    void c2s_deniedApplicant(const ApplicantPtr& applicant);
    void c2s_changeNeedAdmit(int needAdmit);

private:
    void fillRow(LeagueDealAskJoinListItem& row, int index);
    void switchBtnCallback();
    void removeApplicant(const ApplicantPtr& applicant);

    void s2c_queryApplicant(const Reply& reply);
    void s2c_agreeApplicant(const Reply& reply);
    void s2c_changeNeedAdmit(const Reply& reply);

    WeakPtr<LeagueManageDialog> dialog_;
    MySwitchButton* switch_ = nullptr;
    ItemGrid<LeagueDealAskJoinListItem>* list_ = nullptr;
    std::vector<ApplicantPtr> applicants_;
    ApplicantPtr awaited_;
};

}  // namespace vh
