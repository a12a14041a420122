#pragma once

#include "game/map/markers/map_instant_item.h"

namespace Json {
class Value;
}

// The information boards that hang over a tapped entity, as markers.

namespace vh {

class MapItemForHeroAction;

/// Holds a board, which comes and goes without fading.
class BoardItem : public MapInstantItem {
public:
    void toFadeOut() override { finish(); }
    void update(float) override {}

protected:
    /// So that the board leaves the entity's head free.
    static constexpr engine::Vec2 kAboveEntity{0.5f, -0.3f};

    bool initWithBoard(Node* board, float scale, engine::Vec2 anchor = kAboveEntity);
};

class EnemyBoardItem : public BoardItem {
public:
    bool init(const Json::Value& army, float scale);
};

class EnemyBossRushBoardItem : public BoardItem {
public:
    bool init(const Json::Value& army, float scale);
};

class MapItemDescBoardItem : public BoardItem {
public:
    bool init(engine::Vec2 point, MapItemForHeroAction* item);
};

class LeagueWarPlayerBoardItem : public BoardItem {
public:
    bool init(int campId);
};

}  // namespace vh
