/*
 * Fetches weekly rankings and shows them in a profile tab, either the players' list under a row of
 * stage cups or the leagues' list with a button for each week. A button hands its ranking type to
 * the helper, which shows known data at once or posts a request; the reply goes into the player's
 * `PlayInfoData`, and the profile's callback for that type then runs. `init` builds one kind of
 * tab, so the other kind's members stay null, and later methods test for that. While the tab is
 * visible, `update` advances the mascot, the countdown and the check for a changed league.
 */
#include "game/social/rankings/rank_tab_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/rankings/rank_lists.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/dialogs/tips_boxes.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kWaitSeconds = 35;
constexpr int kCups = 6;
// The index of the last cup, 5, since stages count from 0.
constexpr int kTopStage = kCups - 1;
/// The server answers a ranking with one of these.
constexpr int kFirstRankingCode = 71, kLastRankingCode = 74;
constexpr float kMargin = 10;
constexpr int kMascotOrder = 10000;

using RankType = RankHelper::RankType;

// Both weeks of the players' ranking share one request, while the leagues have one for each week.
const char* requestOf(RankType type) {
    switch (type) {
        case RankType::LastWeek:
        case RankType::ThisWeek: return NetParams::kPvpRanking;
        case RankType::LastWeekLeague: return NetParams::kLeagueRankingLastWeek;
        case RankType::ThisWeekLeague: return NetParams::kLeagueRanking;
    }
    return NetParams::kPvpRanking;
}

// Converts by number, so `RankKind` must keep the values 0 to 3 in the order of `RankType`;
// otherwise a reply would be filed under the wrong ranking.
RankKind kindOf(RankType type) {
    return static_cast<RankKind>(static_cast<int>(type));
}

// Text keys count from 0 and the cup frames from 1: stage 2 is named by "cups_2" but drawn with
// "ui_cups3".
std::string cupName(int stage) {
    return tr(HString::format("cups_%d", stage));
}

}  // namespace

// Asking

void RankHelper::viewRank(RankType type) {
    // Stored first, because the request, the handling of its reply and `showRank` all read the
    // type from here.
    type_ = type;
    if (static_cast<int>(type) > 3) return;

    PlayInfoData& info = *player().getPlayInfoData();
    // Only last week's rankings can be reused, each under its own flag. This week's are asked for
    // at every call, as their standings still move.
    if ((type == RankType::LastWeek && info.getLastWeekRankQueried()) ||
        (type == RankType::LastWeekLeague && info.getLastWeekLeagueRankQueried())) {
        return showRank();
    }
    postQueryRequest();
}

void RankHelper::postQueryRequest() {
    showWaitOverlay(kWaitSeconds);
    Request(requestOf(type_)).tag("RankHelper").commit({this, &RankHelper::onRequestCompleted});
}

void RankHelper::onRequestCompleted(const Reply& reply) {
    // Errors have gone to the request layer; every other answer ends the wait.
    hideWaitOverlay();
    const int code = reply.code();
    // Codes 71 to 74 inclusive carry a ranking. Any other leaves the stored data as it was, and
    // `showRank` still runs on that.
    if (code >= kFirstRankingCode && code <= kLastRankingCode) {
        player().getPlayInfoData()->refreshRankByJson(reply, kindOf(type_));
    }
    showRank();
}

void RankHelper::showRank() {
    // The pointer is weak, so it is null if the profile has gone while the request was under way,
    // as well as when the helper was made without one.
    PlayerInfoDialog* dialog = dialog_.get();
    if (!dialog) {
        auto* ranks = PlayerRankDialog::create();
        openDialog(ranks);
        ranks->thisWeekRankCallback();
        return;
    }
    switch (type_) {
        case RankType::LastWeek: return dialog->lastWeekRankCallback();
        case RankType::ThisWeek: return dialog->thisWeekRankCallback();
        case RankType::LastWeekLeague: return dialog->lastWeekLeagueRankCallback();
        case RankType::ThisWeekLeague: return dialog->thisWeekLeagueRankCallback();
    }
}

// The tab

RankTabItem::~RankTabItem() {
    // The players' tab registers this object as a listener, so the entry must go before the object
    // does.
    EventUtil::removeListener(this, MyProtocal::MsgRankStageChangedEvent);
}

bool RankTabItem::init(MyWidgetLayer* owner, TABTYPE type) {
    if (!MyWidgetLayer::init()) return false;

    type_ = type;
    // An owner of another class gives null here, and `showRank` then opens a dialog of its own.
    helper_ = RankHelper(dynamic_cast<PlayerInfoDialog*>(owner));
    setRootLayout("rank_tab_tem");
    addLabel("time_label", tr("account_time"), 20);
    countdown_ =
        place("time", ImageNumberPair::create(&image_ui_symble_time, "", 28), Anchor::kLeft);

    if (type == TABTYPE::Players) {
        buildPlayersTab();
    } else {
        buildLeaguesTab();
    }
    scheduleUpdate();
    inputLayer_ = InputLayer::create(this);
    return true;
}

