#pragma once

#include "util/json_util.h"

namespace vh {

/// A copy for the log, in which whatever proves an identity or a payment is masked.
Json::Value withoutSecrets(Json::Value value);

}  // namespace vh
