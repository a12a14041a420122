/*
 * Runs the three pages of the friends' tab and the requests made from them. An action notes in
 * pending_ what it waits for, along with the friend, gift or index concerned, puts up the wait
 * overlay and asks the friends model. update() looks at the model every frame, and once it no
 * longer waits for a reply, onReplyApplied() takes the noted action and refreshes lists, labels
 * and purse. There is a single pending slot, so a second request replaces what the first was
 * waiting for.
 */
#include "game/social/friends/friend_tab_item.h"

#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/services/google_play.h"
#include "core/services/platform_callback_helper.h"
#include "engine/scene/director.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/edit_box.h"
#include "game/guide/model/achievement_manager.h"
#include "game/hud/my_camp_dialog.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/social/friends/friend_lists.h"
#include "game/social/model/friends/friends_data.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/friend_tip_pop.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/two_text_panels.h"
#include "util/hstring.h"
#include "util/log.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kWaitSeconds = 35;
/// What moves points or gems waits longer.
constexpr int kLongWaitSeconds = 70;
constexpr float kCounterSize = 24;
constexpr int kCounterGap = 8;
constexpr int kSearchLength = 12;
/// The lists keep clear of the bottom bar.
constexpr float kBottomBarOverlap = 40;
constexpr float kListMargin = 10;
/// A gift list this long keeps its place when it reloads.
constexpr int kGiftsThatKeepThePlace = 3;
constexpr int kNoneLabelOrder = 1000;
constexpr const char* kPlatformIcon = "image/spIcon/account_googleplay1.png";
constexpr const char* kPlatformResultKey = "googlePlusResult";

using Pending = FriendTabItem::Pending;

// The values index pageButtons_ and, plus one, name the layout's buttons: page 2 is "btn3". A new
// page has to keep the run unbroken, since loops go from kFriends to kSearch.
enum Page { kFriends = 0, kGifts = 1, kSearch = 2 };

FriendsData& friends() {
    return *player().getFriendData();
}

/// The chosen page's head is the bright one.
NineSlice* pageBoard(bool chosen, Size size) {
    return chosen ? UIHelper::createBoard(image_ui_input_bg.name, {15, 8, 1, 1}, size)
                  : UIHelper::createBoard(image_ui_input_bg2.name, {15, 15, 1, 1}, size);
}

// 3 of 20 reads "3/20".
std::string counted(int count, int most) {
    return HString::format("%d/%d", count, most);
}

// Any type but Zeus takes the points text; the gift's value from the model fills the number in the
// translation.
std::string giftText(const char* zeusKey, const char* pointsKey, GiftType type) {
    return HString::format(tr(type == GiftType::Zeus ? zeusKey : pointsKey),
                           FriendsData::getGiftValue(type));
}

}  // namespace

FriendTabItem::FriendTabItem() = default;
// Stands here because destroying the lists, which are held by unique_ptr, needs their complete
// types from friend_lists.h.
FriendTabItem::~FriendTabItem() = default;

// The parts come before selectMenuBtn() and showCounters(), which use them without null checks,
// and addPageButtons() comes before addPlatformButton(), which puts its button on bottom_. Opening
// the friends page here only shows it: no request goes out until a page button's callback runs.
bool FriendTabItem::init(MyWidgetLayer* owner) {
    if (!MyWidgetLayer::init()) return false;

    s_instance = this;
    owner_ = owner;
    setRootLayout("friend_tab_item");
    addPageButtons();
    addCounters();
    addLists();
    addSearch();
    addPlatformButton();

    none_ = MyLabel::create(tr("no_friend_now"), 20);
    UIHelper::addNodeToCenter(this, none_, kNoneLabelOrder);
    none_->setVisible(false);

    selectMenuBtn(kFriends);
    showCounters();
    scheduleUpdate();
    inputLayer_ = InputLayer::create(this);
    return true;
}

