#pragma once

#include <optional>
#include <string>

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class ChatMessageItem;
class ChatRequest;
class ChatTabItem;
class ChatTabWorldItem;
class DonatePopView;
class MyTabBtn;
class MyToggleTab;
class NoDonatePopView;

/// The chat window, at the side of the camp or the map: the league's chat, for a member, and the
/// world's, each with its line of input. It hosts the pop-ups of a donation.
class ChatDailog : public CloseButtonDialog {
public:
    /// The open chat, if any.
    static inline WeakPtr<ChatDailog> s_instance;
    /// While a chat exists; the camp keeps its HUD hidden meanwhile.
    static inline bool s_chatOpened = false;

    static ChatDailog* create() { return engine::create<ChatDailog>(); }
    ChatDailog();
    ~ChatDailog() override;
    bool init();

    virtual std::string getTitleText() const { return "Chat"; }

    /// Asks the league whether the row's request still takes soldiers, then opens the donation
    /// pop-up at it, or the one that says why not.
    void donate(ChatMessageItem& row);
    virtual void showPopView(ChatMessageItem* row);
    void showNoDonatePopView(ChatMessageItem* row, const std::string& message);

    /// The request of the league's chat that the player gives to, if it is still there.
    virtual ChatRequest* getSelectedRequest() const;
    virtual void setSelectedRequest(ChatRequest* request);
    virtual ChatMessageItem* getSelectedItem() const;
    virtual void setSelectedItem(ChatMessageItem* row);
    virtual DonatePopView* getPopView() const { return popView_; }
    virtual NoDonatePopView* getNoPopView() const { return noPopView_; }

    MyToggleTab* getTabs() const { return tabs_; }
    /// Null for a player in no league.
    ChatTabItem* getLeagueTab() const { return leagueTab_; }
    ChatTabWorldItem* getWorldTab() const { return worldTab_; }

    void update(float dt) override;
    void toFadeOut() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override;
    void setContentBackground() override;
    void onOutsideTap() override {}

    void leagueTabCallback();
    void worldTabCallback();
    void onDonationAnswer(WeakPtr<ChatMessageItem> row, const char* refusalKey);
    /// Where a pop-up that points at the row's donate button stands, in the dialog.
    engine::Vec2 donateButtonPoint(ChatMessageItem& row) const;

    MyToggleTab* tabs_ = nullptr;
    RefPtr<ChatTabItem> leagueTab_;
    RefPtr<ChatTabWorldItem> worldTab_;
    int lastTab_ = 0;
    /// By its id: the chat may replace its records while the player gives.
    std::optional<int> selectedRequestId_;
    WeakPtr<ChatMessageItem> selectedItem_;
    RefPtr<DonatePopView> popView_;
    RefPtr<NoDonatePopView> noPopView_;
    engine::Vec2 touchStart_;
};

}  // namespace vh
