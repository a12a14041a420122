#include "game/guide/model/lessons/leave_protect_guide_mgr.h"

namespace vh {

LeaveProtectGuideMgr* LeaveProtectGuideMgr::SharedManager() {
    static LeaveProtectGuideMgr instance;
    return &instance;
}

bool LeaveProtectGuideMgr::openGuide(engine::Node* /*mapScene*/) {
    // TODO(guide): at levels 3 and 6, the mascot's two lines and then the bag's level bonus item.
    return false;
}

}  // namespace vh
