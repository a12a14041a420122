/*
 * Runs the chat window: it builds the tabs, marks messages read on tab changes and on closing,
 * hands drags beside the board to the camp or map, and drives donations. A donation goes from
 * donate to DonateHelper, whose answer returns through onDonationAnswer and opens one of two
 * pop-ups at the row's button. The selection is a message id and a weak row pointer, since records
 * and rows may go away in between. The static s_instance and s_chatOpened tell other code that a
 * chat is open, and change on construction, fade-out and destruction.
 */
#include "game/social/chat/chat_dailog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/league/model/league_manager.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/social/chat/chat_message_item.h"
#include "game/social/chat/chat_message_list.h"
#include "game/social/chat/chat_tab_item.h"
#include "game/social/donations/donate_pop_view.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/donate_helper.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPopupZOrder = 1001;
/// A tap outside that moved less than this closes the chat; a longer one was a drag of the camp.
constexpr float kCloseTapDistance = 20;

// Where the donation pop-up stands: beside a button high on the screen, above one low on it.
constexpr float kLowestLeftArrow = 95;
constexpr float kBesideX = 35;
// The pop-up's arrow juts 12 points out of its left side, and keeps 4 more clear of the button.
constexpr float kBesideGap = 12 + 4;
constexpr float kBesideY = 70;
constexpr float kAbove = 25;
constexpr float kArrowShift = 25 - 12;

bool inCamp() {
    const MyScene* scene = SceneManager::sharedManager()->getCurrentScene();
    return scene && scene->getSceneType() == SceneType::Camp;
}

}  // namespace

ChatDailog::ChatDailog() {
    s_chatOpened = true;
    s_instance = this;
}

ChatDailog::~ChatDailog() {
    // If another chat has registered itself before this one is destroyed, its entry is left alone.
    if (s_instance.get() == this || !s_instance) s_instance = nullptr;
    s_chatOpened = false;
}

WidgetLayout* ChatDailog::createRootWidget() {
    return loadLayout(json_ui_CoalitionChat);
}

void ChatDailog::setContentBackground() {
    UIHelper::setUIBoardBackground104104(getRootWidget());
}

bool ChatDailog::init() {
    if (!CloseButtonDialog::init()) return false;

    UIHelper::moveNode(getRootWidget(), {-UIHelper::xOffsetIphone4s(true), 0});
    // Outside taps are handled in onTouchEnded instead, where a tap can be told from a drag.
    setCloseOnOutsideTap(false);

    Node* area = widget("myTap");
    tabs_ = place("myTap", MyToggleTab::create(area->getContentSize()));
    tabs_->setHeadActiveSize({145, 59});
    tabs_->setHeadInActiveSize({145, 50});
    addInput(tabs_);

    worldTab_ = ChatTabWorldItem::create(this);
    // The order of adding fixes the indexes: with a league its tab is 0 and the world's is 1;
    // without one the world's tab is 0. The callbacks, update and toFadeOut rely on this.
    if (leagues().isInLeague()) {
        leagueTab_ = ChatTabItem::create(this);
        tabs_->addTab(tr("league_chat"), {this, &ChatDailog::leagueTabCallback}, leagueTab_.get());
        tabs_->addInputLayerSet({leagueTab_->getInputLayer()});
        getInputLayerGroup()->addInputLayer(leagueTab_->getInputLayer());
    }
    tabs_->addTab(tr("global_chat"), {this, &ChatDailog::worldTabCallback}, worldTab_.get());
    tabs_->addInputLayerSet({worldTab_->getInputLayer()});
    getInputLayerGroup()->addInputLayer(worldTab_->getInputLayer());
    tabs_->setActivatedIndex(0);

    popView_ = DonatePopView::create(this);
    noPopView_ = NoDonatePopView::create(this);
    // Both pop-ups are made once and stay hidden; showing one later only fills, places and fades
    // it in.
    for (Node* popup : {static_cast<Node*>(popView_), static_cast<Node*>(noPopView_)}) {
        popup->setVisible(false);
        addChild(popup, kPopupZOrder);
    }

    scheduleUpdate();
    return true;
}

