/*
 * Lays out one recycled line of the chat and keeps it current. setData takes a record, measures
 * its text, fills the sender's widgets and the one carried row that suits the record's type, then
 * moves everything by the growth that growthOf works out. getItemSize uses the same growth without
 * a row, so the list can reserve room beforehand; a change to one path must be made in the other.
 * Between calls of setData, update refreshes age, opacity, donate button and request bars. A tap
 * arrives through showPopBtns, which goes to a button or opens the sender's menu.
 */
#include "game/social/chat/chat_message_item.h"
#include "game/heroes/equipment/hero_viewer_helper.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/login_state.h"
#include "core/time_text.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/hud/pop_item.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_league_spell_speedup_item.h"
#include "game/social/donations/share_war_report_item.h"
#include "game/social/donations/speed_up_row.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/chat/chat_share_records.h"
#include "game/social/rankings/rank_item.h"
#include "ui/badges/player_name.h"
#include "ui/bars/progress_bar.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr float kNameSize = 24;
constexpr int kSplitLength = 53;
constexpr Color3 kSplitColor{125, 98, 87};
constexpr Color3 kAgeColor{249, 242, 191};
constexpr Color3 kSystemColor{0, 255, 74};
constexpr Color3 kSharedColor{89, 239, 109};
/// A request that has some soldiers shows at least a sliver of them.
constexpr float kLeastFill = 0.1234f;
// Tested with <=, so a request with 4 donations still keeps the button open and one with 5 closes
// it.
constexpr int kMaxDonations = 4;

using Type = ChatDataBase::Type;

/// The layout's measures, taken once.
struct RowMeasures {
    Size row;
    Rect message, speedUp, shareReport;
    float donateHeight = 0;
    Vec2 icon, name, title, time;
};

Rect frameOf(const WidgetLayout* node) {
    return {node->getPosition(), node->getContentSize()};
}

// Taken from a separate layer that is laid out once and dropped. Live rows move and resize their
// own widgets, so setData starts from these untouched values; starting from the widgets would add
// one record's growth to the next.
const RowMeasures& measures() {
    static const RowMeasures kMeasures = [] {
        RefPtr<MyWidgetLayer> row = engine::create<MyWidgetLayer>();
        row->setRootLayout("new_chat_message");
        RowMeasures measured;
        measured.row = row->widget("back")->getContentSize();
        measured.message = frameOf(row->widget("message"));
        measured.speedUp = frameOf(row->widget("speedup_item"));
        measured.shareReport = frameOf(row->widget("share_war_report"));
        measured.donateHeight = row->widget("donate")->getHeight();
        measured.icon = row->widget("icon")->getPosition();
        measured.name = row->widget("name")->getPosition();
        measured.title = row->widget("position")->getPosition();
        measured.time = row->widget("time")->getPosition();
        return measured;
    }();
    return kMeasures;
}

/// How much taller than its box the text lies, in whole points.
float textGrowth(const std::string& content) {
    const Rect& box = measures().message;
    // A temporary label, given the same size and width as message_ in init, finds the height; the
    // two must stay alike or the text will not fit its box.
    RefPtr<MyLabel> label = MyLabel::create(content, kTextSize, false, box.size.width);
    float height = label->getContentSize().height;
    // Text without any height counts as filling the box, so an empty message makes the row neither
    // taller nor shorter.
    if (height <= 0) height = box.size.height;
    // The fraction is dropped: text 72.6 high in a box of 24 gives 72 - 24 = 48. Text lower than
    // the box gives a negative growth, which shrinks the row.
    return static_cast<float>(static_cast<int>(static_cast<int>(height) - box.size.height));
}

// Every class other than the two tested gets the orc head. A null class is kept out by showSender.
const ImageData& headOf(const ClassType* heroClass) {
    if (heroClass == ClassType::hero_undead_none) return image_ui_enemyhead_undead_big;
    if (heroClass == ClassType::hero_elf_none) return image_ui_enemyhead_elf_big;
    return image_ui_enemyhead_orc_big;
}

// Titles 0 to 2 have a key; any other number gives nullptr, which the caller must test for.
const char* titleKey(int title) {
    constexpr const char* kTitles[] = {"league_member", "league_elder", "league_leader"};
    return title >= 0 && title < std::ssize(kTitles) ? kTitles[title] : nullptr;
}

