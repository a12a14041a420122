#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/records/army_info.h"
#include "engine/widgets/edit_box.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/setup/test_dialog.h"
#include "game/fight/controllers/war_controller.h"
#include "support/game_driver.h"
#include "ui/widgets/rect_notify_button.h"

// The developer's set-up of a stand-alone battle, as a developer uses it.

namespace vh::test {

/// Opens the set-up from the preparation screen's tidy button, once it has come to rest.
inline TestDialog& openSetup(GameDriver& game, WarController& fight) {
    game.tap(fight.getPrepareUI()->getPreWarTidyButton());
    auto* dialog = game.waitFor<TestDialog>();
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

/// Top row first, and left to right. In the set-up the formations' two boxes lead, the left
/// side's first.
inline std::vector<engine::EditBox*> sortedBoxes(GameDriver& game, engine::Node* within = nullptr) {
    auto boxes = game.findAll<engine::EditBox>(within);
    std::ranges::sort(boxes, [](const engine::Node* a, const engine::Node* b) {
        const engine::Vec2 pa = a->convertToWorldSpace({}), pb = b->convertToWorldSpace({});
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return boxes;
}

enum class Side { Left, Right };

/// Puts that formation on one side through the open set-up: its box, then the button after it.
/// The set-up closes.
inline void chooseFormation(GameDriver& game, Side side, int formationId) {
    const auto boxes = sortedBoxes(game);
    const auto index = static_cast<std::size_t>(side);
    if (boxes.size() <= index) throw std::runtime_error("the set-up has no formation boxes");

    engine::EditBox* box = boxes[index];
    game.tap(box);
    game.type(std::to_string(formationId) + "\n");
    game.tap(box->convertToWorldSpace({box->getWidth() + 60, 20}));
    game.waitUntilGone<TestDialog>();
}

/// Class and cell of each row, in order: two armies that stand alike compare equal.
inline std::vector<std::array<int, 3>> cellsOf(const ArmyInfo::Rows& rows) {
    std::vector<std::array<int, 3>> found;
    for (const auto& row : rows) found.push_back({row[0], row[2], row[3]});
    std::ranges::sort(found);
    return found;
}

}  // namespace vh::test
