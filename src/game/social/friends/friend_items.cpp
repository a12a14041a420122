/*
 * Builds the rows of the friends' lists: a friend, a received gift and a player found by search.
 * They share a base that fills in the number, icon, name, medals, league and picture. Rows are
 * filled again for other entries, so setData clears or replaces what the last fill added, and it
 * must run after init. Friend and gift rows read the player's friend data by index, while a search
 * row is handed its record. Taps are passed on by id or index to the friends' tab, the dialogs or
 * the viewers.
 */
#include "game/social/friends/friend_items.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/image_cipher.h"
#include "core/services/http_image_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/hud/pop_item.h"
#include "game/hud/rank_icon.h"
#include "game/league/banner/league_banner.h"
#include "game/player/model/data_manager.h"
#include "game/social/friends/friend_gift_list.h"
#include "game/social/friends/friend_tab_item.h"
#include "game/social/friends/lel_message_dialog.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/rankings/rank_item.h"
#include "ui/badges/player_name.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"
#include "util/string_util.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kDefaultAvatar = "image/spIcon/facebook_default.jpg";
constexpr float kDefaultAvatarScale = 0.8f;
// Downloaded pictures are stretched to this size, whatever their own shape.
constexpr Size kAvatarSize{100, 62};
constexpr float kTextSize = 24;
constexpr float kDoneTextSize = 20;
constexpr float kBannerScale = 0.5f;
constexpr float kBannerGap = 10;
constexpr int kSplits = 4;
/// Of the button that the gift's picture lies on.
constexpr float kIconShare = 0.8f;

FriendsData& friends() {
    return *player().getFriendData();
}

void showDefaultAvatar(Node* node) {
    Sprite* picture = create<Sprite>(std::string(kDefaultAvatar));
    picture->setScale(kDefaultAvatarScale);
    UIHelper::addNodeToCenter(node, picture);
}

/// A downloaded picture, if it is there and is one.
Sprite* downloadedAvatar(const std::string& path) {
    if (!FileUtils::instance().isFileExist(path)) return nullptr;

    // Pictures from the network come as they are, not enciphered like the package's.
    const PlainImageScope plain;
    // The scope object above must be alive while the sprite is created. It ends when the function
    // returns, so pictures loaded later are treated as enciphered again.
    auto* picture = create<Sprite>(path);
    // A file that is no picture counts as missing. This also keeps a zero width or height out of
    // the divisions in setFaceBookHeadImage.
    if (!picture || picture->getWidth() <= 0 || picture->getHeight() <= 0) return nullptr;
    return picture;
}

}  // namespace

// Every row

bool BaseFriendItem::init(std::string_view layout) {
    if (!MyWidgetLayer::init()) return false;

    // The layout comes from the derived row and must hold every widget named here, the four splits
    // among them, as well as those that the fill methods use, such as "state".
    setRootLayout(layout);
    UIHelper::setBackground(getRootWidget(), image_ui_board1010, {10, 10, 1, 1});
    for (int i = 1; i <= kSplits; ++i) {
        UIHelper::setBackground(widget(HString::format("split%d", i)), image_rank_split_bg,
                                {2, 2, 1, 1});
    }
    // The numbers given to the widgets here are placeholders until showPlayer writes the real
    // ones.
    number_ = place("number", ImageNumberPair::create(&image_rank_bg, "10", 20,
                                                      ImageNumberPair::Side::Center, 3));
    icon_ = place("avatar", RankIcon::create());
    name_ = place("name", PlayerName::create("", {.fontSize = kTextSize}), Anchor::kLeft);
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "200"), Anchor::kLeft);
    // Makes the parts of the row fade together with it.
    setCascadeOpacityEnabled(true);
    return true;
}