Color3 textColorOf(Type type) {
    switch (type) {
        case Type::SysMessage:
        case Type::LeagueSystem: return kSystemColor;
        case Type::ShareWarReport:
        case Type::Healer: return kSharedColor;
        default: return ccClorWhite;
    }
}

/// How far a carried row outgrows its box.
float carriedGrowth(const ChatDataBase& record, bool wholePoints) {
    // Works on sizes that the carried rows' classes report for a record, so no row has to exist.
    // Kinds that carry no such row grow by 0; the league spell also ends there, since its callers
    // take its whole size from its own class.
    const RowMeasures& m = measures();
    float growth = 0;
    switch (record.getType()) {
        case Type::SpeedUp:
            return static_cast<float>(
                static_cast<int>(SpeedUpItem::getContentSizeByData(record).height) -
                m.speedUp.size.height);
        case Type::ShareWarReport:
            growth =
                ShareWarReportItem::getContentSizeByData(record).height - m.shareReport.size.height;
            break;
        case Type::Healer:
            growth =
                ShareHealerItem::getContentSizeByData(record).height - m.shareReport.size.height;
            break;
        default: return 0;
    }
    // getItemSize keeps the fraction and setData drops it: a growth of 30.7 counts as 30.7 in the
    // list and as 30 in the row.
    return wholePoints ? static_cast<float>(static_cast<int>(growth)) : growth;
}

}  // namespace

// The layout has to be set before any place or addButton call, because these look widgets up by
// name. The row starts at opacity 0 and cascades it to its children, so nothing shows until
// setData applies the record's opacity.
bool ChatMessageItem::init(ChatDailog* dialog) {
    if (!MyWidgetLayer::init()) return false;

    dialog_ = dialog;
    setRootLayout("new_chat_message");
    setCascadeOpacityEnabled(true);
    setOpacity(0);

    const Rect& box = measures().message;
    message_ = place("message", MyLabel::create("", kTextSize, false, box.size.width));
    split_ = place("split", MyLabel::create(std::string(kSplitLength, '-'), kTextSize, false));
    split_->setColor(kSplitColor);
    name_ = place("name", PlayerName::create("", {.fontSize = kNameSize}), Anchor::kLeft);
    time_ = place("time", MyLabel::create("", kTextSize, false), Anchor::kRight);
    time_->setColor(kAgeColor);
    title_ = place("position", MyLabel::create(tr("league_member"), kTextSize), Anchor::kRight);
    icon_ = place("icon", ResourceDataHelper::createSpirte(image_ui_enemyhead_orc_big));
    UIHelper::setScaleAsWidaget(widget("icon"), icon_);

    donate_ = addButton("button", RectTextButton::create(tr("donate_soldier")),
                        {this, &ChatMessageItem::donateBtnCallback});

    Node* popu = widget("popu");
    UIHelper::setBackground(popu, image_ui_input_bg, {15, 6, 1, 1});
    const Size barSize{popu->getWidth() - 4, popu->getHeight() - 4};
    // Builds two bars on the same spot, each in its own holder, so that showRequestBars can switch
    // between them by hiding a holder. The holders are 4 points smaller than the widget and sit at
    // 2, 2, which leaves a rim of 2 all round. The maximum is 1, so setCur takes a fraction.
    for (auto [bar, image] : {std::pair{&selectedBar_, &image_yellow_selected2},
                              std::pair{&normalBar_, &image_yellow_normal2}}) {
        RefPtr<Node> holder = engine::create<Node>();
        holder->setContentSize(barSize);
        holder->setPosition(2, 2);
        popu->addChild(holder);
        *bar = MyProgress::addToParent(holder, *image, 1);
        (*bar)->labelPosition = 0.5f;
        (*bar)->setCur(0);
    }

    Node* carried = widget("speedup_item");
    const Vec2 at = carried->getPosition();
    speedUp_ = SpeedUpItem::create();
    shareReport_ = ShareWarReportItem::create();
    shareHealer_ = ShareHealerItem::create();
    leagueSpell_ = ChatLeagueSpellSpeedupItem::create();
    // Each line owns all four carried rows, hidden at one common place; recycling then just
    // switches visibility and data. All four are registered for input as well, so a hidden row has
    // to turn touches down itself, as the league spell's onTouchBegan does.
    for (MyWidgetLayer* row : std::initializer_list<MyWidgetLayer*>{speedUp_, shareReport_,
                                                                    shareHealer_, leagueSpell_}) {
        row->setPosition(at);
        row->setVisible(false);
        getRootWidget()->addChild(row, 2);
        addInput(row);
    }

    return true;
}

