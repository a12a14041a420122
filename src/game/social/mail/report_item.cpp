/*
 * Draws one battle report as a row and carries out what the player can do with it. The fixed
 * widgets are built once in init and refilled by setData, so what one kind of report hides, moves
 * or adds has to be set again or removed for the next. A mine's part is drawn first, then the
 * attack or defence part settles the result board, the status and the revenge button. The button
 * handlers work from the stored report: a replay goes straight to its scene through values on the
 * blackboard, while a revenge first waits for the server to grant it.
 */
#include "game/social/mail/report_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "battle/replay/replay_data.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "core/time_text.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/replay/replay_controller.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/hud/force_loss_list.h"
#include "game/hud/pop_item.h"
#include "game/hud/reward_panel.h"
#include "game/items/item_base.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/war_report_data.h"
#include "game/social/donations/share_replay_message_box.h"
#include "game/social/mail/text_input_boxes.h"
#include "game/social/rankings/rank_item.h"
#include "ui/badges/player_name.h"
#include "ui/badges/pumpkin_score.h"
#include "ui/badges/xp_level.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;
using namespace MyProtocal;

namespace {

constexpr float kSmallText = 20;
constexpr float kNameSize = 28;
/// A longer name is cut short before it reaches the result's board, beside the flag.
constexpr int kNameWidth = 100;
constexpr float kButtonText = 28;
constexpr float kResultText = 24;
constexpr int kMaxStars = 3;
// The fist's height as a share of the button's: on a button 60 high it is drawn 42 high.
constexpr float kFistShare = 0.7f;
constexpr float kFistMargin = 6;

/// "PVPRevenge" grants the fight with this code.
constexpr int kRevengeGranted = 19;
// The longest that the wait overlay stays up if no reply takes it down first.
constexpr int kWaitSeconds = 35;

// Where the status stands in its node: above the mine's heaps, or level with the revenge button.
constexpr float kBattleStatusY = 23;
constexpr float kMineStatusY = 6;

// The heaps of a mine in the revenge button's place.
constexpr float kMineIconScale = 5.0f / 12.0f;
constexpr float kMineIconStep = 52;
constexpr float kMineIconRise = 10;

// What a mine robbery took, in a line.
constexpr int kMaxLoot = 5;
constexpr float kLootIndent = 22;
constexpr float kLootY = -2;

// The numbers are those of the report's `revenge` field, which is cast straight to this type, so
// they must not be renumbered.
enum class Revenge { Open = 0, Taken = 1, Refused = 2 };

/// The picture of a mine's main kind.
const char* mineIconName(int kind) {
    // Kinds count from 1, so kind 2 reads kNames[1]. A kind below 1 or above 6 falls back to the
    // first picture, so the result is never null.
    constexpr const char* kNames[] = {"ui_mine_dogfood",  "ui_mine_silver", "ui_mine_crystal",
                                      "ui_mine_frogment", "ui_mine_pot",    "ui_mine_zeus"};
    return kind >= 1 && kind <= std::ssize(kNames) ? kNames[kind - 1] : kNames[0];
}

// Tries the most specific picture first: the item's own, then the one for its type and look, and
// last the one for its type alone.
const ImageData* pictureOf(const ItemBase& item) {
    if (item.iconImage) return item.iconImage;
    const ImageData* picture = ItemBase::getImageData(item.typeId, item.lookId);
    return picture ? picture : ResourceDataHelper::getItemUIImageData(item.typeId);
}

// The value that replay and revenge store under kScene. With no scene running it answers Camp.
SceneType runningScene() {
    const MyScene* scene = SceneManager::sharedManager()->getCurrentScene();
    return scene ? scene->getSceneType() : SceneType::Camp;
}

// A missing or hidden node is never hit, so a button that the current report hides does not block
// the menu beneath it.
bool hits(const Node* node, Vec2 location) {
    return node && node->isVisible() && UIHelper::hitTest(location, node);
}

}  // namespace

// The whole division is capped at 160, so 2 and 3 items both stand 160 apart, 4 stand 106 apart
// and 5 stand 80 apart. A single item needs no gap, and returning early for it also avoids
// dividing by zero. Beyond five the gap stays at 80, because addRobbedItems draws only the first
// five.
int lootSpacing(int count) {
    if (count <= 1) return 0;
    if (count > kMaxLoot) return 80;
    return std::min(320 / (count - 1), 160);
}

// The result board

ResultBoard* ResultBoard::create(bool win) {
    return engine::create<ResultBoard>(win);
}

