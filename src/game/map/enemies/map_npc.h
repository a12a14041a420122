#pragma once

#include "game/map/enemies/map_enemy.h"

namespace Json {
class Value;
}

namespace vh {

/// Another hero under his name plate: an enemy or, on the group-boss map, a fellow player.
class MapNPC : public MapEnemy {
public:
    MapNPC() : MapEnemy(MapTaskType::KillHeroes) {}

    /// The enemy whom the map's tables have under that id.
    bool init(const engine::Rect& rect, int id, int hp);
    /// A fellow player, at his "hero_position".
    bool init(const Json::Value& member);

    bool isEnemyOrCreep() const override { return isEnemy_; }

    void dying() override;
    void shocked() override;
    void shockedover() override;
    void update(float dt) override;

private:
    bool initFigure(const Json::Value& hero);
    void addNamePlate(const Json::Value& hero);
    void leaveTomb();

    bool isEnemy_ = true;
    bool isOrc_ = false;
    AnimationPlayer* standPlayer_ = nullptr;
    Node* namePlate_ = nullptr;
};

}  // namespace vh
