/*
 * Sets up a playable fight for tests without a server, and turns grid cells and widgets into
 * points that a test can tap or drag to. Opening one shows a bare stage, hangs the fight on it,
 * hands over the enemy's formation and then builds the interface, in that order. The fight lives
 * as a child of that stage, so a reference to it lasts only while the stage does.
 */
#pragma once

#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/cards/drag_warrior_ui.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/fight_controller.h"
#include "game/fight/scenes/war_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {

/// A fight on the world map that asks no server, with the player's hero alone on the grid. It opens
/// `settle` seconds before it is handed over.
class Skirmish : public FightController {
public:
    static Skirmish& open(GameDriver& game, int enemyFormation = 12, float settle = 1) {
        // The enemy comes straight from the configured formations, which is why no search or
        // request is needed.
        const auto info = std::make_shared<FightInfoData>();
        info->enemyLayouts = {
            ConfigsManager::sharedInstance().getBattleLayoutByformationId(enemyFormation)};

        Stage* stage = game.show(engine::create<Stage>());
        auto* fight = engine::create<Skirmish>();
        stage->addChild(fight);
        stage->setWarContrller(fight);
        // The war data goes in before the interface is laid out, so the interface has armies to
        // show.
        fight->initWarData(info);
        fight->setUILayout(stage);

        game.wait(settle);
        return *fight;
    }

    Skirmish() : FightController(ControllerType::Map) { heroAlone_ = true; }

    DragWarriorUI* card(const ClassType* type, int source = UnitSource::kOwn) const {
        return getPrepareUI()->getDragUIManager()->getDragWarriorUI(type, source);
    }

    // A class with no troops on the grid counts as 0, so tests can ask without checking first.
    int countOnGrid(const ClassType* type) const { return getOwnArmy().getLayout()[type]; }

private:
    class Stage : public WarScene {
    public:
        Stage() : WarScene(SceneType::Fight) {}
        bool init() { return true; }
    };

    // The end of the war, the quit dialog and the result dialog are left without effect, so a
    // fight that ends leads nowhere else.
    void onMsg_WarEnd() override {}
    void onQuitDialogCallback(BoxResult) override {}
    void showWarResultDialog() override {}
};

// Works from the node's own corner: a node of 100 by 40 is touched at its local point (50, 20).
inline engine::Vec2 centreOf(const engine::Node* node) {
    return node->convertToWorldSpace({node->getWidth() / 2, node->getHeight() / 2});
}

// Columns are counted separately for each half, so the same column and row name two places, told
// apart by the flag.
inline engine::Vec2 centreOf(int column, int row, bool isLeft = true) {
    return {WarHelper::leftGridToScreenCenterX(column, 1, isLeft),
            WarHelper::bottomGridToScreenCenterY(row, 1)};
}

/// Where the finger is while a troop hangs over that cell. Row 6 fills the column.
inline engine::Vec2 holdOver(int column, int row) {
    // Row 2 puts the finger over row 1, and row 0 puts it one row beneath the grid.
    return centreOf(column, row - 1);
}

}  // namespace vh::test
