/*
 * Asks the player between rounds whether to stop with the reward or fight on, and hands the answer
 * to a callback. The widgets are built with placeholders in init, so setInfo, which fills them and
 * stores the callback, has to come after it. Each button leads to choice_ being set and the dialog
 * fading out, if need be by way of a confirmation box; toFinish then reports the choice. Meanwhile
 * update drives the pumpkin and the delayed entry of the kill count.
 */
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/text/ttf_label.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/style.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// The titles go up to that of round 10.
constexpr int kLastTitledRound = 10;
constexpr float kKillShowsAfter = 0.6f;
constexpr float kKillDelay = 0.3f;
constexpr int kPairGap = 20;
constexpr float kPumpkinScale = 0.7f;

/// The share of players who rank below: between 1 and 99, rounded up.
int rankPercent(float rank) {
    // Cutting off the fraction of the complement is what rounds the result up: a rank of 12.5
    // leaves 87.5, cut to 87, and gives 13. The clamp turns 0.2 into 1 and 100 into 99.
    return 100 - static_cast<int>(std::clamp(100 - rank, 1.0f, 99.0f));
}

}  // namespace

bool MultPVPContinueDialog::init() {
    if (!CloseButtonDialog::init()) return false;

    // Closing by an outside tap or the close button would pass by the two callbacks that set
    // choice_.
    setCloseOnOutsideTap(false);
    getCloseBtn()->setVisible(false);

    addImage("title_bg", image_war_ui_multpvp_title);
    title_ = addLabel("title_bg", tr("multpvp_choose_title"), 40);
    title_->setPositionY(title_->getPositionY() + 8);

    killLabel_ = addLabel("kill_label", tr("pvp_kill"), 24);
    killNumber_ = addNumber("kill_number", "", 28);
    // Both start at scale 0, and stay unseen until update runs their actions.
    killLabel_->setScale(0);
    killNumber_->setScale(0);

    addLabel("choose_label", tr("pvp_choose"), 24)->setColor(ccClorWhiteGray);
    for (const char* where : {"take_reward_bg", "continue_fight_bg"}) {
        UIHelper::setBackground(widget(where), image_ui_setting_bg, {15, 15, 1, 1});
    }
    rewardTitle_ = addLabel("take_reward_label", tr("multpvp_reward_title"), 24);
    rewardTitle_->setColor(ccClorWhiteGray);
    rank_ = addText("promote", "", 22);
    content_ = addText("continue_content", tr("war_no_solider_lose"), 20);
    content_->setColor(ccClorWhiteGray);

    for (const ImageData* picture :
         {&image_ui_item_coin, &image_ui_item_medal, &image_ui_item_soul}) {
        // The order of the pictures matters: setInfo fills the pairs by index, as coins, medals
        // and souls.
        pairs_.push_back(ImageNumberPair::create(picture, "0", 28));
        widget("reward_panel")->addChild(pairs_.back());
    }

    auto* stop =
        RectButton::createWithImage(image_war_ui_multpvp_stop, RectButton::ButtonType::Middle);
    addButton("take_reward_btn", stop, {this, &MultPVPContinueDialog::stopCallback});
    auto* goOn =
        RectButton::createWithImage(image_war_ui_multpvp_continue, RectButton::ButtonType::Middle);
    addButton("continue_fight_btn", goOn, {this, &MultPVPContinueDialog::continueCallback});

    pumpkin_ = SkeletonClip(spine_ui_war_multpvp_pumkin, SkeletonFactory::kDefaultAni, true);
    WidgetLayout* spot = widget("kill_bg");
    pumpkin_.addTo(spot, {spot->getWidth() / 2, 0});
    if (pumpkin_.figure()) pumpkin_.figure()->setScale(kPumpkinScale);
    pumpkin_.restart();

    scheduleUpdate();
    return true;
}

WidgetLayout* MultPVPContinueDialog::createRootWidget() {
    return loadLayout("continue_pvp");
}

