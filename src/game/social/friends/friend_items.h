#pragma once

#include <string>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ImageNumberPair;
class PlayerName;
class RankIcon;
class RectTextButton;
struct FriendSearchInfo;

/// What every row of the friends' tab shows of a player: a number, the hero's head, the avatar
/// picture, name and flag, medals and league.
class BaseFriendItem : public MyWidgetLayer {
public:
    bool init(std::string_view layout);

    /// The picture of a social-network id, or the default one while it is not downloaded yet.
    virtual void setFaceBookHeadImage(engine::Node* node, const std::string& facebookId);

    ImageNumberPair* getNumber() const { return number_; }

protected:
    /// The game numbers the rows of the friends page and of the search from 0, the gifts' from 1.
    void showPlayer(int number, const FriendSearchInfo& info);
    void showLeague(const FriendSearchInfo& info);
    /// A label that stands in a button's place once the button has done its work.
    MyLabel* addDoneLabel(std::string_view where);

    RefPtr<ImageNumberPair> number_, medal_;
    RefPtr<RankIcon> icon_;
    RefPtr<PlayerName> name_;
};

/// A friend: a gift for him, and on a tap a message, his hero, his formation or parting.
class FriendManageItem : public BaseFriendItem {
public:
    static FriendManageItem* create() { return engine::create<FriendManageItem>(); }
    bool init();

    /// `index` is into the friend list; -1 leaves the row as it is.
    void setData(int index);
    void showFriendManageDlg();

    virtual bool getIsBtnClicked() const { return btnClicked_; }
    virtual void setIsBtnClicked(bool clicked) { btnClicked_ = clicked; }

    void giftBtnCallback();
    void btnMessageCallback();
    void btnInfoCallback();
    void btnViewFormationCallback();
    void btnDeleteCallback();

    int getFriendId() const { return friendId_; }
    RectTextButton* getGiftButton() const { return giftButton_; }
    MyLabel* getSentLabel() const { return sentLabel_; }

    void onTouchMoved(const engine::Touch&) override {}

private:
    int index_ = -1;
    int friendId_ = -1;
    RefPtr<RectTextButton> giftButton_;
    RefPtr<MyLabel> sentLabel_;
    bool btnClicked_ = false;
};

/// A gift of today: to take, and to thank for with one of the same kind.
class FriendContactItem : public BaseFriendItem {
public:
    static FriendContactItem* create() { return engine::create<FriendContactItem>(); }
    bool init();

    /// `index` is into the gift list; -1 stops the countdown.
    void setData(int index);
    void onEnter() override;
    void update(float dt) override;

    void giftBtnCallback();
    void giftBackBtnCallback();

    int getIndex() const { return index_; }
    RectTextButton* getReceiveButton() const { return receiveButton_; }
    RectTextButton* getGiveBackButton() const { return giveBackButton_; }
    MyLabel* getSentLabel() const { return sentLabel_; }
    MyLabel* getTimeLabel() const { return time_; }
    engine::Sprite* getGiftIcon() const { return giftIcon_; }

private:
    void showGiftIcon(bool taken);
    void showTimeLeft();

    int index_ = -1;
    /// Seconds until the gift goes at midnight.
    double countdown_ = 0;
    RefPtr<engine::Sprite> giftIcon_;
    RefPtr<RectTextButton> receiveButton_, giveBackButton_;
    RefPtr<MyLabel> time_, sentLabel_;
};

/// A player whom the search found, who may be asked to be a friend.
class FriendSearchItem : public BaseFriendItem {
public:
    static FriendSearchItem* create() { return engine::create<FriendSearchItem>(); }
    bool init();

    void setData(const FriendSearchInfo& info, int index);
    void addFriendCallback();

    RectTextButton* getAddButton() const { return addButton_; }

private:
    int playerId_ = -1;
    RefPtr<RectTextButton> addButton_;
};

}  // namespace vh
