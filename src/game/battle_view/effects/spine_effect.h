#pragma once

#include "battle/entity/entity.h"
#include "game/battle_view/effects/effect_figure.h"

namespace vh {

/// One skeleton animation, played once at a point. Like every effect it is made without arguments,
/// is given its values by `show` at each use, and takes its nodes down in `finish`.
class SpineEffect : public Entity {
public:
    explicit SpineEffect(const ResourceData& record,
                         std::string_view animation = EffectFigure::kDefaultAnimation,
                         float scale = 1)
        : figure_(record, scale), animation_(animation) {}

    void show(engine::Vec2 point, bool flipX = false);
    void update(float dt) override;
    void finish(bool notify) override;

    Skeleton* getSkeleton() const { return figure_.get(); }

protected:
    virtual void addSkeletonToLayer();
    /// For the next `show`.
    void setAnimation(std::string_view animation) { animation_ = animation; }

    EffectFigure figure_;

private:
    std::string_view animation_;
};

}  // namespace vh
