#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace vh {

class AnimationPlayer;
class Skeleton;

/// The ring that shows where a dragged spell will land, in a fight and on the world map.
class DragSpellEffect {
public:
    explicit DragSpellEffect(engine::Node& parent);
    virtual ~DragSpellEffect();

    virtual void show(engine::Vec2 point, float range);
    virtual void fadeOut(bool success);
    virtual void hide();
    void update(float dt);
    bool getVisible() const { return state_ != State::Hidden; }

    // While a target is under the aim, and when it no longer is.
    void changeToAimPlayer();
    void restoreDefaultStandPlayer();

protected:
    static constexpr int kZOrder = 100000;

    RefPtr<Skeleton> skeleton_;

private:
    enum class State { Showing, Fading, Hidden };

    void play(AnimationPlayer* player);
    void showAimBones(bool show);

    State state_ = State::Hidden;
    AnimationPlayer* born_ = nullptr;
    AnimationPlayer* stand_ = nullptr;
    AnimationPlayer* gone_ = nullptr;
    AnimationPlayer* interrupt_ = nullptr;
    AnimationPlayer* findTarget_ = nullptr;
    AnimationPlayer* current_ = nullptr;
};

/// Outside the battlefield it shows a forbidding sign in the place of the ring.
class DragSpellEffectEX : public DragSpellEffect {
public:
    explicit DragSpellEffectEX(engine::Node& parent);
    ~DragSpellEffectEX() override;

    void show(engine::Vec2 point, float range) override;
    void hide() override;
    bool isForbidden() const;

private:
    RefPtr<engine::Sprite> sign_;
};

}  // namespace vh
