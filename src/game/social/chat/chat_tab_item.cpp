#include "game/social/chat/chat_tab_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/hud/camp_ui.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_message_list.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kLabelSize = 24;
constexpr float kCooldownSize = 15;
constexpr float kInputSize = 20;
constexpr float kInputHeight = 40;
constexpr int kMaxLineLength = 256;
constexpr float kBannerScale = 0.8f;
// The list keeps inside the rim of its board at the sides and the bottom, which its rows would
// otherwise cover; its top stays where the donation pop-up looks for the rows.
constexpr float kListRim = 6;
/// "WorldChat" ends the wait with this code.
constexpr int kWaitBought = 80;
/// The seconds of the wait that the server keeps, in a reply that bought nothing.
constexpr const char* kWaitLeft = "world_chat_cd";
constexpr int kWaitSeconds = 35;

void showCountdown(MyLabel& label, float seconds) {
    label.setString(convertTime2String(static_cast<int>(seconds)));
}

Size listSize(const Node& area) {
    return {area.getWidth() - 2 * kListRim, area.getHeight() - kListRim};
}

}  // namespace

ChatTabItem::ChatTabItem() = default;
ChatTabItem::~ChatTabItem() = default;

bool ChatTabItem::init(ChatDailog* dialog) {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("new_coalition_chat");
    build(dialog, std::make_unique<ChatMessageList>(dialog, listSize(*widget("Messagelist"))));
    place("InputIconArea", LeagueBanner::create(leagues().getMyLeague().banner))
        ->setScale(kBannerScale);
    addButton("InputIconArea", ScaleButton::create(image_ui_talk),
              {this, &ChatTabItem::viewLeagueInfoBtnCallback})
        ->setOpacity(0);
    sideButton_ = addButton("DonateButton", ScaleButton::create(image_campinfo_union_tiny),
                            {this, &ChatTabItem::askDonateBtnCallback});
    addLabel("DonateLabel", tr("donate"), kLabelSize)->setColor(ccClorWhiteGray);
    addLabel("InputLableArea", leagues().getMyLeague().name, kLabelSize, Anchor::kLeft)
        ->setColor(ccClorWhiteGray);
    sideNumber_->setVisible(false);
    return true;
}

void ChatTabItem::build(ChatDailog* dialog, std::unique_ptr<ChatMessageList> list) {
    (void)dialog;
    UIHelper::setBackground(widget("Messagelist"), image_ui_setting_bg, {15, 15, 1, 1});

    send_ = addButton("InputButton", ScaleButton::create(image_ui_talk),
                      {this, &ChatTabItem::sendBtnCallback});

    Node* focus = widget("InputFocus");
    auto* background = NineSlice::createWithFrameName(image_ui_boardnew.name, {15, 8, 1, 1});
    editBox_ = engine::create<EditBox>(Size{focus->getWidth(), kInputHeight}, background);
    editBox_->setFont(ccFontName, kInputSize);
    editBox_->setFontColor(ccClorWhiteGray);
    editBox_->setPlaceHolder(tr("chat_placeholder"));
    editBox_->setPlaceHolderColor(ccClorWhiteGray);
    editBox_->setMaxLength(kMaxLineLength);
    editBox_->setReturnType(ReturnType::Send);
    editBox_->setDelegate(this);
    place("InputFocus", editBox_.get(), Anchor::kLeft);
    addInput(editBox_);

    list_ = std::move(list);
    GridView* view = list_->getListView();
    view->setPosition(kListRim, kListRim);
    widget("Messagelist")->addChild(view);
    getInputLayerGroup()->addInputLayer(list_->getInputLayer());
    list_->reload();

    sideNumber_ = MyLabel::create("", kCooldownSize);
    inputLayer_ = InputLayer::create(this);
}

void ChatTabItem::refresh() {}

bool ChatTabItem::canChat() const {
    return chat().isConnected() && leagues().isInLeague();
}

void ChatTabItem::showSendable(bool sendable) {
    send_->setEnabled(sendable);
    send_->setColor(sendable ? ccClorWhite : kGray);
}

void ChatTabItem::update(float dt) {
    MyWidgetLayer::update(dt);
    if (!sideNumber_->getParent()) sideButton_->addChild(sideNumber_);
    UIHelper::setNodeToCenter(sideButton_, sideNumber_);

    const float cooldown = DonateSoldierManager::getInstance()->getAskReinforceCD();
    ResourceDataHelper::createSpirte(
        cooldown > 0 ? image_sandclock_tiny : image_campinfo_union_tiny,
        dynamic_cast<Sprite*>(sideButton_->getNormalImage()));
    sideNumber_->setVisible(cooldown > 0);
    if (cooldown > 0) showCountdown(*sideNumber_, cooldown);

    list_->update(dt);
    showSendable(canChat());
}

