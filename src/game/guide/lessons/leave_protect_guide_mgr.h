#pragma once

#include <memory>
#include <set>

#include "util/callback.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

class GuidLayer;
class GuidePumkinSpine;
class ItemBase;

/// At levels 3 and 6 the mascot congratulates the player and hands over the level's gift.
class LeaveProtectGuideMgr : public Trackable {
public:
    /// Shows the gift once it is in the bag, or waiting for room; the map goes on from there.
    using HandOver = Callback<void(const std::shared_ptr<ItemBase>&)>;

    static LeaveProtectGuideMgr* SharedManager();

    /// When it answers true, `handOver` is called once the talk is over.
    bool openGuide(engine::Node* mapScene, HandOver handOver = {});
    /// At a logout: the gifts are offered anew, as the server still keeps them.
    void reset();

    bool isTalking() const { return talk_ > 0; }
    /// Every frame while the mascot talks.
    void update(float dt);

private:
    void onClick(const engine::Touch& touch);
    /// Into the bag, or onto the list of what waits for room.
    void giveGift();
    void stop();

    std::shared_ptr<ItemBase> gift_;
    int level_ = 0;
    int talk_ = 0;
    WeakPtr<engine::Node> scene_;
    WeakPtr<GuidLayer> mask_;
    WeakPtr<GuidePumkinSpine> mascot_;
    HandOver handOver_;
    /// The levels whose gift has been handed out since the login.
    std::set<int> given_;
};

}  // namespace vh
