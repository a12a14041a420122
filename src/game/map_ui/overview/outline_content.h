#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tilemap/tile_map.h"

namespace engine {
class Sprite;
}

namespace vh {

class OutlineButton;
class OutlineItem;
class OutlineMap;
struct MapUnit;

/// A tile map that skips the children that lie outside the window.
class PerformanceTiledMap : public engine::TileMap {
public:
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;
};

/// What the overview scrolls: the land, an entry for each map, and the dotted roads between them.
class OutlineContent : public PerformanceTiledMap {
public:
    bool init(OutlineMap* view);
    /// Once the view knows its content.
    void createContent();

    OutlineMap& getView() const { return *view_; }
    OutlineButton& getButton() const { return *button_; }
    /// In the order of their ids.
    const std::vector<OutlineItem*>& getItems() const { return items_; }
    /// Null for a map without an entry.
    OutlineItem* findItem(int mapId) const;

    /// The point is the world's.
    void checkClick(engine::Vec2 point);
    void selectSpecialMap(int mapId);
    void unslectAll();
    void showNotifys();
    void setIsClearMapMiniMap(bool afterClear);

    void winForThisMap();
    /// Lights the dot of a road. False when there is none of that name.
    bool lightPoint(const std::string& name);

    void update(float dt) override;

private:
    void createPath();
    void attachItem(const MapUnit& map);
    /// False when it had to stop at a picture that the file does not define.
    bool loadObject(std::string_view group, int baseOrder);
    void placeItem(const std::string& mapName, engine::Vec2 position);
    void lightRoadsFrom(const std::string& mapName);
    /// Shows how many entries to the arena and the boss rush have been used.
    void updateBiwu();

    OutlineMap* view_ = nullptr;
    OutlineButton* button_ = nullptr;
    std::vector<OutlineItem*> items_;
    std::map<std::string, engine::Sprite*> dots_;
};

/// What follows the last slash or backslash.
std::string getFileNameFromPath(const std::string& path);

}  // namespace vh
