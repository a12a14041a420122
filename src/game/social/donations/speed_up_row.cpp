/*
 * Shows a member's call for help with work at the smithy as a chat row, with the work slot on top
 * and the helpers' names below. The row and its slot share one record. On each update the row
 * first moves the record's time on, then lets the slot redraw, and last rebuilds the names if the
 * record is flagged as updated. A tap on the help button adds the player to the record, sets that
 * flag and tells the server, so the text changes on the row's next update.
 */
#include "game/social/donations/speed_up_row.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/assisted_work.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr float kRowWidth = 375;
constexpr Color3 kTextColor{89, 239, 109};
// With five helpers listed the button turns gray and a sixth player is turned away.
constexpr int kMostHelpers = 5;

/// The share of the work that one helper takes off, in whole percent.
int helperPercent() {
    // The cast cuts off the fraction, so a step of 0.125 would read as 12 percent.
    return static_cast<int>(ItemConfigs::assistTimeStep * 100);
}

int lineHeight() {
    // Measured once, with a sample that stands for one helper's line in the row's font and width,
    // so that sizes can be worked out without building a row.
    static const int kHeight = [] {
        RefPtr<MyLabel> line = MyLabel::create("XX coming to help", kTextSize, false, kRowWidth);
        return static_cast<int>(line->getContentSize().height);
    }();
    return kHeight;
}

float cellHeight() {
    static const float kHeight = [] {
        // Builds one slot just to read its height and releases it on return; the static keeps that
        // from happening for every record that is sized.
        RefPtr<ChatIdentifyingItem> cell = ChatIdentifyingItem::create();
        return cell->getContentSize().height;
    }();
    return kHeight;
}

bool isOwn(const ChatSpeedUpData& record) {
    return record.senderId == player().getPlayerId();
}

/// The first piece at the smithy's work, if any.
const AssistedWork* ownWork() {
    for (const ItemPtr& item : IdentifyManager::getInstance()->getIdentifyingEquip()) {
        // Pieces that are not assisted work are passed over. The pointer belongs to the manager's
        // list and is meant for use at once, not for keeping.
        if (const auto* work = dynamic_cast<const AssistedWork*>(item.get())) return work;
    }
    return nullptr;
}

}  // namespace

// The slot

bool ChatIdentifyingItem::init() {
    if (!IdentifyingItem::init(nullptr)) return false;

    // The label and the help button take turns: reflashSpeedUpBtn shows one and hides the other.
    status_ = MyLabel::create(tr("speed_up_done"), kTextSize, true, widget("speedup")->getWidth(),
                              TextAlignment::Center);
    status_->setColor(ccClorWhiteGray);
    status_->setVisible(false);
    place("speedup", status_.get());

    // The help button keeps the cell's place for it: 150 points on, it would leave the cell.
    RectTextButton* help = getSpeedUpButton();
    help->setCallback({this, &ChatIdentifyingItem::helpBtnCallback});
    help->setString(tr("speedup"));
    widget("cancel")->setVisible(false);
    return true;
}

void ChatIdentifyingItem::setData(ChatSpeedUpData* record) {
    record_ = record;
    IdentifyingItem::setData(record ? record->item : nullptr);
    // Comes last, so that the choice between label and button is made for the new record. With a
    // null record it returns at once.
    reflashSpeedUpBtn();
}

void ChatIdentifyingItem::setFinishState() {
    IdentifyingItem::setFinishState();
    getSpeedUpButton()->setVisible(false);
}

void ChatIdentifyingItem::update(float dt) {
    IdentifyingItem::update(dt);
    // The base's update runs first and may set the button up for the smithy's own use, so the
    // text, the icon and the visibility are set again on every tick.
    getSpeedUpButton()->setString(tr("speedup"));
    getSpeedUpButton()->showIcon(false);
    reflashSpeedUpBtn();
}

void ChatIdentifyingItem::reflashSpeedUpBtn() {
    if (!record_) return;

    // Three cases follow: a finished call shows the done text, the player's own call shows the
    // waiting text, and another member's call shows the button.
    const bool open = record_->isValid();
    for (const char* name : {"countdown_bg", "level"}) widget(name)->setVisible(open);
    widget("cancel")->setVisible(false);
    getSpeedupImageLabel()->setVisible(false);

    RectTextButton* help = getSpeedUpButton();
    if (!open) {
        help->setVisible(false);
        status_->setString(tr("speed_up_done"));
        status_->setVisible(true);
    } else if (isOwn(*record_)) {
        help->setVisible(false);
        status_->setString(tr("watting_to_help"));
        status_->setVisible(true);
    } else {
        status_->setVisible(false);
        help->setVisible(true);
        const bool usable = !record_->helpers.contains(player().getPlayerId()) &&
                            std::ssize(record_->helpers) < kMostHelpers;
        // The button is only tinted, not disabled, so a tap still reaches helpBtnCallback, which
        // tells the player why help is refused.
        help->setColor(usable ? ccClorWhite : kGray);
    }
}

