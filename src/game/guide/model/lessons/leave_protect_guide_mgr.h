#pragma once

namespace engine {
class Node;
}

namespace vh {

/// At levels 3 and 6 the mascot congratulates the player and hands over a gift.
class LeaveProtectGuideMgr {
public:
    static LeaveProtectGuideMgr* SharedManager();

    /// When it answers true, it resumes the map's pop-up sequence itself.
    bool openGuide(engine::Node* mapScene);
};

}  // namespace vh
