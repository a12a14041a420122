#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/skeleton/timeline.h"
#include "engine/base/geometry.h"

namespace vh {

/// The index that stands for no bone, and the one that stands for no picture.
inline constexpr int32_t kNoBone = -1;
inline constexpr int32_t kNoAttachment = -1;

/// Scales, then rotates (degrees, counter-clockwise), then moves to (x, y).
engine::Affine poseTransform(float x, float y, float rotation, float scaleX, float scaleY);

/// One picture that a bone can show, and where it sits on the bone.
struct AttachmentData {
    void load(float x, float y, float rotation, float scaleX, float scaleY);

    std::string name;
    std::string secondName;
    engine::Affine transform;
};

/// A bone's set-up pose, relative to its parent, and its pictures.
struct BoneData {
    std::string name;
    int32_t parent = kNoBone;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Not mirrored when the figure is, as suits lettering.
    bool noFlip = false;
    /// A special bone shows only in the animations that move it, and ignores the figure's tint.
    bool isSp = false;
    std::vector<AttachmentData> attachments;
    float alpha = 1;
    bool mark = false;
};

/// The timelines of one named animation.
struct AnimationData {
    float duration = 0;
    std::vector<std::unique_ptr<Timeline>> timelines;
    std::vector<int32_t> boneIds;
    /// Played as a fading blend over whatever pose the figure has.
    bool mixed = false;
};

/// The contents of one skeleton file, shared by all figures made from it.
/// There is at least one bone, parents come before their children, and every index is valid.
struct SkeletonData {
    const BoneData* findBone(std::string_view boneName) const;
    int32_t findBoneIndex(std::string_view boneName) const;
    bool isSpBone(int32_t index) const;
    bool hasBone(int32_t index) const;

    const AnimationData* findAnimation(std::string_view animationName) const;

    /// The file's path, for log lines.
    std::string source;
    std::vector<BoneData> bones;
    int32_t shadowBoneIndex = kNoBone;
    std::vector<int32_t> spBones;
    std::vector<int32_t> drawOrder;
    std::vector<int32_t> effectBones;
    int32_t width = 0;
    int32_t height = 0;
    std::map<std::string, AnimationData, std::less<>> animations;
};

}  // namespace vh