void ChatIdentifyingItem::helpBtnCallback() {
    if (!record_ || !getData() || !record_->isValid()) return;

    const int me = player().getPlayerId();
    // The checks run from the most particular reason to the most general, and the first that fits
    // gives the message. Someone who has helped a call that is now full reads that they have
    // helped already.
    if (isOwn(*record_)) return Toast::showWarning(tr("cannot_speedup_yourself"));
    if (record_->helpers.contains(me)) return Toast::showWarning(tr("you_had_speeded_up"));
    if (std::ssize(record_->helpers) >= kMostHelpers) {
        return Toast::showWarning(tr("beyond_limit_people"));
    }

    // Helpers are keyed by player id, so a player stands in the list once. From the next tick
    // followWork also counts this helper in the speed.
    record_->helpers[me] = player().getUserName();
    // SpeedUpItem::update reads this flag, clears it and rebuilds the list of names.
    record_->updated = true;
    chat().setDataChanged();
    Request(NetParams::kHelpMember)
        .set("obj_id", record_->senderId)
        .set("guid", record_->guid)
        .commit();
    // Grays the button at once instead of on the next tick.
    reflashSpeedUpBtn();
}

// The row

bool SpeedUpItem::init() {
    if (!MyWidgetLayer::init()) return false;

    cell_ = ChatIdentifyingItem::create();
    helpers_ = MyLabel::create(tr("now_none_to_help"), kTextSize, false, kRowWidth);
    helpers_->setColor(kTextColor);
    helpers_->setAnchorPoint(Anchor::kBottomLeft);
    helpers_->setPosition(0, 10);
    cell_->setIgnoreAnchorPointForPosition(false);
    cell_->setAnchorPoint(Anchor::kBottomLeft);
    // The row leaves 10 points under the names, 10 between names and slot, and 10 on top. With
    // names 24 high and a slot of 100, the slot stands at 44 and the row is 154 high.
    cell_->setPosition(0, helpers_->getContentSize().height + 20);
    addChild(cell_);
    addChild(helpers_);
    addInput(cell_);
    setContentSize(
        {kRowWidth, cell_->getContentSize().height + 30 + helpers_->getContentSize().height});
    return true;
}

Size SpeedUpItem::getContentSizeByData(const ChatDataBase& record) {
    const auto* call = dynamic_cast<const ChatSpeedUpData*>(&record);
    // An empty list still takes one line, for the text that nobody has helped yet.
    const int helpers = std::max(call ? static_cast<int>(call->helpers.size()) : 0, 1);
    // Every helper adds a text line and 10 points more. With a slot of 100 and lines of 24, three
    // helpers give 100 + 30 + 20 + 72 = 222, and none gives 154, the height set in init.
    return {kRowWidth,
            cellHeight() + 10.0f * helpers + 20 + static_cast<float>(helpers * lineHeight())};
}

std::string SpeedUpItem::helpersText(const ChatSpeedUpData& record) {
    if (record.helpers.empty()) return tr("now_none_to_help");

    std::string text;
    for (const auto& [id, name] : record.helpers) {
        // The break goes between names and not after the last, so the text has as many lines as
        // there are helpers.
        if (!text.empty()) text += "\n";
        text += HString::format(tr("coming_to_help"), name, helperPercent());
    }
    return text;
}

void SpeedUpItem::setData(ChatSpeedUpData* record) {
    if (!record) return;

    record_ = record;
    if (!record->item) return;
    cell_->setData(record);
    adjustContentSize();
}

void SpeedUpItem::adjustContentSize() {
    if (!record_) return;

    // The text must be set first, because the slot is placed by the label's new height.
    helpers_->setString(helpersText(*record_));
    cell_->setPosition(0, helpers_->getContentSize().height + 20);
    setContentSize(getContentSizeByData(*record_));
}

bool SpeedUpItem::isTouchSpeedButton(Vec2 point) const {
    if (!record_) return false;
    const Node* help = cell_->getSpeedUpButton();
    // Once the call is over the whole row claims the tap; before that, just a visible help button
    // does.
    return !record_->isValid() || (help->isVisible() && UIHelper::hitTest(point, help));
}

// Needs a bound record that is still valid, which update checks before the call.
void SpeedUpItem::followWork(float dt) {
    ChatSpeedUpData& record = *record_;
    if (isOwn(record)) {
        // The player's own work is the smithy's; with none at work, the call keeps its times.
        if (const AssistedWork* work = ownWork()) {
            record.remainTime = work->remainTime;
            record.totalTime = work->totalTime;
        }
    } else {
        // Each helper adds one step to the speed. With a step of 0.2 and three helpers, a second
        // of play takes 1.6 seconds off.
        record.remainTime -=
            dt * (1 + static_cast<float>(record.helpers.size()) * ItemConfigs::assistTimeStep);
    }
    // Ends the countdown for good, since update calls this method for valid records alone.
    if (record.remainTime <= 0) record.setIsValid(false);

    if (auto* work = dynamic_cast<AssistedWork*>(record.item.get())) {
        // The record's time may fall below zero on the last tick; the item gets it cut off at
        // zero.
        work->remainTime = std::max(record.remainTime, 0.0f);
        work->totalTime = record.totalTime;
    }
    // A gem whose time is up shows as composed.
    auto* gem = dynamic_cast<ItemGem*>(record.item.get());
    if (gem && record.remainTime <= 0) gem->setState(ItemGem::GemState::ComposeDone);
}

void SpeedUpItem::update(float dt) {
    MyWidgetLayer::update(dt);
    if (!record_ || !isVisible() || record_->getType() != ChatDataBase::Type::SpeedUp) return;

    // The times move before the slot updates, so that the slot shows this tick's state, including
    // a call that has just ended.
    if (record_->isValid()) followWork(dt);
    cell_->update(dt);
    // Reads and clears the flag in one step, so one change leads to one rebuild.
    if (std::exchange(record_->updated, false)) adjustContentSize();
}

}  // namespace vh