void FriendTabItem::addPageButtons() {
    const std::pair<const char*, Handler> kPages[] = {
        {"friend_manage_page", {this, &FriendTabItem::toBtn1Callback}},
        {"friend_contact_page", {this, &FriendTabItem::toBtn2Callback}},
        {"friend_search_page", {this, &FriendTabItem::toBtn3Callback}},
    };
    const Size size = widget("btn1")->getContentSize();
    for (int page = kFriends; page <= kSearch; ++page) {
        const auto& [key, handler] = kPages[page];
        // The first page's button starts bright, matching the page that init() opens.
        pageButtons_[page] = addButton(
            HString::format("btn%d", page + 1),
            RectTextButton::create(tr(key), pageBoard(page == 0, size), RectTextButton::kFontSize),
            handler);
    }
    bottom_ = widget("bottom_bg");
    UIHelper::setUIBoardDown(bottom_);
}

void FriendTabItem::addCounters() {
    const auto panel = [this](std::string_view where) {
        // Made empty; showCounters() fills in the texts.
        auto* counter = TextTTF1TTF2Panel::create("", kCounterSize, "", kCounterSize);
        counter->setGap(kCounterGap);
        return place(where, counter, Anchor::kRight);
    };
    friendsHeld_ = panel("Label2");
    sent_ = panel("Label");
    // Shares its place with sent_; selectMenuBtn() shows one of the two at most.
    received_ = panel("Label");
}

void FriendTabItem::addLists() {
    const Size visible = Director::get().getVisibleSize();
    // The margin is 10 on a 960 by 640 screen and scales with each side: at 1920 by 1280 it is 20,
    // which takes 40 off both the width and the height of a list.
    const Vec2 margin{kListMargin * visible.width / 960, kListMargin * visible.height / 640};
    const auto areaIn = [&](Node* where) {
        return Size{where->getWidth() - 2 * margin.x, where->getHeight() - 2 * margin.y};
    };
    // The view joins the node tree and its input layer joins this tab's input group; a list needs
    // both, one to be seen and one to be touched.
    const auto addList = [&](FriendListBase& list, Node* where) {
        where->addChild(list.getListView());
        list.getListView()->setPosition(margin);
        getInputLayerGroup()->addInputLayer(list.getInputLayer());
    };

    Node* content = widget("content");
    // Moves the area up by 40 and makes it 40 lower, so 500 becomes 460. It has to happen before
    // areaIn() measures it, as the lists are given their size once, on creation.
    UIHelper::moveNode(content, {0, kBottomBarOverlap});
    content->setContentSize({content->getWidth(), content->getHeight() - kBottomBarOverlap});
    friendList_ = std::make_unique<FriendManageList>(areaIn(content));
    giftList_ = std::make_unique<FriendContactList>(areaIn(content));
    addList(*friendList_, content);
    addList(*giftList_, content);

    allReceive_ =
        addButton("btn4",
                  RectTextButton::create(
                      tr("friend_allreceive_btn"),
                      UIHelper::createBoard(image_ui_button_biger_longboard.name, {75, 41, 1, 1},
                                            widget("btn4")->getContentSize()),
                      20),
                  {this, &FriendTabItem::allReceiveBtnCallback});
}

void FriendTabItem::addSearch() {
    Node* input = widget("search_input");
    auto* box = engine::create<EditBox>(
        input->getContentSize(),
        UIHelper::createBoard(image_ui_dark_area.name, {15, 8, 1, 1}, input->getContentSize()));
    box->setFont(ccFontName, 24);
    box->setFontColor(ccClorWhiteGray);
    box->setPlaceHolderColor(ccClorWhiteGray);
    box->setPlaceHolder(tr("friend_search_intput"));
    box->setMaxLength(kSearchLength);
    box->setReturnType(ReturnType::Done);
    searchBox_ = place("search_input", box);
    addInput(box);

    searchButton_ = addTextButton("search_btn", tr("friend_search_btn"),
                                  {this, &FriendTabItem::serchBtnCallback});

    // This area is not shortened for the bottom bar, which selectMenuBtn() hides on the search
    // page.
    Node* where = widget("search_content");
    const Size visible = Director::get().getVisibleSize();
    const Vec2 margin{kListMargin * visible.width / 960, kListMargin * visible.height / 640};
    searchList_ = std::make_unique<FriendSearchList>(
        Size{where->getWidth() - 2 * margin.x, where->getHeight() - 2 * margin.y});
    where->addChild(searchList_->getListView());
    searchList_->getListView()->setPosition(margin);
    getInputLayerGroup()->addInputLayer(searchList_->getInputLayer());
}

