#pragma once

#include <utility>
#include <vector>

#include "engine/widgets/menu.h"

namespace vh {

/// The world map's heads-up display, as the board, the hero and the effects see it.
class MapMenu : public engine::Menu {
public:
    /// The tool that is being aimed.
    enum class e_active { Scope = 0, LightBomb1 = 1, LightBomb2 = 2, Bomb = 3, None = 4 };

    /// Null while no map is on screen.
    static inline WeakPtr<MapMenu> _currentMapMenu;

    bool init() {
        _currentMapMenu = this;
        return Menu::init();
    }

    virtual void fadeOut() = 0;
    virtual void fadeIn() = 0;
    virtual void updateResource() = 0;
    virtual void checkNotify() = 0;
    /// Shrinks the resource bar away, even while a flying reward keeps it on screen.
    virtual void hideResourceBar() = 0;
    virtual void showInvisibleInfo() = 0;
    /// Where the parts of the menu that stay in sight stand, or will once they have grown, in
    /// world space. What is shrinking away does not count.
    virtual std::vector<engine::Rect> getPartsInSight() const = 0;

    // The hero

    virtual void heroWalk() = 0;
    virtual void heroStand() = 0;
    /// Offers action points.
    virtual void powerPurchaseCallBack() = 0;

    // Tools

    virtual void opActive(e_active tool) = 0;
    virtual bool isMapBagOpen() const = 0;
    /// A bomb or a bolt has done with the object.
    virtual void opAnimationOver(int objId) = 0;
    virtual void opAnimationSuperOver() = 0;

    e_active getActiveState() const { return activeState_; }
    void setActiveState(e_active tool) { activeState_ = tool; }

    // Touches, which the menu sees first and lets through to the map

    /// The finger came down on one of the menu's items.
    bool getDraging() const { return draging_; }
    void setDraging(bool draging) { draging_ = draging; }

    /// Whether the tap that has just ended was the menu's. Asking clears the first flag that says
    /// so; an override asks this one, and then its own.
    virtual bool swallowTap() { return std::exchange(draging_, false); }

private:
    e_active activeState_ = e_active::None;
    bool draging_ = false;
};

}  // namespace vh
