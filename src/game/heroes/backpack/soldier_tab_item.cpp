/*
 * Sells senior soldiers for zeus, from the choice of classes to the request that reports a
 * purchase. The grid picks the classes once, while it is built, and puts zeus prices on its own
 * copies of their records. A tap passes from the grid to the page, which opens a dialog that asks
 * for a number and shares one NumsInfo with it. When the dialog is confirmed, the page reads the
 * number back from that record, charges the purse and enlarges the army locally, and then commits
 * the request.
 */
#include "game/heroes/backpack/soldier_tab_item.h"

#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/class_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/recruit/warrior_cost.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kDesignMargin = 10;
constexpr int kHintSize = 20;

/// The zeus that one soldier of the class costs, from the battle tables.
int zeusPriceOf(const ClassType* type) {
    // The price is read from the class's record at level 1, whatever the player's own level;
    // without a record it is 0.
    const ClassConfig* config = BattleConfigs::sharedConfigs().getClassConfig(type, 1);
    return config ? config->purchaseCost : 0;
}

WarriorCost* cardIn(GridViewCell* cell) {
    return cell ? cell->getView<WarriorCost>() : nullptr;
}

}  // namespace

// The grid

bool SoldiersCostGrid::init(SoldierTabItem* tab) {
    tab_ = tab;
    const auto unlocked = [](int id) {
        return UnitLevelManager::getInstance()->isUnitUnlocked(id);
    };
    for (const ClassType* type :
         BattleConfigs::sharedConfigs().getBuyableSeniorUnits(player().getLevel(), unlocked)) {
        const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(type);
        if (!recruit) continue;
        units_.push_back(*recruit);
        units_.back().setZeus(zeusPriceOf(type));
        // The check follows the push, so a class skipped for want of a recruit record uses up no
        // place. Ten classes fill the grid's two rows of five.
        if (units_.size() == kMostOffered) break;
    }
    // Attaching comes last because the cards are handed pointers into units_. An element added
    // after that could move the vector's storage and leave those pointers dangling.
    attach(*tab, tab->widget("content"));
    return true;
}

Node* SoldiersCostGrid::createCellView(int, int) {
    return WarriorCost::create(this);
}

void SoldiersCostGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    WarriorCost& card = *cardIn(cell);
    // The grid keeps its ten places however few classes there are: with seven on sale, indexes 7
    // to 9 become empty cards.
    if (index >= std::ssize(units_)) return card.toEmpty();
    card.setData(&units_[index]);
    card.toUnLock();
}

void SoldiersCostGrid::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    WarriorCost& card = *cardIn(cell);
    moved_ = false;
    // The card's own buttons are offered the touch first. The answer is remembered until the
    // finger lifts, so that one press either works a button or buys through the card, not both.
    onButton_ = card.getMyMenuItemGroup()->touchBegin(touch.getLocation());
    if (!onButton_) card.setScale(kPressedScale);
}

void SoldiersCostGrid::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch&) {
    WarriorCost& card = *cardIn(cell);
    if (onButton_) {
        // A press that began on a button is finished by the button group and does not reach
        // buySoldier from here. Otherwise the card must hold a class and the press must not have
        // moved.
        card.getMyMenuItemGroup()->touchEnd();
    } else if (card.getData() && !moved_) {
        if (SoldierTabItem* tab = tab_.get()) tab->buySoldier(card.getClassType());
        card.getMyMenuItemGroup()->touchCancel();
    }
    card.setScale(1);
    onButton_ = false;
    moved_ = false;
}

void SoldiersCostGrid::update(float dt) {
    for (GridViewCell* cell : getListView()->getItemCells()) cell->update(dt);
}

// The page

bool SoldierTabItem::init(BackpackDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("soldier_tab_item");

    addText("label", tr("recruit_senior_soldier_tip"), kHintSize)->setColor(ccClorWhiteGray);
    UIHelper::setUIBoardDown(widget("content"));

    grid_ = SoldiersCostGrid::create(this);
    // The margin is 10 on a view 960 wide and grows with the width: at 1440 it becomes 15.
    const float margin = kDesignMargin * UIHelper::getVisibleWidth() / 960;
    grid_->getListView()->setPositionX(margin);

    scheduleUpdate();
    input_ = InputLayer::create(this);
    getInputLayerGroup()->addInputLayer(grid_->getInputLayer());
    nums_ = std::make_shared<NumsInfo>();
    return true;
}

void SoldierTabItem::update(float dt) {
    MyWidgetLayer::update(dt);
    grid_->update(dt);
}

bool SoldierTabItem::onTouchBegan(const Touch& touch) {
    // A hidden page refuses the touch, which leaves it to whatever else is listening.
    return isVisible() && MyWidgetLayer::onTouchBegan(touch);
}

// Prefers the price held by the grid, so that the dialog asks for what the card shows, and falls
// back on the battle tables for a class that is not on sale there.
int SoldierTabItem::priceOf(const ClassType* type) const {
    for (const UnitRecruitConfig& unit : grid_->getUnitList()) {
        if (unit.getClassType() == type) return unit.getZeus();
    }
    return zeusPriceOf(type);
}

// Clears the shared record in place, so no count or confirmation from an earlier purchase
// survives, then hands the same object to the dialog. The callback keeps the bare class pointer,
// so the class has to outlive the dialog.
void SoldierTabItem::buySoldier(const ClassType* type) {
    if (!type) return;
    *nums_ = NumsInfo();
    nums_->useImageRecord = true;
    nums_->imageRecord = ResourceDataHelper::getUnitClassImageData(type);
    nums_->goodsName = tr(type->name());
    nums_->holdLimit = -1;
    nums_->count = 0;
    purchases().purchaseBuyNums(
        0, priceOf(type), tr("purchase"), tr("confirm_to_purchase"),
        {this, [this, type](BoxResult result) { confirmBuySoldiersCallback(result, type); }},
        nums_);
}

void SoldierTabItem::confirmBuySoldiersCallback(BoxResult result, const ClassType* type) {
    // An OK is not enough: the record must also be marked as confirmed and hold a count above
    // zero. This keeps postQuest from working with a cost or a number of soldiers that is zero or
    // negative.
    if (result != BoxResult::Ok || !nums_->confirmed || nums_->count <= 0) return;
    postQuest(type, nums_->count);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

void SoldierTabItem::postQuest(const ClassType* type, int count) {
    // The cost is worked out again from the battle tables: 4 soldiers at 30 zeus cost 120. The
    // same figure is charged to the purse and sent in the request.
    const int cost = zeusPriceOf(type) * count;
    Purse().payZeus(cost).store();
    player().getArmyData()->addBuyedWarrior(type, count);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    if (BackpackDialog* dialog = dialog_.get()) dialog->syncData(true);

    // The request is built after the purse and the army have changed, so what it gathers at this
    // point comes from the state after the purchase.
    Request(NetParams::kPurchaseSoldier)
        .stamp()
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .set("id", type->id())
        .set("num", count)
        .set("cost", cost)
        .with(addTotals)
        .commit();
}

}  // namespace vh
