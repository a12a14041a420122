#pragma once

#include <map>

#include "game/battle_ui/hints.h"

namespace vh {

/// Points a beginner at each drop on the field, which is known by its figure.
class BattlePickItemTip : public Trackable {
public:
    static BattlePickItemTip* Instance();
    BattlePickItemTip();

    void showPickFingerTip(const engine::Node* drop);
    void disappear(const engine::Node* drop);
    void update(float dt);

private:
    struct Finger {
        WeakPtr<Skeleton> figure;
        AnimationPlayer* player = nullptr;
    };

    std::map<const engine::Node*, Finger> fingers_;
};

}  // namespace vh
