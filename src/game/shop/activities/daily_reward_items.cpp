/*
 * Builds the daily reward pages, one for the seven days of the first week and one for the later
 * weeks' choice of three, and a plain page with a figure. The two reward pages claim alike:
 * fetchReward turns down what is taken, not on offer or without room, takeDailyReward claims at
 * once, an action sequence shows the gain, and fetchComplete marks the activity inactive. The wait
 * flag stands from the claim to the end of that show, which blocks a second claim and holds the
 * dialog on the page.
 */
#include "game/shop/activities/daily_reward_items.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "game/camp/unit_info/unit_figure.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/place_result_toast.h"
#include "game/shop/model/activities/accum_claims.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/reward_activities.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/operations/operate_daily_reward.h"
#include "game/shop/model/operations/operation_config.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kDays = 7;
constexpr int kCandidates = 3;
constexpr Color3 kGreyed{166, 166, 166};
constexpr float kStepSeconds = 0.5f;
constexpr float kFlySeconds = 1;
constexpr int kArrowZOrder = 20;
constexpr float kCaptionToCellTop = 6;

// Null when the activity is null or of another class; both reward pages then fail their init.
DailyRewardData* recordOf(ActivityBase* activity) {
    auto* daily = dynamic_cast<DailyRewardActivity*>(activity);
    return daily ? daily->getDailyRewardData() : nullptr;
}

// Changes input and tint together. The pages' disable methods set the tint alone, so that the
// button still answers a tap.
void enable(ScaleButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->setColor(enabled ? ccClorWhite : kGreyed);
}

}  // namespace

// The first week

FirstWeekDailyRewardItem* FirstWeekDailyRewardItem::create(ActivityBase* activity) {
    return engine::create<FirstWeekDailyRewardItem>(activity);
}

bool FirstWeekDailyRewardItem::init(ActivityBase* activity) {
    record_ = recordOf(activity);
    if (!record_ || !ActivityBaseItem::init(activity, "wg_daily_reward_first7day")) return false;

    // today_ counts from 0, while the names in the document count from 1: a today_ of 2 is the
    // third day, with "day3" and "check3".
    today_ = record_->getDay();
    for (int day = 1; day <= kDays; ++day) fillDay(day);

    // The seventh day has a text without a number. A today_ of 5 still says 6, and from 6 on the
    // other text is used.
    setText("title", today_ > 5 ? tr("login_to_get_super_reward2")
                                : HString::format(tr("login_to_get_super_reward1"), today_ + 1));
    setText("value", tr("7_day_reward_value"));
    bindButton("scaleBtn", {this, &FirstWeekDailyRewardItem::fetchReward});

    const bool taken = record_->getRewarded() != 0;
    setText("gain",
            taken ? tr("already_gain") : HString::format(tr("gain_n_day_reward"), today_ + 1));
    // Has to follow the fillDay loop, which hides today's check because it ticks just the days
    // before.
    setShown(HString::format("check%d", today_ + 1), taken);

    pumpkin_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_ui_guide_pumkin);
    if (pumpkin_.skeleton) {
        pumpkin_.skeleton->setScale(0.6f);
        place("pumpkin", pumpkin_.skeleton.get());
        // The "speak" animation replaces the player that came with the skeleton; if there is none,
        // the first player is kept.
        if (AnimationPlayer* speak = pumpkin_.skeleton->tryCreateAnimationPlayer("speak", true)) {
            pumpkin_.player = speak;
        }
        if (pumpkin_.player) pumpkin_.player->restart();
    }
    pointAtToday();
    return true;
}