void ChatDailog::update(float dt) {
    CloseButtonDialog::update(dt);
    // The base still needs its update while closing, but the tabs and their markers stop here.
    if (isClosing()) return;

    if (leagueTab_) leagueTab_->update(dt);
    worldTab_->update(dt);

    const auto& heads = tabs_->getMyTabBtnsArray();
    const bool worldActive = !leagueTab_ || tabs_->getActivatedIndex() == 1;
    // Without a league there is one head and no marker. With both tabs, only the one not on screen
    // can carry a marker.
    if (leagueTab_) {
        heads[0]->showNotify(worldActive && chat().hasNewLeagueChatMessage());
        heads[1]->showNotify(!worldActive && chat().hasNewWorldMessage());
    }
}

void ChatDailog::leagueTabCallback() {
    // Coming over from the world tab marks the world's messages read. Since lastTab_ starts at 0,
    // the first activation marks nothing, and neither does choosing the same tab again.
    if (lastTab_ != 0) chat().markAllWorldMessageRead();
    lastTab_ = 0;
}

void ChatDailog::worldTabCallback() {
    // Refreshes on every activation, even when the tab has not changed and nothing is marked read.
    worldTab_->refresh();
    const int index = leagueTab_ ? 1 : 0;
    if (lastTab_ != index) chat().markAllMessageRead();
    lastTab_ = index;
}

void ChatDailog::toFadeOut() {
    // A second call during the fade would post the events and mark the messages again.
    if (isClosing()) return;

    s_instance = nullptr;
    CloseButtonDialog::toFadeOut();
    // Cleared before the HUD is asked back, which it refuses while a chat is open: the mines hear
    // no chat-close of their own, and this is all that brings their HUD and its way home back.
    s_chatOpened = false;
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    // The tab on screen counts as read on closing. Testing lastTab_ alone would not do, because it
    // is also 0 for the world tab of a player without a league.
    if (leagueTab_ && lastTab_ == 0) {
        chat().markAllMessageRead();
    } else {
        chat().markAllWorldMessageRead();
    }
    if (inCamp()) EventUtil::postEvent(MyProtocal::kDialogSynData);
}

bool ChatDailog::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.getLocation();
    return CloseButtonDialog::onTouchBegan(touch);
}

void ChatDailog::onTouchMoved(const Touch& touch) {
    CloseButtonDialog::onTouchMoved(touch);

    // The dialog stands at the left; beside it the camp or the map still follows the finger.
    const float right = getRootWidget()->convertToWorldSpace({getRootWidget()->getWidth(), 0}).x;
    // Moves over the board, or left of its right edge, stay with the dialog.
    if (touch.getLocation().x <= right) return;
    switch (SceneManager::sharedManager()->getCurrentSceneType()) {
        case SceneType::Camp:
            if (CampScene* camp = CampScene::current()) camp->getCampLayer()->onTouchMoved(touch);
            break;
        case SceneType::Map:
            if (MapLayer* map = MapLayer::_currentInstance.get()) map->onTouchesMoved({touch});
            break;
        default: break;
    }
}

void ChatDailog::onTouchEnded(const Touch& touch) {
    CloseButtonDialog::onTouchEnded(touch);
    // The camp's ground settles on a page after a drag beside the dialog.
    if (SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp) {
        // Passed on wherever the finger lifts, since a drag that the camp followed may end over
        // the dialog.
        if (CampScene* camp = CampScene::current()) camp->getCampLayer()->onTouchEnded(touch);
    }
    if (getState() != State::Normal || isOnBoard(touch.getLocation())) return;
    // Measures the straight line from the first touch to the lift. A finger that ends 12 across
    // and 16 up has moved exactly 20, so the chat stays open.
    if (touch.getLocation().distanceTo(touchStart_) < kCloseTapDistance) closeCallback();
}

// Donations

ChatRequest* ChatDailog::getSelectedRequest() const {
    if (!selectedRequestId_) return nullptr;
    // Looked up afresh on each call; the result is null if the record is gone or is not a request.
    return dynamic_cast<ChatRequest*>(chat().findChatDataById(*selectedRequestId_).get());
}

