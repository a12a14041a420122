#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "engine/scene/node.h"

namespace vh {

/// The book in which the mini map lies. It is as large as the screen.
class MiniMapBack : public engine::Node {
public:
    /// What a frame of its animation has brought.
    enum class Step { Idle = 0, Opened = 1, Closed = 2, Opening = 3, Closing = 4, PagesReady = 5 };

    bool init();

    void showBorn(bool standAfterOpen);
    void showDie();
    Step updateAni(float dt);
    bool isOpening() const { return current_ == &open_; }

    // Places on the book.
    engine::Vec2 closeBnPosition() const;
    engine::Vec2 mapConer1Position() const;
    engine::Vec2 mapConer2Position() const;

private:
    void play(const SkeletonClip& clip);
    engine::Vec2 bonePosition(const char* bone) const;

    SkeletonClip open_;
    SkeletonClip stand_;
    SkeletonClip close_;
    const SkeletonClip* current_ = nullptr;
    float played_ = 0;
    bool pagesReady_ = false;
    bool standAfterOpen_ = false;
};

/// The finger that taps once on a place of the small drawing.
class MiniFinger : public engine::Node {
public:
    bool init();

    void show(engine::Vec2 point);
    void update(float dt) override;

private:
    SkeletonClip tap_;
};

}  // namespace vh
