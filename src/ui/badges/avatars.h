#pragma once

#include <array>

#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

namespace vh {

class AnimationPlayer;
class ClassType;
class GlobalType;
class Skeleton;

/// A hero's head that idles through three animations at random. Its owner calls `update`.
class HeroAvatarUI {
public:
    virtual ~HeroAvatarUI() = default;

    /// The head is mirrored unless `unflipped`.
    void setHeroType(const GlobalType* heroType, bool unflipped);
    /// Puts the head in the centre of the node.
    void setLayout(engine::Node* layout);
    Skeleton* getSkeleton() const { return skeleton_; }
    bool hitTest(engine::Vec2 point) const;

    virtual void update(float dt);
    void showNormalAnimation(int index);
    void displayNextAnimation();
    int getAnimationIndex() const { return index_; }

protected:
    RefPtr<Skeleton> skeleton_;
    /// Null where the head lacks the animation.
    AnimationPlayer* player_ = nullptr;

private:
    int drawNextIndex() const;

    std::array<AnimationPlayer*, 3> idlePlayers_{};
    int index_ = 0;
    int plays_ = 0;
};

/// The portrait of a troop class on a board.
class UnitAvatar : public engine::Node {
public:
    enum class AvatarType { Small = 0, Middle = 1, Big = 2 };

    bool init(AvatarType type, engine::Size size);
    void setData(const ClassType* unitClass);

private:
    void addAvata();

    RefPtr<engine::Sprite> portrait_;
};

}  // namespace vh
