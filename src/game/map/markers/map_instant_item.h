#pragma once

#include <string_view>

#include "game/map/entities/map_entity.h"

namespace vh {

class AnimationPlayer;
class ResourceData;
class Skeleton;

/// A mark or an effect that fades in, stays for a while, and fades out or just ends.
class MapInstantItem : public MapEntity {
public:
    virtual void toFadeIn() { fadeState_ = FadeState::FadingIn; }
    virtual void toFadeOut() { fadeState_ = FadeState::FadingOut; }
    virtual void toNormal() { fadeState_ = FadeState::Normal; }

    void update(float dt) override;

protected:
    enum class FadeState { FadingIn, FadingOut, Normal };

    virtual void update_FadeIn(float dt);
    virtual void update_FadeOut(float dt);
    virtual void update_Normal(float dt);

    /// Adds the skeleton, and starts an animation of it. False when either is missing.
    bool initSkeletonData(const ResourceData& record, std::string_view animation = "animation",
                          float scale = 1);

    /// Makes it the current player, from its start.
    void play(AnimationPlayer* player, bool backwards = false);
    void showPicture(std::string_view boneName, int index);

    FadeState fadeState_ = FadeState::FadingIn;
    Skeleton* skeleton_ = nullptr;
    AnimationPlayer* currentPlayer_ = nullptr;
};

}  // namespace vh