void MultPVPContinueDialog::setInfo(const std::vector<int>& values, int coinsOnStop, float rank,
                                    Callback<void(int)> onChoice) {
    // A list that is too short changes nothing, the stored callback included.
    if (values.size() < kValueCount) return;

    // The stake's zeus are paid with it, but the choice shows only coins, medals and souls; the
    // result that ends the run shows them.
    pairs_[0]->setNumber(values[kCoins]);
    pairs_[1]->setNumber(values[kMedals]);
    pairs_[2]->setNumber(values[kSouls]);
    // Aligned once the numbers are in, since their digits decide how wide each pair is.
    UIHelper::setNodesPositionAlign(widget("reward_panel"), {pairs_.begin(), pairs_.end()}, false,
                                    UIHelper::Align::Center, kPairGap);

    rewardTitle_->setString(tr("pvp_round_reward"));
    // The bonus is added to the full 100 percent: a ratio of 20 is shown as 120.
    content_->setString(HString::format(tr("pvp_round_content"), values[kBonusRatio] + 100));
    // Only the title stops at the last one there is; in round 13 it is that of round 10, while the
    // kill number still reads X13.
    title_->setString(tr("pvp_" + std::to_string(std::min(values[kRound], kLastTitledRound))));
    killNumber_->setString(HString::format("X%d", values[kRound]));
    rank_->setString(UIHelper::getPlantTextFormRichText(
        HString::format(tr("rank_promoted"), rankPercent(rank))));

    coinsOnStop_ = coinsOnStop;
    onChoice_ = std::move(onChoice);
}

// Warns first if the coins at stake would not fit under the player's limit. With 900 owned, 200 at
// stake and a limit of 1000, the box opens; with 100 at stake the sum just fits and the fight goes
// on. While the box is open nothing is chosen yet.
void MultPVPContinueDialog::continueCallback() {
    const bool overflows =
        player().getCoin() + coinsOnStop_ > player().getPlayInfoData()->getMoneyMax();
    if (overflows) {
        MyMessageBox::showConfirm(tr("war_multpvp_coin_max_title"),
                                  tr("war_multpvp_coin_max_content"),
                                  {this, &MultPVPContinueDialog::onContinueDialogCallback});
        return;
    }
    choice_ = kContinue;
    toFadeOut();
}

void MultPVPContinueDialog::onContinueDialogCallback(BoxResult result) {
    // Any answer but Ok counts as stopping, so declining the warning takes the reward and does not
    // lead back to the choice.
    choice_ = result == BoxResult::Ok ? kContinue : kStop;
    toFadeOut();
}

void MultPVPContinueDialog::stopCallback() {
    choice_ = kStop;
    toFadeOut();
}

void MultPVPContinueDialog::toFadeIn() {
    CloseButtonDialog::toFadeIn();
}

void MultPVPContinueDialog::toFadeOut() {
    // A second press during the fade must not start it again.
    if (getState() == State::FadeOut || getState() == State::Finished) return;
    CloseButtonDialog::toFadeOut();
}

void MultPVPContinueDialog::toFinish() {
    // The controller may change the scene; the dialog must be done with by then.
    Callback<void(int)> onChoice = std::move(onChoice_);
    // Copied out together with the callback, so that no member is read after the base class has
    // finished the dialog.
    const int choice = choice_;
    CloseButtonDialog::toFinish();
    onChoice(choice);
}

void MultPVPContinueDialog::update(float dt) {
    CloseButtonDialog::update(dt);
    elapsed_ += dt;
    pumpkin_.advance(dt);
    if (elapsed_ < kKillShowsAfter) return;

    // killTime_ starts to run only after the first 0.6 seconds, so the count appears after about
    // 0.9. The flag keeps the actions from being started again on every later frame.
    if (!killShown_ && killTime_ >= kKillDelay) {
        killShown_ = true;
        killLabel_->runAction(sequence(scaleTo(0.2f, 0.95f), scaleTo(0.1f, 0.6f)));
        // The delay of 0.3 equals the label's 0.2 and 0.1, so the number pops up just as the label
        // has settled.
        killNumber_->runAction(sequence(delay(0.3f), scaleTo(0.2f, 1.15f), scaleTo(0.1f, 1)));
    }
    killTime_ += dt;
}

}  // namespace vh
