#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace vh {

class Bone;
class Skeleton;

/// The keyframes of one property of one bone. Timelines are shared between figures, so the place
/// where the last keyframe search ended (the hint) is kept by the player.
class Timeline {
public:
    virtual ~Timeline() = default;

    float getDuration() const { return frameTimes_.back(); }
    int getKeyframeCount() const { return static_cast<int>(frameTimes_.size()); }
    int getLastFrameIndex() const { return getKeyframeCount() - 1; }

    /// Poses the bone as it is at `time`, blended in with weight `alpha`. Returns the next hint.
    int update(Skeleton& skeleton, int hint, float time, float alpha, bool reverse) const;

protected:
    /// There is at least one keyframe.
    Timeline(int32_t boneIndex, int keyframeCount);

    virtual int apply(Bone& bone, int hint, float time, float alpha, bool reverse) const = 0;

    bool isAtStart(float time) const { return time <= frameTimes_.front(); }
    bool isAtEnd(float time) const { return time >= frameTimes_.back(); }

    /// The first keyframe at or after a time that is neither at the start nor at the end.
    int findNextKeyframe(int hint, float time, bool reverse) const;

    std::vector<float> frameTimes_;

private:
    int32_t boneIndex_;
};

/// A timeline that eases from each keyframe to the next: linearly, not at all, or along a Bezier.
class CurveTimeline : public Timeline {
public:
    void setLinear(int index);
    void setStepped(int index);
    void setCurve(int index, float cx1, float cy1, float cx2, float cy2);

    /// How far the value has gone when `percent` of the time after keyframe `index` has passed.
    float getCurvePercent(int index, float percent) const;

protected:
    CurveTimeline(int32_t boneIndex, int keyframeCount);

    /// The eased progress from the keyframe before `next` towards `next`.
    float progressTowards(int next, float time) const;

private:
    /// A Bezier is kept as the forward differences of ten straight segments.
    struct Curve {
        enum class Kind { Linear, Stepped, Bezier };

        Kind kind = Kind::Linear;
        engine::Vec2 first;
        engine::Vec2 second;
        engine::Vec2 third;
    };

    std::vector<Curve> curves_;
};

/// Degrees added to the set-up rotation; it always turns the short way round.
class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline(int32_t boneIndex, int keyframeCount);
    void setKeyframe(int index, float time, float angle);

private:
    int apply(Bone& bone, int hint, float time, float alpha, bool reverse) const override;

    std::vector<float> angles_;
};

/// An offset from the set-up position.
class TranslateTimeline : public CurveTimeline {
public:
    TranslateTimeline(int32_t boneIndex, int keyframeCount);
    void setKeyframe(int index, float time, float x, float y);

protected:
    /// `base` plus the value between the keyframe `next` and the one before it.
    engine::Vec2 interpolate(engine::Vec2 base, int next, float time) const;

    std::vector<engine::Vec2> values_;

private:
    int apply(Bone& bone, int hint, float time, float alpha, bool reverse) const override;
};

/// A value v gives the set-up scale - 1 + v.
class ScaleTimeline : public TranslateTimeline {
public:
    using TranslateTimeline::TranslateTimeline;

private:
    int apply(Bone& bone, int hint, float time, float alpha, bool reverse) const override;
};

/// Fades a bone: one factor for all four channels, as colours are premultiplied.
class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int32_t boneIndex, int keyframeCount);
    void setKeyframe(int index, float time, float value);

private:
    int apply(Bone& bone, int hint, float time, float alpha, bool reverse) const override;

    std::vector<float> values_;
};

/// Switches between a bone's pictures.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int32_t boneIndex, int keyframeCount);
    void setKeyframe(int index, float time, int32_t attachment);

private:
    int apply(Bone& bone, int hint, float time, float alpha, bool reverse) const override;

    std::vector<int32_t> frameAttachments_;
};

}  // namespace vh