// Adds a picture without removing an earlier one, so callers empty the node first. An empty or
// unfit id gets the default picture. A good id gets the downloaded file if there is one; otherwise
// the download is asked for and the default stands in.
void BaseFriendItem::setFaceBookHeadImage(Node* node, const std::string& facebookId) {
    if (facebookId.empty()) return showDefaultAvatar(node);

    // The id comes from another player and goes into a path: one that is unfit has no picture.
    const std::optional<std::string> path = HttpImageManager::avatarPath(facebookId);
    if (!path) return showDefaultAvatar(node);

    if (Sprite* picture = downloadedAvatar(*path)) {
        UIHelper::addNodeToCenter(node, picture);
        // Width and height are scaled apart: a picture of 200 by 124 is halved both ways, while
        // one of 50 by 50 is scaled by 2 and by 1.24 and so comes out wider than high.
        picture->setScaleX(kAvatarSize.width / picture->getWidth());
        picture->setScaleY(kAvatarSize.height / picture->getHeight());
        return;
    }
    // Shown the next time that the row is filled.
    HttpImageManager::instance()->questFBAvatar(facebookId);
    showDefaultAvatar(node);
}

void BaseFriendItem::showPlayer(int number, const FriendSearchInfo& info) {
    number_->setString(HString::format("%d", number));
    icon_->setData(0, info.heroClass, info.level);
    name_->setName(info.name, 0);
    name_->setCountry(info.country);
    medal_->setString(HString::format("%d", info.medal));
    showLeague(info);
}

void BaseFriendItem::showLeague(const FriendSearchInfo& info) {
    Node* state = widget("state");
    // The league part is built anew on each fill; without this the banner and name of the last
    // player would stay underneath.
    state->removeAllChildren();
    if (info.leagueName.empty()) {
        UIHelper::addNodeAt(state, MyLabel::create(tr("friend_noleague"), kTextSize),
                            Anchor::kLeft);
        return;
    }

    auto* banner = LeagueBanner::create(info.leagueLogo);
    banner->setScale(kBannerScale);
    UIHelper::addNodeAt(state, banner, Anchor::kLeft);
    // The banner is drawn at half size, so its width is halved here too: a banner 60 wide gives an
    // indent of 40.
    const float indent = banner->getWidth() * kBannerScale + kBannerGap;
    auto* name = MyLabel::create(info.leagueName, kTextSize, false);
    // The name gets what the banner leaves. In a field 240 wide with an indent of 40, that is 200.
    name->setMaxWidth(state->getWidth() - indent);
    UIHelper::addNodeAt(state, name, Anchor::kLeft);
    // The name is first set at the left edge, where the banner stands, and then moved clear of it.
    UIHelper::moveNode(name, {indent, 0});
}

MyLabel* BaseFriendItem::addDoneLabel(std::string_view where) {
    // The label takes the same place as the row's gift button, so setData has to show one and hide
    // the other. It starts hidden, as the button is there first.
    MyLabel* label = addLabel(where, tr("friend_nogiftsend"), kDoneTextSize, Anchor::kRight);
    label->setVisible(false);
    return label;
}

// A friend

bool FriendManageItem::init() {
    if (!BaseFriendItem::init("friend_manage_item")) return false;

    giftButton_ =
        addTextButton("btn", tr("friend_sendgift_btn"), {this, &FriendManageItem::giftBtnCallback});
    sentLabel_ = addDoneLabel("btn");
    return true;
}

void FriendManageItem::setData(int index) {
    // An index outside the list leaves the row as it was.
    if (index < 0 || index >= std::ssize(friends().friendList)) return;

    const FriendInfo& info = friends().friendList[index];
    index_ = index;
    // The id is copied, so the callbacks still mean this friend if the list changes its order
    // after the fill.
    friendId_ = info.id;
    showPlayer(index, info);
    widget("fbhead")->removeAllChildren();
    setFaceBookHeadImage(widget("fbhead"), info.facebook);

    // A gift type on record means that this friend has had a gift, so the label takes the button's
    // place.
    const bool sent = info.presentType != GiftType::None;
    sentLabel_->setVisible(sent);
    giftButton_->setVisible(!sent);
}

