/*
 * Shows the accumulation activities' pages as a list of levels, whose rows hold up to four reward
 * pictures and a gain button. setYourselfData takes the type, levels and remaining time from the
 * activity, and has to run before the list is counted and filled. fillRow hands a level to its
 * row, whose button sends a claim key back to postAccumReward; that finds the level again, checks
 * it and claims it, and the list is then refreshed. The daily page reads today_, the others
 * datas_. update counts the time down and restarts the daily page when its day runs out.
 */
#include "game/shop/activities/accum_pages.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/hud/pop_item.h"
#include "game/items/item_base.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/activities/accum_claims.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/activities/reward_activities.h"
#include "game/shop/widgets/suit_detail.h"
#include "ui/effects/anima_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

// Matches the holders item0 to item3 of the row's document; a fifth reward of a level would not be
// drawn.
constexpr int kRewardCells = 4;
constexpr Color3 kGreyed{166, 166, 166};
constexpr int kGemFamily = 100;

// The key means something else by type: a number put into the text for levels, a map whose unit's
// name builds the string key for maps, and a sum appended to the text for the rest.
std::string sumTitle(OperateType type, int key) {
    switch (type) {
        case OperateType::UpgradeLevel: return HString::format(tr("finish_lvl_reward"), key);
        case OperateType::UpgradeMap:
            return HString::format(tr("finish_map_reward"),
                                   tr("map" + MapHelper::getMapUnit(key).name + "_order"));
        case OperateType::ConsumeAccum: return tr("accum_consume") + std::to_string(key);
        default: return tr("accum_purchase") + std::to_string(key);
    }
}

/// The suit of the maps' page: the first reward of its first level names it.
int levelSuit(const std::vector<AccumLevel>& levels) {
    // Both lists are tested before front() is called, which is undefined on an empty vector.
    // Without a first reward the suit is 0.
    return levels.empty() || levels.front().rewards.empty() ? 0 : levels.front().rewards.front().t1;
}

// Splits the types in two: these are claimed into the bag and show no progress figures, while the
// others show current/needed and are claimed by their key.
bool isBagReward(OperateType type) {
    return type == OperateType::UpgradeLevel || type == OperateType::UpgradeMap;
}

}  // namespace

// A reward

bool PurchAccumRewardItem::init() {
    if (!initWithDocument("wg_accu_purch_sub_item")) return false;
    picture_ = engine::create<Sprite>();
    // The sprite is made once and refilled by setData. Its order of 999 keeps it just under the
    // count and badges at 1000.
    UIHelper::addNodeAt(getRootWidget(), picture_, Anchor::kCenter, 999);
    // The count and the badges are read over the picture.
    for (const char* over : {"num", "rate", "lvl_node"}) member(over)->setZOrder(1000);
    return true;
}

// A cell can be filled again with another kind of reward, so the count and badges are hidden first
// and then shown as the new kind needs. Null leaves the cell empty.
void PurchAccumRewardItem::setData(const AccumItemData* reward) {
    reward_ = reward ? std::optional(*reward) : std::nullopt;
    setShown("num", false);
    setShown("rate", false);
    setShown("lvl_node", false);
    picture_->setVisible(reward != nullptr);
    if (!reward) return;

    ResourceDataHelper::createSpirte(ItemBase::getImageDataByT0T1T2(*reward, false), picture_);
    // Fits the longer side into 80% of the cell's width. In a cell 100 wide, a picture of 160 by
    // 120 gets 80 / 160 = 0.5. The floor of 1 avoids a division by zero for a picture without
    // size.
    const float side = getWidth() * 0.8f;
    picture_->setScale(side / std::max({picture_->getWidth(), picture_->getHeight(), 1.0f}));

    const RewardKind kind = reward->kind();
    // t2 is printed as a count except for these kinds. A gem gets a number from two up, so a
    // single one shows just its grade.
    const bool counted = kind != RewardKind::Equipment && kind != RewardKind::LegendPiece &&
                         kind != RewardKind::LegendFragment && kind != RewardKind::Pet &&
                         (kind != RewardKind::Gem || reward->t2 > 1);
    if (counted) {
        setShown("num", true);
        setText("num", HString::format("%d", reward->t2));
    }
    if (kind == RewardKind::Gem) {
        // The badge is the gem's grade.
        setShown("lvl_node", true);
        // The last digit of t1 is the grade: 203 shows 3.
        setText("lvl", HString::format("%d", reward->t1 % 10));
    }
    setShown("rate", kind == RewardKind::LegendPiece);
}

