/*
 * Builds one mission as a title, an optional star and a row of reward pictures; the mode given to
 * init may narrow it to the row alone. setData updates the title and star and rebuilds the row
 * from nothing, so it can be called again once the rewards are taken. The free functions turn a
 * Reward into a view or an explanation, and both test for soldiers and spells before they read
 * itemTypeId. Tapping for an explanation works only in RewardOnly mode.
 */
#include "game/map_ui/missions/mission_title_reward.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/guide/model/missions/map_task_data.h"
#include "game/hud/pop_item.h"
#include "game/items/item_base.h"
#include "game/items/spell_texts.h"
#include "game/map_ui/minimap/mini_map_widgets.h"
#include "game/map_ui/missions/page_text.h"
#include "game/player/model/reward.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kRowSize(311, 50);
// Narrower than the row by 26, to leave room for the star on the left.
constexpr float kTitleWidthBesideStar = 285;
constexpr float kTitleGap = 10;
constexpr float kRewardGap = 26;
constexpr int kExplanationWidth = 400;

constexpr float kItemScale = 0.4f;
constexpr float kSoldierScale = 0.24f;

struct Explanation {
    std::string title;
    std::string text;
};

struct CurrencyKeys {
    int type;
    const char* title;
    const char* text;
};

// A type that is not listed gets an empty Explanation, and showPopDesc then opens nothing.
constexpr CurrencyKeys kCurrencyKeys[] = {
    {Reward::kCoin, "silver_coins", "coins_desc"},
    {Reward::kMedal, "honer_points", "honer_points_desc"},
    {Reward::kExp, "_exp", "_exp_dis"},
    {Reward::kSoldierSoul, "1901_name", "1901_dis"},
};

// Relies on the constants forming one run from kZeus to kExp: any type numbered between them
// counts as a currency.
bool isCurrency(int type) {
    return type >= Reward::kZeus && type <= Reward::kExp;
}

bool isStackable(int type) {
    return ItemBase::isUsedItem(type) || ItemBase::isGemItem(type) ||
           ItemBase::isSpecialUsed(type) || ItemBase::isSummonBossItem(type);
}

Explanation explain(const Reward& reward) {
    if (reward.isSoldier()) return {tr("map_soldier_name"), tr("map_soldier_dis")};
    if (reward.isSpell()) {
        const SpellTexts spell(reward.spellId);
        return {spell.getName(), spell.getDetailDescribe(1, true)};
    }

    const int type = reward.itemTypeId;
    if (ItemBase::isEquip(type)) return {tr("fight_equip_title"), tr("fight_equip_dis")};
    if (isStackable(type)) {
        // Special items are looked up and the others created, just for their texts. A null item
        // gives an empty Explanation.
        const ItemPtr item = ItemBase::isSpecialUsed(type)
                                 ? ItemBase::getSpecialUsedById(type)
                                 : ItemBase::createGemLikeItemByTypeID(type);
        return item ? Explanation{item->name, item->desc} : Explanation();
    }

    const auto keys = std::ranges::find(kCurrencyKeys, type, &CurrencyKeys::type);
    if (keys == std::end(kCurrencyKeys)) return {};
    return {tr(keys->title), tr(keys->text)};
}

MyWidgetLayer* createCounted(const ImageData* picture, float scale, const Reward& reward) {
    ImageNumberPair* pair = ImageNumberPair::create(picture, std::to_string(reward.getCount()));
    // Scaled before the pair is laid out, so that the number and the content size fit the smaller
    // icon.
    if (pair->getIcon()) pair->getIcon()->setScale(scale);
    pair->setImageLabelPosAndContenSize();
    return pair;
}

MyWidgetLayer* createEquipment(const Reward& reward) {
    constexpr float kRim = 10;

    Sprite* frame = Sprite::createWithFrameName(HString::format("reward_color_%d", reward.color));
    Sprite* picture = ResourceDataHelper::createSpirte(
        ItemBase::getImageData(reward.itemTypeId, std::max(reward.lookId, 0)));
    // A frame 100 high gets a picture 90 high. The picture becomes the frame's child, so the
    // shrinking below scales both together.
    UIHelper::setScaleAsHeight(frame->getHeight() - kRim, picture);
    UIHelper::addNodeToCenter(frame, picture);
    UIHelper::shrinkToFit(frame, kRowSize);

    auto* cell = create<MyWidgetLayer>();
    cell->enableTouch(false);
    // The bounding box includes the frame's scale. layOutRewards measures the cell by its width,
    // so it needs the size as drawn.
    cell->setContentSize(frame->getBoundingBox().size);
    UIHelper::addNodeToCenter(cell, frame);
    return cell;
}

