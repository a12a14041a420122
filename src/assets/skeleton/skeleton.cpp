/*
 * Builds a figure's bones from shared data, works out where they stand, dresses them and draws
 * them. updateTransform derives the world values from the local poses, parents before children.
 * Drawing enters at visit, which hands over to draw; that puts the bones into the current batch in
 * the file's draw order, between the nodes attached below and above. init must succeed first,
 * since the data and the root bone are used unchecked.
 */
#include "assets/skeleton/skeleton.h"

#include <algorithm>

#include "config/skin_data.h"
#include "util/log.h"
#include "util/math_utils.h"

namespace vh {
namespace {

using engine::Affine;
using engine::Renderer;
using engine::Vec2;

constexpr int kOwnBatchQuads = 64;
constexpr std::string_view kShadowPicture = "sp_unit_shadow";
constexpr Vec2 kOffScreen{-150, -150};

// As fractions of the figure's height.
constexpr float kCenterHeight = 0.2f;
constexpr float kTopHeight = 0.6f;

}  // namespace

bool Skeleton::init(SkeletonData& data, bool flipX) {
    // The first bone is the root, and later calls take it with front(), so a file without bones
    // cannot make a figure.
    if (data.bones.empty()) return false;

    // getBone checks indices against this data, so it must be set before the bones are built
    // below.
    data_ = &data;
    flipX_ = flipX;

    // Bones point at their parents, so the list must never move.
    bones_.reserve(data.bones.size());
    // Parents precede their children in the data, so the pointer to a parent already refers to a
    // built bone. The root's kNoBone gives null.
    for (BoneData& bone : data.bones) bones_.emplace_back(bone, *this, getBone(bone.parent));

    updateTransform();
    return true;
}

// Animation

AnimationPlayer* Skeleton::createAnimationPlayer(std::string_view name, bool loop) {
    AnimationPlayer* player = tryCreateAnimationPlayer(name, loop);
    if (!player) {
        logError("Missing animation \"%s\" in %s", std::string(name).c_str(),
                 data_->source.c_str());
    }
    return player;
}

AnimationPlayer* Skeleton::tryCreateAnimationPlayer(std::string_view name, bool loop) {
    const AnimationData* animation = data_->findAnimation(name);
    if (!animation) return nullptr;

    // Each call adds a player, even for a name used before. The list holds pointers, so players
    // handed out earlier stay valid when it grows.
    players_.push_back(std::make_unique<AnimationPlayer>(*animation, *this));
    players_.back()->setLoop(loop);
    return players_.back().get();
}

// Pose

void Skeleton::setToBindPose() {
    bones_.front().resetPose();
    for (Bone& bone : getBones().subspan(1)) bone.setToBindPose();
}

void Skeleton::setToBindPose(std::span<const int32_t> boneIndices) {
    for (const int32_t index : boneIndices) {
        if (Bone* bone = getBone(index)) bone->setToBindPose();
    }
}

void Skeleton::updateTransform() {
    for (int32_t index = 0; index < std::ssize(bones_); ++index) updateBoneTransform(index);
}

// Only the listed bones are worked out again, in the order given: a parent must stand before its
// children, and a descendant left out keeps its old place.
void Skeleton::updateTransform(std::span<const int32_t> boneIndices) {
    for (const int32_t index : boneIndices) {
        if (data_->hasBone(index)) updateBoneTransform(index);
    }
}

void Skeleton::updateBoneTransform(int32_t index) {
    if (index == 0) {
        // The weak pointer goes null when the other figure dies, so a bone that died with it is
        // not used. The root then stands free again.
        bones_.front().updateTransformForRoot(boundSkeleton_ ? boundBone_ : nullptr);
    } else {
        bones_[index].updateTransform();
    }
}

void Skeleton::bind(const Bone* bone) {
    boundBone_ = bone;
    boundSkeleton_ = bone ? &bone->getSkeleton() : nullptr;
}

// Bones

Bone* Skeleton::getBoneInDrawOrder(int32_t position) {
    const bool isListed = position >= 0 && position < std::ssize(data_->drawOrder);
    return isListed ? getBone(data_->drawOrder[position]) : nullptr;
}

// Direct children come first, then the subtree of each in turn: with b and c under a, and d under
// b, a search from a gives b, c, d.
std::vector<Bone*> Skeleton::findChildBones(const Bone* bone) {
    std::vector<Bone*> children;
    for (Bone& candidate : bones_) {
        if (candidate.getParent() == bone) children.push_back(&candidate);
    }

    std::vector<Bone*> found = children;
    for (const Bone* child : children) {
        std::ranges::copy(findChildBones(child), std::back_inserter(found));
    }
    return found;
}

std::vector<Bone*> Skeleton::findBones(std::string_view name) {
    Bone* bone = findBone(name);
    if (!bone) return {};

    std::vector<Bone*> found = findChildBones(bone);
    found.insert(found.begin(), bone);
    return found;
}

void Skeleton::activeAllBones(bool active) {
    for (Bone& bone : bones_) {
        // The order matters: a bone that is not active yet cannot be enabled.
        bone.setActive(active);
        bone.setEnable(active);
    }
    resetSkin();
    activeAll_ = active;
}

void Skeleton::showAllBones(bool visible) {
    for (Bone& bone : bones_) bone.setVisible(visible);
}

void Skeleton::enableShadowBone(bool enable) {
    if (!getShadowBone()) {
        // Finds the shadow by the picture it shows now. The index goes into the shared data, so
        // other figures of the same file then have it too.
        const auto shadow = std::ranges::find(bones_, kShadowPicture, &Bone::getAttachName);
        if (shadow == bones_.end()) return;

        data_->shadowBoneIndex = static_cast<int32_t>(shadow - bones_.begin());
    }
    getShadowBone()->setEnable(enable);
}

void Skeleton::enableSpBones(const AnimationData& animation) {
    for (const int32_t index : animation.boneIds) {
        // The shadow has its own switch. The index is not checked, so the animation must come from
        // this figure's own file.
        if (index != data_->shadowBoneIndex) bones_[index].setEnable(true);
    }
}

void Skeleton::disableSpBones() {
    for (const int32_t index : data_->spBones) {
        if (index != data_->shadowBoneIndex) bones_[index].setEnable(false);
    }
}

// Appearance

void Skeleton::attachSkin(const SkinData& skin) {
    for (const auto& [boneIndex, attachIndex] : skin.entries) {
        Bone* bone = getBone(boneIndex);
        if (!bone) {
            logError("A skin names bone %d, which %s lacks", boneIndex, data_->source.c_str());
            continue;
        }

        if (skin.activate) {
            bone->setActive(true);
            bone->setEnable(true);
        }
        bone->setAttachIndex(attachIndex);
    }
}

void Skeleton::detachSkin(const SkinData& skin) {
    for (const SkinData::Entry& entry : skin.entries) {
        Bone* bone = getBone(entry.boneIndex);
        if (!bone) continue;

        if (skin.activate) bone->setEnable(false);
        bone->setAttachIndex(kNoAttachment);
    }
}

void Skeleton::resetSkin() {
    for (Bone& bone : bones_) bone.setAttachIndex(0);
}

void Skeleton::setFlipX(bool flip) {
    flipX_ = flip;
    updateTransform();
}

void Skeleton::setFlipY(bool flip) {
    flipY_ = flip;
    updateTransform();
}

void Skeleton::setColor(float r, float g, float b, float a) {
    // The fixed factors are worked in here, so a change to them shows at the next tint: with all
    // factors 0.5, setColor(0.5f) stores 0.25.
    tint_ = {r * fixColor_.r, g * fixColor_.g, b * fixColor_.b, a * fixColor_.a};
}

void Skeleton::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    updateDisplayedOpacity(getDisplayedOpacity());
}

