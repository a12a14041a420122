/*
 * Runs the two pop-ups that open at a request for soldiers: a board of troops to give, and a
 * message that says why none can be given. Both go through one cycle, from Finished to FadingIn,
 * Shown, FadingOut and back, and take touches only in Shown. For a donation setData comes first:
 * it stores the troops and the request's id, sizes the board and fills the icons. The arrow's
 * place and the lift are then worked out from that size. A tap passes canDonate on its way to
 * DonateHelper, after which the count, the progress and the colours are brought up to date here.
 */
#include "game/social/donations/donate_pop_view.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/hud/my_item_ui.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_message_item.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// Before the chat's own -129, so that the pop-up hears a touch first.
constexpr int kTouchPriority = -130;
constexpr float kTextSize = 24;
constexpr float kIconScale = 0.9f;
constexpr int kColumns = 4;
constexpr int kRows = DonatePopView::kMaxIcons / kColumns;
constexpr int kMostDonations = 5;

}  // namespace

// What both share

bool DonatePopBase::init(ChatDailog* dialog, std::string_view layout) {
    if (!MyWidgetLayer::init()) return false;

    dialog_ = dialog;
    setRootLayout(layout);
    setTouchPriority(kTouchPriority);
    // The fades run on this node alone, so its opacity has to pass down to the board, the arrow
    // and the icons.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // The anchor set by pointArrow decides where the pop-up stands; it would have no effect on the
    // position if it were ignored.
    setIgnoreAnchorPointForPosition(false);
    board_ = UIHelper::setBackground(widget("bg"), image_spell_jumpboard9, {30, 30, 1, 1});
    arrow_ = ResourceDataHelper::createSpirte(image_spell_jumpboardtriangle);
    getRootWidget()->addChild(arrow_, 1);
    return true;
}

// The arrow is centred on its marker in the layout. For the downward arrow the anchor is a share
// of the present size: an arrow at 100 on a board 400 wide gives 0.25. Call this again after the
// marker or the size changes.
void DonatePopBase::pointArrow(bool left) {
    Node* point = widget(left ? "left_point" : "bottom_point");
    arrow_->setPosition(point->getPosition() + Vec2{point->getWidth() / 2, point->getHeight() / 2});
    arrow_->setRotation(left ? -90 : 180);
    // Beside a button the pop-up stands on its bottom left corner, and its arrow moves to point at
    // the button; above one, the arrow's tip is the point that the pop-up is placed at.
    const Size size = getContentSize();
    setAnchorPoint(
        left ? Vec2{0, 0}
             : Vec2{arrow_->getPositionX() / size.width, arrow_->getPositionY() / size.height});
}

// Can interrupt a fade-out: stopping the actions also drops the closing call that would hide the
// pop-up again. The board grows from 0.6 to 1.15 and settles at 1, in 0.2 seconds, and Shown is
// entered only at the end of that.
void DonatePopBase::toFadeIn() {
    enter(PopState::FadingIn);
    stopAllActions();
    setVisible(true);
    setScale(0.6f);
    setOpacity(0);
    runAction(sequence(spawn(fadeIn(0.1f), scaleTo(0.1f, 1.15f)), scaleTo(0.1f, 1),
                       call({this, [this](Node*) {
                                 setScale(1);
                                 setOpacity(255);
                                 enter(PopState::Shown);
                             }})));
}

void DonatePopBase::toFadeOut() {
    // A second call while closing would restart the animation and put off its end. FadingIn is let
    // through, so the pop-up can be closed before it has fully opened.
    if (popState_ == PopState::FadingOut || popState_ == PopState::Finished) return;

    enter(PopState::FadingOut);
    if (ChatDailog* dialog = dialog_.get()) dialog->setSelectedRequest(nullptr);
    stopAllActions();
    runAction(sequence(scaleTo(0.1f, 0.9f), spawn(fadeOut(0.2f), scaleTo(0.2f, 1.15f)),
                       call({this, [this](Node*) {
                                 setVisible(false);
                                 enter(PopState::Finished);
                             }})));
}

// Unlike toFadeOut, does nothing while the pop-up is still fading in.
void DonatePopBase::closeCallback() {
    if (popState_ == PopState::Shown) toFadeOut();
}

bool DonatePopBase::isInside(Vec2 point) const {
    return UIHelper::hitTest(point, getRootWidget());
}

bool DonatePopBase::onTouchBegan(const Touch& touch) {
    if (!isVisible() || popState_ != PopState::Shown) return false;

    if (!isInside(touch.getLocation())) {
        toFadeOut();
        return true;
    }
    MyWidgetLayer::onTouchBegan(touch);
    return true;
}