bool ResultBoard::init(bool win) {
    // A plain node: a colour layer's own transparent colour would cascade onto the board.
    setCascadeOpacityEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    board_ = ResourceDataHelper::createSpirte(image_ui_winboard);
    addChild(board_);
    label_ = MyLabel::create("", kResultText);
    addChild(label_, 1);
    // Comes last, since it redraws and centres the sprite and the label made above.
    setResult(win);
    return true;
}

// Can be called again and again: the existing sprite is passed along with the new picture instead
// of a second one being added. The node takes the sprite's size before anything is centred in it,
// and the label is centred only once it holds its new word.
void ResultBoard::setResult(bool win) {
    win_ = win;
    ResourceDataHelper::createSpirte(win ? image_ui_winboard : image_ui_lossboard, board_);
    setContentSize(board_->getContentSize());
    UIHelper::setNodeToCenter(this, board_);
    label_->setString(tr(win ? "win" : "lose"));
    UIHelper::setNodeToCenter(this, label_);
}

// The row

bool ReportItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("reportItem");
    UIHelper::setBackground(this, image_ui_board1010, {10, 10, 1, 1});

    level_ = place("xp", XpLevel::create());
    level_->setLevel(0);
    name_ = place("infoPanel", PlayerName::create("", {.fontSize = kNameSize}), Anchor::kLeft);
    time_ = addLabel("time", "", kSmallText, Anchor::kLeft);
    time_->setColor(ccClorWhiteGray);

    addLabel("rewardTitle", tr("battle_result"), kSmallText, Anchor::kLeft);
    rewards_ = RewardPanel::addTo(*this, "rewardPanel");
    addLabel("loseLabel", tr("enemy_force"), kSmallText, Anchor::kLeft);

    // The strip is lower than a troop's portrait, which it draws smaller to show it whole.
    Node* strip = widget("losePanel");
    const Size room = strip->getContentSize();
    // At most 1, so a strip taller than a portrait does not enlarge it. With a strip 60 high and a
    // portrait 80 high the scale is 0.75: the list is made 80 high and drawn 60 high. The width is
    // divided by the scale too, so the scaled list still fills the strip from end to end.
    const float scale = std::min(
        1.0f,
        room.height / WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("forceItem").height);
    army_ = ForceLossList::create(room.width / scale, room.height / scale);
    army_->getContainer()->setAnchorPoint(Anchor::kBottomLeft);
    army_->getContainer()->setScale(scale);
    strip->addChild(army_->getContainer());
    // The army list has an input layer of its own, which has to join the row's group as well as
    // its container joining the strip.
    getInputLayerGroup()->addInputLayer(army_->getInputLayer());

    Node* slot = widget("revengeBtn");
    auto* board =
        UIHelper::createBoard("ui_button_tinyboard", {30, 22, 1, 1}, slot->getContentSize());
    revenge_ =
        addButton("revengeBtn", RectTextButton::create(tr("war_revenge"), board, kButtonText),
                  {this, &ReportItem::revengeBtnCallback});
    // The fist stands before the caption, which is centred in the room left beside it.
    auto* fist = ResourceDataHelper::createSpirte(image_war_ui_multpvp_continue);
    // The fist is measured after scaling, because the caption's place and width below depend on
    // how wide it is drawn.
    const Size button = revenge_->getContentSize();
    fist->setScale(button.height * kFistShare / fist->getContentSize().height);
    const float fistWidth = fist->getContentSize().width * fist->getScale();
    fist->setPosition(fistWidth / 2 + kFistMargin, button.height / 2);
    revenge_->addChild(fist, 1);
    MyLabel* caption = revenge_->getMyText();
    // The three margins lie left of the fist, between fist and caption, and right of the caption.
    // On a button 140 wide with a fist 40 wide, the caption gets at most 82 and is centred at 93,
    // so it runs from 52 to 134 and keeps 6 free on either side.
    caption->setMaxWidth(button.width - fistWidth - 3 * kFistMargin);
    caption->setPositionX(fistWidth + kFistMargin + (button.width - fistWidth - kFistMargin) / 2);

    replay_ =
        createButton(widget("replayBtn"), image_ui_replay, {this, &ReportItem::replayBtnCallback});
    message_ = createButton(widget("msgBtn"), image_ui_talk, {this, &ReportItem::msgBtnCallback});
    // The first letter of the slot's name tells which of the two buttons to shrink into it.
    for (const char* where : {"replayBtn", "msgBtn"}) {
        Node* button = where[0] == 'r' ? replay_.get() : message_.get();
        UIHelper::shrinkToFit(button, widget(where)->getContentSize());
    }

    score_ = place("pumpkinScore", NewPumkinScore::create(0));
    UIHelper::shrinkToFit(score_, widget("pumpkinScore")->getContentSize());

    // The board stands on the row itself, so that a defence can centre it in the row.
    resultBoard_ = ResultBoard::create(true);
    Node* boardSlot = widget("resultBoard");
    // Starts from the middle of the slot in its parent's coordinates. The loop then adds the
    // position of each ancestor below the row, which gives the same point in the row's
    // coordinates. This holds as long as those ancestors are unscaled and their positions mark
    // their lower left corners.
    resultPosition_ = boardSlot->getPosition() + Vec2(boardSlot->getContentSize().width / 2,
                                                      boardSlot->getContentSize().height / 2);
    for (Node* up = boardSlot->getParent(); up && up != this; up = up->getParent()) {
        resultPosition_ += up->getPosition();
    }
    resultBoard_->setPosition(resultPosition_);
    UIHelper::shrinkToFit(resultBoard_, boardSlot->getContentSize());
    addChild(resultBoard_, 2);

    status_ = place("cant_revenge", MyLabel::create("", kSmallText));
    status_->setColor(ccClorWhiteGray);
    return true;
}