// The margin is stated for a screen of 960 by 640. At a visible width of 1920 it becomes 20 on
// each side, so a content 800 wide leaves a list of 760.
Size RankTabItem::listSize() const {
    const Size visible = Director::get().getVisibleSize();
    const Size content = widget("content")->getContentSize();
    return {content.width - 2 * kMargin * visible.width / 960,
            content.height - 2 * kMargin * visible.height / 640};
}

void RankTabItem::placeList(Node* view, InputLayer* input) {
    // A margin all round, which grows with the screen.
    Node* content = widget("content");
    content->addChild(view);
    const Size size = content->getContentSize();
    const Size list = listSize();
    view->setPosition((size.width - list.width) / 2, (size.height - list.height) / 2);
    getInputLayerGroup()->addInputLayer(input);
}

void RankTabItem::buildPlayersTab() {
    EventUtil::addListener(this, &RankTabItem::onStageChanged,
                           MyProtocal::MsgRankStageChangedEvent);
    UIHelper::setBackground(widget("content"), "ui_campheronamebgboard", {15, 15, 1, 1});

    pointer_ = Sprite::createWithFrameName("ui_littletriangle");
    pointer_->setAnchorPoint({0.5f, 0});
    widget("content")->addChild(pointer_, 1000);

    Node* stage = widget("stage");
    halo_ = Sprite::createWithFrameName("ui_halo");
    halo_->setScale(0.4f);
    halo_->runAction(repeatForever(rotateBy(2, 360)));
    stage->addChild(halo_);
    UIHelper::Nodes cups;
    for (int i = 1; i <= kCups; ++i) {
        RefPtr<Sprite> cup = Sprite::createWithFrameName(HString::format("ui_cups%d", i));
        // Six stand in a row, with a gap between each two.
        const float room = (stage->getWidth() - 5 * 10) / kCups;
        // The smaller ratio makes the cup fit both ways without distortion. On a stage 650 wide
        // and 60 high, each cup has (650 - 50) / 6 = 100 of width; an image of 200 by 160 gets
        // min(0.5, 0.375) = 0.375.
        cup->setScale(std::min(room / cup->getContentSize().width,
                               stage->getHeight() / cup->getContentSize().height));
        stage->addChild(cup, 1);
        cups.push_back(cup.get());
        cups_.push_back(cup);
    }
    UIHelper::setNodesPositionAlign(stage, cups, false, UIHelper::Align::Center, 10);
    // Once the row is laid out, the cups are anchored at the foot, so that cups of different
    // heights stand on one line. `setStageArrowPosition` relies on this anchor to find a cup's
    // middle.
    for (const RefPtr<Sprite>& cup : cups_) {
        cup->setAnchorPoint({0.5f, 0});
        cup->setPositionY(0);
    }

    auto* info = ScaleButton::create(image_ui_campbutton_info);
    info->setScale(60 / info->getContentSize().width);
    addButton("infoBtn", info, {this, [] {
                                    MyMessageBoxBig::showMessage(tr("PVP_information_name"),
                                                                 tr("PVP_information_dis"));
                                }});

    const float width = widget("where_is_stage")->getWidth();
    stageText_ =
        place("where_is_stage", MyLabel::create("", 20, true, width, TextAlignment::Center));
    stageText_->setColor(ccClorWhiteGray);
    // Comes after the cups, halo, pointer and text are made, since it moves or fills all of them.
    setStageArrowPosition();

    rankList_ = std::make_unique<RankList>(listSize());
    placeList(rankList_->getListView(), rankList_->getInputLayer());
}

void RankTabItem::buildLeaguesTab() {
    first_ = addTextButton("btn1", tr("last_week"), {this, &RankTabItem::toBtn1Callback});
    second_ = addTextButton("btn2", tr("this_week"), {this, &RankTabItem::toBtn2Callback});
    selectButton(1);

    leagueList_ = std::make_unique<LeagueRankList>(listSize());
    placeList(leagueList_->getListView(), leagueList_->getInputLayer());
}

void RankTabItem::toBtn1Callback() {
    // The players' tab has no first button and no view of last week to switch to, so the call does
    // nothing there.
    if (type_ != TABTYPE::Leagues) return;
    helper_.viewRank(RankType::LastWeekLeague);
    selectButton(0);
}

