#pragma once

#include "game/map/entities/map_item_for_hero_action.h"
#include "game/player/model/data_subject.h"

namespace vh {

/// What the board's layer, the markers and the entities ask of the hero.
class MapHeroBase : public MapItemForHeroAction, public DataObserver {
public:
    /// Null while no map is on screen.
    static inline WeakPtr<MapHeroBase> _currentHero;

    virtual bool isWalk() const = 0;
    /// Starts the walk that is being previewed.
    virtual void confirmWalk() = 0;
    virtual void toStand(bool notifyMenu) = 0;
    virtual void toSleep(MapItemForHeroAction* restZone) = 0;

    /// Puts him there at once, and the window with him.
    virtual void changeToPosition(engine::Vec2 point) = 0;
    /// Clears the fog as far as he sees.
    virtual void fogSpread() = 0;

    /// His time runs twice as fast.
    bool getAccelerate() const { return accelerate_; }
    void setAccelerate(bool accelerate) { accelerate_ = accelerate; }

    /// Where he last fell; null if he has not.
    Node* getTomb() const { return tomb_.get(); }
    void setTomb(Node* tomb) { tomb_ = tomb; }

private:
    bool accelerate_ = false;
    WeakPtr<Node> tomb_;
};

}  // namespace vh