InputLayer* ReportItem::getArmyInput() const {
    return army_->getInputLayer();
}

// Pictures added for the previous report go first, even when the new one is null. A null report
// then leaves the fixed widgets as they were, and most handlers do nothing until a report is set.
void ReportItem::setData(std::shared_ptr<WarReportData> report) {
    report_ = std::move(report);
    removeAddedNodes();
    if (!report_) return;
    const WarReportData& shown = *report_;

    level_->setLevel(shown.level);
    name_->setName(shown.name, kNameWidth);
    name_->setCountry(shown.country);
    // The name stands on its left end, halfway up the panel, whatever its new width.
    name_->setPosition(0, widget("infoPanel")->getHeight() / 2);
    time_->setString(getTimeString(static_cast<int>(shown.pastTime)));
    resultBoard_->setResult(shown.isWin);

    status_->setPositionY(shown.isMineReport ? kMineStatusY : kBattleStatusY);
    rewards_->setVisible(!shown.isMineReport);

    // Must run before the attack or defence part. An attack replaces or hides the status that the
    // mine part wrote, while a defence of a mine returns early and keeps it.
    if (shown.isMineReport) showMineReport(shown);
    if (shown.isAttack) {
        showAttackReport(shown);
    } else {
        showDefenceReport(shown);
    }

    army_->setData(shown.enemyUnits);
    rewards_->setData(shown.rewards);
    message_->setVisible(shown.enemyId >= 0);
}

void ReportItem::showMineReport(const WarReportData& report) {
    const MineTypeConfig* mine =
        MineDataManage::sharedManager()->getMineConfig().queryMineConfigByType(report.mineType);
    // A type that this version does not know has no heaps and no product to show.
    if (mine) addMineIcons(mine->itemType, mine->itemNum);

    // With nothing robbed, the mine's product is shown with "+0", so the line is not left empty.
    // The reward panel is hidden for a mine report, but its position still tells where the line
    // starts.
    if (!report.robbedItems.empty()) {
        addRobbedItems(report);
    } else if (mine) {
        addLoot(ItemBase::getImageDataByT0T1T2(mine->product, false), "+0",
                rewards_->getPositionX() + kLootIndent);
    }

    showStatus(tr(report.isWin ? "mine_win" : "mine_lose"));
    revenge_->setVisible(false);
}

void ReportItem::addMineIcons(int kind, int count) {
    Node* slot = widget("revengeBtn");
    const Size size = slot->getContentSize();
    const ImageData* picture = ResoureManage::sharedManager()->findImage(mineIconName(kind));
    if (!picture) return;

    for (int i = 0; i < count; ++i) {
        auto* icon = ResourceDataHelper::createSpirte(*picture);
        icon->setScale(kMineIconScale);
        // Centres the row of heaps in the slot whatever their number: three stand at -52, 0 and
        // +52 from the middle, and a single one exactly on it. They are children of the slot, not
        // of the button, so hiding the revenge button does not hide them.
        icon->setPosition(size.width / 2 - kMineIconStep / 2 * (count - 1) + kMineIconStep * i,
                          size.height / 2 + kMineIconRise);
        slot->addChild(icon);
        added_.emplace_back(icon);
    }
}

