/*
 * Builds the bubble's board and pops a node in or out in two steps, which add up to `kPopTime`.
 */
#include "game/map_ui/boxes/speech.h"

#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "ui/layout/ui_helper.h"

namespace vh::speech {

using namespace engine;

namespace {

constexpr float kStep = kPopTime / 2;
constexpr float kOvershoot = 1.15f;

}  // namespace

NineSlice* createBoard(Size size) {
    NineSlice* board = UIHelper::createBoard("ui_clickunitboardnew9", {32, 39, 1, 1}, size);
    // Lets what stands on the board fade with it.
    board->setCascadeOpacityEnabled(true);
    return board;
}

void popIn(Node& node) {
    node.setVisible(true);
    node.setScale(0.6f);
    node.runAction(sequence(spawn(fadeIn(kStep), scaleTo(kStep, kOvershoot)), scaleTo(kStep, 1)));
}

void popOut(Node& node) {
    // A `popIn` that is still running would go on scaling the node against this.
    node.stopAllActions();
    node.runAction(
        sequence(scaleTo(kStep, 0.9f), spawn(fadeOut(kStep), scaleTo(kStep, kOvershoot)), hide()));
}

}  // namespace vh::speech
