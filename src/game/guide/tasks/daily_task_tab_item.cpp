/*
 * Shows the daily tasks as a row of cards above a bar of ten squares, some of which carry chests.
 * The tab draws from the manager's data: init() asks for a new list and shows what is already
 * there, and the refresh message later runs refreshData() again. A touch on a chest that has been
 * reached goes through openChest() to the manager and back into refreshData(). A chest is known by
 * two numbers that must not be mixed: its index in the manager's list, which picks its picture,
 * tooltip and claim, and its number from 1 to 10, which picks its square.
 */
#include "game/guide/tasks/daily_task_tab_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/tasks/daily_task_item.h"
#include "game/guide/tasks/task_progress.h"
#include "ui/effects/anim_item.h"
#include "ui/effects/anima_helper.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kChestShut{160, 160, 160};
// Indexed by the chest's place in the manager's list; isOnBar() keeps out any index beyond this
// array.
constexpr const char* kChestIcons[DailyTaskProgressItem::ZeusIconSize] = {
    "ui_gemgreen", "ui_tab_zeusicon", "ui_zenus_big"};
constexpr float kNumberSize = 20;
constexpr Vec2 kTooltipLift{0, 30};

constexpr float kCardGap = 10;
constexpr int kArrowZ = 11;
// The arrow points at the chest from low on its square, clear of the collect button of the card
// above it.
constexpr Vec2 kArrowOnChest{32, 78};
constexpr Vec2 kFlyOnChest{0, 40};
constexpr int kFlyZ = 9999;
constexpr float kFlyScale = 1.5f;

DailyTaskManager& manager() {
    return *DailyTaskManager::getInstance();
}

}  // namespace

// DailyTaskProgressItem

DailyTaskProgressItem* DailyTaskProgressItem::create() {
    return engine::create<DailyTaskProgressItem>();
}

DailyTaskProgressItem* DailyTaskProgressItem::create(int chestIndex) {
    return engine::create<DailyTaskProgressItem>(chestIndex);
}

// Builds a plain square. chestIndex_ stays at -1 and the chest's widgets stay null, which is why
// the other methods ask isChest() before they use them.
bool DailyTaskProgressItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("daily_task_progress1");
    square_ = place("daily_task_progress1",
                    ResourceDataHelper::createSpirte(image_ui_dailytastemptysquare));
    return true;
}

// Builds a chest square. The index is used on kChestIcons unchecked, so the caller must pass one
// from 0 to ZeusIconSize - 1.
bool DailyTaskProgressItem::init(int chestIndex) {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("daily_task_progress2");
    chestIndex_ = chestIndex;
    // Lets the tint from setActive() reach the chest and the other children, not just this node.
    setCascadeColorEnabled(true);

    Node* root = getRootWidget();
    UIHelper::setBackground(root, image_ui_maperoundboard, {20, 20, 1, 1});
    Sprite* chest = Sprite::createWithFrameName(kChestIcons[chestIndex]);
    UIHelper::addNodeToCenter(root, chest, 1);
    chest_ = chest;

    UIHelper::setBackground(widget("num"), image_ui_number_smallboard, {8, 8, 1, 1});
    zeus_ = addNumber("num", "0", kNumberSize);
    check_ = place("check", Sprite::createWithFrameName("ui_smallhook"));
    check_->setVisible(false);
    return true;
}

// A plain square changes its picture on the sprite it already has; a chest keeps its picture and
// is greyed instead.
void DailyTaskProgressItem::setActive(bool active) {
    if (!isChest()) {
        ResourceDataHelper::createSpirte(
            active ? image_ui_dailytastsquare : image_ui_dailytastemptysquare, square_);
        return;
    }
    setColor(active ? ccClorWhite : kChestShut);
}

void DailyTaskProgressItem::showCheckAndNum(bool checked, int zeus) {
    if (!isChest()) return;
    check_->setVisible(checked);
    zeus_->setNumber(zeus);
}

// Only a visible chest that is hit takes the touch and shows its tooltip. Any move, end or cancel
// hides it again.
bool DailyTaskProgressItem::onTouchBegan(const Touch& touch) {
    if (!isChest() || !isVisible() || !hitTest(touch.getLocation())) return false;

    showButtonInfo(this, getContentSize().center() + kTooltipLift);
    return true;
}

void DailyTaskProgressItem::onTouchMoved(const Touch& /*touch*/) {
    hideInfo();
}