// An attacker gains the goods and a defender loses them, so a count of 5 reads "5" or "-5". The
// spacing comes from the full count, but at most five are drawn: three items stand at 0, 160 and
// 320 from the left, and seven show their first five at 0 to 320 in steps of 80.
void ReportItem::addRobbedItems(const WarReportData& report) {
    const int count = static_cast<int>(report.robbedItems.size());
    const int spacing = lootSpacing(count);
    const int sign = report.isAttack ? 1 : -1;
    const float left = rewards_->getPositionX() + kLootIndent;

    for (int i = 0; i < std::min(count, kMaxLoot); ++i) {
        const ItemBase& item = *report.robbedItems[i];
        addLoot(pictureOf(item), std::to_string(item.count * sign), left + spacing * i);
    }
}

Node* ReportItem::addLoot(const ImageData* image, const std::string& text, float x) {
    auto* pair = RewardPair::create(image, text);
    pair->setPosition(x, kLootY);
    widget("loseReward")->addChild(pair);
    // Whatever is added for one report has to be recorded here, or it would stay on the row when
    // the next report is shown.
    added_.emplace_back(pair);
    return pair;
}

void ReportItem::removeAddedNodes() {
    // The list holds its own reference to each node, so a node outlives its removal from the
    // parent until the list is cleared.
    for (const RefPtr<Node>& node : added_) node->removeFromParent();
    added_.clear();
}

void ReportItem::showAttackReport(const WarReportData& report) {
    // Puts the board back in its slot, since a defence shown earlier by this row may have moved
    // it.
    resultBoard_->setPosition(resultPosition_);
    showStars(report.star);
    widget("pumpkinScore")->setVisible(true);
    revenge_->setVisible(false);

    // An attack tells only its round; a mine's outcome is told on the defender's report.
    if (report.round >= 1) {
        showStatus(HString::format("%s %d/%d", tr("_session"), report.round, report.roundTotal));
    } else {
        status_->setVisible(false);
    }
}

void ReportItem::showDefenceReport(const WarReportData& report) {
    // The stars are hidden for a defence, so the board moves to half the row's height and keeps
    // its x.
    resultBoard_->setPosition(resultPosition_.x, getContentSize().height / 2);
    widget("pumpkinScore")->setVisible(false);
    // The status and the hidden revenge button from showMineReport have to stay as they are.
    if (report.isMineReport) return;

    // Shows either the status or the revenge button, not both. Only a defence that was lost and is
    // still open gets the button; one that was won gives the same text as a refused revenge.
    switch (static_cast<Revenge>(report.revenge)) {
        case Revenge::Taken:
            showStatus(tr("already_revenged"));
            revenge_->setVisible(false);
            break;
        case Revenge::Refused:
            showStatus(tr("cant_revenge"));
            revenge_->setVisible(false);
            break;
        case Revenge::Open:
            if (report.isWin) {
                showStatus(tr("cant_revenge"));
                revenge_->setVisible(false);
            } else {
                status_->setVisible(false);
                revenge_->setVisible(true);
            }
            break;
    }
}

void ReportItem::showStars(int stars) {
    score_->setScore(std::clamp(stars, 0, kMaxStars));
}

// Sets only the x, to the middle of the slot. The height was chosen by setData from the kind of
// report.
void ReportItem::showStatus(const std::string& text) {
    status_->setString(text);
    status_->setPositionX(widget("cant_revenge")->getContentSize().width / 2);
    status_->setVisible(true);
}

// The menu of the opponent

void ReportItem::showPopBtns(Vec2 location) {
    if (!report_) return;
    if (hits(revenge_, location) || hits(replay_, location)) return;
    // Tests the slot, not the button, so a tap there opens no menu even when the message button is
    // hidden.
    if (UIHelper::hitTest(location, widget("msgBtn"))) return;
    if (report_->enemyId <= 0) return;

    PopItemBtns::showBtnsPop(
        this, {{tr("hero_info"), {this, &ReportItem::viewHeroBtnCallback}},
               {tr("view_formation"), {this, &ReportItem::viewFormationBtnCallback}},
               {tr("friend_search_addbtn"), {this, &ReportItem::addFriendBtnCallback}},
               {tr("share_report"), {this, &ReportItem::shareBtnCallback}}});
}

void ReportItem::viewHeroBtnCallback() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    PopItemBtns::fadeOut();
    HeroViewerHelper::getInstance()->viewPlayer(report_->enemyId);
}

void ReportItem::viewFormationBtnCallback() {
    PopItemBtns::fadeOut();
    HeroViewerHelper::getInstance()->viewPlayerFormation(report_->enemyId);
}

void ReportItem::addFriendBtnCallback() {
    if (report_) RankItem::addFriendDilaog(report_->enemyId);
}

void ReportItem::shareBtnCallback() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    PopItemBtns::fadeOut();
    if (!report_) return;

    // The menu has already faded out by now, so a player who may not share yet sees only the
    // warning.
    if (player().canShareReplay()) {
        ShareReplayMessageBox::showConfirm(report_->recordId);
        return;
    }
    Toast::showWarning(tr("share_replay_after_20"));
}

