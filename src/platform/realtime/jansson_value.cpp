#include "platform/realtime/jansson_value.h"

namespace vh {
namespace {

// Seeded up front, because the lazy seeding would race between the network threads.
[[maybe_unused]] const bool kSeeded = (json_object_seed(0), true);

}  // namespace

JanssonValue parseJansson(std::string_view text) {
    return JanssonValue(
        json_loadb(text.data(), text.size(), JSON_DECODE_ANY | JSON_ALLOW_NUL, nullptr));
}

std::string janssonText(const json_t* value) {
    constexpr size_t kFlags = JSON_COMPACT | JSON_ENCODE_ANY;
    if (!value) return {};

    std::string text(json_dumpb(value, nullptr, 0, kFlags), '\0');
    json_dumpb(value, text.data(), text.size(), kFlags);
    return text;
}

}  // namespace vh