// Builds the text of the touch popup, "name X amount". An empty result, given when the cell has no
// reward, keeps the popup away. t2 counts as the amount for the kinds listed here; the other kinds
// read "X 1".
std::string PurchAccumRewardItem::describe() const {
    if (!reward_) return {};
    const int amount =
        reward_->kind() == RewardKind::Gem || reward_->kind() == RewardKind::UsedItem ||
                reward_->kind() == RewardKind::Currency || reward_->kind() == RewardKind::Soldier ||
                reward_->kind() == RewardKind::SpecialUsed ||
                reward_->kind() == RewardKind::SpellScroll ||
                reward_->kind() == RewardKind::SummonBoss
            ? reward_->t2
            : 1;
    std::string name = ItemBase::getItemNameByT0T1T2(*reward_);
    // A gem is named by its family, so the integer division drops the last two digits of t1: 203 /
    // 100 * 100 is 200, which asks for "200_gem_name".
    if (reward_->kind() == RewardKind::Gem)
        name = tr(HString::format("%d_gem_name", reward_->t1 / kGemFamily * kGemFamily));
    // Equipment is announced by a general text in place of the item name found above.
    if (reward_->kind() == RewardKind::Equipment) name = tr("random_purple_name");
    return HString::format("%s X %d", name.c_str(), amount);
}

// The popup is an extra: the base class alone decides whether the touch is taken, and its answer
// is returned unchanged.
bool PurchAccumRewardItem::onTouchBegan(const Touch& touch) {
    const bool taken = AutoUiBaseNode::onTouchBegan(touch);
    if (reward_ && UIHelper::hitTest(touch.getLocation(), this)) {
        if (const std::string text = describe(); !text.empty()) {
            PopItemDesc::showDescPop(this, "", text, 400);
        }
    }
    return taken;
}

// A level

bool PurchAccumItem::init() {
    if (!initWithDocument("wg_purchase_accum_item")) return false;
    // The cells are made once, in slot order, so rewards_[slot] stays the cell in holder
    // "item<slot>". addInput passes touches on to them, which their popup needs.
    for (int slot = 0; slot < kRewardCells; ++slot) {
        auto* cell = engine::create<PurchAccumRewardItem>();
        place(HString::format("item%d", slot), cell, Anchor::kCenter);
        cell->setAnchorPoint(Anchor::kCenter);
        cell->setPosition(widget(HString::format("item%d", slot))->getContentSize().center());
        addInput(cell);
        rewards_.emplace_back(cell);
    }
    bindButton("gainBtn", {this, &PurchAccumItem::comfirmCallBack});
    return true;
}

// Two keys are in play: level.key gives the title and the progress, while claimKey is what the
// gain button reports. They can differ on the daily page.
void PurchAccumItem::setData(OperateType type, const AccumLevel& level, const std::string& text,
                             int claimKey) {
    key_ = claimKey;
    setShown("value", !text.empty());
    if (!text.empty()) setText("value", text);
    setText("item_title", sumTitle(type, level.key));

    const bool bag = isBagReward(type);
    setShown("zeus_num_node", !bag);
    if (!bag) {
        const int current = accum_claims::currentAmount(type);
        // The progress is capped at the goal: with a key of 500, a current sum of 120 reads
        // "120/500" and one of 730 reads "500/500".
        setText("zeus_num", HString::format("%d/%d", std::min(level.key, current), level.key));
    }

    // canClaim rules the button, isTaken just its caption. A level that can't be claimed but was
    // not taken therefore keeps the gain caption on a grey button.
    const bool enabled = accum_claims::canClaim(type, level);
    ScaleButton* gain = member<ScaleButton>("gainBtn");
    gain->setEnabled(enabled);
    gain->setColor(enabled ? ccClorWhite : kGreyed);
    setText("purchase",
            tr(accum_claims::isTaken(type, level.key) ? "already_picked" : "gain_achieve"));

    // Cells past the level's rewards are hidden and also given null, which drops the reward they
    // held from an earlier filling.
    for (int slot = 0; slot < kRewardCells; ++slot) {
        const bool shown = slot < std::ssize(level.rewards);
        rewards_[slot]->setVisible(shown);
        rewards_[slot]->setData(shown ? &level.rewards[slot] : nullptr);
    }
}

void PurchAccumItem::comfirmCallBack() {
    onGain_(key_);
}

