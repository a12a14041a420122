/*
 * Lays out the troop cards in rows of five and turns touches into placements. The manager's
 * counts, once sorted, become cards that are hung in the slots and registered back with the
 * manager, so that a fighter on the field can find the card to be dragged by. A touch picks the
 * active card, moves are handed to it, and the lift drops it; a drop that overdraws the stock
 * settles the purchases and builds the bar anew. initLayout has to run before createDragUIs,
 * because the cards are added to the slots it finds.
 */
#include "game/battle_ui/cards/drag_ui_creator.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "core/net/http_manager.h"
#include "game/battle_ui/cards/card_order.h"
#include "game/battle_ui/cards/drag_warrior_ui.h"
#include "game/battle_ui/inspect/field_inspector.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

/// A finger that strays further has dragged, not tapped.
constexpr float kTapTolerance = 5;
constexpr Vec2 kOffGrid{0, 0};

}  // namespace

DragUICreator::DragUICreator(DragUIManager& manager, PrepareUI& screen)
    : manager_(manager), screen_(screen) {}

// The header only declares DragWarriorUI, while here the class is complete for the members that
// let go of cards.
DragUICreator::~DragUICreator() = default;

DragEffect& DragUICreator::dragEffect() const {
    return *manager_.getWarController().getDragEffect();
}

// Building

void DragUICreator::initLayout() {
    for (int i = 0; i < kSlotCount; ++i) {
        WidgetLayout* slot = slots_[i] = screen_.widget("drag_" + std::to_string(i + 1));
        if (player().getLevel() > kLastHintedLevel) continue;

        tips_[i] = Hint(spine_ui_button_dragSpellTip);
        tips_[i].setHostile(false);
        tips_[i].setVisible(false);
        tips_[i].getSkeleton()->setPosition(slot->getWidth() / 2, slot->getHeight() * 0.8f);
        slot->addChild(tips_[i].getSkeleton(), 1);
    }
}

// Seven keys give (7 + 4) / 5 = 2 rows, and the resize adds three blank keys with a null type.
// Without any keys there is still one row, of five blanks.
void DragUICreator::createDragUIs(int row) {
    releaseCards();
    // Spare cards go in first: a card of the bar with the same key then takes the entry over. They
    // are registered on each rebuild, because releaseCards erases entries by key.
    registerSpareCards();

    std::vector<CardKey> keys = sortCards(manager_);
    const int rows = std::max<int>((keys.size() + kSlotCount - 1) / kSlotCount, 1);
    keys.resize(rows * kSlotCount);

    for (const CardKey& key : keys) {
        auto* card = create<DragWarriorUI>(key, manager_);
        // The size before the push is the card's index, so cards 1 and 6 both land in the slot of
        // index 1. Rows share the slots and differ only in visibility.
        slots_[cards_.size() % kSlotCount]->addChild(card);
        cards_.push_back(card);
        if (key.type) manager_.addDragWarriorUI(*card);
    }

    screen_.showChangeButton(rows > 1);
    setActiveRowIndex(row);
}

void DragUICreator::releaseCards() {
    tappedCard_ = nullptr;

    for (DragWarriorUI* card : std::exchange(cards_, {})) {
        manager_.removeDragWarriorUI(*card);
        card->removeFromParent();
    }
}

void DragUICreator::registerSpareCards() {
    // Made once and kept across rebuilds. The manager holds cards weakly, so this list is what
    // keeps them alive.
    if (spareCards_.empty()) {
        for (const ClassType& type : ClassType::values()) {
            if (!type.isCommonUnit() && (!type.isHero() || type.isBoss())) continue;

            spareCards_.push_back(create<DragWarriorUI>(CardKey{&type}, manager_));
        }
    }

    for (DragWarriorUI* card : spareCards_) manager_.addDragWarriorUI(*card);
}

// Rows

std::vector<DragWarriorUI*> DragUICreator::getRow(int row) const {
    // An empty answer for a row out of range lets callers pass a previousRow_ of -1, which then
    // does nothing.
    if (row < 0 || row >= getRowCount()) return {};

    const auto first = cards_.begin() + row * kSlotCount;
    return {first, first + kSlotCount};
}

void DragUICreator::setActiveRowIndex(int row) {
    // A rebuild can leave fewer rows than before, in which case the last one is shown.
    activeRow_ = std::max(std::min(row, getRowCount() - 1), 0);
    previousRow_ = -1;

    for (int each = 0; each < getRowCount(); ++each) setUIRowVisible(each, each == activeRow_);
}

void DragUICreator::setUIRowVisible(int row, bool visible) {
    for (DragWarriorUI* card : getRow(row)) card->setVisible(visible);
}

void DragUICreator::setUIRowFade(int row, bool in) {
    for (DragWarriorUI* card : getRow(row)) in ? card->toFadeIn() : card->toFadeOut();
}

// Ignored during a drag and until an earlier switch or fade has ended. The last row is followed by
// the first: with two rows, (1 + 1) % 2 = 0.
void DragUICreator::switchUnitUIs() {
    if (getRowCount() < 2 || activeCard_ || state_ != State::Normal) return;

    previousRow_ = std::exchange(activeRow_, (activeRow_ + 1) % getRowCount());
    setUIRowFade(previousRow_, false);
    setUIRowFade(activeRow_, true);
    state_ = State::Switching;
}

// Unlike a switch, this does not end in update: the state stays Faded until toNormal is called.
void DragUICreator::toFade(bool in) {
    setUIRowFade(activeRow_, in);
    state_ = State::Faded;
}

void DragUICreator::toNormal() {
    setUIRowVisible(std::exchange(previousRow_, -1), false);
    for (DragWarriorUI* card : getRow(activeRow_)) card->toNormal();
    state_ = State::Normal;
}