/// The mark of a reward already taken.
void addTick(MyWidgetLayer& view) {
    Sprite* tick = ResourceDataHelper::createSpirte(image_ui_smallhook);
    tick->setScale(0.5f);
    // Equipment is not a counted pair, and a pair may have no icon; both get the tick at the
    // middle of their foot.
    const auto* counted = dynamic_cast<ImageNumberPair*>(&view);
    if (!counted || !counted->getIcon())
        return UIHelper::addNodeAt(&view, tick, Anchor::kBottom, 1000);

    // Our tick is as wide as a digit, so under the middle of a counted reward it would hide the
    // number's first digit: it sits in the corner of the picture instead.
    const engine::Rect picture = counted->getIcon()->getBoundingBox();
    // Anchored so that the tick stays inside the picture: on one reaching to x = 40, a tick 15
    // wide covers 25 to 40.
    tick->setAnchorPoint(Anchor::kBottomRight);
    tick->setPosition(picture.maxX(), picture.minY());
    view.addChild(tick, 1000);
}

/// Null for a kind of reward that is not shown.
MyWidgetLayer* createRewardView(const Reward& reward) {
    if (reward.isSpell()) {
        return createCounted(ResourceDataHelper::getItemUIImageDataForScrollSpell(reward.spellId),
                             kItemScale, reward);
    }
    if (reward.isSoldier()) {
        const ClassType* troop = ClassType::Get(reward.soldierId);
        return createCounted(ResourceDataHelper::getUnitClassImageData(troop), kSoldierScale,
                             reward);
    }

    const int type = reward.itemTypeId;
    if (isCurrency(type)) return createCounted(ItemBase::getImageData(type), 1, reward);
    if (isStackable(type)) return createCounted(ItemBase::getImageData(type), kItemScale, reward);
    return ItemBase::isEquip(type) ? createEquipment(reward) : nullptr;
}

}  // namespace

bool MissionTitleReward::init(Mode mode) {
    mode_ = mode;
    setIgnoreAnchorPointForPosition(false);

    if (mode == Mode::WithStar) {
        star_ = Sprite::createWithFrameName(smallStarFrame(true));
        star_->setAnchorPoint(Anchor::kTopLeft);
        addChild(star_);
    }
    if (mode != Mode::RewardOnly) {
        const float width = star_ ? kTitleWidthBesideStar : kRowSize.width;
        // The text stands in until setData brings the mission's own.
        title_ = createPageText(tr("coming_soon"), 20, width, TextAlignment::Left);
        title_->setAnchorPoint(Anchor::kTopLeft);
        addChild(title_);
    }

    rewards_ = engine::create<Node>();
    rewards_->setContentSize(kRowSize);
    addChild(rewards_);

    adjustChildrenPosition();
    return true;
}

void MissionTitleReward::setData(const MapTaskData& mission) {
    if (title_) title_->setString(tr(mission.getName()));
    if (star_) star_->setSpriteFrame(smallStarFrame(mission.getCompleted()));

    setRewardData(mission);
    adjustChildrenPosition();
}

// Works from the bottom up. A title 48 high gives a height of 48 + 10 + 50 = 108: the title hangs
// from 108 down to 60, and the rewards fill 0 to 50. It must run after each change of the title,
// whose line count may differ. Without a title the size is just the row's.
void MissionTitleReward::adjustChildrenPosition() {
    setContentSize(kRowSize);
    if (!title_) return;

    setHeight(title_->getHeight() + kTitleGap + kRowSize.height);
    title_->setPosition(star_ ? star_->getWidth() + 5 : 0, getHeight());
    if (star_) star_->setPosition(0, getHeight());
}

void MissionTitleReward::setRewardData(const MapTaskData& mission) {
    // The group is emptied together with the row, so that it keeps no entry for a view that has
    // been removed.
    getMyPopItemGroup()->removeAll();
    rewards_->removeAllChildren();

    for (const auto& reward : mission.getRewards()) addReward(*reward, mission.getRewarded());
    layOutRewards();
}

void MissionTitleReward::addReward(const Reward& reward, bool taken) {
    MyWidgetLayer* view = createRewardView(reward);
    if (!view) return;

    // layOutRewards places each view by its centre.
    view->setIgnoreAnchorPointForPosition(false);
    view->setAnchorPoint(Anchor::kCenter);
    rewards_->addChild(view);

    if (taken) addTick(*view);
    if (mode_ != Mode::RewardOnly) return;

    getMyPopItemGroup()->addPopItem(view);
    // The lambda keeps its own copy of the reward, so a later tap does not depend on the mission's
    // list.
    view->setTargetSelector({this, [reward](Node* tapped) { showPopDesc(tapped, reward); }});
}

void MissionTitleReward::showPopDesc(Node* view, const Reward& reward) {
    const auto [title, text] = explain(reward);
    if (!title.empty() || !text.empty()) {
        PopItemDesc::showDescPop(view, title, text, kExplanationWidth);
    }
}

void MissionTitleReward::layOutRewards() {
    float width = -kRewardGap;
    for (const Node* view : rewards_->getChildren()) width += view->getWidth() + kRewardGap;

    float left = mode_ == Mode::RewardOnly ? (kRowSize.width - width) / 2 : 0;
    for (Node* view : rewards_->getChildren()) {
        view->setPosition(left + view->getWidth() / 2, kRowSize.height / 2);
        left += view->getWidth() + kRewardGap;
    }
}

}  // namespace vh
