#pragma once

#include <array>
#include <optional>

#include "battle/battle_codes.h"
#include "game/battle_view/effects/spine_effect.h"
#include "game/battle_view/units/render_unit_color.h"

namespace vh {

/// Flames or poison around a fighter, which is tinted to match, for as long as an action runs.
class UnitAttachEffect : public Entity {
public:
    void show(RenderUnit& view, FrontEffect aura, Entity& owner);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    void updatePosition();

    /// Fire and poison, each made when it is first needed.
    std::array<std::optional<EffectFigure>, 2> auras_;
    EffectFigure* aura_ = nullptr;

    EntityHandle<Entity> owner_;
    RefPtr<Skeleton> fighter_;
    const Bone* attachPoint_ = nullptr;
    std::optional<float> lift_;
    UnitColorAttacher tint_;
};

/// The coins that a thief knocks out of a fighter.
class UnitMoneyLostEffect : public SpineEffect {
public:
    UnitMoneyLostEffect();
    void show(RenderUnit& view);

private:
    /// `show` knows the row.
    void addSkeletonToLayer() override {}
};

}  // namespace vh
