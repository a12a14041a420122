#pragma once

#include <memory>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ChatDailog;
class ChatDataBase;
class ChatLeagueSpellSpeedupItem;
class ChatRequest;
class DonateSoldierData;
class MyProgress;
class PlayerName;
class RectTextButton;
class ShareHealerItem;
class ShareWarReportItem;
class SpeedUpItem;

/// One line of the league chat: the sender with his hero, title and the age of the line, and under
/// the text whatever the line carries: a request for soldiers with its bar and donate button, or
/// the row of a call for help or of a shared replay. The grid recycles rows, so each `setData`
/// replaces all that the last record left. A row shares its record: the chat may replace its lines
/// while a finger still rests on one.
class ChatMessageItem : public MyWidgetLayer {
public:
    static ChatMessageItem* create(ChatDailog* dialog) {
        return engine::create<ChatMessageItem>(dialog);
    }
    bool init(ChatDailog* dialog);

    /// The size that a record's row takes, measured by laying its text out.
    static engine::Size getItemSize(const ChatDataBase* record);

    virtual void setData(std::shared_ptr<ChatDataBase> shown);
    ChatDataBase* getData() const { return data_.get(); }
    ChatDailog* getContext() const;

    void update(float dt) override;

    void refreshDonateButton();
    void enableDonateButton(bool on);
    /// The league's record of the request shown, if it has one.
    std::shared_ptr<DonateSoldierData> getDonateData() const;
    ChatRequest* getRequest() const;

    /// A tap that did not scroll: the sender's menu, unless the tap was meant for a button.
    virtual void showPopBtns(engine::Vec2 location);
    virtual void viewHeroBtnCallback();
    virtual void viewFormationBtnCallback();
    virtual void addFriendBtnCallback();

    PlayerName* getName() const { return name_; }
    MyLabel* getTime() const { return time_; }
    MyLabel* getTitle() const { return title_; }
    MyLabel* getMessage() const { return message_; }
    engine::Sprite* getIcon() const { return icon_; }
    RectTextButton* getDonateButton() const { return donate_; }
    MyProgress* getSelectedBar() const { return selectedBar_; }
    MyProgress* getNormalBar() const { return normalBar_; }

protected:
    /// The world's rows show no league titles.
    virtual bool showsTitle() const { return true; }

private:
    /// What a row of that kind adds to, or takes from, the layout's own height.
    struct Growth {
        float shift = 0;     ///< of the sender's line
        float messageY = 0;  ///< of the text
        float height = 0;    ///< of the row
    };
    static Growth growthOf(const ChatDataBase& record, float textGrowth, float carriedGrowth);

    void showSender(const ChatDataBase& record);
    void showCarried(ChatDataBase& record);
    void showRequestBars(const ChatRequest& request);
    void donateBtnCallback();
    bool isShown() const;

    WeakPtr<ChatDailog> dialog_;
    std::shared_ptr<ChatDataBase> data_;
    /// The line whose sender's menu is up: the grid may give the row another line meanwhile.
    std::shared_ptr<ChatDataBase> popped_;

    RefPtr<MyLabel> message_, split_, time_, title_;
    RefPtr<PlayerName> name_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<RectTextButton> donate_;
    RefPtr<MyProgress> selectedBar_, normalBar_;
    RefPtr<SpeedUpItem> speedUp_;
    RefPtr<ShareWarReportItem> shareReport_;
    RefPtr<ShareHealerItem> shareHealer_;
    RefPtr<ChatLeagueSpellSpeedupItem> leagueSpell_;
};

/// A line of the world chat, where leagues have no titles.
class WorldChatMessageItem : public ChatMessageItem {
public:
    static WorldChatMessageItem* create(ChatDailog* dialog) {
        return engine::create<WorldChatMessageItem>(dialog);
    }

protected:
    bool showsTitle() const override { return false; }
};

}  // namespace vh