void FriendTabItem::addPlatformButton() {
    auto* caption = MyLabel::create(tr("google_friends"), 25);
    caption->setColor(ccClorWhiteGray);
    auto* icon = engine::create<Sprite>(std::string(kPlatformIcon));

    // With a caption 150 by 25 and an icon 50 high the board is 240 by 80, the icon stands at x 40
    // and the caption at 150, right of the middle to leave the icon room.
    const Size size{caption->getWidth() + 90,
                    std::max(icon->getHeight(), caption->getHeight()) + 30};
    NineSlice* board =
        UIHelper::createBoard(image_ui_button_biger_longboard.name, {75, 41, 1, 1}, size);
    board->addChild(icon);
    icon->setPosition(40, size.height / 2);
    board->addChild(caption);
    caption->setPosition(size.width / 2 + 30, size.height / 2);

    auto* button = ScaleButton::create(board, {this, &FriendTabItem::googlePlusBtnCallback});
    addButton(bottom_, button);
    button->setPosition(size.width / 2 + 6, bottom_->getHeight() / 2);
}

// Gives null for a page outside 0 to 2, so callers have to check.
RectTextButton* FriendTabItem::getPageButton(int page) const {
    return page >= kFriends && page <= kSearch ? pageButtons_[page].get() : nullptr;
}

// Pages

void FriendTabItem::selectMenuBtn(int page) {
    // Only changes what is seen: it asks the model for nothing and leaves none_ alone, so the page
    // callbacks do both. The friends and gift lists lie in the same area, and exactly one list may
    // be visible at a time. A new widget that belongs to a page needs its own line below.
    const Size size = widget("btn1")->getContentSize();
    for (int each = kFriends; each <= kSearch; ++each) {
        pageButtons_[each]->setNormalImage(pageBoard(each == page, size));
    }

    const auto show = [](Node* node, bool shown) { node->setVisible(shown); };
    show(friendList_->getListView(), page == kFriends);
    show(sent_, page == kFriends);
    show(friendsHeld_, page != kSearch);
    show(giftList_->getListView(), page == kGifts);
    show(received_, page == kGifts);
    show(allReceive_, page == kGifts);
    show(searchList_->getListView(), page == kSearch);
    show(searchBox_, page == kSearch);
    show(searchButton_, page == kSearch);
    show(bottom_, page != kSearch);
    // The edit box is hidden by now, and its keyboard must not stay up over another page.
    if (page != kSearch) searchBox_->closeKeyboard();
}

void FriendTabItem::toBtn1Callback() {
    selectMenuBtn(kFriends);
    // Whether the list is empty is known only with the reply, when showNone() decides again; until
    // then the rows of the last load stay.
    none_->setVisible(false);
    wait(Pending::Friends, kWaitSeconds);
    friends().questFriendMangeInfo();
}

void FriendTabItem::toBtn2Callback() {
    selectMenuBtn(kGifts);
    none_->setVisible(false);
    wait(Pending::Gifts, kWaitSeconds);
    friends().questFrienContactInfo();
}

// Sends nothing: the results of the last search stay until the search button is used.
void FriendTabItem::toBtn3Callback() {
    none_->setVisible(false);
    selectMenuBtn(kSearch);
}

void FriendTabItem::serchBtnCallback() {
    const std::string keyword = StringUtil::trim(searchBox_->getText());
    // A text of blanks alone is empty after the trim, and starts neither a request nor a wait.
    if (keyword.empty()) return;

    friends().questSearchFriend(keyword);
    wait(Pending::Search, kWaitSeconds);
}

// What the rows ask for

void FriendTabItem::sendGift(int friendId, GiftType type) {
    if (friends().isSendMax()) return Toast::showWarning(tr("friend_gift_sendmax"));

    // Kept for onReplyApplied(), which needs the friend to mark in the model and the type to word
    // the notice. At the daily limit the method has already returned, leaving these untouched.
    pendingFriendId_ = friendId;
    pendingGiftType_ = type;
    wait(Pending::Send, kWaitSeconds);
    friends().questSendGift(friendId, type);
}

