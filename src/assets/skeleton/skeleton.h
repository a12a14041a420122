#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/bone.h"
#include "assets/skeleton/spine_batch.h"
#include "engine/scene/node.h"
#include "util/object_counter.h"

namespace vh {

struct SkinData;

/// The node that shows one animated figure; `SkeletonFactory` makes them.
///
/// With a batch of its own (`setOwnDraw`) it is an ordinary node. With a shared batch its bones
/// live in the parent's coordinates, so a change of position or scale shows only at the next pose
/// or `updateTransform`, and of its children only the attached ones are drawn.
class Skeleton : public engine::Node, public ObjectCounter<Skeleton, 1000> {
public:
    /// Every bone starts disabled: see `activeAllBones` and `attachSkin`.
    bool init(SkeletonData& data, bool flipX);

    SkeletonData& getData() const { return *data_; }

    // Animation

    /// A new player, which lives as long as the figure. An animation that the file does not have
    /// logs an error and gives null; the `try` form is for those that may be absent.
    AnimationPlayer* createAnimationPlayer(std::string_view name, bool loop = false);
    AnimationPlayer* tryCreateAnimationPlayer(std::string_view name, bool loop = false);
    bool hasAnimation(std::string_view name) const { return data_->findAnimation(name); }

    // Pose

    void setToBindPose();
    void setToBindPose(std::span<const int32_t> boneIndices);
    void updateTransform();
    void updateTransform(std::span<const int32_t> boneIndices);

    /// Makes the root follow a bone of another figure; null sets it free.
    void bind(const Bone* bone);

    // Bones. Every search is quiet and gives null, or `kNoBone`, when it finds nothing.

    std::span<Bone> getBones() { return bones_; }
    Bone* getBone(int32_t index) { return data_->hasBone(index) ? &bones_[index] : nullptr; }
    Bone* getBoneInDrawOrder(int32_t position);
    Bone* getRootBone() { return getBone(0); }
    Bone* getShadowBone() { return getBone(data_->shadowBoneIndex); }
    Bone* findBone(std::string_view name) { return getBone(findBoneIndex(name)); }
    int32_t findBoneIndex(std::string_view name) const { return data_->findBoneIndex(name); }

    /// The children, followed by the descendants of each.
    std::vector<Bone*> findChildBones(const Bone* bone);

    /// The named bone followed by all that hang on it.
    std::vector<Bone*> findBones(std::string_view name);

    /// Switches every bone on or off and shows its first picture.
    void activeAllBones(bool active);
    void showAllBones(bool visible);
    void enableShadowBone(bool enable);
    void enableSpBones(const AnimationData& animation);
    void disableSpBones();

    /// While set, starting an animation does not switch the special bones.
    bool getActiveAll() const { return activeAll_; }
    void setActiveAll(bool activeAll) { activeAll_ = activeAll; }

    // Appearance

    void attachSkin(const SkinData& skin);
    void detachSkin(const SkinData& skin);
    void resetSkin();

    /// From now on pictures are the files `folder` + name + ".png" instead of sheet frames.
    void setHeroImagePath(std::string folder) { imageFolder_ = std::move(folder); }
    const std::string& getImageFolder() const { return imageFolder_; }
    bool usesImageFolder() const { return !imageFolder_.empty(); }

    bool getFlipX() const { return flipX_; }
    void setFlipX(bool flip);
    bool getFlipY() const { return flipY_; }
    void setFlipY(bool flip);

    /// When off, the pictures of a mirrored figure change places but keep their orientation.
    bool getAllImageFlipX() const { return allImageFlipX_; }
    void setAllImageFlipX(bool flip) { allImageFlipX_ = flip; }

    /// The tint, premultiplied: `setColor(0.5f)` is half transparent.
    const engine::ColorF& getTint() const { return tint_; }
    using Node::setColor;
    void setColor(float r, float g, float b, float a);
    void setColor(float value) { setColor(value, value, value, value); }
    void setColor(const engine::ColorF& color) { setColor(color.r, color.g, color.b, color.a); }
    void restoreColor() { setColor(1.0f); }
    void setOpacity(uint8_t opacity) override;

    /// Factors for every later tint.
    void setFixColor(float r, float g, float b, float a) { fixColor_ = {r, g, b, a}; }
    void setFixAlpah(float alpha) { setFixColor(alpha, alpha, alpha, alpha); }

    bool getSpBoneColorEnable() const { return spBoneColorEnable_; }
    void setSpBoneColorEnable(bool enable) { spBoneColorEnable_ = enable; }

    // Geometry, in the parent's coordinates

    engine::Size getSize() const;

    /// The box is centred on the position and rises from it.
    bool hitTest(engine::Vec2 point) const;
    bool hitTest(engine::Vec2 point, float width, float height) const;

    engine::Vec2 getCenterPoint() const;
    engine::Vec2 getTopPoint() const;

    /// A random one of the figure's effect points; off screen when it has none.
    engine::Vec2 getEffectPoint() const;
    engine::Vec2 getGpPoint() const;
    engine::Vec2 getLoadingPoint() const;

    // Drawing

    SpineBatch* getSpineBatch() const { return spineBatch_; }
    void setSpineBatch(SpineBatch* batch);
    void setOwnDraw();
    bool isOwnDraw() const { return ownDraw_; }

    bool getVisitDraw() const { return visitDraw_; }
    void setVisitDraw(bool visitDraw) { visitDraw_ = visitDraw; }

    /// Adds a child that is drawn right after or before the bones, in their coordinates.
    void attachNode(Node* node, bool above);

    /// The node stays a child.
    void removeAttachNode(Node* node);

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    struct AttachedNode {
        RefPtr<Node> node;
        bool above;
    };

    void updateBoneTransform(int32_t index);
    void updateDisplayedOpacity(uint8_t opacity);
    bool isAttached(const Node* node) const;
    void visitAttached(engine::Renderer& renderer, const engine::Affine& toWorld, bool above);
    void visitChildren(engine::Renderer& renderer, const engine::Affine& toWorld, bool inFront);

    SkeletonData* data_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<std::unique_ptr<AnimationPlayer>> players_;
    std::vector<AttachedNode> attachedNodes_;
    RefPtr<SpineBatch> spineBatch_;
    std::string imageFolder_;

    const Bone* boundBone_ = nullptr;
    WeakPtr<const Skeleton> boundSkeleton_;

    engine::ColorF tint_;
    engine::ColorF fixColor_;
    uint8_t tintedOpacity_ = 255;

    bool flipX_ = false;
    bool flipY_ = false;
    bool allImageFlipX_ = true;
    bool activeAll_ = false;
    bool spBoneColorEnable_ = false;
    bool ownDraw_ = false;
    bool visitDraw_ = false;
};

}  // namespace vh
