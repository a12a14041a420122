#pragma once

#include "battle/units/unit.h"

namespace vh {

/// A troop that a spell has called for a while. It is no loss, and no replay remembers it.
class ShadowUnit : public Unit {
public:
    ShadowUnit(std::shared_ptr<UnitInfo> info, bool isLeft, BattleManager& battle);

    /// Takes the class's statistics afresh, so it undoes the scale of `initConfig`.
    void setLevel(int level);
    /// It lives for at least a second.
    void initConfig(float scale, float lifeTime);

    void update(float dt) override;
    bool isShadowUnit() const override { return true; }

private:
    float lifeTime_ = 1;
};

}  // namespace vh