void FriendManageItem::giftBtnCallback() {
    setIsBtnClicked(true);
    Node* scene = Director::get().getRunningScene();
    if (!scene) return;
    // Takes away a strip that is still open, perhaps for another friend, so that there is one at a
    // time.
    if (auto* open = scene->getChildByTag<FriendGiftList>(FriendGiftList::kTag)) {
        open->removeFromParent();
    }

    FriendGiftList* picker = FriendGiftList::create(friendId_);
    if (!picker) return;
    // Hands over the middle of the button's lower edge in world coordinates. The strip hangs from
    // that point by its arrow.
    picker->setPosition(giftButton_->convertToWorldSpace({giftButton_->getWidth() / 2, 0}));
    // The tag is what the search above finds on the next tap; the same number sets the strip above
    // the rest of the scene.
    openDialog(picker, {.zOrder = FriendGiftList::kTag, .tag = FriendGiftList::kTag});
}

// Each entry's callback first fades this menu out and then acts on the friend's id from the last
// fill.
void FriendManageItem::showFriendManageDlg() {
    PopItemBtns::showBtnsPop(
        this, {{tr("friend_manage_message_btn"), {this, &FriendManageItem::btnMessageCallback}},
               {tr("hero_info"), {this, &FriendManageItem::btnInfoCallback}},
               {tr("view_formation"), {this, &FriendManageItem::btnViewFormationCallback}},
               {tr("friend_manage_delete_btn"), {this, &FriendManageItem::btnDeleteCallback}}});
}

void FriendManageItem::btnMessageCallback() {
    PopItemBtns::fadeOut();
    LelMessageDialog::show(friendId_, LelMessageDialog::State::LeaveMessage);
}

void FriendManageItem::btnInfoCallback() {
    PopItemBtns::fadeOut();
    HeroViewerHelper::getInstance()->viewPlayer(friendId_);
}

void FriendManageItem::btnViewFormationCallback() {
    PopItemBtns::fadeOut();
    HeroViewerHelper::getInstance()->viewPlayerFormation(friendId_);
}

void FriendManageItem::btnDeleteCallback() {
    PopItemBtns::fadeOut();
    // Without an open friends' tab nothing is deleted.
    if (FriendTabItem* tab = FriendTabItem::Instance()) tab->deletaFriend(friendId_);
}

// A gift

bool FriendContactItem::init() {
    if (!BaseFriendItem::init("friend_item")) return false;

    time_ = addLabel("time", tr("today"), kTextSize, Anchor::kLeft);
    auto* board = UIHelper::createBoard("ui_button_54_54", {27, 27, 1, 1},
                                        widget("giftIcon")->getContentSize());
    // The button has no text of its own; showGiftIcon lays the gift's picture over its board.
    receiveButton_ = addButton("giftIcon", RectTextButton::create("", board, kTextSize),
                               {this, &FriendContactItem::giftBtnCallback});
    giveBackButton_ = addTextButton("giftbtn", tr("friend_giftback"),
                                    {this, &FriendContactItem::giftBackBtnCallback});
    sentLabel_ = addDoneLabel("giftbtn");
    scheduleUpdate();
    return true;
}

void FriendContactItem::setData(int index) {
    index_ = index;
    if (index < 0 || index >= std::ssize(friends().giftList)) {
        // Stops the countdown in update. The unfit index is kept, and giftBackBtnCallback and
        // showGiftIcon check it before they read the list.
        countdown_ = 0;
        return;
    }

    const FriendGiftInfo& gift = friends().giftList[index];
    // The list counts from 0 and the row shows numbers from 1.
    showPlayer(index + 1, gift);
    // A gift goes at midnight; one that has only just come says so instead.
    countdown_ = gift.elapsed > 0 ? getTodayLeft() : 0;
    if (countdown_ > 0) {
        showTimeLeft();
    } else {
        time_->setString(tr("today"));
    }

    // Emptied for every gift. One that came through Kakao gets no picture, so the place stays
    // blank instead of showing the last sender.
    widget("fbhead")->removeAllChildren();
    if (!gift.fromKakao) setFaceBookHeadImage(widget("fbhead"), gift.facebook);
    showGiftIcon(gift.accepted);
    // The button shows while a gift can still be returned, and the label afterwards.
    giveBackButton_->setVisible(gift.canGiveBack);
    sentLabel_->setVisible(!gift.canGiveBack);
    receiveButton_->setEnabled(!gift.accepted);
}

