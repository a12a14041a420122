/*
 * Fills one chat row with a league skill upgrade that others can help, counts its time down and
 * sends the help. init builds the widgets once; setData takes a record and schedules update, which
 * unschedules itself when the row is hidden, has no record or runs out of time, so another setData
 * is needed to start it again. A tap leads through speedupBtnCallback to a dialog, whose answer
 * returns to speedupDialogCallback with a message id rather than a record. The record is shared
 * with the chat: update writes the time left into it, and a confirmed help raises its helper
 * count.
 */
#include "game/social/chat/chat_league_spell_speedup_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/login_state.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/league/model/league_manager.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/skills/league_spell_speedup_dialog.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/bars/progress_bar.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr float kIconScale = 1.5f;
constexpr Size kBarSize{110, 34};
constexpr Color3 kRefusalColor{218, 59, 19};

// Asked when the row is filled and again at the tap, so an answer that changes in between still
// decides what the tap does, whatever the button looks like.
bool canHelpToday() {
    return leagues().getMyLeague().canBoostSkill;
}

}  // namespace

bool ChatLeagueSpellSpeedupItem::init() {
    if (!initWithDocument("wg_chat_league_skill")) return false;

    button_ = addButton("speedup_btn", ScaleButton::create(image_ui_talk),
                        {this, &ChatLeagueSpellSpeedupItem::speedupBtnCallback});
    helpers_ = addLabel("label_helper", "", kTextSize);

    auto* board = UIHelper::createBoard(image_ui_identify_1318.name, {13, 18, 1, 3}, kBarSize);
    place("progress", board, Anchor::kLeft);
    RefPtr<Node> holder = engine::create<Node>();
    // The fill is 26 high on a board of 34; raised by 4, it leaves 4 points of board below and
    // above.
    holder->setContentSize({kBarSize.width, kBarSize.height - 8});
    holder->setPosition(0, 4);
    board->addChild(holder);
    progress_ = MyProgress::addToParent(holder, image_ui_process_yellow, 100);
    // The bar's own text stays empty, since remaining_ is laid over it and shows the time.
    progress_->setProgressInfo("");
    progress_->setCur(50);
    remaining_ = MyLabel::create("", 18);
    board->addChild(remaining_, 1);
    UIHelper::setNodeToCenter(board, remaining_);

    level_ = place("level_board", ImageNumberPair::create(&image_spell_spelllv, "11", kTextSize));
    icon_ = place("skill_board", engine::create<Sprite>());
    enableTouch(true);
    return true;
}

Size ChatLeagueSpellSpeedupItem::getItemContentSize() {
    // The first call builds a throwaway row and keeps just its size, so later calls build nothing.
    static const Size kSize = [] {
        RefPtr<ChatLeagueSpellSpeedupItem> row = ChatLeagueSpellSpeedupItem::create();
        return row->getContentSize();
    }();
    return kSize;
}

void ChatLeagueSpellSpeedupItem::setData(std::shared_ptr<ChatLeagueSpellSpeedupData> shown) {
    record_ = std::move(shown);
    const ChatLeagueSpellSpeedupData* record = record_.get();
    if (!record) return;

    scheduleUpdate();
    const std::string key = HString::format("ui_league_spell_%d", record->skillId);
    if (const ImageData* picture = ResoureManage::sharedManager()->findImage(key)) {
        ResourceDataHelper::createSpirte(picture, icon_);
        // Drawn larger than in the league's own list, as far as the board leaves room.
        const Size board = widget("skill_board")->getContentSize();
        const Size drawn = icon_->getContentSize();
        // The smallest factor wins: on a 60 by 60 board an 80 by 40 picture gets min(1.5, 0.75,
        // 1.5) = 0.75, while a 30 by 30 one stops at 1.5. The floor of 1 keeps an empty picture
        // from dividing by zero.
        icon_->setScale(std::min({kIconScale, board.width / std::max(drawn.width, 1.0f),
                                  board.height / std::max(drawn.height, 1.0f)}));
        UIHelper::setNodeToCenter(widget("skill_board"), icon_);
    }
    refreshHelpers();
    level_->setString(std::to_string(record->skillLevel));

    const bool usable = canHelpToday();
    button_->setEnabled(usable);
    button_->setColor(usable ? ccClorWhite : kGray);
}

// Reads record_ unchecked, so callers must make sure that the row has one.
void ChatLeagueSpellSpeedupItem::refreshHelpers() {
    helpers_->setString(HString::format(tr("chat_league_spell_speedup_des"), record_->helperCount));
}

void ChatLeagueSpellSpeedupItem::update(float dt) {
    AutoUiBaseNode::update(dt);
    if (!isVisible() || !record_) return unscheduleUpdate();

    // Worked out from the server's clock rather than by adding up dt, so missed frames cost
    // nothing. With a total of 3600, a start at 1000 and a clock at 1900, 2700 seconds remain and
    // the bar stands at 75.
    record_->remainTime =
        record_->totalTime + static_cast<float>(record_->time - getServerTimeInSec());
    if (record_->remainTime < 0) {
        // Exactly 0 is still drawn; below it the row stops and lets its record go before the chat
        // is told to clear out finished calls.
        unscheduleUpdate();
        record_ = nullptr;
        chat().removeCompletedSpellData();
        return;
    }
    // A call that came without its length shows an empty bar.
    progress_->setCur(record_->totalTime > 0 ? record_->remainTime * 100 / record_->totalTime : 0);
    remaining_->setString(convertTime2String(static_cast<int>(record_->remainTime)));
}

// ChatMessageItem::showPopBtns passes the tap on here. For a greyed button the callback checks the
// allowance afresh, so it shows the refusal, or opens the dialog if help has become possible since
// setData.
bool ChatLeagueSpellSpeedupItem::isTouchOnButtons(Vec2 point) {
    // A usable button answers its tap itself; a greyed one still says why.
    if (!button_->isEnabled() && UIHelper::hitTest(point, button_)) speedupBtnCallback();
    return true;
}

bool ChatLeagueSpellSpeedupItem::onTouchBegan(const Touch& touch) {
    return isVisible() && AutoUiBaseNode::onTouchBegan(touch);
}

void ChatLeagueSpellSpeedupItem::speedupBtnCallback() {
    if (!canHelpToday()) {
        return Toast::showToast(tr("speedup_once_every_day"), Toast::kUsualStep, kRefusalColor);
    }
    // The countdown in update may have dropped the record while the button was still in sight.
    if (!record_) return;

    // The box asks for the call by its id: while it is up, the grid may hand this row another
    // line, and the chat may drop the call or bring it again as a new record.
    const int msgId = record_->msgId;
    LeagueSpellSpeedupDialog::showDialog({this, [this, msgId](BoxResult result, bool useZeus) {
                                              speedupDialogCallback(msgId, result, useZeus);
                                          }});
}

void ChatLeagueSpellSpeedupItem::speedupDialogCallback(int msgId, BoxResult result, bool useZeus) {
    if (result != BoxResult::Ok) return;
    // A call that has left the chat is not helped: its work may be over.
    const auto call =
        std::dynamic_pointer_cast<ChatLeagueSpellSpeedupData>(chat().findChatDataById(msgId));
    // The cast also gives null if the id belongs to a message of another kind.
    if (!call) return;

    LeagueSpellDialog::c2s_spellSpeedup(useZeus);
    ++call->helperCount;
    chat().setDataChanged();
    // By now the row may show another call or none; then its label must stay as it is.
    if (call == record_) refreshHelpers();
}

}  // namespace vh