void FirstWeekDailyRewardItem::pointAtToday() {
    // A day past the week has no cell to point at.
    if (today_ < 0 || today_ >= kDays) return;
    // The day's caption heads its cell.
    const Node* caption = member(HString::format("day%d", today_ + 1));
    Skeleton* arrow = SkeletonFactory::sharedManager()->createSkeleton(spine_map_arrow);
    if (!arrow) return;

    // The arrow's picture is exchanged on its bone; a skeleton without that bone keeps its own.
    if (Bone* bone = arrow->findBone("arrowup")) bone->setAttachName("ui_unitarrowgreen");
    arrow_ = {arrow, arrow->createAnimationPlayer(SkeletonFactory::kStandAni, true)};
    if (arrow_.player) arrow_.player->restart();
    Node* root = getRootWidget();
    // The caption may sit deeper in the layout than the root that the arrow is added to, so its
    // top centre goes through world space and back. The arrow ends up 6 units above the caption.
    const Vec2 top = caption->convertToWorldSpace({caption->getWidth() / 2, caption->getHeight()}) +
                     Vec2(0, kCaptionToCellTop);
    arrow->setPosition(root->convertToNodeSpace(top));
    root->addChild(arrow, kArrowZOrder);
}

// day runs from 1 to 7, and the last one gets no caption here. With a today_ of 2, days 1 and 2
// are ticked as past, whether or not they were claimed.
void FirstWeekDailyRewardItem::fillDay(int day) {
    if (day < kDays) setText(HString::format("day%d", day), HString::format(tr("the_n_day"), day));
    setShown(HString::format("check%d", day), day - 1 < today_);

    const OperateDailyReward* table =
        OperationConfig::sharedConfigs().queryCurrentDailyRewardOperate();
    // A table without this day shows an empty one.
    if (!table || day > std::ssize(table->getRewards().days)) return;
    const RewardList& rewards = table->getRewards().days[day - 1];
    // A cell has room for two rewards and further ones are not drawn. The holder's name joins day
    // and slot: the second reward of day 3 goes into "imageCount32".
    for (int slot = 0; slot < std::min<int>(2, std::ssize(rewards)); ++slot) {
        const AccumItemData& reward = rewards[slot];
        auto* pair = ImageNumberPair::create(
            DailyRewardConfig::getRewardItemImage(reward),
            HString::format("%d", DailyRewardConfig::getRewardItemCount(reward)), 20);
        pair->setIconScaleByHeight(36);
        const std::string holder = HString::format("imageCount%d%d", day, slot + 1);
        place(holder, pair, Anchor::kCenter);
        // A count of four figures beside its picture is wider than a day's cell.
        UIHelper::shrinkToFit(pair, member(holder)->getContentSize());
    }
}

// The taken check comes first, so that a tap after the claim is answered with a message; a tap
// during the show or off the offer is ignored silently. Room is tested for the day's items
// together before anything is claimed.
void FirstWeekDailyRewardItem::fetchReward() {
    if (record_->getRewarded() != 0) {
        return Toast::showWarning(tr("daily_reward_already_gained"));
    }
    if (getIsWaitOperation() || !accum_claims::isDailyRewardOnOffer()) return;
    const PlaceResult room = player().getBackpackData()->checkPlaceItems(record_->items, false);
    if (room != PlaceResult::Fits) return dealOhterPlaceResultExceptOk(room);
    startGainSequence();
}