// The page

PurchaseAccumWidget* PurchaseAccumWidget::create(ActivityBase* activity) {
    return engine::create<PurchaseAccumWidget>(activity);
}

// The order matters. The base init stores the activity that setYourselfData reads, and
// setYourselfData sets the type_ and levels_ that the texts, the list and the picture depend on.
// Before that, the activity's own type has to choose the document.
bool PurchaseAccumWidget::init(ActivityBase* activity) {
    if (!activity) return false;
    const bool maps = activity->getType() == ActivityType::UpgradeMap;
    if (!ActivityBaseItem::init(activity, maps ? "wg_upgrade_map_activity" : "wg_purchase_accum")) {
        return false;
    }

    // The figure is a placeholder until update writes the remaining time over it.
    time_ = place(
        "time", ImageNumberPair::create(Sprite::createWithFrameName("ui_symble_time"), "200", 20));
    AnimaHelper::doNotifyShakeAnima(time_, true);
    setYourselfData();

    const char* title = type_ == OperateType::ConsumeAccum   ? "consume_accum_title"
                        : type_ == OperateType::UpgradeLevel ? "upgrade_lvl_title"
                                                             : activity->getName().c_str();
    setText("title", tr(title));
    // The maps' page tells of its suit through the hero, not of purchases.
    if (!maps) {
        setText("descr", tr(type_ == OperateType::ConsumeAccum   ? "consume_accum_descr"
                            : type_ == OperateType::UpgradeLevel ? "upgrade_lvl_descr"
                                                                 : "purchase_accum_descr_111"));
        setText("dis", type_ == OperateType::DailyAccum ? tr("can_gain_one_time_111") : "");
    }

    list_ =
        ItemGrid<PurchAccumItem>::addTo(*this, "list_view", {this, &PurchaseAccumWidget::fillRow});
    list_->setCount(static_cast<int>(levels_.size()));

    addPicture();
    return true;
}

void PurchaseAccumWidget::addPicture() {
    Node* spot = widget("spine_node");
    if (type_ == OperateType::UpgradeMap) {
        // The maps lead to a legend suit: the hero wears it, and a touch tells of it.
        hero_ = LegendHeroBg::create(player().getHeroType());
        if (!hero_) return;
        hero_->setFinalDailyReward(tr("legend_big_reward"));
        // Shrinks a hero that is too tall but does not enlarge a small one: in a spot 300 high, a
        // hero of 400 gets 0.75, and one of 200 stays at 1.
        hero_->setScale(std::min(1.0f, spot->getHeight() / std::max(hero_->getHeight(), 1.0f)));
        place("spine_node", hero_.get());
        hero_->viewSuit(levelSuit(levels_));
        return;
    }

    const bool spending = type_ == OperateType::ConsumeAccum || type_ == OperateType::UpgradeLevel;
    picture_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(
        spending ? spine_consume_accum_image : spine_purcha_accum_iamge);
    // Without a skeleton the page simply has no picture; update tests the player for the same
    // reason.
    if (picture_.skeleton) {
        picture_.skeleton->setPosition({spot->getWidth() / 2, spot->getHeight() / 2 - 23});
        picture_.skeleton->setScale(0.9f);
        spot->addChild(picture_.skeleton);
        picture_.player->setLoop(true);
        picture_.player->restart();
    }
}

bool PurchaseAccumWidget::onTouchBegan(const Touch& touch) {
    const bool taken = SidewaysSwipeFilter::onTouchBegan(touch);
    suit_detail::showOnTouch(hero_, touch, levelSuit(levels_));
    return taken;
}

// Runs at init and again at the start of a new day. The levels are cleared first, so an activity
// without data leaves an empty list instead of old rows.
void PurchaseAccumWidget::setYourselfData() {
    ActivityBase* activity = getActivity();
    levels_.clear();
    if (auto* daily = dynamic_cast<DailyAccumActivity*>(activity)) {
        type_ = OperateType::DailyAccum;
        // The daily page counts down to the end of the day, not to the end of its operation.
        remaining_ = static_cast<float>(player().getTodayRemainTime());
        today_ = daily->getActiveItem();
        if (today_) {
            for (size_t index = 0; index < today_->keys.size(); ++index) {
                // Keys and rewards are parallel lists. A key beyond the rewards gets an empty
                // list: with five keys and four rewards, the level at index 4 is shown without
                // any.
                levels_.push_back({today_->keys[index], index < today_->rewards.size()
                                                            ? today_->rewards[index]
                                                            : RewardList()});
            }
        }
        return;
    }
    auto* some = dynamic_cast<SomeNotify*>(activity);
    datas_ = some ? some->getDatas() : nullptr;
    if (!datas_) return;
    type_ = datas_->typeId;
    remaining_ = datas_->getRemainTime();
    levels_ = datas_->levels;
}