// The donation

bool DonatePopView::init(ChatDailog* dialog) {
    if (!DonatePopBase::init(dialog, "donate_pop_dialog")) return false;

    addLabel("donateLabel", tr("donate"), kTextSize)->setColor(ccClorWhiteGray);
    progress_ = addLabel("progressLabel", "1/20", kTextSize);
    progress_->setColor(ccClorWhiteGray);
    // The icons are made once and used again by each setData. Their own touch is off because
    // onTouchBegan tests them itself.
    for (int i = 0; i < kMaxIcons; ++i) {
        RefPtr<MyItemUI> icon = MyItemUI::create();
        icon->setVisible(false);
        icon->enableTouch(false);
        widget("content")->addChild(icon);
        icons_.push_back(icon);
    }
    // Taken before any fitRows, which subtracts from these full measures each time. Starting from
    // the current size instead would shrink the board further at each opening.
    fullSize_ = getContentSize();
    fullContentHeight_ = widget("content")->getHeight();
    for (const char* name : {"donateLabel", "progressLabel"}) {
        tops_.emplace_back(widget(name), widget(name)->getPositionY());
    }
    pointArrow(true);
    return true;
}

// Call this before placing the arrow or asking for the lift, since both depend on the board's
// height. Without a row, or with one that holds no request, the id stays empty and canDonate
// refuses each icon.
void DonatePopView::setData(const DonateUnitPack& units, ChatMessageItem* row) {
    units_ = units;
    // Keeps the slots counted below within icons_.
    if (std::ssize(units_) > kMaxIcons) units_.resize(kMaxIcons);
    const ChatRequest* request = row ? row->getRequest() : nullptr;
    requestId_ = request ? std::optional(request->msgId) : std::nullopt;
    selected_ = -1;

    // Whole rows are shown: 5 classes give ceil(1.25) = 2 rows, so 8 slots, and the last 3 get
    // null data. No classes give 0 slots.
    const int slots = static_cast<int>(std::ceil(std::ssize(units_) * 0.25)) * kColumns;
    refreshLayout(slots);
    showProgress();

    for (int i = 0; i < slots; ++i) {
        MyItemUI& icon = *icons_[i];
        icon.setScale(kIconScale);
        icon.toIdelState();
        if (i < std::ssize(units_)) {
            auto unit = std::make_shared<ArmyUnitInfo>();
            unit->classType = units_[i].type;
            unit->count = units_[i].count;
            icon.setDataWithArmyData(unit);
        } else {
            icon.setDataWithArmyData(nullptr);
        }
    }
    refreshColors();
}

// Row 0 is the top one, while y counts up from the bottom: with 8 slots, icons 0 to 3 stand one
// row height up and 4 to 7 at the base, both less 4. The 15 is the three gaps of 5 between four
// icons, counted in to centre the group.
void DonatePopView::refreshLayout(int slots) {
    const Size content = widget("content")->getContentSize();
    const Size icon = icons_[0]->getContentSize() * kIconScale;
    const int rows = slots / kColumns;
    fitRows(std::max(rows, 1), static_cast<float>(static_cast<int>(icon.height + 5)));
    const int x0 = static_cast<int>((content.width - static_cast<int>(4 * icon.width + 15)) * 0.5f);
    for (int i = 0; i < kMaxIcons; ++i) {
        MyItemUI& each = *icons_[i];
        each.setVisible(i < slots);
        each.setIgnoreAnchorPointForPosition(false);
        each.setAnchorPoint({0, 0});
        each.setPosition(
            static_cast<float>(x0 + (i % kColumns) * static_cast<int>(icon.width + 5)),
            static_cast<float>(static_cast<int>(icon.height + 5) * (rows - i / kColumns - 1) - 4));
    }
}

// With one row shown, spare is two row heights. The nodes in tops_ are placed from the bottom, so
// they come down by the same amount to keep their distance from the top edge.
void DonatePopView::fitRows(int rows, float rowHeight) {
    const float spare = std::max(kRows - rows, 0) * rowHeight;
    const Size size{fullSize_.width, fullSize_.height - spare};
    setContentSize(size);
    getRootWidget()->setContentSize(size);
    widget("bg")->setContentSize(size);
    board_->setContentSize(size);
    UIHelper::setNodeToCenter(widget("bg"), board_);
    widget("content")->setHeight(fullContentHeight_ - spare);
    for (auto [node, y] : tops_) node->setPositionY(y - spare);
}

