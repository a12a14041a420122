/*
 * Carries the player's orders from the barracks to RecruitingManager. An order given in the dialog
 * goes through postQuest, which asks queues_ to carry it out, commits the resulting op if it was
 * accepted and refreshes the view. Finishing a queue and opening one take a longer way: a price,
 * usually a box to agree to it, then an effect, with the order itself given when the effect ends
 * or the dialog closes. The flags speedupEffectRuns_ and unlockEffectRuns_ mark that stretch and
 * keep the order from being given twice.
 */
#include "game/camp/recruit/recruit_dialog.h"

#include <json/value.h>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "engine/actions/actions.h"
#include "game/camp/model/troop_requests.h"
#include "game/camp/recruit/warrior_calling.h"
#include "game/camp/recruit/warriors_calling_list.h"
#include "game/camp/recruit/warriors_cost_grid.h"
#include "game/camp/unit_info/unit_info_dialog.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_toggle_tab.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// An order that waits on an effect is given this long after the effect starts, unless toFadeOut
// gives it sooner.
constexpr float kEffectSeconds = 0.5f;
constexpr int kEffectZ = 10;

void playSound(CampSfx sound) {
    SoundManager::sharedManager()->playCampSfx(sound);
}

}  // namespace

// For other screens

void RecruitDialog::postRcruitQuest(const ClassType* type) {
    Json::Value op;
    if (RecruitingManager::getInstance()->recruitUnit(0, type, op)) RecruitingManager::commit(op);
}

void RecruitDialog::showInfoDialog(const ClassType* type, const std::string& colorKey) {
    openDialog<UnitInfoDialog>(type, colorKey);
}

void RecruitDialog::showMessageForExPopuLimit(BoxCallback callback) {
    const CapacityStep* step = nextPopulationStep();
    if (!step) return Toast::showWarning(tr("population_limit_reached"));

    purchases().purchaseByConsume2(0, step->cost, tr("popu_beyond_max"), tr("popu_beyond_max_dis"),
                                   std::move(callback), tr("improve_max_limit"));
}

void RecruitDialog::postForExPopuLimit() {
    // Taken before the purchase and used after it, so that the notice names the value of the step
    // just bought and not of the one that follows.
    const CapacityStep* step = nextPopulationStep();
    if (!step) return;

    buyPopulationStep();
    Toast::showNotice(HString::format(tr("you_get_popu_limit"), step->value));
    playSound(CampSfx::SpeedUp);
}

// Recruiting and cancelling

void RecruitDialog::postQuest(const ClassType* type, RecruitOp kind) {
    Json::Value op;
    // FinishNow works on finishingQueue_, fixed when the player asked for it, while recruiting and
    // cancelling go by the tab now shown. FinishNow and OpenQueue make no use of type, so their
    // callers pass null.
    const bool accepted = [&] {
        switch (kind) {
            case RecruitOp::Recruit: return queues_.recruitUnit(currentQueue_, type, op);
            case RecruitOp::Cancel: return queues_.cancelUnit(currentQueue_, type, op);
            case RecruitOp::FinishNow: return queues_.finishedByZeus(finishingQueue_, op);
            case RecruitOp::OpenQueue: return queues_.unlockQueue(op);
        }
        return false;
    }();

    if (accepted) RecruitingManager::commit(op);
    updateUI();
}

void RecruitDialog::recruitUnit(const ClassType* type) {
    // No refusal means that the recruit can go ahead, and a shortage of coins is no obstacle once
    // sUseZeusPay is set. Past this test refusal holds a value, so the switch may dereference it.
    const std::optional<QueueRefusal> refusal = queues_.whyNotRecruit(type);
    if (!refusal || (refusal == QueueRefusal::ShortOfCoins && sUseZeusPay)) {
        return postQuest(type, RecruitOp::Recruit);
    }

    switch (*refusal) {
        case QueueRefusal::NoRoom:
            grid_->setActionState(WarriorsCostGrid::ActionState::Idle);
            return showMessageForExPopuLimit({this, &RecruitDialog::confirmImprovePopuMaxLimit});
        case QueueRefusal::ShortOfCoins:
        case QueueRefusal::ShortOfZeus: {
            // Zeus makes up just the gap: at a price of 500 coins with 380 in hand, 120 coins are
            // converted.
            const int missingCoins =
                ItemConfigs::sharedConfigs().getRecruitConfig(type)->getCoin() - player().getCoin();
            return askToPayInZeus(type, missingCoins, refusal == QueueRefusal::ShortOfCoins);
        }
        // The remaining refusals pass without a message.
        default: return;
    }
}