// The dialog is held weakly, so the result can be null once the dialog is gone.
ChatDailog* ChatMessageItem::getContext() const {
    return dialog_.get();
}

// A missing record or one of type 5 takes no room: the list adds its gap only to rows with a
// height above 0.
Size ChatMessageItem::getItemSize(const ChatDataBase* record) {
    if (!record || record->getType() == static_cast<Type>(5)) return {};
    if (record->getType() == Type::LeagueSpellSpeedup) {
        return ChatLeagueSpellSpeedupItem::getItemContentSize();
    }
    const Growth growth =
        growthOf(*record, textGrowth(record->content), carriedGrowth(*record, false));
    return {measures().row.width, measures().row.height + growth.height};
}

// Positions count from the row's bottom, so the sender's line rises by the row's full growth,
// while the text rises just by what lies beneath it. With text 24, carried 30 and donate 40, a
// request gives 24, 0, 24, a carried row 54, 30, 54, and a plain line -16, -40, -16. The layout's
// height already includes the donate area, so plain lines give it back.
ChatMessageItem::Growth ChatMessageItem::growthOf(const ChatDataBase& record, float text,
                                                  float carried) {
    const float donate = measures().donateHeight;
    switch (record.getType()) {
        case Type::Request: return {text, 0, text};
        case Type::SpeedUp:
        case Type::ShareWarReport:
        case Type::Healer: return {text + carried, carried, text + carried};
        default: return {text - donate, -donate, text - donate};
    }
}

void ChatMessageItem::setData(std::shared_ptr<ChatDataBase> shown) {
    data_ = std::move(shown);
    ChatDataBase* record = data_.get();
    if (!record) {
        // The spell's row counts down by itself.
        leagueSpell_->setData(nullptr);
        return;
    }

    const RowMeasures& m = measures();
    const Type type = record->getType();
    if (type == static_cast<Type>(5)) return;

    const float text = textGrowth(record->content);
    message_->setString(record->content);
    // The box must have its new size before the label is centred in it.
    widget("message")->setContentSize({m.message.size.width, m.message.size.height + text});
    UIHelper::setNodeToCenter(widget("message"), message_);

    showSender(*record);
    showCarried(*record);

    Size size = m.row;
    if (type == Type::LeagueSpellSpeedup) {
        // This kind's row fills the whole line, so the layout's own widgets are not moved for it.
        size = ChatLeagueSpellSpeedupItem::getItemContentSize();
    } else {
        const Growth growth = growthOf(*record, text, carriedGrowth(*record, true));
        widget("icon")->setPosition(m.icon.x, m.icon.y + growth.shift);
        widget("name")->setPosition(m.name.x, m.name.y + growth.shift);
        widget("position")->setPosition(m.title.x, m.title.y + growth.shift);
        // The age stays on the sender's line.
        widget("time")->setPosition(m.time.x, m.time.y + growth.shift);
        widget("message")->setPosition(m.message.origin.x, m.message.origin.y + growth.messageY);
        size.height += growth.height;
    }

    message_->setColor(textColorOf(type));
    // Has to follow showSender, which resets the name to the usual colour for each record.
    if (type == Type::LeagueSystem) name_->setColor(kSystemColor);

    // Background, row and grid cell must agree on the size. A row that is not yet in a cell has no
    // parent, hence the test.
    widget("back")->setContentSize(size);
    setOpacity(static_cast<uint8_t>(record->getOpacity()));
    setContentSize(size);
    if (Node* cell = getParent()) cell->setContentSize(size);
}

