/*
 * Draws two kinds of chat row on one layout: a shared replay that can be liked, and shared healer
 * points that can be claimed. A row's height follows from its number of text lines, and the static
 * size functions and layOut both go through sizeFor, so the space reserved for a row matches what
 * it later takes. After init, setData binds the row to a chat record, which it keeps as a plain
 * pointer. The button callbacks then change that record, mark the chat as changed and, where the
 * server is concerned, send a request.
 */
#include "game/social/donations/share_war_report_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/sprites/sprite.h"
#include "game/map/model/healer_manager.h"
#include "game/player/model/data_manager.h"
#include "game/social/mail/replay_viewer_helper.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/chat/chat_share_records.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr Color3 kTextColor{89, 239, 109};
constexpr int kLikeButtonTag = 10102;
constexpr float kHealerIconScale = 0.9f;
/// Under the buttons and over the text.
constexpr float kMargins = 20;

// A null or hidden node is never hit, so a button that setData has hidden does not claim taps on
// its old place.
bool hits(const Node* node, Vec2 point) {
    return node && node->isVisible() && UIHelper::hitTest(point, node);
}

// The gray tint goes with the disabled state, so a button that looks spent also ignores taps.
void showUsable(RectTextButton& button, bool usable) {
    button.setEnabled(usable);
    button.setColor(usable ? ccClorWhite : kGray);
}

// The division is between integers and drops the remainder: 100 points among 30 claimers show as 3
// each.
int claimShare(const ChatHealerData& record) {
    // Without the healers' table nobody knows how many share; the lines show 0 then.
    const int claimers = HealerManager::shareManager()->getShareGetGountMax();
    return claimers > 0 ? record.healerPoint / claimers : 0;
}

}  // namespace

bool ShareWarReportItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("share_war_report");
    replay_ = addButton("icon", ScaleButton::create(image_ui_replay),
                        {this, &ShareWarReportItem::replayBtnCallback});
    button_ = addButton("button", RectTextButton::create(tr("favorite")),
                        {this, &ShareWarReportItem::likeBtnCallback});
    // The tag lets other code find this button among the row's children.
    button_->setTag(kLikeButtonTag);
    label_ = MyLabel::create(tr("now_none_favorite"), kTextSize, false, widget("label")->getWidth(),
                             TextAlignment::Center);
    label_->setColor(kTextColor);
    getRootWidget()->addChild(label_);
    label_->setPosition(widget("label")->getPosition() +
                        Vec2{widget("label")->getWidth() / 2, widget("label")->getHeight() / 2});
    // Touches stay off until setData has bound a record; before that the callbacks have nothing to
    // act on.
    enableTouch(false);
    return true;
}

const ShareWarReportItem::Measures& ShareWarReportItem::measures() {
    // The static is filled once, on the first call, from a throwaway row and label that are
    // released when the lambda returns. Later calls cost nothing, but a layout or font changed
    // afterwards is not measured again.
    static const Measures kMeasures = [] {
        RefPtr<MyWidgetLayer> row = engine::create<MyWidgetLayer>();
        row->setRootLayout("share_war_report");
        RefPtr<MyLabel> line = MyLabel::create("X", kTextSize, false);
        return Measures{static_cast<int>(line->getContentSize().height),
                        row->getRootWidget()->getContentSize(),
                        row->widget("symbols")->getContentSize()};
    }();
    return kMeasures;
}

Size ShareWarReportItem::sizeFor(int lines) {
    const Measures& m = measures();
    // With a text line of 24 points, three lines give the buttons' strip plus 20 plus 72.
    return {m.row.width, m.symbols.height + kMargins + static_cast<float>(m.labelHeight * lines)};
}

Size ShareWarReportItem::getContentSizeByData(const ChatDataBase& record) {
    const auto* share = dynamic_cast<const ChatShareWarReportData*>(&record);
    // One line for the heading and one for each liker. A record of another type counts as having
    // no likers and gets one line.
    return sizeFor(static_cast<int>(share ? share->likers.size() : 0) + 1);
}

void ShareWarReportItem::layOut(const std::string& text, int lines) {
    const Measures& m = measures();
    label_->setString(text);
    // Heights are counted from the foot. With three lines of 24 points the strip starts at 82,
    // over 10 points of margin and 72 of text, and the label's centre lies at 46. The 10 points
    // left above the strip complete the margins in sizeFor.
    widget("symbols")->setPositionY(static_cast<float>(lines * m.labelHeight + 10));
    // The text stands 10 points off the row's foot, as the buttons stand 10 off its top.
    label_->setPositionY(static_cast<float>(lines * m.labelHeight / 2) + 10);
    setContentSize(sizeFor(lines));
    // The root widget has to follow the row's size, or the background would keep the height of the
    // layout file.
    getRootWidget()->setContentSize(getContentSize());
}

void ShareWarReportItem::setData(ChatDataBase* record) {
    // A record of another type casts to null. The row then keeps its former look, and the
    // callbacks return at once.
    record_ = dynamic_cast<ChatShareWarReportData*>(record);
    if (!record_) return;

    enableTouch(true);
    adjustContentSize();
    // Players cannot like their own replay, so the sender sees no like button.
    button_->setVisible(record_->senderId != player().getPlayerId());
    showUsable(*button_, !record_->isFavorited(player().getPlayerId()));
}