// One box serves both cases, and affordable picks what its Ok does: recruit at once, or go on to
// buying zeus.
void RecruitDialog::askToPayInZeus(const ClassType* type, int missingCoins, bool affordable) {
    const BoxCallback pay{
        this, [this, type](BoxResult result) { confirmRecruitWithZeusCallback(result, type); }};
    const BoxCallback goShopping{this, [](BoxResult result) {
                                     if (result != BoxResult::Ok) return;
                                     purchases().confirmToBuyZeusCallback(result);
                                 }};

    ConsumeMessageBox::showConfirm(
        tr("network_title"), tr("pay_for_zenus"), affordable ? pay : goShopping,
        {.price = {ItemConfigs::convertToZeus(missingCoins), &image_ui_item_zeus}});
    grid_->setActionState(WarriorsCostGrid::ActionState::Idle);
}

void RecruitDialog::confirmRecruitWithZeusCallback(BoxResult result, const ClassType* type) {
    if (result != BoxResult::Ok) return;

    postQuest(type, RecruitOp::Recruit);
    playSound(CampSfx::SpeedUp);
    // Static, so the consent outlasts this dialog and covers the other classes too.
    sUseZeusPay = true;
}

void RecruitDialog::confirmImprovePopuMaxLimit(BoxResult result) {
    if (result != BoxResult::Ok) return;

    postForExPopuLimit();
    updateUI();
}

void RecruitDialog::cancelUnit(const ClassType* type) {
    // A tap for a class that has meanwhile left the queue does nothing.
    if (queues_.getCallingUnit(currentQueue_, type)) postQuest(type, RecruitOp::Cancel);
}

// Finishing a queue at once

void RecruitDialog::finishCallingBtnCallback() {
    // Ignored while an earlier finish is still playing, and when less than a second is left to
    // save.
    if (!speedupEffectRuns_ && queues_.getTotalRemainTime() >= 1) showSpeedupDialog();
}

void RecruitDialog::showSpeedupDialog() {
    // Kept apart from currentQueue_, which follows the tabs, so that the answer applies to the
    // queue the price was worked out for.
    finishingQueue_ = currentQueue_;

    const Price price(0, queues_.getSpeedupZeus(finishingQueue_));
    if (PurchaseDialogHelper::purchaseWithoutConfirm(price)) {
        return confirmToSpeedupCallback(BoxResult::Ok);
    }
    purchases().purchase(price, tr("speedup"), tr("use_zeus_to_speedup"),
                         {this, &RecruitDialog::confirmToSpeedupCallback});
}

void RecruitDialog::confirmToSpeedupCallback(BoxResult result) {
    // The queue runs on behind the box and may be empty by the time the player agrees; then there
    // is nothing left to finish.
    if (result != BoxResult::Ok || !queues_.hasCallingUnit(finishingQueue_)) return;

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    speedupEffectRuns_ = true;

    // The effect plays over the first entry of the list, or over the whole list if it has none.
    Node* head = list_->ItemAtIndex(0);
    playEffect(head ? head : widget("warriorsCallingList"), &RecruitDialog::finishSpeedupEffect);
}

