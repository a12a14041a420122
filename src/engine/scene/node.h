#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "util/callback.h"

namespace engine {

class Action;
class Renderer;

/// An element of the scene tree: a transform, a tint, children, and the actions and timers that
/// run while it is on stage. The origin is bottom left, y points up, degrees turn clockwise.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    bool init() { return true; }

    /// How many nodes exist right now; leak tests compare it before and after a screen.
    static int getLiveCount();

    // Geometry

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }

    /// The point, in fractions of the size, that sits at the position and that the node scales and
    /// turns about.
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    Vec2 getAnchorPointInPoints() const;

    /// While on, the position names the bottom left corner; the anchor still is the pivot.
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoresAnchor_ = ignore; }

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

    /// `setScale` does not go through the setters of the two axes, and scale actions use only
    /// those: a button that records its resting scale in `setScale` can still be animated.
    virtual float getScale() const { return scaleX_; }
    virtual void setScale(float scale);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    /// The turn about the vertical axis, seen flat: 180 degrees mirror the node.
    float getRotationY() const { return rotationY_; }
    void setRotationY(float degrees) { rotationY_ = degrees; }

    /// The upright rectangle around the content, in the parent's space and in the world's.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;

    /// Whether the point lies in the content rectangle, edges included.
    bool containsWorldPoint(Vec2 world) const;

    // Appearance

    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);

    /// Whether this node and all of its ancestors are visible.
    bool isVisibleInTree() const;

    virtual Color3 getColor() const { return color_; }
    virtual void setColor(Color3 color);
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);

    /// The node's own value multiplied by what its parent cascades to it.
    Color3 getDisplayedColor() const;
    uint8_t getDisplayedOpacity() const;

    /// Whether the children are tinted and faded along with this node. Both start off.
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }

    // Tree

    int getTag() const { return tag_; }
    virtual void setTag(int tag);

    /// Children draw by rising z, then in the order they were added; below 0 is behind the parent.
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// The shorter forms keep the z and the tag that the child already has.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// With `cleanUp` the removed nodes lose their actions and timers; without, these go on when
    /// the nodes are next on stage. A removed node that nobody holds dies at once.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    int getChildrenCount() const { return static_cast<int>(children_.size()); }

    /// Null when the child is missing or of another type.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// Sorted only when drawn, so a loop may change z; copy the list to add or remove in one.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }

    // Life on stage

    /// Whether the node is on stage: between `onEnter` and `onExit`.
    bool isRunning() const { return running_; }

    /// Each calls its hook below, unless the node is in that state already.
    void enter();
    void finishEntering();
    void exit();

    /// An override calls its base, which passes the news on to the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();

    /// Stops the actions and timers of this node and of everything below it.
    virtual void cleanup();

    // Drawing

    /// Draws the children behind, then the node, then the children in front.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

    /// Draws the node's own content.
    virtual void draw(Renderer& renderer, const Affine& toWorld);

    // Actions (see engine/actions/actions.h). They advance only while the node is on stage.

    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    /// Jumps every action that has an end to it, making the calls on the way.
    void finishAllActions();

    // Timers (see engine/base/scheduler.h). They tick only while the node is on stage.

    /// Called each frame after `scheduleUpdate`, or by an owner that drives the node itself.
    virtual void update(float dt);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();

    void schedule(std::string_view key, Callback<void(float)> callback, float interval = 0);
    void scheduleOnce(std::string_view key, Callback<void(float)> callback, float delay);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);

    /// Drops every timer, and the per-frame update with them.
    void unscheduleAll();

    /// Holds and releases this node's own actions and timers. Entering the stage releases them too.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

protected:
    /// Where every form of `addChild` ends; a container overrides it to redirect its children.
    virtual void attachChild(Node* child);

    /// For overrides of `visit`: `visit` without the visibility test and the transform.
    void drawWithChildren(Renderer& renderer, const Affine& toWorld);
    void sortChildren();

private:
    friend class ActionRunner;

    template <class Function>
    void forEachChild(Function function);
    void adoptTimers();

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float rotationY_ = 0;
    Color3 color_{255, 255, 255};
    uint8_t opacity_ = 255;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Action>> actions_;

    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool childrenSorted_ = true;
    bool running_ = false;
    bool finishedEntering_ = false;
    bool exiting_ = false;
    bool paused_ = true;
    bool hasTimers_ = false;
    bool knownToRunner_ = false;
};

}  // namespace engine
