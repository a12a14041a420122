/*
 * Builds the matrices for bones and pictures, and looks up bones and animations by name or index.
 */
#include "assets/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

namespace vh {

engine::Affine poseTransform(float x, float y, float rotation, float scaleX, float scaleY) {
    constexpr float kRadiansPerDegree = 0.017453292f;

    // Without a turn the sine terms are zero, so the cosine and sine need not be computed.
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};

    const float cosine = std::cos(rotation * kRadiansPerDegree);
    const float sine = std::sin(rotation * kRadiansPerDegree);
    // The first pair is where the x axis goes: at 90 degrees with a scale of (2, 1) the pairs are
    // about (0, 2) and (-1, 0).
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

void AttachmentData::load(float x, float y, float rotation, float scaleX, float scaleY) {
    transform = poseTransform(x, y, rotation, scaleX, scaleY);
}

const BoneData* SkeletonData::findBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &BoneData::name);
    return found == bones.end() ? nullptr : &*found;
}

int32_t SkeletonData::findBoneIndex(std::string_view boneName) const {
    const BoneData* bone = findBone(boneName);
    // The distance from the start of the list: the third bone gives 2.
    return bone ? static_cast<int32_t>(bone - bones.data()) : kNoBone;
}

bool SkeletonData::isSpBone(int32_t index) const {
    return std::ranges::find(spBones, index) != spBones.end();
}

bool SkeletonData::hasBone(int32_t index) const {
    return index >= 0 && index < std::ssize(bones);
}

const AnimationData* SkeletonData::findAnimation(std::string_view animationName) const {
    const auto found = animations.find(animationName);
    return found == animations.end() ? nullptr : &found->second;
}

}  // namespace vh
