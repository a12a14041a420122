/*
 * Builds and runs the result window of a fight: rewards, losses, stars and the buttons for what
 * follows. init lays everything out from the shared result, rewards first, since the losses are
 * timed after them. toFadeIn then starts the figure, which update drives until it declares the
 * dialog normal. The buttons lead on to the replay, to reviving or recruiting the fallen, to
 * another fight, or to the dialogs offered as advice. recovered_ links the purchases with the
 * replay, which then gets empty kill tables.
 */
#include "game/battle_ui/result/war_result_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/model/fallen_troops.h"
#include "game/battle_ui/model/result_rewards.h"
#include "game/battle_ui/result/render_head_anim_item.h"
#include "game/battle_ui/result/replay_hand_over.h"
#include "game/battle_ui/result/war_result_item.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/fight/controllers/war_controller.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/hud/force_loss_list.h"
#include "game/hud/pop_item.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/effects/anima_helper.h"
#include "ui/lists/item_grid.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

using ButtonType = RectButton::ButtonType;

/// Once it is won, a defeat comes with advice.
constexpr int kAdviceMap = 3;
constexpr float kRevealStep = 0.3f;
/// Above the fight and its result.
constexpr int kAdviceZ = 900;
constexpr GridOptions kStrip{.direction = ScrollDirection::Horizontal};

// Without an army the type is Base, so the checks below for particular controllers all fail.
ControllerType getControllerType() {
    const RenderArmy* army = WarHelper::getRenderArmy();
    return army ? army->getControllerType() : ControllerType::Base;
}

void addPlate(Node* node) {
    UIHelper::setBackground(node, image_ui_boardnew, {10, 10, 1, 1});
}

/// Stamps down the items that are in sight, one after another.
template <class View>
void reveal(ItemGrid<View>& list, int count, int stepsBefore) {
    // The losses pass the number of rewards as stepsBefore: after 4 rewards the first loss gets 4
    // * 0.3 = 1.2 and the next 1.5, so both lists read as one run.
    list.setCount(count);
    for (int i = 0; i < count; ++i) {
        AnimaHelper::doRewardShowAnima(list.viewAt(i), kRevealStep * (stepsBefore + i));
    }
}

}  // namespace

// These are defined here because the header only declares RenderHeadAnimItem, and the unique_ptr
// to it needs the full type to be destroyed.
WarResultDialog::WarResultDialog() = default;
WarResultDialog::~WarResultDialog() = default;

// Building

bool WarResultDialog::init(std::shared_ptr<WarResultData> result) {
    if (!CloseButtonDialog::init()) return false;

    result_ = std::move(result);
    setPosition((UIHelper::getVisibleWidth() - getWidth()) / 2, 10);
    setCloseOnOutsideTap(false);
    getCloseBtn()->setVisible(false);

    addRewards();
    addStars();
    addButtons();
    // Without this call the replay, revive and recruit pointers stay null, which is why
    // showReplayBtn checks its own.
    if (!result_->noReplay && !player().standaloneMode) addFollowUpButtons();
    if (!result_->win) recordDefeat();

    scheduleUpdate();
    return true;
}

void WarResultDialog::setContentBackground() {
    setContentBg(UIHelper::setUIBoardBackground50(widget("spoilPanel")));
    addPlate(widget("middle"));
    addPlate(widget("bottom"));
}

// The figure is made even for an unrated fight, because it is what turns the dialog normal, and
// update uses it without a check.
void WarResultDialog::addStars() {
    figure_ =
        std::make_unique<RenderHeadAnimItem>(*this, result_->win, result_->rate, !result_->noStar);
    // Only a rated fight has pumpkins to earn. Where no rating is given (a task, a fight on the
    // world map, a mine), three dark ones and the hint that harm earns them would say it went
    // badly, so the row stays empty.
    if (result_->noStar || result_->rate < 0) return;

    for (const char* where : {"score1", "score2", "score3"}) addImage(where, image_ui_pumpkinempty);
    if (!result_->win) return;

    auto* box = place("pumpkin_bindingbox", create<MyWidgetLayer>(), Anchor::kBottomLeft);
    box->enableTouch(false);
    box->setContentSize(box->getParent()->getContentSize());
    box->setTargetSelector({this, &WarResultDialog::showPumkinScoreDisc});
    getMyPopItemGroup()->addPopItem(box);
}

