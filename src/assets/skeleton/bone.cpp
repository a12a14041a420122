/*
 * Poses one bone of a figure and draws the picture attached to it. The attachment setters pick a
 * picture and leave its size and placement in corners_; the pose values go through the update
 * methods into transform_; draw combines both with toWorld to place the quad. A parent has to be
 * updated before its children, since they read its transform_, worldScale_ and worldRotation_. A
 * picture that isn't found is noted in missingPicture_ and logged by draw once the bone is
 * visible.
 */
#include "assets/skeleton/bone.h"

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "util/log.h"

namespace vh {
namespace {

using engine::Affine;

/// A folder of pictures may come packed into a sheet beside it, "image/war_hero_orc.plist" for
/// "image/war_hero_orc/", whose frames are named by the paths of the files. Their names cannot
/// clash with those of other folders, so the frames go to the shared cache, loaded on first need.
const engine::SpriteFrame* findPackedPicture(const std::string& folder, const std::string& file) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    if (const engine::SpriteFrame* frame = frames.find(file)) return frame;

    const std::string sheet = folder.substr(0, folder.find_last_not_of('/') + 1) + ".plist";
    if (!engine::FileUtils::instance().isFileExist(sheet) || !frames.addSheet(sheet))
        return nullptr;
    return frames.find(file);
}

/// An easing curve may overshoot, hence the limits.
uint8_t toChannel(float factor) {
    // The lower limit is needed because casting a negative float to uint8_t is undefined. A factor
    // of 0.5 gives 127.
    return factor > 0 ? static_cast<uint8_t>(std::min(factor, 1.0f) * 255) : 0;
}

}  // namespace

Bone::Bone(BoneData& data, const Skeleton& skeleton, const Bone* parent)
    : data_(data), skeleton_(skeleton), parent_(parent) {
    setToBindPose();
}

void Bone::setEnable(bool enable) {
    // An inactive bone can be switched off but not on.
    if (active_ || !enable) enable_ = enable;
}

void Bone::setAttachIndex(int32_t index) {
    const std::vector<AttachmentData>& attachments = data_.attachments;
    if (index == kNoAttachment || attachments.empty()) {
        attachment_ = nullptr;
        attachName_.clear();
        missingPicture_.clear();
        clearPicture();
        return;
    }

    // Any other index outside the list falls back to the first attachment: 7 in a list of 3 gives
    // 0.
    const bool isListed = index >= 0 && index < std::ssize(attachments);
    const AttachmentData& attachment = attachments[isListed ? index : 0];
    if (attachment.name == attachName_) return;

    // Set before the picture, because setPictureSize reads the placement from it.
    attachment_ = &attachment;
    setAttachInternal(attachment.name);
}

void Bone::setAttachName(std::string_view name) {
    const auto found = std::ranges::find(data_.attachments, name, &AttachmentData::name);
    // A name outside the list is still tried as a picture, with the placement of whatever
    // attachment is current.
    if (found == data_.attachments.end()) return setAttachInternal(name);

    setAttachIndex(static_cast<int32_t>(found - data_.attachments.begin()));
}

void Bone::setAttachInternal(std::string_view name) {
    missingPicture_.clear();

    if (skeleton_.usesImageFolder()) {
        showPictureFile(name);
    } else {
        showFrame(name);
    }
}

void Bone::showFrame(std::string_view name) {
    // Set even if the frame turns out to be missing, so setAttachIndex doesn't search for the same
    // name again.
    attachName_ = name;

    if (const engine::SpriteFrame* frame = setSpriteFrame(attachName_)) {
        setPictureSize(frame->getOriginalSize());
    } else {
        missingPicture_ = attachName_;
    }
}

void Bone::showPictureFile(std::string_view name) {
    const std::string file = skeleton_.getImageFolder() + std::string(name) + ".png";
    if (const engine::SpriteFrame* frame = findPackedPicture(skeleton_.getImageFolder(), file)) {
        attachName_ = name;
        setSpriteFrame(file);
        setPictureSize(frame->getOriginalSize());
        return;
    }

    if (!engine::FileUtils::instance().isFileExist(file)) {
        // Here attachName_ keeps its old value, so asking for this name again repeats the search.
        missingPicture_ = file;
        return;
    }

    // Not through the frame cache: races share picture names, and figures come and go.
    engine::Texture* texture = engine::TextureCache::instance().addImage(file);
    attachName_ = name;
    setTexture2D(texture);
    if (texture) setPictureSize(texture->getSize());
}

void Bone::setPictureSize(engine::Size size) {
    const Affine placement = attachment_ ? attachment_->transform : Affine();
    // The quad's corners run from -1 to 1, hence the halves: a 64 by 32 picture has its corner (1,
    // 1) at (32, 16) before the placement.
    corners_ = placement * Affine::scaling(size.width / 2, size.height / 2);
}