void ChatDailog::setSelectedRequest(ChatRequest* request) {
    selectedRequestId_ = request ? std::optional(request->msgId) : std::nullopt;
}

ChatMessageItem* ChatDailog::getSelectedItem() const {
    return selectedItem_.get();
}

void ChatDailog::setSelectedItem(ChatMessageItem* row) {
    selectedItem_ = row;
}

void ChatDailog::donate(ChatMessageItem& row) {
    ChatRequest* request = row.getRequest();
    if (!request) return;
    // The helper keeps the record while the league is asked; the row may be recycled meanwhile.
    auto shared = std::dynamic_pointer_cast<ChatRequest>(chat().findChatDataById(request->msgId));
    // If the chat has replaced the record, the row shows an outdated one, and nothing is asked for
    // it.
    if (shared.get() != request) return;

    // Selected before the helper is asked, because onDonationAnswer compares the row's request
    // with this selection.
    setSelectedRequest(request);
    setSelectedItem(&row);
    WeakPtr<ChatMessageItem> target = &row;
    DonateHelper::getInstance()->donate(
        std::move(shared),
        {this, [this, target](const char* refusal) { onDonationAnswer(target, refusal); }});
}

void ChatDailog::onDonationAnswer(WeakPtr<ChatMessageItem> target, const char* refusalKey) {
    ChatMessageItem* row = target.get();
    const ChatRequest* shown = row ? row->getRequest() : nullptr;
    // The answer is dropped if the row is gone, now shows another request, or the player has
    // meanwhile selected a different one.
    if (!shown || shown != getSelectedRequest()) return;

    // A null key means that the donation may go ahead.
    if (refusalKey) return showNoDonatePopView(row, tr(refusalKey));
    showPopView(row);
}

Vec2 ChatDailog::donateButtonPoint(ChatMessageItem& row) const {
    const Node* button = row.getDonateButton();
    const Size size = button->getContentSize();
    return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

void ChatDailog::showPopView(ChatMessageItem* row) {
    if (!row) return;
    setSelectedItem(row);

    DonateUnitPack units;
    for (const auto& [type, count] : player().getArmyData()->getAvailableCampUnits()) {
        units.push_back({type, count});
    }
    popView_->setData(units, row);

    const Vec2 p = donateButtonPoint(*row);
    if (p.y > kLowestLeftArrow) {
        popView_->setArrowPos(true);
        // With the dialog's origin at the screen's and no scaling, a button at height 300 gives
        // 300 - 95 + 13 = 218; the cast drops any fraction.
        const auto arrowY = static_cast<float>(
            static_cast<int>(convertToNodeSpace(p).y - kLowestLeftArrow + kArrowShift));
        const float lift = popView_->liftFor(arrowY);
        // The arrow goes down by the lift and the pop-up goes up by the same amount, so the tip
        // stays level with the button. With a lift of 20, an arrow at 218 moves to 198 while the
        // pop-up stands at 90 instead of 70.
        popView_->setLeftArrowPosY(arrowY - lift);
        // A button wider than the usual 35 points each side of its middle is pointed at from
        // beyond its right edge, where the pop-up leaves its caption whole.
        const Node* button = row->getDonateButton();
        const float halfButton = button->getWorldBoundingBox().size.width / 2;
        // Half a width of 40 gives 40 + 16 = 56; half a width of 15 gives 31, so the minimum of 35
        // applies.
        const float beside = std::max(kBesideX, halfButton + kBesideGap);
        popView_->setPosition(convertToNodeSpace({p.x + beside, kBesideY + lift}));
    } else {
        popView_->setArrowPos(false);
        popView_->setPosition(convertToNodeSpace(p + Vec2{0, kAbove}));
    }
    popView_->toFadeIn();
}

void ChatDailog::showNoDonatePopView(ChatMessageItem* row, const std::string& message) {
    if (!row) return;

    noPopView_->setMessage(message);
    // This pop-up stands 25 above the button's middle whatever the button's height on screen.
    noPopView_->setPosition(convertToNodeSpace(donateButtonPoint(*row) + Vec2{0, kAbove}));
    noPopView_->toFadeIn();
}

}  // namespace vh