std::string ChatTabItem::typedText() const {
    const std::string& text = editBox_->getText();
    return StringUtil::trim(text).empty() ? std::string{} : text;
}

void ChatTabItem::sendBtnCallback() {
    const std::string text = typedText();
    if (!text.empty()) chat().sendMessage(text);
    editBox_->setText("");
}

void ChatTabItem::editBoxReturn(EditBox*) {
    sendBtnCallback();
}

void ChatTabItem::askDonateBtnCallback() {
    if (CampUI* camp = CampUI::current()) return camp->startAskReinforce(false);
    if (PvEMapMenu* menu = PvEMapMenu::current()) menu->startAskReinforce();
}

void ChatTabItem::viewLeagueInfoBtnCallback() {
    if (CampUI* camp = CampUI::current()) return camp->startLeagueManage(false);
    if (PvEMapMenu* menu = PvEMapMenu::current()) menu->startLeagueManage();
}

// The world

bool ChatTabWorldItem::init(ChatDailog* dialog) {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("new_coalition_chat");
    build(dialog, std::make_unique<WorldChatMessageList>(dialog, listSize(*widget("Messagelist"))));
    place("InputIconArea", ResourceDataHelper::createSpirte(image_ic_world_chat));
    sideButton_ = addButton("DonateButton", ScaleButton::create(image_sandclock_tiny),
                            {this, &ChatTabWorldItem::askOpenLimitChatBtnCallback});
    addLabel("InputLableArea", tr("global_chat"), kLabelSize, Anchor::kLeft)
        ->setColor(ccClorWhiteGray);
    return true;
}

void ChatTabWorldItem::refresh() {
    list_->reload();
}

// A line given while the link is rebuilt, as it is for some seconds after every pause, goes out
// once it stands.
bool ChatTabWorldItem::canChat() const {
    return !cooling_;
}

void ChatTabWorldItem::update(float dt) {
    MyWidgetLayer::update(dt);
    if (!sideNumber_->getParent()) sideButton_->addChild(sideNumber_);
    UIHelper::setNodeToCenter(sideButton_, sideNumber_);

    const float cooldown = chat().getWorldChatCD();
    cooling_ = cooldown > 0;
    if (cooling_) showCountdown(*sideNumber_, cooldown);
    list_->update(dt);

    const bool sendable = canChat();
    showSendable(sendable);
    sideButton_->setVisible(!sendable);
    sideNumber_->setVisible(!sendable);
}

void ChatTabWorldItem::sendBtnCallback() {
    // A blank line keeps what was typed, since the wait has not been spent on it; so does a line
    // ended with the keyboard's key while the wait runs, which the greyed button would not send.
    const std::string text = typedText();
    if (text.empty() || !canChat()) return;

    chat().sendWorldChatMessage(text);
    editBox_->setText("");
    cooling_ = true;
}

void ChatTabWorldItem::askOpenLimitChatBtnCallback() {
    const int cooldown = static_cast<int>(chat().getWorldChatCD());
    if (cooldown <= 0) return;

    purchases().purchase(Price(0, BlacksmithPrices::time2zeus(cooldown, true)), tr("cooldwon"),
                         tr("use_zeus_to_cooldown"),
                         {this, &ChatTabWorldItem::comfireOpenLimitChatBtnCallback});
}

void ChatTabWorldItem::comfireOpenLimitChatBtnCallback(BoxResult result) {
    // The wait may have run out while the box stood open: the tab has opened by itself, and there
    // is nothing left to buy.
    if (result != BoxResult::Ok || chat().getWorldChatCD() <= 0) return;

    // The offer was priced for everyone, but beginners are charged nothing.
    paidZeus_ = BlacksmithPrices::time2zeus(static_cast<int>(chat().getWorldChatCD()), false);
    Purse().payZeus(paidZeus_).store();
    showWaitOverlay(kWaitSeconds);
    Request(NetParams::kWorldChat)
        .set("cost_zeus", paidZeus_)
        .with(addTotals)
        .commit({this, &ChatTabWorldItem::onRequestCompleted});
}

void ChatTabWorldItem::onRequestCompleted(const Reply& reply) {
    // Every answer ends the wait; errors have gone to the request layer.
    hideWaitOverlay();

    if (reply.code() != kWaitBought) {
        // Nothing was bought, so the diamonds come back. The server tells the wait that it keeps,
        // which may have ended where this one still ran.
        Purse().refundZeus(std::exchange(paidZeus_, 0)).store();
        if (reply.has(kWaitLeft)) chat().setWorldChatCD(reply.get<float>(kWaitLeft));
        EventUtil::postEvent(MyProtocal::Msg_SyncData);
        if (chat().getWorldChatCD() > 0) Toast::showWarning(tr("world_chat_not_bought"));
        return;
    }
    paidZeus_ = 0;
    cooling_ = false;
    chat().setWorldChatCD(0);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace vh
