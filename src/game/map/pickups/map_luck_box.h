#pragma once

#include "game/map/pickups/map_pick_up_item.h"
#include "ui/dialogs/box_result.h"

namespace vh {

/// The advertisement box. It floats in, drops near the hero, and holds an offer or a gift.
class MapLuckBox : public MapPickUpItem {
public:
    /// "type" of the box's data.
    enum class Content { Advertisement = 1, Sale = 2, Treasure = 3, Buff = 4 };

    // The box is gone by the time that the player answers.
    static void callback_adsMsgbox(BoxResult result);
    static void callback_treasureMsgbox(BoxResult result, const Json::Value& data);

    bool init(const engine::Rect& rect, const Json::Value& data);

    void setIsActive(bool /*active*/) override { MapPickUpItem::setIsActive(true); }
    void setVisible(bool visible) override;
    void update(float dt) override;

private:
    enum class Stage { Appearing, Hovering, Dropping, Landed };

    void collect(bool sell) override;
    void enter(Stage stage, std::string_view animation, bool loop);
    void land();

    Json::Value luckBoxData_;
    Stage stage_ = Stage::Appearing;
    float standTime_ = 0;
};

}  // namespace vh
