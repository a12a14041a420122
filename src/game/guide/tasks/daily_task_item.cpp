/*
 * Draws a task card and collects its reward, for daily tasks and, through the derived class, for
 * growth tasks. init() builds the widgets once, setData() stores a copy of a task, and refresh()
 * redraws the card from that copy. A press goes through the virtual rewardBtnCallback() to the
 * task's manager; if that pays, the copy is marked as rewarded and playCollected() redraws the
 * card and sends the rewards flying. init() must come before setData(), since refresh() uses the
 * widgets without checking for them.
 */
#include "game/guide/tasks/daily_task_item.h"

#include <algorithm>
#include <optional>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/accum_item_data.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/place_result_toast.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/style.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kTextColor{125, 98, 87};
constexpr float kTextSize = 20;
constexpr int kIconHeight = 36;
constexpr float kPairGap = 12;
/// A card shows two of a task's rewards at the most.
constexpr int kRewardsShown = 2;

// Where the rewards leap from, against the card's corner.
constexpr Vec2 kFlyFrom{128, 222};
constexpr float kFlyStep = 30;
constexpr int kFlyZ = 9999;
constexpr float kFlyScale = 1.5f;
constexpr int kReadyZ = 8;

const ImageData& imageOfReward(const Json::Value& reward) {
    if (JsonUtil::getInt(reward, "type", -1) == static_cast<int>(RewardKind::Currency)) {
        const int kind = JsonUtil::getInt(reward, "money_type");
        return kind == static_cast<int>(CurrencyKind::Coin) ? image_ui_item_coin
                                                            : image_ui_item_zeus;
    }
    const ImageData* item =
        ResourceDataHelper::getItemUIImageData(JsonUtil::getInt(reward, "item_type"));
    // An item without a picture is shown as a coin, because the function returns a reference and
    // needs some picture to refer to.
    return item ? *item : image_ui_item_coin;
}

/// A pattern without a placeholder is a whole text already.
std::string fill(const std::string& pattern, int target) {
    // With a target of 3, "Win %d fights" becomes "Win 3 fights", while "Win a fight" is returned
    // as it is and never reaches the formatter.
    return pattern.find('%') == std::string::npos ? pattern : HString::format(pattern, target);
}

MyLabel* addCaption(MyWidgetLayer& card, const char* where, const char* key) {
    MyLabel* caption = card.addLabel(where, tr(key), kTextSize, Anchor::kLeft);
    caption->setColor(kTextColor);
    return caption;
}

}  // namespace

bool DailyTaskItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("daily_task_item");

    UIHelper::setBackground(widget("bg"), "achievement_item_bg", {70, 70, 1, 1});
    UIHelper::setBackground(widget("title_bg"), image_ui_nameboard80, {83, 0, 1, 68});
    title_ = addLabel("title", "", kTextSize);
    UIHelper::setBackground(widget("desc"), "achivemet_desc_bg", {30, 30, 1, 1});
    description_ = addText("desc", "", kTextSize);
    description_->setColor(kTextColor);
    addCaption(*this, "process_label", "_process");
    addCaption(*this, "award_label", "_reward");

    // Both pairs hang on the same widget, so it is placePairs() that sets them side by side.
    coins_ = place("coin_pair", ImageNumberPair::create(&image_ui_item_coin, "0", kTextSize));
    zeus_ = place("coin_pair", ImageNumberPair::create(&image_ui_item_zeus, "0", kTextSize));
    placePairs();

    // The lambda calls a virtual method, so the button built here runs the growth card's own
    // callback on a GrowthTaskItem.
    rewardButton_ =
        addTextButton("reward_btn", tr("gain_achieve"), {this, [this] { rewardBtnCallback(); }});
    UIHelper::moveNode(rewardButton_, {5, 0});
    rewardButton_->setVisible(false);
    rewarded_ = addImage("rewarded", image_ui_dailytastcross);
    state_ = addLabel("finish_state", "", kTextSize);
    state_->setColor(kTextColor);
    progress_.build(*this, "progress");
    return true;
}

void DailyTaskItem::setData(const DailyTaskData& task) {
    task_ = task;
    refresh();
}

void DailyTaskItem::refresh() {
    title_->setString(task_.getName());
    showRewards();
    description_->setString(fill(task_.getDescribe(), task_.getTarget()));
    showProgress(task_.getPregress(), task_.getTarget());
    rewarded_->setVisible(task_.getRewarded());
    showState(DailyTaskManager::getInstance()->isRefreshing(), task_.isFinish(),
              task_.getRewarded());
}

// Hides both pairs first and then shows one for each reward, so a task with a single reward leaves
// no stale second pair from the task shown before.
void DailyTaskItem::showRewards() {
    coins_->setVisible(false);
    zeus_->setVisible(false);

    const Json::Value& rewards = task_.getRewards();
    // Anything but an array counts as no rewards. Three rewards show the first two here, though
    // playCollected() is still given all three.
    const int shown = rewards.isArray() ? std::min<int>(rewards.size(), kRewardsShown) : 0;
    ImageNumberPair* pairs[] = {coins_, zeus_};
    for (int i = 0; i < shown; ++i) {
        const Json::Value& reward = rewards[i];
        ImageNumberPair* pair = pairs[i];
        pair->setData(&imageOfReward(reward), std::to_string(JsonUtil::getInt(reward, "num")));
        pair->setIconScaleByHeight(kIconHeight);
        pair->setVisible(true);
    }

    placePairs();
}