void WarResultDialog::addRewards() {
    rewards_ = listRewards(*result_);

    // Advice goes with a defeat once map 3 is won, unless the result forbids it or the army's
    // controller is of the Purchase kind. The same flag picks the heading here and the contents
    // below.
    const bool advises = !result_->win && !result_->noReplayAdvice &&
                         getControllerType() != ControllerType::Purchase &&
                         MapHelper::isWinforID(kAdviceMap);
    addLabel("rewardLabel", tr(advises ? "war_advice" : "war_reward"), 24, Anchor::kLeft);

    // advises implies a defeat, so in this branch tips are added only to a lost fight seen as a
    // replay. They join rewards_ itself and so are drawn, tapped and counted like rewards, which
    // also delays the losses.
    if (result_->win || result_->getFromReplay()) {
        if (advises) std::ranges::copy(listAdvice(), std::back_inserter(rewards_));
        addRewardList();
    } else {
        addConsolations();
        if (advises) addAdvice();
    }
    // Comes last, because addLosses starts its reveal after rewards_.size() steps and rewards_ may
    // still have grown above.
    addLosses();
}

void WarResultDialog::addRewardList() {
    // A win may bring nothing, as a lesson's fight or a mine of monsters does: the panel says so
    // instead of standing empty, and for a mine that it is the player's now.
    if (rewards_.empty()) {
        const bool tookMine = result_->win && getControllerType() == ControllerType::Mine;
        addLabel("rewardlist", tr(tookMine ? "mine_won_no_spoils" : "no_war_lose"), 24);
        return;
    }

    // Cells are filled by index straight from rewards_, so the vector has to stay as it is once
    // the list is up.
    const auto fill = [this](WarResultItem& item, int index) { item.setData(rewards_[index]); };
    auto* list = ItemGrid<WarResultItem>::addTo(*this, "rewardlist", {this, fill}, kStrip);

    list->onTap({this, [list](int index) { list->viewAt(index)->showPopDesc(); }});
    reveal(*list, rewards_.size(), 0);
}

// Shows what a lost fight still brought as a centred row of amounts. Experience and coins are
// passed over, and so are rewards that are not counted items, such as equipment or pets.
void WarResultDialog::addConsolations() {
    UIHelper::Nodes amounts;
    for (const NewReward& reward : rewards_) {
        if (reward.kind != NewReward::Kind::CountedItem) continue;
        if (reward.itemTypeId == Reward::kExp || reward.itemTypeId == Reward::kCoin) continue;

        auto* amount = ImageNumberPair::create(WarResultItem::getPicture(reward),
                                               std::to_string(reward.getCount()));
        amount->setIconScaleByHeight(32);
        amounts.push_back(place("lose_left", amount));
    }
    UIHelper::setNodesPositionAlign(widget("lose_left"), amounts, true, UIHelper::Align::Center, 8);
}

// The tips stand in for the middle panel, whose widget is hidden. The consolations and the note
// for an empty reward list share lose_left.
void WarResultDialog::addAdvice() {
    widget("middle")->setVisible(false);
    addPlate(widget("lose_left"));
    if (rewards_.empty()) addText("lose_left", tr("no_war_lose"), 20);

    addLabel("lose_reinforce_title", tr("need_reforce_hero_solider"), 20);
    addAdviceButton("lose_btn1", "ui_strength_hero", "strength_hero",
                    {this, &WarResultDialog::startBpLegendTab});
    addAdviceButton("lose_btn2", "ui_trans_formation", "recruit_strong_solider",
                    {this, &WarResultDialog::startBpSoldierTab});
}

void WarResultDialog::addAdviceButton(std::string_view where, const char* picture,
                                      const char* textKey, Handler handler) {
    // The board fills the widget and the face keeps 20 less each way: a widget of 160 by 120
    // leaves 140 by 100 for picture and caption.
    const Size size = widget(where)->getContentSize();
    Node* board = UIHelper::createBoard("ui_button_bigboard", {40, 40, 1, 1}, size);

    Node* face = ImageMyLabelPair::create(Sprite::createWithFrameName(picture), tr(textKey), 20,
                                          ImageNumberPair::Side::Below);
    UIHelper::shrinkToFit(face, {size.width - 20, size.height - 20});
    UIHelper::addNodeToCenter(board, face, 1);

    addButton(where, ScaleButton::create(board), std::move(handler));
}

