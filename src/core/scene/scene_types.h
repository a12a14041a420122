#pragma once

namespace vh {

enum class SceneType {
    None = 0,  ///< No scene yet, or a transition.
    LoginLoad = 1,
    CreateHero = 2,
    Login = 3,
    Camp = 4,
    Map = 5,
    Fight = 6,
    SetLayout = 7,
    Replay = 8,
    Empty = 9,
    Mine = 10,
    StandAloneLoad = 11,
};

enum class TransitionType {
    Direct = 0,
    Common = 1,
    AirShip = 2,
    Flash = 3,  ///< Centred on the blackboard's "x" and "y".
    Loading = 4,
    BattleSwitch = 5,  ///< Shows round "index" of "count", from the blackboard.
};

}  // namespace vh