void FirstWeekDailyRewardItem::startGainSequence() {
    // The gift is taken as the player taps, and what flies after only shows it: the flight stops
    // with the frames when the game leaves, and a claim at its end would reach the server a whole
    // pause late, on the next day if the day ended meanwhile.
    const ItemList items = record_->items;
    // A refused claim returns before the page starts to wait, so the button stays usable. The
    // items were copied beforehand, and the show does not depend on what the claim does to the
    // record.
    if (!accum_claims::takeDailyReward(*record_)) return;
    setIsWaitOperation(true);
    enable(member<ScaleButton>("scaleBtn"), false);

    // Every flight starts from the first picture of today's cell, whichever item it shows.
    Node* cell = widget(HString::format("imageCount%d1", today_ + 1));
    // The tick appears after half a second, the flights begin after one, and each item adds a
    // second. Two items make 0.5 + 0.5 + 1 + 1 = 3 seconds before fetchComplete.
    std::vector<Action*> steps{
        delay(kStepSeconds),
        call({this, [this] { setShown(HString::format("check%d", today_ + 1), true); }}),
        delay(kStepSeconds)};
    for (const ItemPtr& item : items) {
        if (!item) continue;
        // The step keeps its own copy of the item's pointer, since it runs long after this method
        // has returned. An item without a picture flies nothing but still takes its second.
        steps.push_back(call({this, [cell, item] {
                                  if (item->iconImage) {
                                      FlyEffectHelper::showFlyEffect(
                                          item->count, *item->iconImage, cell,
                                          cell->getContentSize().center(), 9999, 1);
                                  }
                              }}));
        steps.push_back(delay(kFlySeconds));
    }
    steps.push_back(call({this, &FirstWeekDailyRewardItem::fetchComplete}));
    runAction(sequence(steps));
}

// Ends the wait that startGainSequence began. The activity is held weakly and may be gone by now.
// The button is enabled again so that a tap reaches the "already gained" message.
void FirstWeekDailyRewardItem::fetchComplete() {
    if (ActivityBase* activity = getActivity()) {
        ActivitiesManager::getInstance()->markAcitivityInactive(activity);
    }
    setText("gain", tr("already_gain"));
    setIsWaitOperation(false);
    enable(member<ScaleButton>("scaleBtn"), true);
}

// The base update can call this frame after frame once the activity is inactive, so it has to bear
// repetition. During the show the button is already grey.
void FirstWeekDailyRewardItem::disable() {
    // Greyed, but a tap still says why nothing more comes.
    if (!getIsWaitOperation()) member<ScaleButton>("scaleBtn")->setColor(kGreyed);
}

void FirstWeekDailyRewardItem::update(float dt) {
    ActivityBaseItem::update(dt);
    // The page moves its two animations on itself; either player is null if its skeleton was not
    // made.
    if (pumpkin_.player) pumpkin_.player->update(dt);
    if (arrow_.player) arrow_.player->update(dt);
}

// The later weeks

WeekLaterDailyRewardItem* WeekLaterDailyRewardItem::create(ActivityBase* activity) {
    return engine::create<WeekLaterDailyRewardItem>(activity);
}

bool WeekLaterDailyRewardItem::init(ActivityBase* activity) {
    record_ = recordOf(activity);
    if (!record_ || !ActivityBaseItem::init(activity, "wg_daily_reward_week_later")) return false;

    const auto& pictures = record_->rewardPictures;
    for (int index = 0; index < kCandidates; ++index) {
        const std::string number = std::to_string(index + 1);
        // The highlight is hidden before the check for a missing picture, so that an unused slot
        // does not show one.
        setShown("select" + number, false);
        if (index >= std::ssize(pictures)) continue;
        const PurchaseBonusData& candidate = pictures[index];
        setText("text" + number, HString::format("%s %d", candidate.text.c_str(), candidate.count));
        auto* pair =
            ImageNumberPair::create(candidate.picture, HString::format("%d", candidate.count), 20);
        pair->setIconScaleByHeight(70);
        place("item" + number, pair, Anchor::kCenter);
    }
    bindButton("scaleBtn", {this, &WeekLaterDailyRewardItem::fetchReward});
    setText("gain", tr(record_->getRewarded() ? "already_gain" : "gain_today_reward"));
    // Starts with the first candidate chosen, so the gain button works without a touch on a
    // candidate.
    select(0);
    return true;
}

// Choosing the same candidate again returns early and leaves its animation running. For the one
// left behind, the scale is set back to 1, as the animation may stop partway.
void WeekLaterDailyRewardItem::select(int index) {
    if (index == selected_) return;
    if (selected_ >= 0) {
        Node* before = member(HString::format("select%d", selected_ + 1));
        UIHelper::stopAnimation(before);
        before->setScale(1);
        before->setVisible(false);
    }
    selected_ = index;
    Node* highlight = member(HString::format("select%d", index + 1));
    highlight->setVisible(true);
    UIHelper::startAnimation(highlight, 1.02f);
}

