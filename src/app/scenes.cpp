// Which class is which scene and which transition.

#include <map>

#include "app/empty_scene.h"
#include "app/transitions/air_ship_transition_scene.h"
#include "app/transitions/battle_switch_transition.h"
#include "app/transitions/common_transition_scene.h"
#include "app/transitions/flash_transition_scene.h"
#include "app/transitions/loading_transition_scene.h"
#include "app/wiring.h"
#include "assets/sound/sound_manager.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/camp/mine/mine_scene.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/scenes/fight_scene.h"
#include "game/fight/scenes/replay_scene.h"
#include "game/fight/scenes/set_layout_scene.h"
#include "game/hud/my_camp_dialog.h"
#include "game/map/scene/map_scene.h"
#include "game/player/create_hero/create_hero_layer.h"
#include "game/player/login/login_danji_load_scene.h"
#include "game/player/login/login_load_scene.h"
#include "game/player/login/login_scene.h"
#include "ui/dialogs/esc_helper.h"

namespace vh::app {
namespace {

// Gives every scene class a creator with one common signature, returning the base pointer, so that
// plain function pointers can fill the table below.
template <class Scene>
MyScene* make() {
    return engine::create<Scene>();
}

// The table holds creators, not scenes: it is built once, on the first call, and each lookup that
// succeeds makes a new scene.
MyScene* makeScene(SceneType type) {
    static const std::map<SceneType, MyScene* (*)()> kScenes = {
        {SceneType::LoginLoad, make<LoginLoadScene>},
        {SceneType::CreateHero, make<LoginCreateScene>},
        {SceneType::Login, make<LoginScene>},
        {SceneType::Camp, make<CampScene>},
        {SceneType::Map, make<MapScene>},
        {SceneType::Fight, make<FightScene>},
        {SceneType::SetLayout, make<SetLayoutScene>},
        {SceneType::Replay, make<ReplayScene>},
        {SceneType::Empty, make<EmptyScene>},
        {SceneType::Mine, make<MineScene>},
        {SceneType::StandAloneLoad, make<LoginDanjiLoadScene>},
    };

    // A type without an entry, such as `SceneType::None`, gives null, so callers must check the
    // result as the launch does. A new scene type needs a line in the table.
    const auto entry = kScenes.find(type);
    return entry == kScenes.end() ? nullptr : entry->second();
}

// Only some fields of the order count for a given type: `flashPoint` is read for `Flash`, `index`
// and `count` for `BattleSwitch`, and the rest use the scene alone.
void showSwitchScene(MyScene* scene, const TransitionOrder& order) {
    switch (order.type) {
        case TransitionType::Common: return CommonTransitionScene::showSwitchScene(scene);
        case TransitionType::Flash:
            return FlashTransitionScene::showSwitchScene(scene, order.flashPoint);
        case TransitionType::Loading: return LoadingTransitionScene::showSwitchScene(scene);
        case TransitionType::BattleSwitch:
            return BattleSwitchTransition::showSwitchScene(scene, order.index, order.count);
        case TransitionType::AirShip: return AirShipTransitionScene::showSwitchScene(scene);
        // Any other type swaps the scenes directly, with no transition between them.
        default: return engine::Director::get().replaceScene(scene);
    }
}

void onSwitchAsked() {
    SoundManager::sharedManager()->musicChange("");
    EscHelper::shareHelper()->reset();
}

void onSwitchAccepted() {
    MyCampDialog::reset();
}

}  // namespace

// The scene manager reaches the game's scenes and the logout steps through these functions, so it
// need not know their classes. This must run before the first scene is shown, because the launch
// gets its login scene from `makeScene`. The assignment replaces the whole set, so a hook left out
// here falls back to its default. The names must stay in the order in which the struct declares
// them.
void installSceneHooks() {
    SceneManager::sharedManager()->hooks() = {
        .makeScene = makeScene,
        .showSwitchScene = showSwitchScene,
        .onSwitchAsked = onSwitchAsked,
        .onSwitchAccepted = onSwitchAccepted,
        .onLoginEnding = sendHeldForLogin,
        .releaseData = releaseLoginData,
    };
}

}  // namespace vh::app
