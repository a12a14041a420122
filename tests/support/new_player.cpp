/*
 * Takes a new account through the first scenes by waiting for a scene or text key before each tap;
 * skipTutorial carries on from the fight where launchAsNewPlayer stops.
 */
#include "support/new_player.h"

#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {

void launchAsNewPlayer(GameDriver& game) {
    game.startServer("new");
    game.launch();
    waitForScene(game, SceneType::Fight);
}

void skipTutorial(GameDriver& game) {
    game.waitForKey("fight_guide_1_1", 120);
    // Measured from the right edge, so the point follows the scene's width.
    game.tap(engine::Vec2(game.scene()->getWidth() - 40, 600));
    game.waitForKey("guide_war_content");
    game.wait(1);
    game.tap(game.find<MyMessageBox>()->widget("ok"));

    waitForScene(game, SceneType::CreateHero);
    game.waitForKey("enter_select");
}

}  // namespace vh::test
