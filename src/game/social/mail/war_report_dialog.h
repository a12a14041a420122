#pragma once

#include <memory>

#include "game/hud/my_camp_dialog.h"

namespace vh {

class MailList;
class MyLabel;
class MyToggleTab;
class Reply;
class WarReportList;

/// The mailbox: the reports of the player's attacks, those of the attacks on the camp, and the
/// mails, each on a tab with a badge for what is new.
class WarReportDialog : public MyCampDialog {
public:
    enum class MainTabType { Attack = 0, Defence = 1, Announcement = 2 };

    static WarReportDialog* create() { return engine::create<WarReportDialog>(); }
    WarReportDialog();
    ~WarReportDialog() override;
    bool init();

    void showTab(MainTabType tab);
    MainTabType getCurrentTab() const;

    void update(float dt) override;

    MyToggleTab* getTabs() const { return tabs_; }
    WarReportList& getReportList() const { return *reports_; }
    MailList& getMailList() const { return *mails_; }
    MyLabel* getEmptyLabel() const { return empty_; }

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;

    void attackTabCallback();
    void defenceTabCallback();
    void announcementTabCallback();
    void onMailsLoaded(const Reply& reply);

    MyToggleTab* tabs_ = nullptr;
    RefPtr<MyLabel> empty_;
    std::unique_ptr<WarReportList> reports_;
    std::unique_ptr<MailList> mails_;
};

}  // namespace vh
