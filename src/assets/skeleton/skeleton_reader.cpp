/*
 * Turns the JSON of a skeleton file into a `SkeletonData`. `build` reads the bones first, because
 * the bone lists and the animation tracks name bones by index and are checked against them. Each
 * entry of a track picks a loader by its type and becomes a timeline, and the longest timeline
 * sets the animation's duration. `load` takes a skeleton that the prefetch threads have built, or
 * else reads and parses the file on the calling thread; both ways go through `parse`, so they
 * apply the same checks.
 */
#include "assets/skeleton/skeleton_reader.h"

#include "engine/services/file_utils.h"
#include "util/file_prefetch.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {
namespace {

using Json::Value;

// The x and y of the two control points that `setCurve` takes.
constexpr int kBezierNumbers = 4;

/// Logs an index that names no bone.
bool checkBone(const SkeletonData& data, int32_t index, const char* use) {
    if (data.hasBone(index)) return true;

    logError("Skeleton %s: \"%s\" names bone %d, which does not exist", data.source.c_str(), use,
             index);
    return false;
}

AttachmentData loadAttachment(const Value& json) {
    AttachmentData attachment;
    attachment.name = JsonUtil::getString(json, "v");
    attachment.secondName = JsonUtil::getString(json, "v1");
    attachment.load(JsonUtil::getFloat(json, "x"), JsonUtil::getFloat(json, "y"),
                    JsonUtil::getFloat(json, "rot"), JsonUtil::getFloat(json, "scale_x", 1),
                    JsonUtil::getFloat(json, "scale_y", 1));
    return attachment;
}

// Scale and alpha fall back to 1, so that a bone whose entry leaves them out is neither shrunk nor
// faded.
BoneData loadBone(const Value& json) {
    BoneData bone;
    bone.name = JsonUtil::getString(json, "name");
    bone.parent = JsonUtil::getInt(json, "p_id");
    bone.x = JsonUtil::getFloat(json, "x");
    bone.y = JsonUtil::getFloat(json, "y");
    bone.rotation = JsonUtil::getFloat(json, "rot");
    bone.scaleX = JsonUtil::getFloat(json, "scale_x", 1);
    bone.scaleY = JsonUtil::getFloat(json, "scale_y", 1);
    bone.noFlip = JsonUtil::getBool(json, "noFlip");
    bone.mark = JsonUtil::getBool(json, "mark");
    bone.alpha = JsonUtil::getFloat(json, "alpha", 1);

    // Attachment keyframes choose a picture by its number, so the order of the file must be kept.
    for (const Value& attachment : JsonUtil::elements(json, "attach")) {
        bone.attachments.push_back(loadAttachment(attachment));
    }
    return bone;
}

// Appends the bones in file order, so that an index in the file is also the index in `data.bones`,
// and a parent comes before its children. A bad parent fails the whole skeleton; leaving out just
// that bone would shift the index of every later one.
bool loadBones(const Value& root, SkeletonData& data) {
    data.bones.reserve(JsonUtil::count(root, "bones"));
    for (const Value& json : JsonUtil::elements(root, "bones")) {
        BoneData bone = loadBone(json);

        // Only the bones before this one exist so far, as a parent must.
        if (bone.parent != kNoBone && !checkBone(data, bone.parent, "p_id")) return false;
        data.bones.push_back(std::move(bone));
    }

    if (data.bones.empty()) logError("Skeleton %s has no bones", data.source.c_str());
    return !data.bones.empty();
}

// Keeps the file's order and any duplicates. A bad index is left out, so the result can be shorter
// than the list in the file.
std::vector<int32_t> loadBoneList(const Value& root, const char* key, const SkeletonData& data) {
    std::vector<int32_t> indices;
    for (const Value& json : JsonUtil::elements(root, key)) {
        const int32_t index = JsonUtil::asInt(json);
        if (checkBone(data, index, key)) indices.push_back(index);
    }
    return indices;
}

bool loadSkeletonData(const Value& root, SkeletonData& data) {
    if (!loadBones(root, data)) return false;

    // A missing key means no shadow and is not logged. An index that names no bone is logged, and
    // `shadowBoneIndex` then keeps its initial value.
    const int32_t shadow = JsonUtil::getInt(root, "shadow", kNoBone);
    if (shadow != kNoBone && checkBone(data, shadow, "shadow")) data.shadowBoneIndex = shadow;

    data.spBones = loadBoneList(root, "sp_array", data);
    data.drawOrder = loadBoneList(root, "draw_order", data);
    data.effectBones = loadBoneList(root, "efct_ids", data);
    data.width = JsonUtil::getInt(root, "wid");
    data.height = JsonUtil::getInt(root, "hei");

    // These indices passed `checkBone` in `loadBoneList`, so they can be used here without another
    // test.
    for (const int32_t index : data.spBones) data.bones[index].isSp = true;
    return true;
}

// Four numbers make a Bezier curve and "stepped" holds the value. Anything else, a missing "cv"
// included, leaves the curve as the timeline constructed it.
void loadCurve(const Value& curve, CurveTimeline& timeline, int index) {
    if (JsonUtil::count(curve) == kBezierNumbers) {
        const auto number = [&curve](int i) { return JsonUtil::asFloat(curve[i]); };
        timeline.setCurve(index, number(0), number(1), number(2), number(3));
    } else if (curve.isString() && curve.asString() == "stepped") {
        timeline.setStepped(index);
    }
}

void loadKeyframe(const Value& key, RotateTimeline& timeline, int index, float time) {
    timeline.setKeyframe(index, time, JsonUtil::getFloat(key, "ang"));
}

/// Scale keyframes look the same.
void loadKeyframe(const Value& key, TranslateTimeline& timeline, int index, float time) {
    timeline.setKeyframe(index, time, JsonUtil::getFloat(key, "x"), JsonUtil::getFloat(key, "y"));
}

/// The file's "alpha" runs from 1 (invisible) to 2.
void loadKeyframe(const Value& key, ColorTimeline& timeline, int index, float time) {
    // Shifts the range to 0..1: 1.25 in the file becomes 0.25.
    timeline.setKeyframe(index, time, JsonUtil::getFloat(key, "alpha") - 1);
}

/// The file counts pictures from 1, and 0 shows none.
void loadKeyframe(const Value& key, AttachmentTimeline& timeline, int index, float time) {
    const int32_t number = JsonUtil::getInt(key, "att");
    // Picture 3 becomes index 2, and 0 becomes -1 for no picture. A negative number gives index 0,
    // the first picture.
    timeline.setKeyframe(index, time, number < 0 ? 0 : number - 1);
}

// Builds one timeline with a slot for each keyframe; the type of `Kind` selects the `loadKeyframe`
// overload. `keys` must not be empty, and its times must ascend, because they are stored as they
// come and `findNextKeyframe` scans them in order.
template <class Kind>
std::unique_ptr<Timeline> loadTimeline(const Value& keys, int32_t boneIndex) {
    auto timeline = std::make_unique<Kind>(boneIndex, static_cast<int>(keys.size()));

    int index = 0;
    for (const Value& key : keys) {
        loadKeyframe(key, *timeline, index, JsonUtil::getFloat(key, "t"));
        // Attachment timelines switch pictures without any blending and have no curves, so this
        // call would not compile for them.
        if constexpr (std::is_base_of_v<CurveTimeline, Kind>) {
            loadCurve(JsonUtil::member(key, "cv"), *timeline, index);
        }
        ++index;
    }
    return timeline;
}

using TimelineLoader = std::unique_ptr<Timeline> (*)(const Value& keys, int32_t boneIndex);

constexpr std::pair<std::string_view, TimelineLoader> kTimelineLoaders[] = {
    {"rot", loadTimeline<RotateTimeline>},     {"scl", loadTimeline<ScaleTimeline>},
    {"tras", loadTimeline<TranslateTimeline>}, {"colr", loadTimeline<ColorTimeline>},
    {"att", loadTimeline<AttachmentTimeline>},
};

// Null for a type that is not in the table; `loadTrack` then skips the entry without logging it.
TimelineLoader findTimelineLoader(std::string_view type) {
    for (const auto& [name, loader] : kTimelineLoaders) {
        if (name == type) return loader;
    }
    return nullptr;
}

// Adds one bone's timelines to the animation. A track with a wrong bone is dropped whole, while a
// bad entry inside a track costs only that entry.
void loadTrack(const Value& track, const SkeletonData& data, AnimationData& animation) {
    const int32_t boneIndex = JsonUtil::getInt(track, "id");
    if (!checkBone(data, boneIndex, "id")) return;

    // Recorded before the timelines are read, so the bone is listed even if none of its entries
    // can be used.
    animation.boneIds.push_back(boneIndex);
    for (const Value& json : JsonUtil::elements(track, "v")) {
        const TimelineLoader load = findTimelineLoader(JsonUtil::getString(json, "t"));
        if (!load) continue;

        const Value& keys = JsonUtil::elements(json, "v");
        // The timelines read their first and last keyframe without checking that there is one, so
        // an empty one must not be created.
        if (keys.empty()) {
            logError("Skeleton %s: a timeline of bone %d has no keyframes", data.source.c_str(),
                     boneIndex);
            continue;
        }

        const auto& timeline = animation.timelines.emplace_back(load(keys, boneIndex));
        // Timelines of 0.8 and 1.2 give the animation a duration of 1.2.
        animation.duration = std::max(animation.duration, timeline->getDuration());
    }
}

AnimationData loadAnimationData(const Value& json, const SkeletonData& data) {
    AnimationData animation;
    animation.mixed = JsonUtil::getBool(json, "mixed");
    for (const Value& track : JsonUtil::elements(json, "v")) loadTrack(track, data, animation);
    return animation;
}

std::unique_ptr<SkeletonData> build(const Value& root, const std::string& source) {
    auto data = std::make_unique<SkeletonData>();
    // Set before anything is read, because the log lines of the steps below name the source.
    data->source = source;
    if (!loadSkeletonData(root, *data)) return nullptr;

    // This has to follow `loadSkeletonData`, as the tracks are checked against the finished bones.
    for (const Value& json : JsonUtil::elements(root, "anim")) {
        data->animations.emplace(JsonUtil::getString(json, "name"), loadAnimationData(json, *data));
    }
    return data;
}

/// Whole skeletons, built on the threads: for a file that is rejected, null.
FilePrefetch<std::unique_ptr<SkeletonData>>& prefetched() {
    // Made on first use and shared by `load`, `prefetch` and `dropPrefetched`.
    static FilePrefetch<std::unique_ptr<SkeletonData>> files;
    return files;
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonReader::load(const std::string& path) {
    // There are two levels here: the outer value tells whether a prefetched result exists, and the
    // pointer inside is null if that file was rejected. Such a null is returned as it is, so the
    // file is not read and logged a second time.
    if (auto built = prefetched().take(path)) return std::move(*built);

    const auto text = engine::FileUtils::instance().readFile(path);
    if (!text) {
        logError("Skeleton %s cannot be read", path.c_str());
        return nullptr;
    }
    return parse(*text, path);
}

std::unique_ptr<SkeletonData> SkeletonReader::parse(std::string_view text,
                                                    const std::string& source) {
    const std::optional<Value> root = JsonUtil::parse(text);
    if (!root) {
        logError("Skeleton %s is not valid JSON", source.c_str());
        return nullptr;
    }
    return build(*root, source);
}

void SkeletonReader::prefetch(std::vector<std::string> paths) {
    constexpr int kThreads = 3;
    prefetched().start(
        std::move(paths),
        [](const std::string& path) { return engine::FileUtils::instance().readFile(path); },
        [](const std::string& path, std::string_view text) {
            // Runs on a prefetch thread, so `parse` must keep to the skeleton it is building and
            // change no shared data. The optional holds a value even when the pointer is null,
            // which is how a rejection reaches `load`.
            return std::optional(parse(text, path));
        },
        kThreads,
        [](const std::string& path) { return engine::FileUtils::instance().stampFile(path); });
}

void SkeletonReader::dropPrefetched() {
    prefetched().clear();
}

}  // namespace vh
