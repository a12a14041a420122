#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class Node;
}

namespace vh {

/// The figure that a plain wait overlay shows.
struct WaitMascot {
    RefPtr<engine::Node> node;
    /// Advances its animation, and answers true once it has gone.
    std::function<bool(float dt)> advance;
};

/// What the toolkit needs of the floors above it; app/ fills it in.
struct UiHooks {
    /// The back key is ignored while a lesson steers the player.
    std::function<bool()> isGuiding = [] { return false; };

    // The moments to put pop-ups away.
    std::function<void()> onDialogOpening = [] {};
    std::function<void()> onDialogClosing = [] {};

    std::function<WaitMascot()> makeWaitMascot = [] { return WaitMascot(); };
    std::function<void()> onWaitTimedOut = [] {};

    // The names in progress notices; empty for one that is unknown.
    using NameLookup = std::function<std::string(int)>;
    NameLookup growthTaskName = [](int /*id*/) { return std::string(); };
    NameLookup dailyTaskName = [](int /*type*/) { return std::string(); };
    NameLookup achievementName = [](int /*type*/) { return std::string(); };
};

inline UiHooks& uiHooks() {
    static UiHooks hooks;
    return hooks;
}

}  // namespace vh
