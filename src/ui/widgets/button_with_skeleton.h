#pragma once

#include "assets/skeleton/skeleton.h"

namespace vh {

class ImageData;
class ResourceData;

/// A picture button that comes and goes by its figure's animation. It starts hidden. Its owner
/// calls `update`, tests touches with `hitTest` and fires it with `activate`.
class ButtonWithSkeleton : public Skeleton {
public:
    enum class State { Enabled, FadingIn, FadingOut, Disabled };
    using Listener = Callback<void(ButtonWithSkeleton*)>;

    /// Null when the figure's file cannot be read.
    static ButtonWithSkeleton* create(const ResourceData& record);
    bool init(const ResourceData& record);

    /// With `refresh` the picture is looked up again even if its name has not changed.
    void setImageData(const ImageData& image, bool refresh = false);

    State getState() const { return state_; }
    virtual void toAnima_Enable();
    virtual void toAnima_FadeIn();
    virtual void toAnima_FadeOut();
    virtual void toAnima_Disable();

    bool isPlaying() const;
    void finishAnim();
    void update(float dt) override;

    /// In the parent's coordinates; only an enabled button is hit.
    bool hitTest(engine::Vec2 point) const;
    void setListener(Listener listener) { listener_ = std::move(listener); }
    void activate() { listener_(this); }

private:
    void showPicture();

    AnimationPlayer* player_ = nullptr;
    State state_ = State::Disabled;
    std::string pictureName_;
    Listener listener_;
};

}  // namespace vh
