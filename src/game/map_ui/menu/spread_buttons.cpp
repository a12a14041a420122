/*
 * Folds a group of buttons onto their switch and fans them out again: the constructor remembers
 * each place, toggle() starts the moves, and onArrived() settles what can be seen and pressed.
 */
#include "game/map_ui/menu/spread_buttons.h"

#include "engine/actions/actions.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kMoveTime = 0.2f;
constexpr float kTurn = 45;

}  // namespace

SpreadButtons::SpreadButtons(RectButton* toggle, const std::vector<RectButton*>& buttons)
    : toggle_(toggle) {
    for (RectButton* button : buttons) {
        entries_.push_back({button, button->getPosition()});
        button->setPosition(toggle->getPosition());
    }
    onArrived();
}

SpreadButtons::~SpreadButtons() = default;

void SpreadButtons::toggle() {
    // A tap during a move is dropped, since moving_ stays set until onArrived clears it.
    if (std::exchange(moving_, true)) return;
    expanded_ = !expanded_;

    toggle_->setEnabled(false);
    toggle_->getCenterImage()->runAction(rotateBy(kMoveTime, expanded_ ? kTurn : -kTurn));
    toggle_->runAction(sequence(delay(kMoveTime), call({this, &SpreadButtons::onArrived})));

    for (const auto& [button, place] : entries_) {
        button->setEnabled(false);
        // Shown in both directions, so that the buttons can be seen folding in too; onArrived
        // hides them afterwards.
        button->setVisible(true);
        button->runAction(moveTo(kMoveTime, expanded_ ? place : toggle_->getPosition()));
    }
}

void SpreadButtons::remove(const RectButton* button) {
    std::erase_if(entries_, [=](const Entry& entry) { return entry.button.get() == button; });
}

// The constructor calls this as well, with expanded_ still false, which is how the buttons start
// hidden and disabled.
void SpreadButtons::onArrived() {
    moving_ = false;
    toggle_->setEnabled(true);

    for (const Entry& entry : entries_) {
        entry.button->setEnabled(expanded_);
        entry.button->setVisible(expanded_);
    }
}

}  // namespace vh
