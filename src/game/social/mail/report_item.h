#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprites/color_layer.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ForceLossList;
class MyLabel;
class NewPumkinScore;
class PlayerName;
class RectTextButton;
class RewardPanel;
class WarReportData;
class XpLevel;

/// Between two robbed items of a mine report: they share a stretch of 320 points, up to 160
/// apart, and many stand close.
int lootSpacing(int count);

/// The board of a battle's outcome: won or lost, in a word.
class ResultBoard : public engine::Node {
public:
    static ResultBoard* create(bool win);
    bool init(bool win);
    void setResult(bool win);
    bool isWin() const { return win_; }

private:
    RefPtr<engine::Sprite> board_;
    RefPtr<MyLabel> label_;
    bool win_ = false;
};

/// One battle report of the mailbox: the opponent, the outcome, the spoils and the opponent's army,
/// with a replay, a revenge for a lost defence, a message to the opponent, and a menu of what else
/// can be done with the opponent. The row shows a report that the mailbox owns.
class ReportItem : public MyWidgetLayer {
public:
    static ReportItem* create() { return engine::create<ReportItem>(); }
    bool init();

    void setData(std::shared_ptr<WarReportData> report);
    const std::shared_ptr<WarReportData>& getData() const { return report_; }

    /// The menu of hero, formation, friendship and sharing, unless the point is on a button.
    virtual void showPopBtns(engine::Vec2 location);
    virtual void shareBtnCallback();
    virtual void viewHeroBtnCallback();
    virtual void viewFormationBtnCallback();
    virtual void addFriendBtnCallback();

    void replayBtnCallback();
    void revengeBtnCallback();
    void msgBtnCallback();

    RectTextButton* getRevengeButton() const { return revenge_; }
    engine::Node* getReplayButton() const { return replay_; }
    engine::Node* getMessageButton() const { return message_; }
    MyLabel* getStatusLabel() const { return status_; }
    ResultBoard* getResultBoard() const { return resultBoard_; }
    PlayerName* getNameWidget() const { return name_; }
    /// The pictures and amounts that the last report added.
    const std::vector<RefPtr<engine::Node>>& getAddedNodes() const { return added_; }
    InputLayer* getArmyInput() const;

private:
    void showMineReport(const WarReportData& report);
    void showAttackReport(const WarReportData& report);
    void showDefenceReport(const WarReportData& report);
    void showStars(int stars);
    void showStatus(const std::string& text);
    void addMineIcons(int kind, int count);
    void addRobbedItems(const WarReportData& report);
    engine::Node* addLoot(const ImageData* image, const std::string& text, float x);
    void removeAddedNodes();

    void postPVPRevenge();
    void onRevengeReply(const class Reply& reply);
    void onMessageAnswered(BoxResult result);

    std::shared_ptr<WarReportData> report_;
    std::shared_ptr<std::string> messageText_ = std::make_shared<std::string>();
    std::vector<RefPtr<engine::Node>> added_;
    engine::Vec2 resultPosition_;

    RefPtr<XpLevel> level_;
    RefPtr<PlayerName> name_;
    RefPtr<MyLabel> time_, status_;
    RefPtr<RewardPanel> rewards_;
    RefPtr<ForceLossList> army_;
    RefPtr<RectTextButton> revenge_;
    RefPtr<engine::Node> replay_, message_;
    RefPtr<NewPumkinScore> score_;
    RefPtr<ResultBoard> resultBoard_;
};

}  // namespace vh
