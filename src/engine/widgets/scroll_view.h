#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/layer.h"

namespace engine {

class ScrollView;

/// Layout files store these numbers.
enum class ScrollDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

/// Held weakly, so the implementer must be a `Trackable`, as every node is.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView*) {}
};

/// A window on a larger container that one finger drags and flings. Children that are added go into
/// the container, and the content size is the container's; the view itself has the view size.
///
/// It listens for touches without swallowing them, and does not mind being handed the same touch by
/// its owner as well.
class ScrollView : public Layer {
public:
    /// Without a container the view makes its own, of the view's size.
    bool init(Size viewSize = {200, 200}, Node* container = nullptr);

    Size getViewSize() const { return Layer::getContentSize(); }
    void setViewSize(Size size) { Layer::setContentSize(size); }

    Size getContentSize() const override;
    void setContentSize(Size size) override;

    /// A new container is placed by its bottom left corner, and keeps its position as the offset.
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);

    ScrollViewDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(WeakPtr<ScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    /// `Both` unless changed.
    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }

    /// Whether the content can be pulled past its ends and springs back; on unless changed.
    bool isBounceable() const { return bounces_; }
    void setBounceable(bool bounces) { bounces_ = bounces; }

    bool isClippingToBounds() const { return clips_; }
    void setClippingToBounds(bool clips) { clips_ = clips; }

    /// The offset is the container's position. The minimum shows the content's top and right end,
    /// the maximum (0, 0) its bottom and left end. Content smaller than the view rests top left.
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }

    /// Each ends any glide or animation. Only a view that does not bounce limits the offset.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);

    /// Shows the content's top left corner.
    void scrollToTop();

    /// Whether a finger is down on the view, and whether it has moved too far to be a tap.
    bool isDragging() const { return touch_.has_value(); }
    bool isTouchMoved() const { return touchMoved_; }
    const std::optional<Touch>& getTrackedTouch() const { return touch_; }

    /// Lets go of the finger without gliding or springing back.
    void forgetTouch();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void removeChild(Node* child, bool cleanUp = true) override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    /// One frame of the glide after a drag. It ends in `relocateContainer`.
    virtual void decelerate(float dt);

    /// Brings content that is past its ends back.
    virtual void relocateContainer(bool animated);

    /// Called after every change of the offset; tells the delegate.
    virtual void didScroll();

    void attachChild(Node* child) override;

    bool isTracking(const Touch& touch) const { return touch_ && touch_->getId() == touch.getId(); }

    /// The nearest offset that is not past the ends.
    Vec2 clampOffset(Vec2 offset) const;

    /// Ends any glide or scroll animation.
    void stopMoving();

private:
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 getOvershoot() const;
    Vec2 resistedAtEnds(Vec2 step) const;
    void moveContainer(Vec2 offset);
    void recordDragStep(Vec2 step);
    void startGlide(Vec2 velocity);

    RefPtr<Node> container_;
    WeakPtr<ScrollViewDelegate> delegate_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounces_ = true;
    bool clips_ = true;

    std::optional<Touch> touch_;
    bool touchMoved_ = false;
    Vec2 dragPoint_;
    Vec2 lastFrameDrag_;
    uint64_t lastDragFrame_ = 0;
    Vec2 velocity_;
};

}  // namespace engine