// Sets each sender widget again, visibility included, since the last record may have been of a
// kind that hid it.
void ChatMessageItem::showSender(const ChatDataBase& record) {
    name_->setName(record.senderName, 0);
    name_->setCountry(record.country);
    name_->setShowCountry(record.getType() != Type::LeagueSystem);
    name_->setColor(kAgeColor);
    // The age is measured against the server's clock, the same one that update uses to keep it
    // current.
    time_->setString(getTimeString(getServerTimeInSec() - record.time));
    if (const char* key = titleKey(record.title)) title_->setString(tr(key));

    if (record.getType() == Type::LeagueSystem) {
        ResourceDataHelper::createSpirte(image_ui_enemyhead_pumpkin_big, icon_);
    } else if (record.heroClass) {
        ResourceDataHelper::createSpirte(headOf(record.heroClass), icon_);
    }
    // A new picture may differ in size from the last, so the icon is fitted to its widget again
    // after every change.
    UIHelper::setScaleAsWidaget(widget("icon"), icon_);

    // The league spell's row takes the place of the sender's line and the text, so these are
    // hidden beneath it.
    const bool sender = record.getType() != Type::LeagueSpellSpeedup;
    icon_->setVisible(sender);
    name_->setVisible(sender);
    title_->setVisible(sender && showsTitle() && record.getType() != Type::LeagueSystem);
    message_->setVisible(sender);
    split_->setVisible(sender);
}

void ChatMessageItem::showCarried(ChatDataBase& record) {
    const Type type = record.getType();
    speedUp_->setVisible(type == Type::SpeedUp);
    shareReport_->setVisible(type == Type::ShareWarReport);
    shareHealer_->setVisible(type == Type::Healer);
    leagueSpell_->setVisible(type == Type::LeagueSpellSpeedup);
    widget("donate")->setVisible(type == Type::Request);
    // A line that now shows something else makes the spell's row let its old call go, so its
    // countdown stops and cannot act on that call.
    if (type != Type::LeagueSpellSpeedup) leagueSpell_->setData(nullptr);

    switch (type) {
        // This row and the two shared ones are lent a bare pointer, which data_ keeps alive as
        // long as the line shows the record. The spell's row gets a shared pointer instead and can
        // outlast a change of data_.
        case Type::SpeedUp: speedUp_->setData(dynamic_cast<ChatSpeedUpData*>(&record)); break;
        case Type::ShareWarReport: shareReport_->setData(&record); break;
        case Type::Healer: shareHealer_->setData(&record); break;
        case Type::LeagueSpellSpeedup:
            leagueSpell_->setData(std::dynamic_pointer_cast<ChatLeagueSpellSpeedupData>(data_));
            // init put it where the smaller carried rows go; as it fills the line, it moves to the
            // origin.
            leagueSpell_->setPosition(0, 0);
            break;
        case Type::Request:
            if (auto* request = dynamic_cast<ChatRequest*>(&record)) showRequestBars(*request);
            refreshDonateButton();
            break;
        default: break;
    }
}

void ChatMessageItem::showRequestBars(const ChatRequest& request) {
    // A request that the server sent without its size shows an empty bar, not a division by 0.
    float value = request.applyMaxPopu > 0 ? static_cast<float>(request.applyPopu) /
                                                 static_cast<float>(request.applyMaxPopu)
                                           : 0;
    // 3 of 100 gives 0.03 and is raised to 0.1234; 20 of 100 stays at 0.2, and 0 stays empty.
    if (value > 0 && value < kLeastFill) value = kLeastFill;

    const std::string text = HString::format("%d/%d", request.applyPopu, request.applyMaxPopu);
    const ChatDailog* dialog = dialog_.get();
    // Selection compares addresses, so a request that the chat replaces with a new record counts
    // as selected only once the dialog points to the new one.
    const bool selected = dialog && dialog->getSelectedRequest() == &request;
    for (MyProgress* bar : {selectedBar_.get(), normalBar_.get()}) {
        bar->setProgressInfo(text);
        bar->setCur(value);
    }
    // The holders are switched, not the bars, and both bars are kept at the same value, so a
    // change of selection shows no stale number.
    selectedBar_->getParent()->setVisible(selected);
    normalBar_->getParent()->setVisible(!selected);
}

// Gives null for an empty row as well as for a record of another kind, so callers need a single
// test.
ChatRequest* ChatMessageItem::getRequest() const {
    return dynamic_cast<ChatRequest*>(data_.get());
}

std::shared_ptr<DonateSoldierData> ChatMessageItem::getDonateData() const {
    const ChatRequest* request = getRequest();
    return request ? request->getDonateData() : nullptr;
}