void PurchaseAccumWidget::fillRow(PurchAccumItem& row, int index) {
    if (index >= std::ssize(levels_)) return;
    const AccumLevel& level = levels_[index];
    std::string text;
    // The extra text is optional. A level without one passes an empty string, which hides the
    // row's "value".
    if (datas_) {
        const auto found = datas_->texts.find(level.key);
        if (found != datas_->texts.end()) text = found->second;
    }
    const auto [shown, claimKey] = offerOf(level);
    row.setData(type_, shown, text, claimKey);
    // The handler is set again at each filling and gets the row's claim key. A refused claim
    // returns early, so neither the list nor the dot is touched.
    row.onGain({this, [this](int key) {
                    if (!postAccumReward(key)) return;
                    list_->refresh();
                    // The page is in sight: its dot stays only while a reward waits.
                    if (ActivityBase* activity = getActivity()) activity->setIsNotify(false);
                }});
}

// Outside the daily page a level is offered as it is, under its own key. On the daily page
// dailyOffer chooses the rewards and the claim key: a level of 500 may be claimed as 501 while its
// title still says 500.
std::pair<AccumLevel, int> PurchaseAccumWidget::offerOf(const AccumLevel& level) const {
    if (type_ != OperateType::DailyAccum || !today_) return {level, level.key};
    const accum_claims::DailyOffer offer = accum_claims::dailyOffer(*today_, level);
    return {AccumLevel{level.key, *offer.rewards}, offer.claimKey};
}

bool PurchaseAccumWidget::postAccumReward(int claimKey) {
    // A daily claim key need not equal a level's key, so the search compares it with what offerOf
    // gives for each level now. An unknown key ends in false without a message.
    const auto level = std::ranges::find_if(
        levels_, [&](const AccumLevel& each) { return offerOf(each).second == claimKey; });
    if (level == levels_.end() || !accum_claims::canClaim(type_, *level)) return false;
    // The page stays open past its operation's end, after which the server takes no claim.
    const auto* daily = dynamic_cast<const DailyAccumActivity*>(getActivity());
    // The daily page leaves datas_ null and has to ask its activity for the operation. The cast
    // gives both branches the same type.
    const OperateBase* operation =
        daily ? static_cast<const OperateBase*>(daily->getDatas1()) : datas_;
    if (!operation || !operation->isCurrent()) {
        Toast::showWarning(tr("can_not_purchase"));
        return false;
    }
    // The bag takes the level's rewards, and a result other than Fits counts as not claimed. The
    // sums pass claimKey, not the level's own key, because on the daily page the two can differ.
    if (isBagReward(type_)) return accum_claims::claimToBag(type_, *level) == PlaceResult::Fits;
    return accum_claims::claimSum(type_, claimKey);
}

void PurchaseAccumWidget::update(float dt) {
    ActivityBaseItem::update(dt);
    if (picture_.player) picture_.player->update(dt);
    // Noted before the subtraction, so the step to zero is seen in one frame: 0.01 seconds left
    // minus 0.016 is held at 0 and starts the new day. The clock is written last and so shows the
    // time that startNewDay has set.
    const bool running = remaining_ > 0;
    remaining_ = std::max(remaining_ - dt, 0.0f);
    if (running && remaining_ <= 0 && type_ == OperateType::DailyAccum) startNewDay();
    time_->setString(StringUtil::toHourMinOrMinSecString(static_cast<int>(remaining_)));
}

// The day's sum and claims are reset before the levels are read and the rows refilled, or the rows
// could be drawn against yesterday's record. setCount comes before the refresh because the new day
// may have another number of levels.
void PurchaseAccumWidget::startNewDay() {
    BasicData& own = *player().getOwnData();
    own.setDailyAccumZeus(0);
    own.dailyAccumList.clear();
    setYourselfData();
    list_->setCount(static_cast<int>(levels_.size()));
    list_->refresh();
}

UpdatePublicNotice* UpdatePublicNotice::create(ActivityBase* activity) {
    return engine::create<UpdatePublicNotice>(activity);
}

}  // namespace vh