void Bone::checkAttachData_shadowBone() {
    if (!attachment_ && !data_.attachments.empty()) attachment_ = &data_.attachments.front();
}

void Bone::setToBindPose() {
    resetPose();
    if (!data_.attachments.empty()) resetColor();
}

void Bone::resetPose() {
    x = data_.x;
    y = data_.y;
    rotation = data_.rotation;
    scaleX = data_.scaleX;
    scaleY = data_.scaleY;
}

void Bone::updateTransformForRoot(const Bone* boundBone) {
    updateTransformInternal(boundBone);
    // With own draw the root stays in the figure's space. Otherwise the node's transform, scale
    // and rotation go in here and reach the children through this bone.
    if (skeleton_.isOwnDraw()) return;

    transform_ = skeleton_.getNodeToParentTransform() * transform_;
    worldScale_.x *= skeleton_.getScaleX();
    worldScale_.y *= skeleton_.getScaleY();

    // Nodes turn clockwise and bones the other way, except in a mirror.
    const bool mirrored = skeleton_.getFlipX() != skeleton_.getFlipY();
    // Exactly one flip makes a mirror: a node rotation of 30 then adds 30, but -30 with no flip or
    // both.
    worldRotation_ += mirrored ? skeleton_.getRotation() : -skeleton_.getRotation();
}

void Bone::updateTransformInternal(const Bone* parent) {
    worldPosition_ = {x, y};
    worldScale_ = {scaleX, scaleY};
    worldRotation_ = rotation;
    if (parent) {
        // Only the position goes through the parent's matrix. Scales multiply and rotations add:
        // 30 under 45 gives 75, and a scale of 2 under 1.5 gives 3.
        worldPosition_ = parent->transform_.apply(worldPosition_);
        worldScale_.x *= parent->worldScale_.x;
        worldScale_.y *= parent->worldScale_.y;
        worldRotation_ += parent->worldRotation_;
    }

    transform_ = poseTransform(worldPosition_.x, worldPosition_.y, worldRotation_, worldScale_.x,
                               worldScale_.y);
    // Mirrors the axes but not the position, which for a child has already gone through the
    // parent's matrix. The noFlip setting exempts a bone from the X flip only.
    if (skeleton_.getFlipX() && !data_.noFlip) {
        transform_.a = -transform_.a;
        transform_.c = -transform_.c;
    }
    if (skeleton_.getFlipY()) {
        transform_.b = -transform_.b;
        transform_.d = -transform_.d;
    }
}

void Bone::draw(engine::Renderer& renderer, SpineBatch& batch, const Affine& toWorld) {
    if (forceNoDraw_ || !enable_) return;
    // Comes after the check above, so a bone that isn't drawn logs nothing yet.
    if (!missingPicture_.empty() && getVisible()) reportMissingPicture();
    if (!hasPicture()) return;

    placeCorners(toWorld);
    quad_.setColor(drawColor());
    SpriteBatchItem::draw(renderer, batch);
}

void Bone::reportMissingPicture() {
    logError("Missing picture \"%s\" on bone \"%s\" of %s", missingPicture_.c_str(),
             data_.name.c_str(), skeleton_.getData().source.c_str());
    // Forgotten once logged, or every further draw would log it again.
    missingPicture_.clear();
}

void Bone::placeCorners(const Affine& toWorld) {
    // Where transform_ is mirrored in X, trading the left and right corners turns the picture
    // itself back; getAllImageFlipX leaves it mirrored.
    const bool swapSides = skeleton_.getFlipX() && !skeleton_.getAllImageFlipX();
    const float right = swapSides ? -1 : 1;

    const Affine place = toWorld * transform_ * corners_;
    quad_.topLeft.position = place.apply(engine::Vec2{-right, 1});
    quad_.bottomLeft.position = place.apply(engine::Vec2{-right, -1});
    quad_.topRight.position = place.apply(engine::Vec2{right, 1});
    quad_.bottomRight.position = place.apply(engine::Vec2{right, -1});
}

engine::Color4 Bone::drawColor() const {
    // Bones marked isSp skip the figure's tint unless the skeleton enables it for them. Color and
    // tint multiply: 0.5 by 0.5 gives 0.25, stored as 63.
    const bool tinted = !data_.isSp || skeleton_.getSpBoneColorEnable();
    const engine::ColorF tint = tinted ? skeleton_.getTint() : engine::ColorF();
    return {toChannel(color_.r * tint.r), toChannel(color_.g * tint.g),
            toChannel(color_.b * tint.b), toChannel(color_.a * tint.a)};
}

}  // namespace vh