void DailyTaskProgressItem::onTouchEnded(const Touch& /*touch*/) {
    hideInfo();
}

void DailyTaskProgressItem::onTouchCancelled(const Touch& /*touch*/) {
    hideInfo();
}

// DailyTaskTabItem

DailyTaskTabItem::~DailyTaskTabItem() {
    // The listener was registered with this object's address, so it must go before the object
    // does.
    EventUtil::removeListener(this, MyProtocal::Msg_RefreshDailyTask);
}

bool DailyTaskTabItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("daily_task_tab_item");
    EventUtil::addListener(this, &DailyTaskTabItem::refresh, MyProtocal::Msg_RefreshDailyTask);

    list_ =
        ItemGrid<DailyTaskItem>::addTo(*this, "content", {this, &DailyTaskTabItem::fillCard},
                                       {.direction = ScrollDirection::Horizontal, .gap = kCardGap});
    addImage("icon", image_ui_dailytasticon);

    arrow_ = engine::create<AnimItem>(spine_map_arrow);
    // The arrow may have no skeleton, so each use of it in this class checks first.
    if (Skeleton* arrow = arrow_->getSkeleton()) {
        if (Bone* tip = arrow->findBone("arrowup")) tip->setAttachName("ui_unitarrowgreen");
        arrow->setVisible(false);
        getRootWidget()->addChild(arrow, kArrowZ);
    }
    arrow_->changePlayer(SkeletonFactory::kStandAni);

    // Asked only after the listener, the list and the arrow exist, because refreshData() needs
    // them whenever the answer arrives.
    manager().refreshDailyTaskFromServer();
    refreshData(false);
    // Comes after refreshData(), which fills tasks_ and the list's count; an index of 0 or outside
    // the list scrolls nothing.
    showCardInView(*list_, TaskProgress::firstWaiting(tasks_, &DailyTaskData::isRewardWaiting));

    UIHelper::setUIBoardDown(widget("bottom"));
    input_ = InputLayer::create(this);
    scheduleUpdate();
    return true;
}

std::string DailyTaskTabItem::getTitleText() const {
    return tr("daily_task");
}

// A chest at index 1 with number 6 is on the bar; one with number 0 or 11, or at index 3, is not.
bool DailyTaskTabItem::isOnBar(const DailyTaskAccReward& chest, int index) {
    return index < DailyTaskProgressItem::ZeusIconSize && chest.getNum() >= 1 &&
           chest.getNum() <= kSquareCount;
}

void DailyTaskTabItem::buildSquares() {
    // A new list may put its chests elsewhere, so the squares follow each one.
    std::vector<int> chests;
    for (const DailyTaskAccReward& chest : manager().getGradeRewards())
        chests.push_back(chest.getNum());
    // Squares are kept while the chests' numbers stay the same. The check for empty squares makes
    // the first call build them even when there are no chests, as both lists would then be equal.
    if (!squares_.empty() && chests == chestsShown_) return;
    chestsShown_ = chests;

    // The parent holds the squares too, so clearing the vector alone would leave the old ones on
    // the bar.
    for (const RefPtr<DailyTaskProgressItem>& square : squares_) square->removeFromParent();
    squares_.clear();

    const std::vector<DailyTaskAccReward>& rewards = manager().getGradeRewards();
    // Squares count from 1 but are stored from 0: chests numbered 3, 6 and 10 end up in
    // squares_[2], [5] and [9]. If two chests name the same square, the later one takes it.
    for (int n = 1; n <= kSquareCount; ++n) {
        int chest = -1;
        for (int k = 0; k < std::ssize(rewards); ++k) {
            if (isOnBar(rewards[k], k) && rewards[k].getNum() == n) chest = k;
        }

        DailyTaskProgressItem* square =
            chest >= 0 ? DailyTaskProgressItem::create(chest) : DailyTaskProgressItem::create();
        if (chest >= 0) {
            square->setButtonInfo(tr(HString::format("daily_task_zeus_%d", chest + 1)));
            getInputLayerGroup()->addInputLayer(InputLayer::create(square));
        }
        UIHelper::addNodeToCenter(widget(HString::format("progress%d", n)), square);
        squares_.push_back(square);
    }
}