// Null without an id, when the lookup finds nothing, or when the record is of another kind. Use
// the pointer at once and do not store it.
ChatRequest* DonatePopView::request() const {
    if (!requestId_) return nullptr;
    return dynamic_cast<ChatRequest*>(chat().findChatDataById(*requestId_).get());
}

// Reads 0/5 when there is no request or no donation data.
void DonatePopView::showProgress() {
    const ChatRequest* shown = request();
    const auto data = shown ? shown->getDonateData() : nullptr;
    progress_->setString(HString::format("%d/%d", data ? data->times : 0, kMostDonations));
}

// The index may lie beyond units_, since refreshColors asks about all the icons; the range check
// therefore has to come before units_[index] is read.
bool DonatePopView::canDonate(int index) const {
    const ChatRequest* request = this->request();
    if (index < 0 || index >= std::ssize(units_) || !request) return false;
    return units_[index].count >= 1 && DonateHelper::canDonate(*request, units_[index].type);
}

void DonatePopView::refreshColors() {
    for (int i = 0; i < kMaxIcons; ++i) icons_[i]->setColor(canDonate(i) ? ccClorWhite : kGray);
}

void DonatePopView::postDonateRequest(int index) {
    ChatRequest* request = this->request();
    if (!request || !canDonate(index)) return;

    // The callback checks the state because the lines below may already have started the closing.
    // They lower the count without waiting for it, so a class of 3 reads 2 at once.
    DonateHelper::postDonateRequest(*request, units_[index].type,
                                    {this, [this] {
                                         if (getPopState() == PopState::Shown) toFadeOut();
                                     }});
    --units_[index].count;
    icons_[index]->setNumber(units_[index].count);
    showProgress();

    const auto data = request->getDonateData();
    if (data && !data->canDonate()) {
        request->donateCount = data->times;
        request->valid = !data->shouldHide();
        toFadeOut();
    }
}

bool DonatePopView::onTouchBegan(const Touch& touch) {
    if (!isVisible() || getPopState() != PopState::Shown) return false;
    if (!isInside(touch.getLocation())) {
        toFadeOut();
        return true;
    }

    // The first icon under the touch that can be given takes it and ends the loop, so one touch
    // gives one soldier at most. A grey icon does not react, but the touch is still kept.
    for (int i = 0; i < std::ssize(units_); ++i) {
        MyItemUI& icon = *icons_[i];
        if (!icon.isVisible() || !UIHelper::hitTest(touch.getLocation(), &icon) || !canDonate(i)) {
            continue;
        }
        if (selected_ >= 0) icons_[selected_]->toIdelState();
        selected_ = i;
        icon.toFocusState();
        icon.setScale(kIconScale);
        icon.runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.0f)));
        postDonateRequest(i);
        // Has to follow the post, which lowers the count: a class that went from 1 to 0 turns grey
        // here.
        refreshColors();
        break;
    }
    return true;
}

// The refusal

bool NoDonatePopView::init(ChatDailog* dialog) {
    if (!DonatePopBase::init(dialog, "no_donate_pop_dialog")) return false;

    message_ = MyLabel::create(tr("donate"), kTextSize, true, widget("content")->getWidth(),
                               TextAlignment::Center);
    message_->setColor(ccClorWhiteGray);
    place("content", message_.get());
    pointArrow(false);
    return true;
}

void NoDonatePopView::setMessage(const std::string& text) {
    message_->setString(text);
}

// The highest place for the left marker on the board as now sized: a height of 300 and a marker of
// 30 give 240.
float DonatePopView::highestLeftArrow() const {
    return getContentSize().height - 2 * widget("left_point")->getHeight();
}

void DonatePopView::setLeftArrowPosY(float y) {
    // A button high on the screen is pointed at from the pop-up's top.
    Node* point = widget("left_point");
    // With those numbers y is held between 30 and 240. The board must be at least three markers
    // high, or the bounds of the clamp would cross. The arrow does not follow the marker by
    // itself, hence the call after it.
    point->setPositionY(std::clamp(y, point->getHeight(), highestLeftArrow()));
    pointArrow(true);
}

// The upper bound is the height that fitRows took off, so a full board gets no lift. With a full
// height of 300, a present one of 200 and a marker of 30, the marker reaches 140: y = 200 lifts by
// 60, and y = 300 by 100 instead of 160.
float DonatePopView::liftFor(float y) const {
    return std::clamp(y - highestLeftArrow(), 0.0f, fullSize_.height - getContentSize().height);
}

}  // namespace vh