void FriendContactItem::onEnter() {
    BaseFriendItem::onEnter();
    // A list that reloads cleans up the rows it takes back, which ends their update, and fills
    // them again for the new gifts.
    scheduleUpdate();
}

void FriendContactItem::update(float dt) {
    BaseFriendItem::update(dt);
    // Zero means that there is no countdown, so the text that setData chose is left alone.
    if (countdown_ <= 0) return;

    // Stops at zero: with 0.5 seconds left and a tick of 1, the time becomes 0, is shown once
    // more, and the next tick returns early.
    countdown_ = std::max(0.0, countdown_ - dt);
    showTimeLeft();
}

void FriendContactItem::showTimeLeft() {
    // The fraction is cut off, so 59.9 seconds read as 59.
    time_->setString(StringUtil::toHourMinOrMinSecString(static_cast<int>(countdown_)));
}

void FriendContactItem::showGiftIcon(bool taken) {
    // The old icon goes before a new one is added, or the colored picture would stay under the
    // gray one once the gift is taken.
    if (giftIcon_) giftIcon_->removeFromParent();
    if (index_ < 0 || index_ >= std::ssize(friends().giftList)) return;

    // Any type other than Zeus gets the shoe.
    const bool zeus = friends().giftList[index_].giftType == GiftType::Zeus;
    const ImageData& image = zeus ? (taken ? image_ui_gray_zeus : image_ui_tab_zeusicon)
                                  : (taken ? image_ui_gray_shoe : image_ui_shoe);
    giftIcon_ = addImage("giftIcon", image);
    // Lifts the picture above the button's board, which lies in the same place.
    giftIcon_->setZOrder(1);
    UIHelper::shrinkToFit(giftIcon_, widget("giftIcon")->getContentSize() * kIconShare);
}

void FriendContactItem::giftBtnCallback() {
    // Checked before anything changes, so a refused gift keeps its colored icon and its button and
    // can be taken later.
    if (friends().isReceiveMax()) return Toast::showWarning(tr("friend_receive_countmax"));

    showGiftIcon(true);
    // The button is disabled before the tab is asked, so a second quick tap does not ask for the
    // same gift again.
    receiveButton_->setEnabled(false);
    if (FriendTabItem* tab = FriendTabItem::Instance()) tab->receiveGift(index_);
}

void FriendContactItem::giftBackBtnCallback() {
    // The row may have been filled with an index outside the list, or the list may have shrunk
    // since, so the index is checked again at the tap.
    if (index_ < 0 || index_ >= std::ssize(friends().giftList)) return;
    if (FriendTabItem* tab = FriendTabItem::Instance()) tab->giftBackSend(index_);
}

// A player found

bool FriendSearchItem::init() {
    // Uses the same layout as a friend's row, with the add button where that row has its gift
    // button.
    if (!BaseFriendItem::init("friend_manage_item")) return false;

    addButton_ = addTextButton("btn", tr("friend_search_addbtn"),
                               {this, &FriendSearchItem::addFriendCallback});
    return true;
}

void FriendSearchItem::setData(const FriendSearchInfo& info, int index) {
    playerId_ = info.id;
    showPlayer(index, info);
    widget("fbhead")->removeAllChildren();
    // The empty id leads straight to the default picture, so nothing is downloaded for players who
    // were merely found.
    setFaceBookHeadImage(widget("fbhead"), "");
}

void FriendSearchItem::addFriendCallback() {
    RankItem::addFriendDilaog(playerId_);
}

}  // namespace vh
