#pragma once

#include <cstdint>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

/// Which picture some bones of a skeleton show: a class's gear or one piece of a hero's outfit.
/// It is plain data; the skeleton puts it on and takes it off.
struct SkinData {
    static constexpr int32_t kNoAttachment = -1;

    struct Entry {
        int32_t boneIndex = 0;
        int32_t attachIndex = kNoAttachment;
    };

    /// Reads a list of `{"b": bone, "a": attachment}`.
    static SkinData createFromJson(const Json::Value& list, bool activate);

    std::vector<Entry> entries;
    /// Whether wearing the skin also switches its bones on, and removing it switches them off.
    bool activate = false;
};

}  // namespace vh
