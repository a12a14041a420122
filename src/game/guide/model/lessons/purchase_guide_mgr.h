#pragma once

#include "util/weak_ptr.h"

namespace engine {
class Node;
}

namespace vh {

/// At level 10 the hero tries out a set of legend equipment. While that runs, the map hands it
/// every step of its pop-up sequence.
class PurchaseGuideMgr {
public:
    static PurchaseGuideMgr* SharedManager();

    void reset() { *this = {}; }
    bool isActive() const { return active_; }

    void levelUp();
    void maplayerCallBack(engine::Node* mapLayer);
    /// The map has been won; its victory waits for the lesson's end.
    void sendFinisMsg() { mapFinished_ = active_; }
    void setBpLengendItem(WeakPtr<engine::Node> widget) { legendWidget_ = std::move(widget); }

private:
    bool active_ = false;
    bool mapFinished_ = false;
    WeakPtr<engine::Node> legendWidget_;
};

}  // namespace vh