void WarResultDialog::addLosses() {
    addLabel("loseLabel", tr("war_lose"), 24, Anchor::kLeft);

    if (result_->losses.empty()) {
        const bool simulated = getControllerType() == ControllerType::SimuLayout;
        return simulated ? showNotice(&image_rookie_shield, "war_no_lose_simufight")
                         : showNotice(nullptr, "war_no_solider_lose");
    }

    const auto fill = [this](ForceLossItem& item, int i) { item.setData(result_->losses[i]); };
    auto* list = ItemGrid<ForceLossItem>::addTo(*this, "losePanel", {this, fill}, kStrip);
    reveal(*list, result_->losses.size(), rewards_.size());
}

void WarResultDialog::showNotice(const ImageData* picture, const char* textKey) {
    Node* notice = ImageMyLabelPair::create(picture, tr(textKey), 24);
    UIHelper::shrinkToFit(notice, widget("notice")->getContentSize());

    // Clearing first means that a later notice replaces the earlier one instead of lying over it.
    widget("notice")->removeAllChildren();
    place("notice", notice);
}

void WarResultDialog::addButtons() {
    confirmBtn_ = addButton(
        "closeBtn", RectButton::createWithImage(image_ui_button_confirm2, ButtonType::Middle),
        {this, &WarResultDialog::closeCallback});

    // restart_ is looked up at the tap, so setRestartCallback may come after init. The button
    // stays hidden until showRestartBtn(true).
    restartBtn_ =
        addButton("retryBtn", RectButton::createWithImage(image_icon_replay, ButtonType::Middle),
                  {this, [this] { restart_(); }});
    showRestartBtn(false);
}

void WarResultDialog::addFollowUpButtons() {
    const auto addSmall = [this](std::string_view where, const ImageData& icon, Handler handler) {
        return addButton(where, RectButton::createWithImage(icon, ButtonType::Small),
                         std::move(handler));
    };
    replayBtn_ = addSmall("replayBtn", image_ui_replay, {this, &WarResultDialog::replayCallback});

    const KillTables& fallen = result_->killTables;
    // Reviving is offered when any table has entries, recruiting only when the first one has: with
    // an empty first table and a filled second, only the revive button appears.
    if (std::ranges::any_of(fallen, [](const auto& table) { return !table.empty(); })) {
        reviveBtn_ = addSmall("oneKeyLiveBtn", image_ui_war_reborn,
                              {this, &WarResultDialog::reviveCallback});
    }
    if (!fallen.empty() && !fallen.front().empty()) {
        recruitBtn_ = addSmall("oneKeyQuipRecruitBtn", image_ui_war_recruit,
                               {this, &WarResultDialog::recruitCallback});
    }

    if (blackboard().getAndRemoveValue<bool>(MyProtocal::kFightPVPRetry)) {
        // This shares the retryBtn place with the hidden restart button but is not kept in
        // restartBtn_, so showRestartBtn leaves it alone.
        RectButton* retry = addButton(
            "retryBtn", RectButton::createWithImage(image_icon_replay, ButtonType::Middle),
            {this, &WarResultDialog::keepFightCallback});

        const int coins = player().getPvpInfoData()->getPVPRetryCoin();
        auto* price = ImageNumberPair::create(&image_ui_item_coin, std::to_string(coins));
        price->setIconScaleByHeight(28);
        UIHelper::addNodeAt(retry, price, Anchor::kBottom, 2);
    }
}

// Notes a defeat in two places: the board, for a fight entered from the map, and the count towards
// an offer of help. Simulations and the two guide cases leave both untouched.
void WarResultDialog::recordDefeat() const {
    if (result_->isSimulation || blackboard().getValue<bool>(MyProtocal::kGuideUnlockTask) ||
        NewbieGuideMgr::SharedManager()->is_Guide_42_UnlockUnit()) {
        return;
    }

    const MyScene* scene = SceneManager::sharedManager()->getCurrentScene();
    if (scene && scene->getPreSceneType() == SceneType::Map) blackboard().putValue("failmap", 1);

    // This check stands after the map note, so a lost task or a game in standalone mode can still
    // leave failmap on the board, yet adds nothing to the count.
    const ControllerType type = getControllerType();
    if (player().standaloneMode || type == ControllerType::Replay || type == ControllerType::Task ||
        type == ControllerType::Purchase) {
        return;
    }

    // Where defeats are common, they count for less towards an offer of help.
    const bool common = result_->isPvp || MapHelper::fightingID == MapHelper::kMapWorldBossTag ||
                        MapHelper::fightingID == MapHelper::kMilitaryCompeTag;
    // Three lost fights against players thus weigh as much as one ordinary defeat.
    LimitedSalesManager::getInstance()->addFightFailCount(common ? 1 : 3);
}