void DragUICreator::update(float dt) {
    const std::vector<DragWarriorUI*> leaving = getRow(previousRow_);

    for (DragWarriorUI* card : leaving) card->update(dt);
    for (DragWarriorUI* card : getRow(activeRow_)) {
        state_ == State::Normal ? card->updateUnitGem(dt) : card->update(dt);
    }
    // The row is empty if the bar was rebuilt in the middle of a switch, since setActiveRowIndex
    // resets previousRow_. The switch then ends at once. Otherwise the first card speaks for its
    // row, as all five began to fade together.
    if (state_ == State::Switching && (leaving.empty() || !leaving[0]->isFading())) toNormal();

    // The hints are made for all five slots or for none, so the first answers for the rest.
    if (tips_[0]) updateTips(dt);
}

void DragUICreator::updateTips(float dt) {
    // The search of the grid comes last, so that it is skipped while the hints are off or the bar
    // is faded.
    const bool invites = showsTips_ && state_ != State::Faded && hasFreeCell();
    const std::vector<DragWarriorUI*> row = getRow(activeRow_);

    for (size_t i = 0; i < row.size(); ++i) {
        tips_[i].setVisible(invites && row[i]->getCount() > 0);
        tips_[i].update(dt);
    }
}

bool DragUICreator::hasFreeCell() const {
    for (int column : manager_.getWarController().getValidGridCols(ClassType::orge_none)) {
        for (int row = 0; row < WarHelper::kGridRows; ++row) {
            if (!RenderUnitHelper::findUnit(column, row, true)) return true;
        }
    }
    return false;
}

// Touches

bool DragUICreator::touchBegin(Vec2 point) {
    const GuideFightController* guide = manager_.getWarController().asGuide();
    if (activeCard_ || (guide && guide->isStep1())) return false;

    // With a tapped card waiting, this touch only places it, wherever it lands, and starts no
    // drag.
    if (tappedCard_) {
        placeTappedCard(point);
        return false;
    }

    RenderUnit* view = FieldInspector::findUnitAt(point);
    if (view && view->isLeftLogic() && view->getLogicUnit().getCanDrag()) return pickUp(*view);

    for (DragWarriorUI* card : getRow(activeRow_)) {
        if (card->hitTest(point)) return touchCard(*card, point);
    }
    return false;
}

void DragUICreator::placeTappedCard(Vec2 point) {
    // This reference keeps the card alive, since the drop may release every card of the bar.
    const RefPtr<DragWarriorUI> card = std::exchange(tappedCard_, nullptr);

    // A drag holds its troop one cell above the finger.
    card->dragMove(point - Vec2(0, WarHelper::kGridSize));
    drop(*card);
    dragEffect().showBackGrids(false, nullptr);
}

bool DragUICreator::pickUp(RenderUnit& view) {
    const ClassType* type = view.getClassType();
    const int kind = type->isHero() ? UnitSource::kOwn : view.getUnitInfo().levelOrType;

    activeCard_ = manager_.getDragWarriorUI(type, kind);
    if (!activeCard_) {
        HttpManager::sharedHttpManager()->showErrorMsg("reset game!");
        return false;
    }

    // tappedCard_ stays null here, so a lift without a move drops the fighter where it is held and
    // not off the grid.
    dragStarted_ = true;
    activeCard_->beginDrag(view);
    dragEffect().showBackGrids(true, type);
    return true;
}

bool DragUICreator::touchCard(DragWarriorUI& card, Vec2 point) {
    if (!card.getClassType()) return false;
    // A spent card takes the touch but becomes no active card, so the moves that follow do
    // nothing.
    if (card.getCount() < 1 && !card.isForSale()) return true;

    activeCard_ = &card;
    card.dragMove(point);
    // A pet is never marked as tapped and needs no grid: a mere tap already sends it into battle.
    if (card.isPet()) return true;

    dragStarted_ = true;
    tappedCard_ = &card;
    touchStart_ = point;
    dragEffect().showBackGrids(true, card.getClassType());
    return true;
}

void DragUICreator::touchMove(Vec2 point) {
    if (!activeCard_) return;

    activeCard_->dragMove(point);
    if (!activeCard_->isPet()) dragEffect().showBackGrids(true, activeCard_->getClassType());

    const Vec2 moved = point - touchStart_;
    // Measured on each axis: a move by (5, 5) is still a tap, one by (6, 0) is a drag. Coming back
    // to the start does not make it a tap again.
    if (std::max(std::abs(moved.x), std::abs(moved.y)) > kTapTolerance) tappedCard_ = nullptr;
}

void DragUICreator::touchEnd() {
    const RefPtr<DragWarriorUI> card = std::exchange(activeCard_, nullptr);
    if (card) {
        // The top of a card is within reach of the lowest row, where a mere tap must place nobody.
        if (tappedCard_) card->dragMove(kOffGrid);
        drop(*card);
    }

    // The grid stays up for the touch that will place a tapped card.
    if (!tappedCard_) dragEffect().showBackGrids(false, nullptr);
}

void DragUICreator::touchCancel() {
    // A cancelled touch drops its troop just as a lift does. Only the tap is forgotten, so that
    // the next touch places nothing.
    touchEnd();

    tappedCard_ = nullptr;
    dragEffect().showBackGrids(false, nullptr);
}

void DragUICreator::drop(DragWarriorUI& card) {
    card.dragEnd();

    // Below zero, more was placed than the stock held. The rebuild may release this very card, so
    // the caller must hold a reference to it.
    if (card.getCount() < 0) {
        manager_.settlePurchases();
        createDragUIs(activeRow_);
    }
}

}  // namespace vh
