#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/layer.h"
#include "util/clock.h"

namespace vh {

/// Holds one large node, the board, and turns fingers into what is done to it: a drag that glides
/// on, a tap, a zoom that springs back, and a long press that hurries the hero.
class BoardLayer : public engine::Layer {
public:
    /// Milliseconds of movement that a tap may have.
    static constexpr float kMaxClickTime = 100;
    static constexpr float kMapScaleRecoverTime = 0.3f;
    static constexpr float kMaxVelocity = 2000;
    /// How hard a glide brakes, in pixels per second squared.
    static constexpr float kDragForcePram = 3500;

    static inline WeakPtr<BoardLayer> _currentLayer;

    bool init();

    void addBoardNode(Node* node, int zOrder);
    float getDefBoardScale() const { return defBoardScale_; }
    void setDefBoardScale(float scale) { defBoardScale_ = scale; }

    /// The board point under the window's origin.
    engine::Vec2 getWinPosInBoard() const;
    void setWinPosInBoard(engine::Vec2 point);
    engine::Vec2 winPos2Map(engine::Vec2 windowPoint) const;
    engine::Vec2 mapPos2Win(engine::Vec2 boardPoint) const;

    /// While off, no gesture begins or ends.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    void resetDragForce();

    void checkLongPress();
    /// Takes the sign of the long press away.
    void hideHeroAcc();
    Skeleton* getHeroAccSkeleton() const { return heroAcc_.skeleton.get(); }
    AnimationPlayer* getHeroAccPlayer() const { return heroAcc_.player; }

    void onEnter() override;
    void update(float dt) override;

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;

protected:
    virtual void onTouchDrag(engine::Vec2 delta) = 0;
    virtual void onTouchClick(engine::Vec2 windowPoint) = 0;

    /// Whether a finger that moves is the board's; if so, the screen makes room for it.
    virtual bool onGestureMoved() = 0;
    virtual void onGestureEnded() = 0;
    virtual void onGestureCancelled() = 0;
    /// Taps are not passed on meanwhile.
    virtual bool isLocked() const = 0;

private:
    /// Since the last touch event, which this one replaces.
    float takeElapsedMilliseconds();

    void endLongPress();
    void drag(const engine::Touch& touch);
    void pinch(const engine::Touch& first, const engine::Touch& second);
    void springBack();
    void startGlide(const engine::Touch& touch, int elapsedMilliseconds);
    void glide(float dt);

    Node* board_ = nullptr;
    float defBoardScale_ = 1;
    AnimatedSkeleton heroAcc_;
    bool inputEnabled_ = true;

    engine::Vec2 gestureStartPosition_;
    Clock::Time lastEventTime_{};
    // In milliseconds.
    float lastMoveInterval_ = 0;
    float moveTime_ = 0;
    bool clickCandidate_ = false;
    bool moved_ = false;
    bool pinched_ = false;

    engine::Vec2 velocity_;
    engine::Vec2 deceleration_;
    bool gliding_ = false;
};

}  // namespace vh
