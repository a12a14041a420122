#pragma once

#include <map>

#include "engine/scene/node.h"

namespace vh {

class MapItemForHeroAction;
class MiniPath;

/// The lit teleporters over the small drawing of the map, with a marker on the hero's own.
class MiniTelepLayer : public engine::Node {
public:
    static constexpr int kNone = -1;

    static MiniTelepLayer* create(MiniPath* path) { return engine::create<MiniTelepLayer>(path); }
    bool init(MiniPath* path);

    /// Also makes it the current one.
    void lightUp(MapItemForHeroAction& teleporter);
    bool isHasTeleIcons() const { return !icons_.empty(); }

    int getCurID() const { return currentId_; }
    void setCurID(int id) { currentId_ = id; }
    /// Puts the marker on the current teleporter.
    void reset();
    engine::Vec2 getMarkerPosition() const { return marker_->getPosition(); }

    /// The teleporter at a world point; `kNone` for the current one.
    int checkClick(engine::Vec2 point) const;
    /// Has the current teleporter send the hero there. False when either is not on the board.
    bool switchTo(int id);

private:
    RefPtr<MiniPath> path_;
    std::map<int, Node*> icons_;
    Node* marker_ = nullptr;
    int currentId_ = kNone;
};

}  // namespace vh
