/*
 * Lays out the army's classes as a grid of cards and turns touches on them into recruited units.
 * Each cell looks up the class now fielded at its place and shows it as unlocked, locked or empty.
 * A touch-down starts a hold in `held_`, a touch-up recruits one unit unless the grid was
 * scrolled, and `update` recruits again as the hold repeats. `touchedCard_` and `moved_` describe
 * the present touch, and `endTouch` resets both together with the hold.
 */
#include "game/camp/recruit/warriors_cost_grid.h"

#include <cmath>

#include "assets/sound/sound_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warrior_cost.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kScrollStep = 5;

/// The class that the army fields in the family at that place of the unlock order.
const UnitRecruitConfig* fieldedAt(int index) {
    const ArmyData& army = *player().getArmyData();
    // The grid has a fixed 15 cells. With 12 families in the order, indices 12 to 14 get null and
    // become empty cards.
    if (index >= std::ssize(army.getLineOrder())) return nullptr;

    // Two steps: the order gives the family at this place, and the family gives the class that the
    // army fields for it.
    const int classId = army.getUnitLines()[army.getLineOrder()[index]];
    return ItemConfigs::sharedConfigs().getRecruitConfig(ClassType::Get(classId));
}

}  // namespace

bool WarriorsCostGrid::init(RecruitDialog* dialog) {
    dialog_ = dialog;
    attach(*dialog, dialog->widget("warriorsCostGrid"));
    return true;
}

void WarriorsCostGrid::attach(MyWidgetLayer& owner, Node* frame) {
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("warriorCostRow");
    // The width comes from the frame and only the height from the layout, so a row fills any frame
    // that a derived grid passes.
    rowSize_ = {frame->getWidth(), row.height};

    view_ = GridView::create(this, frame->getContentSize());
    view_->setDelegate(this);
    view_->reloadData();
    inputLayer_ = view_->attachTo(owner, frame);
}

WarriorCost* WarriorsCostGrid::ItemAtIndex(int index) const {
    const GridViewCell* cell = view_->itemCellAt(index);
    return cell ? cell->getView<WarriorCost>() : nullptr;
}

Node* WarriorsCostGrid::createCellView(int, int) {
    // The card asks this grid for its currency while it is being created, so a derived grid must
    // be able to answer `isPricedInZeus` by the time it calls `attach`.
    WarriorCost* card = WarriorCost::create(this);
    card->setCanWobble(true);
    return card;
}

void WarriorsCostGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    WarriorCost& card = *cell->getView<WarriorCost>();
    const UnitRecruitConfig* config = fieldedAt(index);
    if (!config) return card.toEmpty();

    // Must come first: `toUnLock` and `toLock` work on the config and header that it sets.
    card.setData(config);
    const bool unlocked =
        UnitLevelManager::getInstance()->isUnitUnlocked(card.getClassType()->id());
    unlocked ? card.toUnLock() : card.toLock();
}

// Touches

void WarriorsCostGrid::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    WarriorCost& card = *cell->getView<WarriorCost>();
    touchedCard_ = &card;
    moved_ = false;

    const bool onButton = card.getMyMenuItemGroup()->touchBegin(touch.getLocation());
    // A touch on the card's button or on a locked card starts no hold, so lifting the finger
    // recruits nothing. It still counts towards the tip.
    if (!onButton && !card.getIsLocked()) press(card);
    card.showInfo();
}

void WarriorsCostGrid::press(WarriorCost& card) {
    card.setScale(WarriorCost::kPressedScale);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    held_.press(card.getClassType());

    LocalServer& saved = *LocalServer::Instance();
    // The first press on a new class marks it as seen, which ends the wobble here and on later
    // reloads.
    if (const int classId = card.getClassType()->id(); saved.needNotifyRecruit(classId)) {
        saved.cancelNotifyRecruit(classId);
        saved.upload(false);
        card.stopWobble();
    }
}

void WarriorsCostGrid::gridViewCellTouchMoved(GridView*, GridViewCell*, const Touch& touch) {
    // Looks at single vertical steps, not at the whole distance. Once set, it stays set until the
    // touch ends.
    if (std::abs(touch.getDelta().y) > kScrollStep) moved_ = true;
}

void WarriorsCostGrid::gridViewCellTouchUp(GridView*, GridViewCell*, const Touch&) {
    const ClassType* tapped = held_.release();
    if (tapped && !moved_ && dialog_) dialog_->recruitUnit(tapped);

    // The button has to hear of the lift before `endTouch` clears `moved_`, because the card reads
    // that flag to ignore a swipe.
    if (touchedCard_) touchedCard_->getMyMenuItemGroup()->touchEnd();
    endTouch();
}

void WarriorsCostGrid::endTouch() {
    held_.release();
    moved_ = false;

    // The pointer is emptied first, so a second call for the same touch does nothing to the card.
    // It is weak, so a card that is already gone is skipped.
    if (WarriorCost* card = std::exchange(touchedCard_, nullptr).get()) {
        card->getMyMenuItemGroup()->touchCancel();
        card->setScale(1);
        card->hideInfo();
    }
}

void WarriorsCostGrid::setActionState(ActionState state) {
    // Stops the recruiting only; the card stays pressed until the touch itself ends.
    if (state == ActionState::Idle) held_.release();
}

void WarriorsCostGrid::update(float dt) {
    for (GridViewCell* cell : view_->getItemCells()) cell->update(dt);

    // A touch that is cancelled reports no touch-up, and must not go on spending.
    if (touchedCard_ && !view_->isDragging()) endTouch();

    const ClassType* repeated = held_.update(dt);
    if (repeated && dialog_) dialog_->recruitUnit(repeated);
}

}  // namespace vh