// Replay, revenge and a message

void ReportItem::replayBtnCallback() {
    if (!report_) return;
    const WarReportData& report = *report_;
    SharedMapManager& board = blackboard();

    board.putValue(kScene, runningScene());
    // The replay scene reads the document, as the server sent it.
    board.putValue(kAttach, report.replay ? report.replay->ToJson() : Json::Value());
    board.putValue(kFightRate, report.star);
    board.putValue(kFightWinOrLost, report.isWin);

    // The bonus fields are static and outlive a replay, so they are cleared before this report's
    // amounts go in.
    ReplayController::clearBonus();
    ReplayController::s_coin = report.amountOf(Reward::kCoin);
    ReplayController::s_medal = report.amountOf(Reward::kMedal);
    // The zeus that a raid won, which its result showed too; a defence tells of none.
    if (report.isAttack) ReplayController::s_zeus = report.amountOf(Reward::kZeus);

    if (!report.isAttack) board.putValue(kFightReplayRevert, true);
    // Sets one key or the other, depending on whether the fight was over a mine.
    board.putValue(report.isMineReport ? kFightReplayFromReport : kFightReplayFromPVP, true);

    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    SceneManager::sharedManager()->runScene(SceneType::Replay, TransitionType::Common);
}

void ReportItem::revengeBtnCallback() {
    if (!report_) return;
    // The scene is noted at the press, before the server has answered; the fight's own values
    // follow in onRevengeReply.
    blackboard().putValue(kScene, runningScene());
    postPVPRevenge();
}

void ReportItem::postPVPRevenge() {
    showWaitOverlay(kWaitSeconds);
    Request(NetParams::kPVPRevenge)
        .set("enemy_id", report_->enemyId)
        .commit({this, &ReportItem::onRevengeReply});
}

void ReportItem::onRevengeReply(const Reply& reply) {
    // Errors have gone to the request layer, which leaves for the login screen.
    hideWaitOverlay();
    // Any other code ends quietly with the player still in the same scene. The report is checked
    // again because setData may have emptied the row during the wait.
    if (reply.code() != kRevengeGranted || !report_) return;

    const Json::Value& enemy = reply["enemy"];
    if (!enemy.isObject()) {
        // Without the opponent's army there is nobody to fight.
        return Toast::showWarning(tr("revenge_failed"));
    }

    SharedMapManager& board = blackboard();
    // The fight takes a list of layouts; a revenge has just one, read from the opponent in the
    // reply.
    board.putValue(kFightLayout, BattleLayouts{BattleLayout::getBattleLayoutFromPVPJson(enemy)});
    board.putValue(kFightPVPEnemyID, reply.get<int>("enemy_id"));
    board.putValue(kFightPVPEnemyName, JsonUtil::getString(enemy, "name"));
    board.putValue(kFightPVPGetCoin, reply.get<int>("result", "win_money"));
    board.putValue(kFightPVPGetMedal, reply.get<int>("result", "win_medal"));
    board.putValue(kFightPVPLostMedal, reply.get<int>("result", "lose_medal"));
    board.putValue(kFightPVPrevengeType, 1);
    board.putValue(kFightPVPrevengeRecord, report_->recordId);
    board.putValue(kFightType, FightingType::PvpRevenge);
    board.putValue(kWarReport, report_);
    player().getOwnData()->getLastPvpInfoData()->resetRetryTimes();

    // Only a fight that starts from the camp sets off with the airship.
    const bool fromCamp = SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp;
    SceneManager::sharedManager()->runScene(
        SceneType::Fight, fromCamp ? TransitionType::AirShip : TransitionType::Common);
}

void ReportItem::msgBtnCallback() {
    if (!report_) return;

    // The text is shared with the box, which writes into it, and onMessageAnswered reads it from
    // here. It is cleared first so that an earlier message cannot be sent again.
    messageText_->clear();
    auto* box = LeaveMsgMessageBox::create(messageText_, "");
    if (!box) return;
    box->setTargetCallBack({this, &ReportItem::onMessageAnswered});
    openDialog(box, {.zOrder = 100000});
}

void ReportItem::onMessageAnswered(BoxResult result) {
    // Nothing is sent if the box was closed without OK, the text is empty or the row has lost its
    // report.
    if (result != BoxResult::Ok || messageText_->empty() || !report_) return;

    Request(NetParams::kLeaveMsg)
        .set("obj_id", report_->enemyId)
        .set("message", *messageText_)
        .commit();
}

}  // namespace vh
