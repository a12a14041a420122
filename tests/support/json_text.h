#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "util/json_util.h"

namespace vh::test {

/// A test's own JSON text as a value. Text that does not parse is a fault of the test, which
/// throws with the text.
inline Json::Value json(std::string_view text) {
    std::optional<Json::Value> value = JsonUtil::parse(text);
    if (!value) throw std::invalid_argument("no JSON: " + std::string(text));
    return std::move(*value);
}

}  // namespace vh::test