void ChatMessageItem::refreshDonateButton() {
    const ChatRequest* request = getRequest();
    const int league = leagues().getMyLeagueId();
    // The null test comes first because the rest reads the request. A request exactly
    // REQUEST_VALID_TIME old is still open, the player's own is not, and a full one such as 40 of
    // 40 is closed. A leagueId of -1 is open to everyone; any other must match the player's
    // league.
    const bool open = request && request->isValid() &&
                      getServerTimeInSec() - request->time <= ChatManagement::REQUEST_VALID_TIME &&
                      request->senderId != player().getPlayerId() &&
                      request->applyPopu < request->applyMaxPopu &&
                      request->donateCount <= kMaxDonations &&
                      (request->leagueId == -1 ||
                       (league != LeagueData::kNoLeague && request->leagueId == league));
    donate_->setEnabled(open);
    donate_->setColor(open ? ccClorWhite : kGray);
}

// Decides only whether the button is seen; whether it can be pressed still follows from the
// request.
void ChatMessageItem::enableDonateButton(bool on) {
    donate_->setVisible(on);
    refreshDonateButton();
}

// The same class serves the league's and the world's list, so a record found in either one counts.
bool ChatMessageItem::isShown() const {
    return data_ &&
           (chat().isLeagueChatDataValid(data_.get()) || chat().isWorldChatDataValid(data_.get()));
}

void ChatMessageItem::update(float dt) {
    MyWidgetLayer::update(dt);
    // A record that has left both lists may be gone already.
    if (!isShown()) return;

    time_->setString(getTimeString(getServerTimeInSec() - data_->time));
    refreshDonateButton();
    // Run on every update, so a new donation or a changed selection shows without another setData.
    if (const ChatRequest* request = getRequest()) showRequestBars(*request);
    // The league spell's row is not passed on here because it schedules its own update.
    if (data_->getType() == Type::SpeedUp) speedUp_->update(dt);
    setOpacity(static_cast<uint8_t>(data_->getOpacity()));
}

void ChatMessageItem::donateBtnCallback() {
    ChatDailog* dialog = dialog_.get();
    // The button can outlive its dialog or its record, so both are tested at the press; the dialog
    // then does the donating.
    if (!dialog || !isShown() || !getRequest()) return;

    dialog->donate(*this);
}

// The list calls this on release, after the row's own onTouchEnded and only if the touch was no
// drag. Buttons are tested first, so that one tap does not both press a button and open the menu.
void ChatMessageItem::showPopBtns(Vec2 location) {
    if (!data_) return;
    const Type type = data_->getType();
    // The button is hidden through its donate area, so that is tested too: on other kinds of line
    // its old place must not swallow taps.
    if (widget("donate")->isVisible() && UIHelper::hitTest(location, donate_)) return;

    switch (type) {
        case Type::SpeedUp:
            if (speedUp_->isTouchSpeedButton(location)) return;
            break;
        case Type::ShareWarReport:
            if (shareReport_->isTouchOnButtons(location)) return;
            break;
        case Type::Healer:
            if (shareHealer_->isTouchOnButtons(location)) return;
            break;
        // The spell's row has no sender's menu, so the line stops here whatever the tap hit.
        case Type::LeagueSpellSpeedup: leagueSpell_->isTouchOnButtons(location); return;
        case Type::LeagueSystem: return;
        default: break;
    }
    if (type == static_cast<Type>(5)) return;

    // Kept before the menu opens and shared, so its callbacks reach the sender that was tapped
    // even after the grid has given this row another record.
    popped_ = data_;
    PopItemBtns::showBtnsPop(
        this, {{tr("hero_info"), {this, &ChatMessageItem::viewHeroBtnCallback}},
               {tr("view_formation"), {this, &ChatMessageItem::viewFormationBtnCallback}},
               {tr("friend_search_addbtn"), {this, &ChatMessageItem::addFriendBtnCallback}}});
}

void ChatMessageItem::viewHeroBtnCallback() {
    PopItemBtns::fadeOut();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    if (popped_) HeroViewerHelper::getInstance()->viewPlayer(popped_->senderId);
}

void ChatMessageItem::viewFormationBtnCallback() {
    PopItemBtns::fadeOut();
    if (popped_) HeroViewerHelper::getInstance()->viewPlayerFormation(popped_->senderId);
}

void ChatMessageItem::addFriendBtnCallback() {
    if (popped_) RankItem::addFriendDilaog(popped_->senderId);
}

}  // namespace vh
