/*
 * Applies keyframed values to the bones of a skeleton. `update` finds the bone and passes it to
 * the `apply` of the timeline's kind, which finds the keyframes around the time, interpolates
 * along the curve of the earlier one and blends the result into the bone by `alpha`. Rotation,
 * position and scale keyframes are relative to the bone's set-up pose. The returned number is the
 * hint for the next call, so that forward play need not search from the beginning; the caller has
 * to keep it.
 */
#include "assets/skeleton/timeline.h"

#include <algorithm>
#include <cmath>

#include "assets/skeleton/skeleton.h"

namespace vh {
namespace {

using engine::Vec2;

// The factors in `setCurve` are worked out for steps of a tenth, so the two must change together.
constexpr int kBezierSegments = 10;

/// The same turn within -180..180 degrees.
float shortestTurn(float degrees) {
    if (std::abs(degrees) <= 180) return degrees;

    // `fmod` keeps the sign, so the rest lies between -360 and 360 and one correction is enough:
    // 270 becomes -90, and -340 becomes 20.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) return degrees - 360;
    return degrees < -180 ? degrees + 360 : degrees;
}

float blend(float from, float to, float weight) {
    return from + (to - from) * weight;
}

/// The height at `x` of the straight line between two points.
float heightOnLine(Vec2 from, Vec2 to, float x) {
    // A vertical line has no single height and would divide by zero, so the later point counts.
    if (to.x == from.x) return to.y;
    return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
}

}  // namespace

// The keyframe slots are all created here; `setKeyframe` fills them by index and does not add any.
Timeline::Timeline(int32_t boneIndex, int keyframeCount)
    : frameTimes_(keyframeCount), boneIndex_(boneIndex) {}

// For a missing or disabled bone nothing is changed and the hint comes back as it was.
int Timeline::update(Skeleton& skeleton, int hint, float time, float alpha, bool reverse) const {
    Bone* bone = skeleton.getBone(boneIndex_);
    return bone && bone->getEnable() ? apply(*bone, hint, time, alpha, reverse) : hint;
}

// Finds the first keyframe at or after `time`, but at least 1, so that the one before it exists.
// With times 0, 0.5, 1 and 2, a time of 0.7 gives 2. The forward scan starts at the hint and
// cannot step back, so the hint must not lie beyond the keyframe sought. In reverse the time
// falls, so the scan starts from the front.
int Timeline::findNextKeyframe(int hint, float time, bool reverse) const {
    const int last = getLastFrameIndex();

    int next = reverse ? 1 : std::max(hint, 1);
    while (next < last && frameTimes_[next] < time) ++next;
    return next;
}

CurveTimeline::CurveTimeline(int32_t boneIndex, int keyframeCount)
    : Timeline(boneIndex, keyframeCount), curves_(keyframeCount) {}

void CurveTimeline::setLinear(int index) {
    curves_[index].kind = Curve::Kind::Linear;
}

void CurveTimeline::setStepped(int index) {
    curves_[index].kind = Curve::Kind::Stepped;
}

// Prepares the curve from (0, 0) to (1, 1) for forward differencing: `first` is the step to the
// point at one tenth, `second` the change of that step, and `third` the constant change of
// `second`. Control points (0.25, 0) and (0.75, 1) give a first step of (0.082, 0.028).
void CurveTimeline::setCurve(int index, float cx1, float cy1, float cx2, float cy2) {
    const Vec2 c1{cx1, cy1};
    const Vec2 c2{cx2, cy2};
    const Vec2 quadratic = c1 * -2.0f + c2;
    const Vec2 cubic = (c1 - c2) * 3.0f + Vec2{1, 1};

    curves_[index] = {.kind = Curve::Kind::Bezier,
                      .first = c1 * 0.3f + quadratic * 0.03f + cubic * 0.001f,
                      .second = quadratic * 0.06f + cubic * 0.006f,
                      .third = cubic * 0.006f};
}

// Takes the share of time that has passed as x and returns the curve's y, the share of the change
// in value. It walks the segments until one reaches x and reads the height off that straight
// piece. With the first step (0.082, 0.028), 0.041 gives 0.014.
float CurveTimeline::getCurvePercent(int index, float percent) const {
    const Curve& curve = curves_[index];
    if (curve.kind == Curve::Kind::Linear) return percent;
    // Holds the earlier keyframe's value until the next one takes over.
    if (curve.kind == Curve::Kind::Stepped) return 0;

    Vec2 step = curve.first;
    Vec2 bend = curve.second;
    Vec2 point;
    for (int segment = 1; segment < kBezierSegments; ++segment) {
        const Vec2 end = point + step;
        if (percent <= end.x) return heightOnLine(point, end, percent);

        point = end;
        // The step must grow by the present bend before the bend itself changes, or the points
        // leave the curve.
        step += bend;
        bend += curve.third;
    }
    // The last segment ends at exactly (1, 1), so rounding errors from the additions cannot keep
    // the value from arriving.
    return heightOnLine(point, {1, 1}, percent);
}

float CurveTimeline::progressTowards(int next, float time) const {
    const float start = frameTimes_[next - 1];
    const float span = frameTimes_[next] - start;
    // Between keyframes at 0.5 and 1.5, a time of 0.75 gives 0.25. Two keyframes at the same time
    // count as passed, which avoids a division by zero.
    const float percent = span > 0 ? std::clamp((time - start) / span, 0.0f, 1.0f) : 1.0f;
    return getCurvePercent(next - 1, percent);
}

RotateTimeline::RotateTimeline(int32_t boneIndex, int keyframeCount)
    : CurveTimeline(boneIndex, keyframeCount), angles_(keyframeCount) {}

void RotateTimeline::setKeyframe(int index, float time, float angle) {
    frameTimes_[index] = time;
    angles_[index] = angle;
}

// At either end the angle is set outright and `alpha` has no effect; between the keyframes the
// bone turns from its present rotation towards the target.
int RotateTimeline::apply(Bone& bone, int hint, float time, float alpha, bool reverse) const {
    const float setUp = bone.getData().rotation;
    if (isAtStart(time) || isAtEnd(time)) {
        bone.rotation = setUp + (isAtStart(time) ? angles_.front() : angles_.back());
        return hint;
    }

    const int next = findNextKeyframe(hint, time, reverse);
    // From 170 to -170 degrees this turns 20 degrees forward instead of 340 back.
    const float turn = shortestTurn(angles_[next] - angles_[next - 1]);
    const float target = angles_[next - 1] + turn * progressTowards(next, time) + setUp;
    bone.rotation += shortestTurn(target - bone.rotation) * alpha;
    return next;
}

TranslateTimeline::TranslateTimeline(int32_t boneIndex, int keyframeCount)
    : CurveTimeline(boneIndex, keyframeCount), values_(keyframeCount) {}

void TranslateTimeline::setKeyframe(int index, float time, float x, float y) {
    frameTimes_[index] = time;
    values_[index] = {x, y};
}

// `base` is what the keyframes are added to, which lets position and scale share this.
Vec2 TranslateTimeline::interpolate(Vec2 base, int next, float time) const {
    const Vec2 previous = values_[next - 1];
    return base + previous + (values_[next] - previous) * progressTowards(next, time);
}

// The start position is set outright, while the end position is blended by `alpha` like those in
// between.
int TranslateTimeline::apply(Bone& bone, int hint, float time, float alpha, bool reverse) const {
    const Vec2 setUp{bone.getData().x, bone.getData().y};
    if (isAtStart(time)) {
        bone.x = setUp.x + values_.front().x;
        bone.y = setUp.y + values_.front().y;
        return hint;
    }

    Vec2 target = setUp + values_.back();
    if (!isAtEnd(time)) {
        hint = findNextKeyframe(hint, time, reverse);
        target = interpolate(setUp, hint, time);
    }
    bone.x = blend(bone.x, target.x, alpha);
    bone.y = blend(bone.y, target.y, alpha);
    return hint;
}

int ScaleTimeline::apply(Bone& bone, int hint, float time, float alpha, bool reverse) const {
    // Scales add up instead of multiplying: a set-up scale of 1.5 and a keyframe of 1.2 give 1.7,
    // and a keyframe of 1 leaves the set-up scale alone.
    const Vec2 base{bone.getData().scaleX - 1, bone.getData().scaleY - 1};
    if (isAtStart(time) || isAtEnd(time)) {
        const Vec2 scale = base + (isAtStart(time) ? values_.front() : values_.back());
        bone.scaleX = scale.x;
        bone.scaleY = scale.y;
        return hint;
    }

    const int next = findNextKeyframe(hint, time, reverse);
    const Vec2 target = interpolate(base, next, time);
    bone.scaleX = blend(bone.scaleX, target.x, alpha);
    bone.scaleY = blend(bone.scaleY, target.y, alpha);
    return next;
}

ColorTimeline::ColorTimeline(int32_t boneIndex, int keyframeCount)
    : CurveTimeline(boneIndex, keyframeCount), values_(keyframeCount) {}

void ColorTimeline::setKeyframe(int index, float time, float value) {
    frameTimes_[index] = time;
    values_[index] = value;
}

int ColorTimeline::apply(Bone& bone, int hint, float time, float alpha, bool reverse) const {
    if (isAtStart(time) || isAtEnd(time)) {
        bone.setColor(isAtStart(time) ? values_.front() : values_.back());
        return hint;
    }

    const int next = findNextKeyframe(hint, time, reverse);
    const float value = blend(values_[next - 1], values_[next], progressTowards(next, time));
    // Values below 1 are blended with the bone's present alpha: from 0.4 towards 0.8 with a weight
    // of 0.5 gives 0.6. A value of 1 or more is set at once.
    bone.setColor(value < 1 ? blend(bone.getColor().a, value, alpha) : value);
    return next;
}

AttachmentTimeline::AttachmentTimeline(int32_t boneIndex, int keyframeCount)
    : Timeline(boneIndex, keyframeCount), frameAttachments_(keyframeCount) {}

void AttachmentTimeline::setKeyframe(int index, float time, int32_t attachment) {
    frameTimes_[index] = time;
    frameAttachments_[index] = attachment;
}

// Pictures cannot be mixed, so the weight is ignored. The result is the keyframe shown, from which
// the next forward search can start.
int AttachmentTimeline::apply(Bone& bone, int hint, float time, float /*alpha*/,
                              bool reverse) const {
    int shown = isAtStart(time) ? 0 : getLastFrameIndex();
    if (!isAtStart(time) && !isAtEnd(time)) {
        // The keyframe that was passed last, in the direction of play.
        const int next = findNextKeyframe(hint, time, reverse);
        // With keyframes at 0, 1 and 2 and a time of 1.5, forward play shows keyframe 1 and
        // reverse play keyframe 2.
        shown = reverse ? next : next - 1;
    }

    bone.setAttachIndex(frameAttachments_[shown]);
    return shown;
}

}  // namespace vh
