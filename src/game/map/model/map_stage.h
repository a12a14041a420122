#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace vh {

/// What defeating a hostile object brings.
struct EnemyReward {
    int exp = 0;
    int money = 0;
    int zeus = 0;
    int gvgMedal = 0;
};

/// A place on the board, in drawn space, and how the hero stood there.
struct HeroPose {
    engine::Vec2 position;
    bool facesLeft = true;
};

/// What the model asks of the map on screen, which registers with `MapData::setStage`.
class MapStage {
public:
    /// Where the hero starts beside the player's own camp, if the map has one.
    virtual std::optional<engine::Vec2> getCampStartPosition() const = 0;

    /// Of the hero's node.
    virtual engine::Vec2 getHeroPosition() const = 0;

    /// From the trail that the followers walk on; nothing when it is too short.
    virtual std::optional<HeroPose> getHeroPoseBefore(float seconds) const = 0;

    /// For the board and its menu together.
    virtual void setMapTouchEnabled(bool enabled) = 0;

    // Either may name an object that is not on the board.
    virtual void disableObject(int objId) = 0;
    /// The object dies, and its rewards float up and fly to the resource bar.
    virtual void showSuperCannonKill(int objId, const EnemyReward& reward) = 0;

    virtual void playHeroLevelUp() = 0;

    /// An information pop-up 35 points below a board point.
    virtual void showPetKillNote(engine::Vec2 point, const std::string& text) = 0;

protected:
    ~MapStage() = default;
};

/// The events that the map's model posts for its screens.
namespace map_event {

/// Action points were bought: the menu refreshes its resources.
inline constexpr const char* kPowerPaid = "map_power_paid";

/// Action points were bought or earned by sharing: the walk panel plays its effect, and stops
/// offering more once `MapData::canPurchasePower` is false.
inline constexpr const char* kPowerRefilled = "map_power_refilled";

/// The player must choose between the old map and a new one. The box answers through
/// `MapData::leftBtnCallBack` or `rightBtnCallBack`.
inline constexpr const char* kAskCommonMapChange = "map_ask_common_change";

}  // namespace map_event

}  // namespace vh
