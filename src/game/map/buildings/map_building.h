#pragma once

#include "game/map/entities/map_item_for_hero_action.h"

namespace vh {

/// An entity that is one skeleton, playing one animation at a time.
class MapBuilding : public MapItemForHeroAction {
public:
    /// Starts with `idle` looping.
    bool init(const MapItemType* type, const engine::Rect& rect, const ResourceData& look,
              std::string_view idle = "animation");

    void update(float dt) override;
    /// Also the picture above its rectangle.
    engine::Rect getSelectRect() const override;

protected:
    /// Makes it the current player, from its start.
    void play(AnimationPlayer* player);
    /// For a picture that sits on the middle of its tile rather than standing on it.
    void setCentred() { standsOnItsTile_ = false; }

    AnimationPlayer* currentPlayer_ = nullptr;

private:
    bool standsOnItsTile_ = true;
};

}  // namespace vh
