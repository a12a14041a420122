#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"

namespace Json {
class Value;
}

namespace engine {
class Sprite;
}

namespace vh {

class ImageData;
class MapCampBase;
class MapGround;
class MapItemWithType;
class TmxResourceUnit;
struct TmxObjInfo;

/// Turns a loaded tile map into a board to play on: roads, entities and scenery. Which class an
/// object becomes is in "map_entity_recipes.cpp".
class MapLoader {
public:
    explicit MapLoader(MapGround& ground) : ground_(ground) {}

    bool loadFromFile(const std::string& tmxName);

    /// Drops the box that watching an advertisement has earned near the hero.
    void addAdsTreasure(const Json::Value& treasure);
    engine::Rect randomAdsDropRect() const;

    engine::Sprite* addStandingSprite(const ImageData& image, engine::Vec2 foot);

    /// The grave of an enemy of the group-boss map, with his name over it.
    void addFallenHero(int objId, engine::Vec2 foot, engine::Vec2 namePoint);

private:
    bool initPathinfo(std::string_view layerName);
    void initObjectLayer(const TmxResourceUnit& unit);
    void loadObject(const TmxObjInfo& object);
    void loadSpiteFromGid(const TmxObjInfo& object, bool top);
    void addLand(const engine::Rect& rect, bool centred);

    /// Null when the kind has no recipe, or its entity does not want to be there.
    MapItemWithType* place(const TmxObjInfo& object);

    void loadCamp(const TmxObjInfo& object, bool enemy);
    void loadLeagueWarCamp(MapCampBase& camp, bool enemy);
    void markEnemyCamp(MapCampBase& camp);
    void markOwnCamp(MapCampBase& camp);
    void loadCreep(const TmxObjInfo& object);
    void loadNpcHero(const TmxObjInfo& object);
    void loadGroupBossAllies();
    void addPetKillerBoard(const TmxObjInfo& object);

    MapGround& ground_;
};

}  // namespace vh