void RecruitDialog::finishSpeedupEffect(bool showToast) {
    // Both the delayed action and toFadeOut come here. Whoever is first clears the flag: if the
    // dialog closes 0.3 s into the effect, the order is given then, and a later call returns at
    // once.
    if (!std::exchange(speedupEffectRuns_, false)) return;

    // The price has fallen while the queue ran on.
    const std::optional<QueueRefusal> refusal = queues_.whyNotFinishNow(finishingQueue_);
    if (refusal != QueueRefusal::ShortOfZeus) {
        postQuest(nullptr, RecruitOp::FinishNow);
    } else if (showToast) {
        Toast::showWarning(tr("lack_of_zeus_when_speedup"));
    }
    // Cleared last, because postQuest reads it for FinishNow.
    finishingQueue_ = kNoQueue;
}

void RecruitDialog::playEffect(Node* node, void (RecruitDialog::*finish)(bool)) {
    playSound(CampSfx::SpeedUp);
    AnimEffectManager::Instance()->addAnimItem(spine_ui_speedup, node,
                                               node->getContentSize().center(), kEffectZ);
    runAction(
        sequence(delay(kEffectSeconds), call({this, [this, finish] { (this->*finish)(true); }})));
}

// Opening a queue

bool RecruitDialog::isOnLockedTab(Vec2 point) const {
    const auto& tabs = tabs_->getMyTabBtnsArray();
    // Tabs are in queue order with the open ones first, so with one queue open of three, tabs 1
    // and 2 are tested.
    for (int queue = queues_.getOpenQueues(); queue < std::ssize(tabs); ++queue) {
        if (tabs[queue]->hitTest(point)) return true;
    }
    return false;
}

bool RecruitDialog::onTouchBegan(const Touch& touch) {
    // A touch on a locked tab is used up here, before the base class sees it, and brings up the
    // offer to open a queue.
    if (acceptsTouches() && !unlockEffectRuns_ && isOnLockedTab(touch.getLocation())) {
        playSound(CampSfx::Press);
        showUnlockQueueDialog();
        return true;
    }

    if (speedupEffectRuns_) playSound(CampSfx::Press);
    // Worked out afresh at each touch, and before the base class handles it, so the tabs answer
    // again at the first touch after an effect.
    tabsInput_->settouchEnable(!speedupEffectRuns_ && !unlockEffectRuns_);
    return MyCampDialog::onTouchBegan(touch);
}

void RecruitDialog::showUnlockQueueDialog() {
    purchases().purchase(Price(0, queues_.getUnlockQueuePrice()), tr("unlock_quene"),
                         tr("use_zeus_to_unlock_queue"),
                         {this, &RecruitDialog::confirmToUnlockQueueCallback});
}

void RecruitDialog::confirmToUnlockQueueCallback(BoxResult result) {
    // Too little zeus does not stop the player here; finishUnlockEffect checks it when the order
    // is due.
    if (result != BoxResult::Ok || queues_.whyNotUnlockQueue() == QueueRefusal::AllQueuesOpen) {
        return;
    }

    unlockEffectRuns_ = true;
    // The first locked tab has the number of open queues as its index. With all queues open it
    // would lie past the end, which the test above rules out.
    playEffect(tabs_->getMyTabBtnsArray()[queues_.getOpenQueues()],
               &RecruitDialog::finishUnlockEffect);
}

void RecruitDialog::finishUnlockEffect(bool showToast) {
    if (!std::exchange(unlockEffectRuns_, false)) return;

    if (queues_.whyNotUnlockQueue() != QueueRefusal::ShortOfZeus) {
        // The order comes first, since the next two calls read the new count: going from one open
        // queue to two, they take the lock off tab 1 and switch to it.
        postQuest(nullptr, RecruitOp::OpenQueue);
        refreshTabButtons();
        tabs_->setActivatedIndex(queues_.getOpenQueues() - 1);
    } else if (showToast) {
        Toast::showWarning(tr("lack_of_zeus_when_unlock_queue"));
    }
}

void RecruitDialog::toFadeOut() {
    MyCampDialog::toFadeOut();

    // What the player has agreed to happens, even if he does not stay to watch.
    finishSpeedupEffect(false);
    finishUnlockEffect(false);
    // Comes last, so that it follows whatever the two calls above have committed.
    AsynchManager::Instance()->flush();
}

}  // namespace vh
