#pragma once

#include <memory>
#include <string>

#include "game/social/model/friends/friend_records.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class EditBox;
}

namespace vh {

class FriendContactList;
class FriendManageList;
class FriendSearchList;
class RectTextButton;
class TextTTF1TTF2Panel;

/// The profile's friends: three pages of the friends, today's gifts and the search for players,
/// with the day's counts of gifts. It sends what its rows ask for and learns of each answer by
/// watching the model, which says when it has applied one.
class FriendTabItem : public MyWidgetLayer {
public:
    /// The request whose answer the tab waits for.
    enum class Pending {
        None = 0,
        Friends = 1,
        Gifts = 2,
        Search = 3,
        Delete = 4,
        Receive = 5,
        Send = 6,
        GiveBack = 7,
        ReceiveAll = 8,
    };

    static FriendTabItem* create(MyWidgetLayer* owner) {
        return engine::create<FriendTabItem>(owner);
    }
    /// The tab that is open, or null.
    static FriendTabItem* Instance() { return s_instance.get(); }

    FriendTabItem();
    ~FriendTabItem() override;
    bool init(MyWidgetLayer* owner);

    FriendManageList* getFriendManageList() const { return friendList_.get(); }
    FriendContactList* getFriendContactList() const { return giftList_.get(); }
    FriendSearchList* getFriendSearchList() const { return searchList_.get(); }
    InputLayer* getInputLayer() const { return inputLayer_; }
    engine::EditBox* getSearchBox() const { return searchBox_; }
    RectTextButton* getPageButton(int page) const;
    MyLabel* getNoneLabel() const { return none_; }
    Pending getPending() const { return pending_; }

    // The pages
    void toBtn1Callback();
    void toBtn2Callback();
    void toBtn3Callback();
    void selectMenuBtn(int page);

    // What the rows ask for
    void sendGift(int friendId, GiftType type);
    void receiveGift(int index);
    void giftBackSend(int index);
    void deletaFriend(int friendId);
    void deletaFriendBoxCallback(BoxResult result);

    void allReceiveBtnCallback();
    void allReceiveBoxCallback(BoxResult result);
    void serchBtnCallback();
    void googlePlusBtnCallback();
    void googlePlusShowResult(const std::string& result, const std::string& text);

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addPageButtons();
    void addCounters();
    void addLists();
    void addSearch();
    void addPlatformButton();

    void wait(Pending pending, int seconds);
    void showCounters();
    void onReplyApplied();
    void showNone(bool empty, const char* key);
    void reloadFriends();
    void reloadGifts(bool keepsPlace);
    void refreshPurse(const char* campEvent);

    static inline WeakPtr<FriendTabItem> s_instance;

    WeakPtr<MyWidgetLayer> owner_;
    RefPtr<RectTextButton> pageButtons_[3];
    RefPtr<TextTTF1TTF2Panel> friendsHeld_, sent_, received_;
    RefPtr<RectTextButton> allReceive_, searchButton_;
    engine::EditBox* searchBox_ = nullptr;
    RefPtr<engine::Node> bottom_;
    RefPtr<MyLabel> none_;
    std::unique_ptr<FriendManageList> friendList_;
    std::unique_ptr<FriendContactList> giftList_;
    std::unique_ptr<FriendSearchList> searchList_;
    RefPtr<InputLayer> inputLayer_;

    Pending pending_ = Pending::None;
    int pendingFriendId_ = -1;
    GiftType pendingGiftType_ = GiftType::None;
    int receiveIndex_ = -1;
    int giveBackIndex_ = -1;
    GiftType giveBackType_ = GiftType::None;
    int deleteId_ = -1;
    bool firstFriendLoad_ = true;
    bool firstGiftLoad_ = true;
};

}  // namespace vh
