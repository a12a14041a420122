/*
 * Hangs an animated finger above a drop in the battle layer and plays it until the drop is
 * reported gone. fingers_ ties a drop's address to a weakly held figure and a bare player pointer;
 * once the finger is placed, the address serves as a key alone. The scheduler drives update, which
 * advances the players.
 */
#include "game/battle_ui/boards/battle_pick_item_tip.h"

#include "assets/catalogue/catalogue.h"
#include "engine/base/scheduler.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLastPointedLevel = 6;
constexpr Vec2 kFingerOffset{0, 35};

}  // namespace

BattlePickItemTip* BattlePickItemTip::Instance() {
    static BattlePickItemTip instance;
    return &instance;
}

BattlePickItemTip::BattlePickItemTip() {
    Scheduler::get().scheduleUpdate(this);
}

void BattlePickItemTip::showPickFingerTip(const Node* drop) {
    const RenderArmy* army = WarHelper::getRenderArmy();
    if (!army || army->getControllerType() == ControllerType::Replay) return;
    // Level 6 still gets a finger, level 7 does not.
    if (player().standaloneMode || player().getLevel() > kLastPointedLevel) return;

    // Overwriting the entry instead would leave the earlier figure in the layer with nothing here
    // able to remove it.
    disappear(drop);

    const Hint finger(spine_war_effect_finger);
    finger.getSkeleton()->setPosition(drop->getPosition() + kFingerOffset);
    army->getWarController().getBattleLayer()->addChild(finger.getSkeleton(),
                                                        BattleRenderLayer::kEffectZ);
    fingers_[drop] = {finger.getSkeleton(), finger.getPlayer()};
}

void BattlePickItemTip::disappear(const Node* drop) {
    // For a drop without a finger the handle is empty, and nothing happens.
    const auto entry = fingers_.extract(drop);
    if (entry && entry.mapped().figure) entry.mapped().figure->removeFromParent();
}

void BattlePickItemTip::update(float dt) {
    // Those of an earlier fight have gone with its scene.
    std::erase_if(fingers_, [](const auto& entry) { return !entry.second.figure; });

    // The pruning has to come first: the weak figure tells when it is gone, the bare player
    // pointer cannot.
    for (const auto& [drop, finger] : fingers_) {
        if (finger.player) finger.player->update(dt);
    }
}

}  // namespace vh