// Showing

void WarResultDialog::showReplayBtn(bool show) {
    if (replayBtn_) replayBtn_->setVisible(show);
}

void WarResultDialog::showRestartBtn(bool show) {
    restartBtn_->setVisible(show);
}

// Calls MyWidgetLayer's fade-in by name, which passes over any that CloseButtonDialog has, and
// grows the window from scale 0 instead.
void WarResultDialog::toFadeIn() {
    MyWidgetLayer::toFadeIn();
    setScale(0);
    runAction(easeIn(scaleTo(0.5f, 1), 0.1f));

    EscHelper::shareHelper()->pushDialog(this);
    // Comes last: with no animation to play, toBorn calls toNormal on the spot, and that has to
    // follow the base class's fade-in.
    figure_->toBorn();
}

void WarResultDialog::update(float dt) {
    // Its end would make a dialog that the back key is closing normal again.
    if (!isClosing()) figure_->update(dt);
}

// Buttons

void WarResultDialog::replayCallback() {
    watchReplay(*result_, recovered_);
}

void WarResultDialog::reviveCallback() {
    purchases().purchase(Price(0, player().getReviveZeus()), tr("revive_title"),
                         tr("revive_content"), {this, &WarResultDialog::confirmToReviveCallback});
}

void WarResultDialog::confirmToReviveCallback(BoxResult answer) {
    if (answer != BoxResult::Ok) return;

    c2s_soldierRevive(result_->killTables);
    showRecovered(image_ui_war_reborn, "war_revive_ok");
}

// A price of 0 skips the question and goes straight to the confirmed path, so nobody is asked to
// agree to a purchase of nothing.
void WarResultDialog::recruitCallback() {
    const int price = getRecruitPrice(result_->killTables);
    if (price == 0) return confirmToRecruitCallback(BoxResult::Ok);

    purchases().purchase(Price(price, 0), tr("recruit_title"), tr("recruit_content"),
                         {this, &WarResultDialog::confirmToRecruitCallback});
}

void WarResultDialog::confirmToRecruitCallback(BoxResult answer) {
    if (answer != BoxResult::Ok) return;

    recruitAgain(result_->killTables);
    showRecovered(image_ui_war_recruit, "war_recruit_ok");
}

// Either purchase settles the losses, so both buttons go and the fallen can't be paid for twice.
// The layout's widgets are hidden by name, because either button pointer may be null.
void WarResultDialog::showRecovered(const ImageData& picture, const char* textKey) {
    recovered_ = true;

    for (const char* where : {"oneKeyLiveBtn", "oneKeyQuipRecruitBtn", "losePanel"}) {
        widget(where)->setVisible(false);
    }
    showNotice(&picture, textKey);
}

// Having exactly the price is enough: at a price of 500, 500 coins send the retry, while 499 bring
// the warning and, if there is a current war controller, its shop.
void WarResultDialog::keepFightCallback() {
    LastPvpInfoData& pvp = *player().getPvpInfoData();
    if (player().getCoin() >= pvp.getPVPRetryCoin()) return pvp.c2s_PVPRetry();

    Toast::showWarning(tr("fight_pvpretry_coin"));
    if (WarController* fight = WarController::getCurrentWarController()) fight->startShop();
}

// Opens on the running scene, not on this dialog, and does nothing while a backpack is already
// open.
void WarResultDialog::startBpLegendTab() {
    Node* scene = Director::get().getRunningScene();
    if (!scene || BackpackDialog::s_backpackDlg) return;

    BackpackDialog* backpack = BackpackDialog::create();
    openDialog(backpack, {.parent = scene, .zOrder = kAdviceZ});
    backpack->showTab(BackpackDialog::kLegendTab);
}

void WarResultDialog::startBpSoldierTab() {
    Node* scene = Director::get().getRunningScene();
    if (!scene || UnitUnlockUpdateDialog::s_instance) return;

    openDialog<UnitUnlockUpdateDialog>({.parent = scene, .zOrder = kAdviceZ});
}

void WarResultDialog::showPumkinScoreDisc(Node* sender) {
    PopItemDesc::showDescPop(sender, tr("battle_performance"), tr("battle_performance_desc"));
}

}  // namespace vh
