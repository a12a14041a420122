#include "game/guide/model/lessons/purchase_guide_mgr.h"

namespace vh {

PurchaseGuideMgr* PurchaseGuideMgr::SharedManager() {
    static PurchaseGuideMgr instance;
    return &instance;
}

void PurchaseGuideMgr::levelUp() {
    // TODO(guide): once the steps exist, become active when the level is exactly 10.
}

void PurchaseGuideMgr::maplayerCallBack(engine::Node* /*mapLayer*/) {
    // TODO(guide): the ten steps: the dialogs, the two fights and the tour of the bag.
}

}  // namespace vh