void FriendTabItem::receiveGift(int index) {
    if (friends().isReceiveMax()) return Toast::showWarning(tr("friend_gift_receivemax"));

    // The place in giftList is kept, not an id, so the gift has to stay at that index until the
    // reply has been handled.
    receiveIndex_ = index;
    wait(Pending::Receive, kLongWaitSeconds);
    friends().questReceiveGift(index);
}

void FriendTabItem::giftBackSend(int index) {
    if (friends().isSendMax()) return Toast::showWarning(tr("friend_gift_sendmax"));
    // The index comes from a row, and the list may have changed since the row was filled.
    if (index < 0 || index >= std::ssize(friends().giftList)) return;

    // A gift back is of the kind that came.
    const FriendGiftInfo& gift = friends().giftList[index];
    pendingFriendId_ = gift.id;
    giveBackIndex_ = index;
    giveBackType_ = gift.giftType;
    wait(Pending::GiveBack, kLongWaitSeconds);
    friends().questSendGift(gift.id, gift.giftType);
}

void FriendTabItem::deletaFriend(int friendId) {
    // Only remembered for the box's callback; nothing is sent or waited for until the player
    // confirms.
    deleteId_ = friendId;
    MyMessageBox::showConfirm(tr("network_title"), tr("friend_deltefriend_content"),
                              {this, &FriendTabItem::deletaFriendBoxCallback});
}

void FriendTabItem::deletaFriendBoxCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    wait(Pending::Delete, kLongWaitSeconds);
    friends().questDeleteFriend(deleteId_);
}

void FriendTabItem::allReceiveBtnCallback() {
    MyMessageBox::showConfirm(tr("network_title"), tr("friend_aotureceiveandback"),
                              {this, &FriendTabItem::allReceiveBoxCallback});
}

void FriendTabItem::allReceiveBoxCallback(BoxResult result) {
    // Any other answer ends it here, with no request and no overlay.
    if (result != BoxResult::Ok) return;

    wait(Pending::ReceiveAll, kWaitSeconds);
    friends().questAutoReceivGift();
}

void FriendTabItem::googlePlusBtnCallback() {
    GooglePlay::showLeaderboard();
    PlatformCallbackHelper::shareManager()->registerCallback(
        kPlatformResultKey, {this, &FriendTabItem::googlePlusShowResult}, false);
}

void FriendTabItem::googlePlusShowResult(const std::string& result, const std::string&) {
    logInfo("receive google plus achievement msg");
    // Other results are logged and dropped; only "report" sends the achievement progress.
    if (result != "report") return;

    logInfo("to report achievements");
    AchievementManager::getInstance()->reportProgress();
}

// Answers

void FriendTabItem::wait(Pending pending, int seconds) {
    // The overlay stays until onReplyApplied() hides it or its seconds run out, so each request
    // made through here needs a case there.
    pending_ = pending;
    showWaitOverlay(seconds);
}

void FriendTabItem::update(float dt) {
    MyWidgetLayer::update(dt);
    // Read from the model every frame, so no change of the counts or of the friend list has to be
    // announced to this tab.
    showCounters();
    // The model's flag is the only sign of a reply. It tells nothing of success, which is why the
    // gift cases look at lastSendCode.
    if (pending_ != Pending::None && !friends().waitingReply) onReplyApplied();
    pageButtons_[kGifts]->showNotify(player().hasFirendGift());
}

void FriendTabItem::showCounters() {
    const FriendsData& model = friends();
    sent_->setData(tr("friend_sent_count"), counted(model.presentGiftTimes, model.getSendMax()));
    received_->setData(tr("receive_count"), counted(model.receiveGiftTimes, model.getReceiveMax()));
    friendsHeld_->setData(tr("friend_have_count"),
                          counted(static_cast<int>(model.friendList.size()), model.getFriendMax()));
}

