#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <string_view>

namespace vh {

struct JanssonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};

/// Owns one reference to a JSON value of the real-time link: `JanssonValue(json_pack(...))`.
using JanssonValue = std::unique_ptr<json_t, JanssonDeleter>;

/// Null if the text is not JSON.
JanssonValue parseJansson(std::string_view text);

/// Compact text; empty for null.
std::string janssonText(const json_t* value);

}  // namespace vh
