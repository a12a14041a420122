#pragma once

#include "util/weak_ptr.h"

namespace engine {
class Node;
}

namespace vh {

/// The steps of one slot of `NewbieGuideMgr`. A lesson knows the screens that it points at, so it
/// lives with them, and the application installs it.
class GuideLesson : public Trackable {
public:
    /// What the lesson itself requires, besides not being done.
    virtual bool isDue() { return true; }
    /// False when it declines. One that starts calls `NewbieGuideMgr::activate`.
    virtual bool open(engine::Node* scene) = 0;
    /// Every frame while its slot is active.
    virtual void update(float dt) = 0;
    /// Records it as done and takes its widgets away, also when it never opened.
    virtual void close() = 0;
    /// Forgets its step, at a logout.
    virtual void reset() {}

    /// The map's mission dialog has closed.
    virtual void onMapDialogClosed() {}
};

}  // namespace vh