void RankTabItem::toBtn2Callback() {
    if (type_ == TABTYPE::Players) return helper_.viewRank(RankType::ThisWeek);
    helper_.viewRank(RankType::ThisWeekLeague);
    selectButton(1);
}

void RankTabItem::selectButton(int index) {
    // The players' tab never creates these buttons.
    if (!first_ || !second_) return;
    first_->setColor(index == 0 ? ccClorWhite : kGray);
    second_->setColor(index == 1 ? ccClorWhite : kGray);
}

// Moves the halo and pointer to the player's cup and rewrites the text. A negative stage leaves
// everything as it was. Stage 2 lights the third cup and names stage 3 as the next; stage 5 or
// above lights the sixth and uses the top text instead.
void RankTabItem::setStageArrowPosition() {
    const int stage = player().getRankStage();
    if (type_ != TABTYPE::Players || stage < 0 || cups_.empty()) return;

    // The server's stage indexes the cups; one past the last shows the last.
    const int cup = std::min(stage, kTopStage);
    const std::string next = stage >= kTopStage
                                 ? tr("in_top_cups")
                                 : HString::format(tr("in_which_cup"), cupName(stage + 1));
    stageText_->setString(HString::format(tr("where_is_stage"), cupName(cup), next));

    const Sprite& shown = *cups_[cup];
    // The content size is unscaled, hence the factor: a cup 160 high at scale 0.375 has its middle
    // 30 above its foot.
    halo_->setPosition(shown.getPositionX(), shown.getPositionY() + shown.getContentSize().height *
                                                                        shown.getScaleY() / 2);
    halo_->setZOrder(shown.getZOrder() - 1);
    // The cup's position counts from the stage but the pointer is a child of the content, so the
    // offset between the two widgets is added. With the stage at 40, the content at 10 and the cup
    // at 200, x is 40 - 10 + 200 - 3 = 227.
    pointer_->setPosition(widget("stage")->getPositionX() - widget("content")->getPositionX() +
                              shown.getPositionX() - 3,
                          widget("content")->getHeight());
}

void RankTabItem::onStageChanged() {
    setStageArrowPosition();
    const int stage = player().getRankStage();
    // The arrow has moved by now in every case. The congratulation is left out at the top stage,
    // and while a mascot is still up, so that a second event does not stack another box.
    if (stage < 0 || stage >= kTopStage || mascot_) return;

    mascot_ = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::PeekLeft);
    mascot_->setPosition(0, 70);
    addChild(mascot_, kMascotOrder);
    RankStageMessageBox::showMessage(tr("buy_success"), stage,
                                     HString::format(tr("congratulation_to_high_stage"),
                                                     cupName(std::min(stage + 1, kTopStage))),
                                     {this, &RankTabItem::closePumkinSpine});
}

// Reached from the box's answer and from `update` when the animation ends, in either order, so the
// later call may find the mascot gone already.
void RankTabItem::closePumkinSpine(BoxResult) {
    if (mascot_) mascot_->removeFromParent();
    mascot_ = nullptr;
}

void RankTabItem::update(float dt) {
    MyWidgetLayer::update(dt);
    // A hidden tab leaves its countdown and league check until it is visible again.
    if (!isVisible()) return;

    if (mascot_ && !mascot_->updateAni(dt)) closePumkinSpine(BoxResult::Ok);
    if (leagueList_) keepLeaguesCurrent();
    countdown_->setString(
        StringUtil::toHourMinOrMinSecString(static_cast<int>(player().getRankRefreshRemain())));
}

// Runs on every visible frame, so `setData` must bring the lit row into line with the player's
// league, or leave none lit; otherwise the next frame would set the rows, and for this week send
// the request, again.
void RankTabItem::keepLeaguesCurrent() {
    const std::optional<int> lit = leagueList_->getLitLeagueId();
    if (!lit || *lit == leagues().getMyLeagueId()) return;

    // The player has joined or left a league since the rows came, as from the viewer of one of
    // them. The lit row moves at once; this week's standings are asked for again, as the server
    // counts him in his new league now, while last week's were settled without him.
    const PlayInfoData& info = *player().getPlayInfoData();
    if (leagueList_->getLeagueRankType() == LeagueRankList::LEAGUE_RANKTYPE::LastWeek) {
        return leagueList_->setData(info.getLastWeekLeagueRank());
    }
    leagueList_->setData(info.getThisWeekLeagueRank());
    helper_.viewRank(RankType::ThisWeekLeague);
}

bool RankTabItem::onTouchBegan(const Touch& touch) {
    return isVisible() && MyWidgetLayer::onTouchBegan(touch);
}

}  // namespace vh