void DailyTaskTabItem::refreshData(bool keepScroll) {
    // Read before the list is rebuilt, so that a refresh in the middle of browsing can put the
    // player back at the same place.
    const Vec2 offset = list_->getContentOffset();
    // Replaced before the list is updated, since fillCard() reads tasks_ by the card's index.
    tasks_ = manager().getTasks();
    list_->updateCount(static_cast<int>(tasks_.size()));
    list_->refresh();
    if (keepScroll) list_->setContentOffset(offset);

    // Must run before the loop below, which relies on there being ten squares and on each chest
    // index fitting the current list.
    buildSquares();
    const int finished = manager().getFinishedCount();
    const bool refreshing = manager().isRefreshing();
    const std::vector<DailyTaskAccReward>& chests = manager().getGradeRewards();
    bool pointed = false;
    for (int i = 0; i < kSquareCount; ++i) {
        DailyTaskProgressItem& square = *squares_[i];
        // With 4 tasks finished, i runs from 0 to 3 for the lit squares, that is numbers 1 to 4.
        // While a refresh is under way none is lit.
        const bool active = i < finished && !refreshing;
        square.setActive(active);
        if (!square.isChest()) continue;

        const DailyTaskAccReward& chest = chests[square.getChestIndex()];
        square.showCheckAndNum(chest.getRewarded(), chest.getReward());
        // Squares outlive a refresh, so a shake from the last one is stopped and its scale undone
        // before a new one may start.
        square.stopAllActions();
        square.setScale(1);
        // Only the first chest that is reached and unopened shakes and gets the arrow. With chests
        // at 3, 6 and 10, 7 tasks finished and the first chest opened, that is the one at 6.
        if (active && !chest.getRewarded() && !pointed) {
            AnimaHelper::doNotifyShakeAnima(&square, true);
            if (Skeleton* arrow = arrow_->getSkeleton()) {
                arrow->setPosition(
                    getRootWidget()->convertToNodeSpace(square.convertToWorldSpace(kArrowOnChest)));
            }
            pointed = true;
        }
    }
    if (Skeleton* arrow = arrow_->getSkeleton()) arrow->setVisible(pointed);
}

void DailyTaskTabItem::fillCard(DailyTaskItem& card, int index) {
    card.setData(tasks_[index]);
}

// Takes the number counted from 1, and gives null for a number off the bar.
DailyTaskProgressItem* DailyTaskTabItem::getSquare(int number) const {
    return number >= 1 && number <= std::ssize(squares_) ? squares_[number - 1].get() : nullptr;
}

// Runs each frame because init() schedules it. The arrow's animation is advanced by hand, and only
// while it is visible; the squares get the time for their tooltips.
void DailyTaskTabItem::update(float dt) {
    if (const Skeleton* arrow = arrow_->getSkeleton(); arrow && arrow->isVisible()) {
        arrow_->update(dt);
    }
    for (const RefPtr<DailyTaskProgressItem>& square : squares_) square->update(dt);
}

void DailyTaskTabItem::onTouchEnded(const Touch& touch) {
    MyWidgetLayer::onTouchEnded(touch);
    if (manager().isRefreshing()) return;

    const std::vector<DailyTaskAccReward>& chests = manager().getGradeRewards();
    const int finished = manager().getFinishedCount();
    for (int k = 0; k < std::ssize(chests); ++k) {
        const DailyTaskAccReward& chest = chests[k];
        if (!isOnBar(chest, k) || finished < chest.getNum() || chest.getRewarded()) continue;

        DailyTaskProgressItem* square = getSquare(chest.getNum());
        // Leaves the loop at once, because openChest() refreshes the tab and may replace the
        // squares and chests being walked here.
        if (square && square->hitTest(touch.getLocation())) return openChest(k);
    }
}

void DailyTaskTabItem::openChest(int index) {
    // Both values are copied before the claim, so they do not depend on what it does to the
    // manager's list.
    const int zeus = manager().getGradeRewards()[index].getReward();
    const int number = manager().getGradeRewards()[index].getNum();
    if (!manager().gainAccReward(index)) return;

    // The effect is placed before refreshData(), which may remove this square.
    if (DailyTaskProgressItem* square = getSquare(number)) {
        const Vec2 at = convertToNodeSpace(square->convertToWorldSpace(kFlyOnChest));
        FlyEffectHelper::showFlyEffect(zeus, image_ui_item_zeus_big, this, at, kFlyZ, kFlyScale);
    }
    refreshData(true);
}

}  // namespace vh
