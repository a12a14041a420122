#pragma once

#include <string>

#include "util/json_util.h"

namespace vh {

/// A record that is filled from JSON, and perhaps written as JSON.
class JsonSerializable {
public:
    virtual ~JsonSerializable() = default;

    virtual void fromJson(const Json::Value& json) = 0;
    virtual Json::Value toJson() const { return {}; }
    virtual std::string toJsonForServer() const { return JsonUtil::toStyledString(toJson()); }
};

}  // namespace vh