void FriendTabItem::onReplyApplied() {
    FriendsData& model = friends();
    // Cleared before the handling, or the next frame would handle the same reply again.
    const Pending answered = std::exchange(pending_, Pending::None);
    // Deleting takes two replies: the first leads to a new request for the friends and returns
    // with the overlay still up, the second arrives as Pending::Friends, reloads the rows and
    // takes the overlay down.
    if (answered == Pending::Delete) {
        // The list is asked for again, under the same wait.
        pending_ = Pending::Friends;
        return model.questFriendMangeInfo();
    }
    hideWaitOverlay();

    switch (answered) {
        case Pending::Friends:
            reloadFriends();
            showNone(model.friendList.empty(), "no_friend_now");
            break;
        case Pending::Gifts:
            // With 4 gifts or more the list keeps its place, with 3 or fewer it starts from the
            // top.
            reloadGifts(std::ssize(model.giftList) > kGiftsThatKeepThePlace);
            // Has to follow reloadGifts(), which clears the flag. The next load that brings gifts
            // then starts from the top, as the first one does.
            if (model.giftList.empty()) firstGiftLoad_ = true;
            showNone(model.giftList.empty(), "no_gift_now");
            refreshPurse(MyProtocal::kEventFlashHeroEquip);
            break;
        // New results have nothing to do with the old place, so the list goes back to the top.
        case Pending::Search: searchList_->fresh(); break;
        case Pending::Receive:
            model.setFriendGiftReceive(receiveIndex_);
            refreshPurse(MyProtocal::Msg_SyncData);
            break;
        case Pending::Send: {
            std::string text;
            if (model.lastSendCode == FriendsData::GiftCode::Sent) {
                text = giftText("friend_gift_zeus", "friend_gift_movepoint", pendingGiftType_);
                // The model is marked before the reload below, so that the friend's row is filled
                // from the new state.
                model.setFriendGiftSend(pendingFriendId_, pendingGiftType_);
            } else if (model.lastSendCode == FriendsData::GiftCode::NotAFriend) {
                text = tr("friend_gift_notfriend");
            }
            // A hidden list can wait: going back to its page through the button requests and
            // reloads it anyway.
            if (friendList_->getListView()->isVisible()) reloadFriends();
            FriendTipPop::showPop(text);
            break;
        }
        case Pending::GiveBack:
            model.setFriendGiftBack(pendingFriendId_);
            // Follows the change to the model, which the rows read as they are filled.
            reloadGifts(true);
            if (model.lastSendCode == FriendsData::GiftCode::Sent) {
                FriendTipPop::showPop(
                    giftText("friend_giftback_zeus", "friend_giftback_movepoint", giveBackType_));
            }
            break;
        case Pending::ReceiveAll:
            reloadGifts(true);
            refreshPurse(MyProtocal::Msg_SyncData);
            break;
        case Pending::None:
        // Never gets here, as it returned above; named so that the switch covers every value
        // without a default.
        case Pending::Delete: break;
    }
}

void FriendTabItem::showNone(bool empty, const char* key) {
    none_->setString(tr(key));
    none_->setVisible(empty);
}

void FriendTabItem::reloadFriends() {
    // The exchange reads and clears the flag in one step: the first load gives fresh(false) and
    // starts from the top, later ones keep the place.
    friendList_->fresh(!std::exchange(firstFriendLoad_, false));
}

void FriendTabItem::reloadGifts(bool keepsPlace) {
    // The flag overrules keepsPlace: while it is set, even reloadGifts(true) starts from the top.
    giftList_->fresh(keepsPlace && !std::exchange(firstGiftLoad_, false));
    // Needed when keepsPlace is false, since && then skips the exchange above and the flag would
    // outlive this load.
    firstGiftLoad_ = false;
}

void FriendTabItem::refreshPurse(const char* campEvent) {
    // The profile's own purse, which stands over the camp's or the map's, shows it too.
    if (auto* profile = dynamic_cast<MyCampDialog*>(owner_.get())) profile->syncData();
    switch (SceneManager::sharedManager()->getCurrentSceneType()) {
        case SceneType::Map:
            if (PvEMapMenu* menu = PvEMapMenu::current()) menu->updateResource();
            break;
        case SceneType::Camp: EventUtil::postEvent(campEvent); break;
        default: break;
    }
}

bool FriendTabItem::onTouchBegan(const Touch& touch) {
    // While hidden, the tab turns touches down before its widgets are asked.
    return isVisible() && MyWidgetLayer::onTouchBegan(touch);
}

}  // namespace vh