// The rewards stand side by side by their drawn widths, centred together, so a long sum pushes
// its neighbour along rather than under it; a row that would not fit is drawn a little smaller.
void DailyTaskItem::placePairs() {
    UIHelper::Nodes shown;
    for (ImageNumberPair* pair : {coins_.get(), zeus_.get()}) {
        // An earlier call may have shrunk the pair, so it goes back to full size before the row is
        // measured.
        pair->setScale(1);
        if (pair->isVisible()) shown.push_back(pair);
    }

    Node* room = widget("coin_pair");
    // The loop adds a gap for every pair, one more than lies between them, so the sum starts one
    // gap below zero. Pairs 80 and 100 wide give -12 + 92 + 112 = 192.
    float width = -kPairGap;
    for (const Node* pair : shown) width += pair->getWidth() + kPairGap;
    // Only ever shrinks: a row of 192 in a room of 150 is drawn at about 0.78, with the gap cut by
    // the same factor, and a row of 120 stays at 1.
    const float scale = std::min(1.0f, room->getWidth() / width);
    for (Node* pair : shown) pair->setScale(scale);
    UIHelper::setNodesPositionAlign(room, shown, false, UIHelper::Align::Center, kPairGap * scale);
}

// The bar's ratio is clamped but the text is not, so 12 of 10 fills the bar and still reads
// "12/10". A target below 1 gives a full bar.
void DailyTaskItem::showProgress(int progress, int target) {
    progress_.setVisible(true);
    progress_.show(TaskProgress::ratioOf(progress, target),
                   HString::format("%d/%d", progress, target));
}

void DailyTaskItem::showState(bool refreshing, bool done, bool rewarded) {
    // The order decides: a refresh under way hides the button even for a finished task, and
    // "finished" is shown only once the reward is collected. Done but not yet rewarded leaves the
    // null that stands for the collect button.
    const char* state = refreshing ? "daily_task_wait_refresh"
                        : !done    ? "daily_task_unfinished"
                        : rewarded ? "daily_task_finished"
                                   : nullptr;
    rewardButton_->setVisible(!state);
    rewardButton_->showNotify(!state);
    state_->setVisible(state != nullptr);
    if (state) state_->setString(tr(state));
    // Every redraw ends the busy state, which playCollected() has to allow for.
    busy_ = false;
}

void DailyTaskItem::rewardBtnCallback() {
    if (busy_ || !task_.isRewardWaiting()) return;

    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    const PlaceResult room = DailyTaskManager::getInstance()->gainDailyTask(task_.getType());
    // Without room nothing is marked as rewarded, so the card keeps its button and the player can
    // try again.
    if (room != PlaceResult::Fits) return dealOhterPlaceResultExceptOk(room);

    std::vector<RewardShown> rewards;
    for (const Json::Value& reward : JsonUtil::elements(task_.getRewards())) {
        rewards.push_back({&imageOfReward(reward), JsonUtil::getInt(reward, "num")});
    }
    // The card holds its own copy of the task, so it has to be marked here for the redraw to show
    // the reward as collected.
    task_.setRewarded(true);
    playCollected(rewards);
}

void DailyTaskItem::playCollected(const std::vector<RewardShown>& rewards) {
    busy_ = true;
    refresh();
    // Set a second time because refresh() ends in showState(), which has just cleared it.
    busy_ = true;

    // The effects are added to the scene rather than to the card, so their start is worked out in
    // world space. For a card at (400, 100) the first reward starts at (528, 322) and the second
    // 30 higher.
    const Vec2 corner = convertToWorldSpace({0, 0});
    Node* scene = Director::get().getRunningScene();
    for (int k = 0; k < std::ssize(rewards); ++k) {
        FlyEffectHelper::showFlyEffect(rewards[k].count, *rewards[k].image, scene,
                                       corner + kFlyFrom + Vec2{0, kFlyStep * k}, kFlyZ, kFlyScale);
    }

    Node* title = widget("title_bg");
    AnimEffectManager::Instance()->addAnimItem(spine_sp_item_ready, title,
                                               {title->getWidth() / 2, 0}, kReadyZ);
    busy_ = false;
}

// GrowthTaskItem

bool GrowthTaskItem::init() {
    if (!DailyTaskItem::init()) return false;

    zeus_->setString("");
    return true;
}

// Hides the base class's setData() rather than overriding it, so growth data reaches the card only
// through a GrowthTaskItem. The base's own task stays unset, and the methods here read growthTask_
// instead.
void GrowthTaskItem::setData(const GrowthTaskData& task) {
    growthTask_ = task;
    refresh();
}

// Replaces the daily version entirely, without showRewards(), so the pairs keep the coin and zeus
// pictures that init() gave them. playCollected() reaches this method through the virtual call.
void GrowthTaskItem::refresh() {
    const GrowthTaskData& task = growthTask_;
    title_->setString(task.getName());
    coins_->setString(std::to_string(task.getReward()));
    zeus_->setString(std::to_string(task.getRewardZeus()));
    coins_->setVisible(true);
    zeus_->setVisible(true);
    placePairs();
    description_->setString(task.getDescribe());
    showProgress(task.getPregress(), task.getTarget());
    rewarded_->setVisible(task.getRewarded());
    showState(GrowthTaskManager::getInstance()->isRefreshing(), task.isFinish(),
              task.getRewarded());
}

void GrowthTaskItem::rewardBtnCallback() {
    if (busy_ || !growthTask_.isRewardWaiting()) return;

    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    const std::optional<int> coins =
        GrowthTaskManager::getInstance()->gainGrowthTask(growthTask_.getId());
    // Tests whether there is a result, not its value: a full purse that took 0 coins still counts
    // as collected, while an empty result leaves the card unchanged.
    if (!coins) return;

    growthTask_.setRewarded(true);
    // Coins above the purse's limit are lost, so only those that it took fly to it.
    playCollected(
        {{&image_ui_item_coin, *coins}, {&image_ui_item_zeus, growthTask_.getRewardZeus()}});
}

}  // namespace vh