bool WeekLaterDailyRewardItem::onTouchBegan(const Touch& touch) {
    const bool taken = ActivityBaseItem::onTouchBegan(touch);
    // The choice is frozen once the reward is taken, and the highlight stays where it was.
    if (record_->getRewarded() != 0) return taken;
    for (int index = 0; index < kCandidates; ++index) {
        if (UIHelper::hitTest(touch.getLocation(), widget(HString::format("node%d", index + 1)))) {
            select(index);
            break;
        }
    }
    return taken;
}

void WeekLaterDailyRewardItem::fetchReward() {
    if (record_->getRewarded() != 0) return Toast::showWarning(tr("daily_reward_already_gained"));
    // The candidates are drawn from rewardPictures but claimed from items, so the index is checked
    // against items. With two items, the third candidate can be highlighted but the tap does
    // nothing.
    if (getIsWaitOperation() || selected_ < 0 || selected_ >= std::ssize(record_->items)) return;
    if (!accum_claims::isDailyRewardOnOffer()) return;

    const ItemPtr item = record_->items[selected_];
    // Room is needed just for the chosen item, unlike in the first week, where the day's items are
    // taken together.
    const PlaceResult room = player().getBackpackData()->checkPlaceItems({item}, false);
    if (room != PlaceResult::Fits) return dealOhterPlaceResultExceptOk(room);
    // Taken as the player taps, as in the first week.
    if (!accum_claims::takeDailyReward(*record_, selected_)) return;
    setIsWaitOperation(true);
    enable(member<ScaleButton>("scaleBtn"), false);
    Node* area = widget(HString::format("node%d", selected_ + 1));
    // One second of pause, then the flight with its own second: fetchComplete runs 2 seconds after
    // the claim, also when the item has no picture to fly.
    runAction(sequence(delay(kStepSeconds), delay(kStepSeconds),
                       call({this,
                             [item, area] {
                                 if (!item || !item->iconImage) return;
                                 // Soldiers fly at half size, other items at full size.
                                 const float scale = item->typeId == item_id::kSoldier ? 0.5f : 1;
                                 FlyEffectHelper::showFlyEffect(item->count, *item->iconImage, area,
                                                                area->getContentSize().center(),
                                                                9999, scale);
                             }}),
                       delay(kFlySeconds), call({this, &WeekLaterDailyRewardItem::fetchComplete})));
}

// The wait ends here and not at the claim, so the dialog can't leave the page while the reward
// still flies.
void WeekLaterDailyRewardItem::fetchComplete() {
    if (ActivityBase* activity = getActivity()) {
        ActivitiesManager::getInstance()->markAcitivityInactive(activity);
    }
    setText("gain", tr("already_gain"));
    setIsWaitOperation(false);
    enable(member<ScaleButton>("scaleBtn"), true);
}

void WeekLaterDailyRewardItem::disable() {
    if (!getIsWaitOperation()) member<ScaleButton>("scaleBtn")->setColor(kGreyed);
}

// The town crier

DorvamoActivityWidget* DorvamoActivityWidget::create(ActivityBase* activity) {
    return engine::create<DorvamoActivityWidget>(activity);
}

bool DorvamoActivityWidget::init(ActivityBase* activity) {
    if (!ActivityBaseItem::init(activity, "wg_material_dorvamo")) return false;
    // If the class isn't found, the page still opens, without its figure.
    if (const ClassType* knight = ClassType::Get("knight_shield")) {
        ClipNode* figure = createUnitFigure(knight);
        figure->setScale(0.75f);
        place("lzr", figure);
    }
    return true;
}

}  // namespace vh
