#pragma once

#include <string_view>

#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"

namespace vh {

/// One animation of one figure, for flows that wait for it. When the file or the animation is
/// missing the clip counts as finished, so a damaged package cannot hold the game up.
class SkeletonClip {
public:
    SkeletonClip() = default;

    // Both start stopped.
    SkeletonClip(Skeleton* figure, std::string_view animation, bool loop = false);
    explicit SkeletonClip(const ResourceData& record,
                          std::string_view animation = SkeletonFactory::kDefaultAni,
                          bool loop = false);

    /// Null when the file could not be read.
    Skeleton* figure() const { return figure_; }

    /// Does nothing without a figure.
    void addTo(engine::Node* parent, engine::Vec2 position, int z = 0) const;
    void setVisible(bool visible) const;

    void restart() const;
    void restartBackwards() const;

    /// Answers whether the animation goes on.
    bool advance(float dt) const { return player_ && player_->update(dt); }

    float getElapsedTime() const { return player_ ? player_->getElapsedTime() : 0; }
    float getPercent() const { return player_ ? player_->getPercent() : 1; }

private:
    RefPtr<Skeleton> figure_;
    AnimationPlayer* player_ = nullptr;
};

}  // namespace vh
