#pragma once

#include <cstddef>

#include "battle/entity/compact_array.h"
#include "engine/base/geometry.h"

namespace vh {

class TouchAbleManager;

/// Something on the field that can be tapped. It leaves its manager's list when it dies.
class TouchAble {
public:
    TouchAble() = default;
    TouchAble(const TouchAble&) = delete;
    TouchAble& operator=(const TouchAble&) = delete;
    virtual ~TouchAble() { removeFromTouchManager(); }

    /// Every tap on the field arrives here; the target tests for itself whether it was hit.
    virtual void touchDown(engine::Vec2 point) = 0;

    void setTouchManager(TouchAbleManager* manager) { manager_ = manager; }
    /// Switched off, it leaves the list after the next tap.
    void activeTouch(bool active);
    void removeFromTouchManager();

private:
    friend class TouchAbleManager;

    TouchAbleManager* manager_ = nullptr;
    bool active_ = false;
    bool listed_ = false;
};

/// Offers each tap to all of its targets, in the order in which they joined.
class TouchAbleManager {
public:
    TouchAbleManager() = default;
    virtual ~TouchAbleManager() { clearTouchItems(); }

    /// Also empties the list.
    void setTouchItemCount(std::size_t capacity);
    void addTouchItem(TouchAble& target);
    void removeTouchItem(TouchAble& target);
    void clearTouchItems();

    void touchDown(engine::Vec2 point);

private:
    static constexpr std::size_t kCapacity = 128;

    CompactArray<TouchAble*> targets_{kCapacity};
    bool offering_ = false;
};

}  // namespace vh
