/*
 * Builds the dialog's widgets and keeps them in step with the recruiting queues and the player's
 * army. init puts the parts together and then activates the first tab, whose callback is
 * selectQueue. From there on update drives the display: when the manager marks its data dirty, the
 * list, the controls and the troops are filled anew, while the time and the price are rewritten on
 * every frame. currentQueue_ ties it together, as the list, the time and the price all belong to
 * that queue.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warriors_calling_list.h"
#include "game/camp/recruit/warriors_cost_grid.h"
#include "game/hud/force_loss_list.h"
#include "game/hud/pop_item.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "ui/effects/clip_node.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

// Indexed by queue number in addTabs, so it needs an icon for each of the kQueueCount queues.
constexpr const char* kTabIcons[] = {"ui_barrackbutton_training", "ui_recruit_solider_green",
                                     "ui_recruit_solider_purple"};
// Serves as both z-order and tag of a lock; refreshTabButtons finds the lock by the tag.
constexpr int kLockTag = 99;
constexpr int kSymbolHeight = 30;
/// The finish button's caption and price lie over the button, and stay over it when a lesson
/// lifts the button's rectangle (to 100) above its veil.
constexpr int kOverFinishButton = 101;

/// The clock, or the item that is speeding the queues up.
const ImageData* timeSymbol() {
    // Without a boost running the plain clock is shown.
    if (player().recruitBoostRemain <= 0) return &image_ui_symble_time;

    constexpr int kShortestBoost = 213;
    constexpr int kLongestBoost = 215;
    const int item = LocalServer::Instance()->getQuickRecruitItem();
    // Item 214 gets its own picture, while a number outside 213 to 215 falls back to that of 213.
    const bool isBoost = item >= kShortestBoost && item <= kLongestBoost;
    return ResourceDataHelper::getItemUIImageData(isBoost ? item : kShortestBoost);
}

}  // namespace

// The queues belong to the shared manager, which postRcruitQuest uses as well; the dialog just
// refers to them.
RecruitDialog::RecruitDialog() : queues_(*RecruitingManager::getInstance()) {}

// Defined here, where the widget classes that the header merely declares are complete for the
// RefPtr members.
RecruitDialog::~RecruitDialog() = default;

std::string RecruitDialog::getTitleText() const {
    return tr("ci_barracks_info_title");
}

WidgetLayout* RecruitDialog::createRootWidget() {
    return loadLayout(json_ui_recruit);
}

// Building

bool RecruitDialog::init() {
    if (!MyCampDialog::init()) return false;

    UIHelper::setUIBoardMiddle(widget("left"));
    UIHelper::setBackground(widget("right"), "ui_boarddown_circle", {10, 7, 1, 1});

    addTroops();
    addQueueControls();
    grid_ = create<WarriorsCostGrid>(this);
    list_ = create<WarriorsCallingList>(this);
    addTabs();

    refreshTabButtons();
    // Has to wait until everything is built: selectQueue fills list_ and goes on to write to the
    // population, time and price widgets.
    tabs_->setActivatedIndex(0);
    scheduleUpdate();
    return true;
}

void RecruitDialog::addTroops() {
    UIHelper::setUIBoardDown(widget("finishedWarriors"));
    addLabel("finishedWarriorLabel", tr("troops_amy"), 18, Anchor::kLeft)
        ->setColor(ccClorWhiteGray);
    // Shares its frame with the troop list below; reflashAvailableData shows one or the other.
    noTroops_ = addLabel("trools_warrior", tr("no_troops_amy"), 18, Anchor::kLeft);

    population_ = place("population", ImageNumberPair::create(&image_over_popu, ""), Anchor::kLeft);
    population_->setTargetSelector({this, [](Node* pair) {
                                        PopItemDesc::showDescPop(pair, tr("_warrior_pop"),
                                                                 tr("warrior_pop_des"));
                                    }});
    getMyPopItemGroup()->addPopItem(population_);

    Node* frame = widget("trools_warrior");
    troops_ = ForceLossList::create(frame->getWidth(), frame->getHeight());
    troops_->getContainer()->attachTo(*this, frame);
    // Comes last, as it uses both noTroops_ and troops_.
    reflashAvailableData();
}

void RecruitDialog::addQueueControls() {
    addLabel("totalTimeLabel", tr("need_all_time"), 20, Anchor::kRight);
    // Starts without text, which showQueueTime supplies.
    time_ = place("totalTimeText", ImageMyLabelPair::create(timeSymbol(), "", 20), Anchor::kRight);
    time_->setIconScaleByHeight(kSymbolHeight);
    addLabel("finishedCallLabel", tr("recruit_finish"), 20, Anchor::kRight);

    Node* face = UIHelper::createBoard("ui_recruit_finish", {43, 25, 1, 35},
                                       widget("toFinishCallingBtn")->getContentSize());
    finishButton_ = addButton("toFinishCallingBtn", ScaleButton::create(face),
                              {this, &RecruitDialog::finishCallingBtnCallback});

    finishPrice_ = place("finishPrice", ImageNumberPair::create(&image_ui_item_zeus, "", 24));
    finishPrice_->setIconScaleByHeight(kSymbolHeight);
    // Lies in the same place as the price. showQueueTime shows this one, with the finger, when
    // finishing costs nothing.
    freeLabel_ = place("finishPrice", Sprite::createWithFrameName("ui_freezeus"));
    UIHelper::startAnimation(freeLabel_, 0.9f);

    for (const char* over : {"finishedCallLabel", "finishPrice"}) {
        widget(over)->setZOrder(kOverFinishButton);
    }

    ClipNode* finger =
        place("finishPrice", ClipNode::create(spine_ui_guide_finger, true), Anchor::kRight);
    // The figure and the bone are both looked up with a check, so the finger still works as a
    // plain clip if either is absent.
    if (Skeleton* hand = finger->getFigure()) {
        if (Bone* dragArrow = hand->findBone("bone3")) dragArrow->setEnable(false);
    }
    finger_ = finger;
}

void RecruitDialog::addTabs() {
    const Size room = widget("left")->getContentSize();
    tabs_ = MyToggleTab::create({room.width - 10, room.height - 10}, false);
    tabs_->setIconOffsetY(10);
    tabs_->setHeadActiveSize({107, 76});
    tabs_->setHeadInActiveSize({107, 60});
    UIHelper::addNodeToCenter(widget("left"), tabs_, 0, false);
    // Kept so that onTouchBegan can switch the tabs off while an effect plays.
    tabsInput_ = addInput(tabs_);

    // Every tab gets a lock at first, and refreshTabButtons then takes it off the open ones. The
    // callback captures queue by value, so each tab keeps its own number.
    for (int queue = 0; queue < RecruitingManager::kQueueCount; ++queue) {
        MyTabBtn* tab = tabs_->addTab(Sprite::createWithFrameName(kTabIcons[queue]),
                                      {this, [this, queue] { selectQueue(queue); }});

        Sprite* lock = ResourceDataHelper::createSpirte(image_ui_locker);
        lock->setScale(0.6f);
        lock->setPosition(tab->getContentSize().center() + Vec2(26, 7));
        tab->addChild(lock, kLockTag, kLockTag);
    }
}

// Showing the model

void RecruitDialog::refreshTabButtons() {
    // Goes through all open queues each time, including those whose lock went earlier, so it can
    // be called after any change in their number.
    for (int queue = 0; queue < queues_.getOpenQueues(); ++queue) {
        tabs_->getMyTabBtnsArray()[queue]->removeChildByTag(kLockTag);
    }
}

// Also called with the number already current, to show the same queue again after its data has
// changed.
void RecruitDialog::selectQueue(int queue) {
    currentQueue_ = queue;
    list_->setData(queues_.getQueue(queue));
    updateUI();
}

void RecruitDialog::update(float dt) {
    if (queues_.getIsDataDirty()) {
        // Cleared before the refresh, so that a change marked during it is picked up on the next
        // frame instead of being lost.
        queues_.setIsDataDirty(false);
        selectQueue(currentQueue_);
        reflashAvailableData();
    }
    // Runs on clean frames too, because the remaining time and the price fall without the data
    // being marked dirty.
    showQueueTime();

    // A closing dialog no longer hears the finger lift, so a hold would go on.
    if (isClosing()) return;

    grid_->update(dt);
    list_->update(dt);
}

void RecruitDialog::updateUI() {
    population_->setString(
        HString::format("%d/%d", player().getPopulation(), player().getPopulationMax()));
    showLeftBtnsAndLabels(queues_.hasCallingUnit(currentQueue_));
    showQueueTime();
    syncData();
}

void RecruitDialog::showQueueTime() {
    const int seconds = queues_.getRemainTime(currentQueue_);
    // The symbol changes when a boost starts or ends. Only then is the icon replaced and scaled
    // again; setData also gets an empty text, so the time must be set after it.
    if (const ImageData* symbol = timeSymbol(); symbol != time_->getImageData()) {
        time_->setData(symbol, "");
        time_->setIconScaleByHeight(kSymbolHeight);
    }
    time_->setString(StringUtil::toHourMinOrMinSecString(seconds));

    const int price = queues_.getSpeedupZeus(currentQueue_);
    finishPrice_->setString(std::to_string(price));
    finishPrice_->setVisible(price > 0);
    freeLabel_->setVisible(price == 0);
    finger_->setVisible(price == 0);
}

void RecruitDialog::showLeftBtnsAndLabels(bool show) {
    // Acts on a change alone. updateUI calls this after every order, and without the test the fade
    // would start over each time. The flag begins as true, so an empty queue at opening hides the
    // parts, while a busy one leaves them as built.
    if (std::exchange(showsQueueControls_, show) == show) return;

    for (const char* name : {"totalTimeLabel", "totalTimeText", "toFinishCallingBtn"}) {
        Node* part = widget(name);
        part->setVisible(show);
        if (!show) continue;

        // Made transparent first, so that the fade starts from nothing.
        part->setOpacity(0);
        part->runAction(fadeIn(0.1f));
    }
}

void RecruitDialog::reflashAvailableData() {
    std::vector<ClassType_CountData> rows;
    for (const auto& [type, count] : player().getArmyData()->getAllRecruitedUnits()) {
        // Classes with no soldiers left get no row: counts of 3 and 0 give a single row, and zeros
        // alone bring up the label for no troops.
        if (count > 0) rows.emplace_back(type->id(), count);
    }

    noTroops_->setVisible(rows.empty());
    troops_->getContainer()->setVisible(!rows.empty());
    // Moves rows away, so both visibility tests have to come before it.
    troops_->setData(std::move(rows));
}

}  // namespace vh
