#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "assets/skeleton/skeleton.h"

namespace vh {

class ResourceData;

/// The skeleton of an effect, playing one animation at a time. A missing file, animation or bone
/// shows nothing and takes no time, so effects need not check for them.
class EffectFigure {
public:
    static constexpr std::string_view kDefaultAnimation = "animation";

    explicit EffectFigure(const ResourceData& record, float scale = 1);

    Skeleton* get() const { return skeleton_; }
    Skeleton* operator->() const { return skeleton_; }

    /// Starts from the beginning. The name must outlive the figure, as a literal does.
    void play(std::string_view animation = kDefaultAnimation) { start(animation, false); }
    void loop(std::string_view animation = kDefaultAnimation) { start(animation, true); }
    /// Lets a loop run out.
    void stopLooping();
    /// Whether the animation goes on.
    bool update(float dt) { return player_ && player_->update(dt); }

    /// Moves it at once, where the node's own setter waits for the next pose.
    void moveTo(engine::Vec2 point);
    void remove() { skeleton_->removeFromParent(); }

    void showPicture(int bone, int picture);
    void showPicture(std::string_view bone, int picture);
    void showPicture(std::string_view bone, std::string_view picture);
    void showBone(std::string_view bone, bool shown);

private:
    void start(std::string_view animation, bool looping);

    RefPtr<Skeleton> skeleton_;
    std::vector<std::pair<std::string_view, AnimationPlayer*>> players_;
    AnimationPlayer* player_ = nullptr;
};

}  // namespace vh