void Skeleton::updateDisplayedOpacity(uint8_t opacity) {
    tintedOpacity_ = opacity;
    // All four channels get the same value because the tint is premultiplied: an opacity of 51
    // gives 0.2. A colour set earlier is replaced.
    setColor(opacity / 255.0f);
}

// Geometry

engine::Size Skeleton::getSize() const {
    const engine::Size size(data_->width, data_->height);
    return {size.width * getScaleX(), size.height * getScaleY()};
}

bool Skeleton::hitTest(Vec2 point) const {
    return hitTest(point, static_cast<float>(data_->width), static_cast<float>(data_->height));
}

bool Skeleton::hitTest(Vec2 point, float width, float height) const {
    return engine::Rect(getPositionX() - width / 2, getPositionY(), width, height).contains(point);
}

Vec2 Skeleton::getCenterPoint() const {
    // A figure 200 high has its centre 40 above its position.
    return getPosition() + Vec2(0, data_->height) * kCenterHeight;
}

Vec2 Skeleton::getTopPoint() const {
    return getPosition() + Vec2(0, data_->height) * kTopHeight;
}

Vec2 Skeleton::getEffectPoint() const {
    const std::vector<int32_t>& points = data_->effectBones;
    if (points.empty()) return kOffScreen;

    return bones_[points[randomInt(static_cast<int>(points.size()))]].getWorldPosition();
}