void ShareWarReportItem::adjustContentSize() {
    if (!record_) return;

    std::string text = tr("now_none_favorite");
    if (!record_->likers.empty()) {
        // The heading shows the record's own counter, while the lines below come from the list of
        // likers, so the two numbers need not agree.
        text = HString::format(tr("x_people_favorited"), record_->likedCount);
        // Walks the list backwards, so the liker added last stands directly under the heading.
        for (auto liker = record_->likers.rbegin(); liker != record_->likers.rend(); ++liker) {
            text += "\n" + HString::format(tr("had_favorited"), liker->name);
        }
    }
    // The line count must be the one that getContentSizeByData works out: two likers give three
    // lines in both places.
    layOut(text, static_cast<int>(record_->likers.size()) + 1);
}

bool ShareWarReportItem::isTouchOnButtons(Vec2 point) const {
    if (!record_) return false;
    // On a record that is no longer valid the whole row counts as a button, so a tap there opens
    // no menu.
    return hits(button_, point) || hits(replay_, point) || !record_->isValid();
}

bool ShareWarReportItem::onTouchBegan(const Touch& touch) {
    return isVisible() && MyWidgetLayer::onTouchBegan(touch);
}

void ShareWarReportItem::replayBtnCallback() {
    if (!record_ || !record_->isValid()) return;

    ReplayViewerHelper::getInstance()->viewReplay(record_->recordId, record_->senderId);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void ShareWarReportItem::likeBtnCallback() {
    if (!record_ || !record_->isValid()) return;

    const int me = player().getPlayerId();
    // The ids survive a rebuilt list, which the liker list of an old record may not show yet.
    if (record_->isFavorited(me) ||
        ChatShareWarReportData::sMyFavoritedIds.contains(record_->msgId)) {
        return Toast::showWarning(tr("you_had_favorited"));
    }

    // The counter, the list and the id set change together, so that the heading, the names and the
    // check above agree on the next fill.
    ++record_->likedCount;
    record_->addFavoritor(me, player().getUserName());
    ChatShareWarReportData::sMyFavoritedIds.insert(record_->msgId);
    chat().setDataChanged();
    Request(NetParams::kLikePVPRecord)
        .set("record_id", record_->recordId)
        .set("sender_id", record_->senderId)
        .set("share_type", static_cast<int>(record_->shareType))
        .set("msg_seq", record_->msgId)
        .commit();
}

// Healer points

bool ShareHealerItem::init() {
    // The base builds all the widgets first; the lines below only give them another text, callback
    // and picture. The base's own callbacks would do nothing here, since setData of this class
    // leaves the base's record unset.
    if (!ShareWarReportItem::init()) return false;

    button_->setString(tr("healer_get_it"));
    button_->setCallback({this, &ShareHealerItem::claimBtnCallback});
    // Draws the healer icon into the sprite that the replay button already has, so the button
    // keeps its place in the layout.
    ResourceDataHelper::createSpirte(image_ui_healer_icon,
                                     dynamic_cast<Sprite*>(replay_->getNormalImage()));
    replay_->setScale(replay_->getScale() * kHealerIconScale);
    // The replay button serves as a mere picture here, though isTouchOnButtons still counts taps
    // on it as the row's own.
    replay_->setEnabled(false);
    return true;
}

Size ShareHealerItem::getContentSizeByData(const ChatDataBase& record) {
    const auto* healer = dynamic_cast<const ChatHealerData*>(&record);
    return sizeFor(static_cast<int>(healer ? healer->sharedPlayerIds.size() : 0) + 1);
}

void ShareHealerItem::setData(ChatDataBase* record) {
    healer_ = dynamic_cast<ChatHealerData*>(record);
    if (!healer_) return;

    enableTouch(true);
    adjustContentSize();
    const int me = player().getPlayerId();
    const HealerManager& healers = *HealerManager::shareManager();
    button_->setVisible(healer_->senderId != me);
    // Any one of four conditions grays the button: enough players have claimed, the player has
    // reached the limit of claims, this row has just claimed the message, or the player is already
    // listed. The third covers a claim sent to the server whose id is not in the list yet.
    const bool full =
        std::ssize(healer_->sharedPlayerIds) >= healers.getShareGetGountMax() ||
        std::ssize(healers.getHealerGetSharedIds()) >= healers.getGetShareCountMax() ||
        lastClaimed_ == healer_->msgId || std::ranges::count(healer_->sharedPlayerIds, me) > 0;
    showUsable(*button_, !full);
}

void ShareHealerItem::adjustContentSize() {
    if (!healer_) return;

    std::string text = tr("chat_healer_share");
    if (!healer_->sharedPlayerIds.empty()) {
        text =
            HString::format(tr("x_people_get"), static_cast<int>(healer_->sharedPlayerIds.size()),
                            healer_->healerPoint);
        // The lines come from the names but the height from the ids, so both lists must grow
        // together, as claimBtnCallback makes them do.
        for (const std::string& name : healer_->sharedPlayerNames) {
            text += "\n" + HString::format(tr("chat_healer_got"), name, claimShare(*healer_));
        }
    }
    layOut(text, static_cast<int>(healer_->sharedPlayerIds.size()) + 1);
}

bool ShareHealerItem::isTouchOnButtons(Vec2 point) const {
    return healer_ && (hits(button_, point) || hits(replay_, point));
}

void ShareHealerItem::claimBtnCallback() {
    if (!healer_) return;

    lastClaimed_ = healer_->msgId;
    HealerManager& healers = *HealerManager::shareManager();
    if (healer_->senderId < 1) {
        // The game's own gift, which the server does not count.
        healers.setHealerPoint(healers.getHealerPoint() + healer_->healerPoint);
        // The id is what setData looks for when it grays the button, and the name is what the text
        // shows.
        healer_->sharedPlayerIds.push_back(player().getPlayerId());
        healer_->sharedPlayerNames.push_back(player().getUserName());
    } else {
        healers.c2s_getSharedHealerPoint(healer_->senderId, healer_->msgId);
    }
    chat().setDataChanged();
}

}  // namespace vh