Vec2 Skeleton::getGpPoint() const {
    const int32_t index = findBoneIndex("gp");
    return index == kNoBone ? Vec2() : bones_[index].getPosition();
}

Vec2 Skeleton::getLoadingPoint() const {
    const int32_t index = findBoneIndex("ss_loadingboard");
    return index == kNoBone ? Vec2() : bones_[index].getWorldPosition();
}

// Drawing

void Skeleton::setSpineBatch(SpineBatch* batch) {
    const RefPtr<SpineBatch> previous = std::exchange(spineBatch_, batch);
    // A batch made by setOwnDraw is a child of this figure and must go; a shared one hangs
    // elsewhere and is left alone.
    if (previous && previous->getParent() == this) removeChild(previous);
    ownDraw_ = false;
}

void Skeleton::setOwnDraw() {
    setSpineBatch(engine::create<SpineBatch>(kOwnBatchQuads));
    addChild(spineBatch_);
    // setSpineBatch clears the flag, so it is set last.
    ownDraw_ = true;
}

void Skeleton::attachNode(Node* node, bool above) {
    // Attaching a node again replaces its entry, so it is not drawn twice.
    removeAttachNode(node);
    attachedNodes_.push_back({node, above});
    if (node->getParent() != this) addChild(node);
}

void Skeleton::removeAttachNode(Node* node) {
    std::erase_if(attachedNodes_, [node](const AttachedNode& each) { return each.node == node; });
}

bool Skeleton::isAttached(const Node* node) const {
    return std::ranges::any_of(attachedNodes_,
                               [node](const AttachedNode& each) { return each.node == node; });
}

void Skeleton::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    // The bones already stand in the parent's coordinates here, so the figure's own transform is
    // left out and plain children are not visited.
    if (!ownDraw_) return draw(renderer, parentToWorld);

    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    sortChildren();
    visitChildren(renderer, toWorld, false);
    draw(renderer, toWorld);
    // Sends out the bones before the children in front are drawn, which would otherwise end up
    // behind them.
    spineBatch_->flush(renderer);
    visitChildren(renderer, toWorld, true);

    // For the children that draw into this figure's batch.
    spineBatch_->visit(renderer, toWorld);
}

void Skeleton::draw(Renderer& renderer, const Affine& toWorld) {
    if (!spineBatch_) return;

    // A fading parent tells nobody, so the figure looks for itself.
    if (getDisplayedOpacity() != tintedOpacity_) updateDisplayedOpacity(getDisplayedOpacity());

    // A node that was removed from the figure is still held by this list; without this step it
    // would go on being drawn.
    std::erase_if(attachedNodes_,
                  [this](const AttachedNode& each) { return each.node->getParent() != this; });

    visitAttached(renderer, toWorld, false);
    for (const int32_t index : data_->drawOrder)
        bones_[index].draw(renderer, *spineBatch_, toWorld);
    visitAttached(renderer, toWorld, true);
}

void Skeleton::visitAttached(Renderer& renderer, const Affine& toWorld, bool above) {
    for (const AttachedNode& each : attachedNodes_) {
        if (each.above == above) each.node->visit(renderer, toWorld);
    }
}

void Skeleton::visitChildren(Renderer& renderer, const Affine& toWorld, bool inFront) {
    for (Node* child : getChildren()) {
        const bool isInFront = child->getZOrder() >= 0;
        // A z-order of 0 counts as in front. Attached nodes are skipped, since draw visits them
        // and they would appear twice.
        if (isInFront == inFront && !isAttached(child)) child->visit(renderer, toWorld);
    }
}

}  // namespace vh
