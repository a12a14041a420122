#pragma once

#include "util/callback.h"

namespace vh {

/// How a message box was answered.
enum class BoxResult {
    Dismissed = -1,  ///< A tap outside the board, or closed by code.
    Ok = 0,
    Cancel = 1,  ///< The close button, a cancelling button or the back key.
};

/// Called once, after the box has left the scene. A lambda carries whatever else the answer needs.
using BoxCallback = Callback<void(BoxResult)>;

}  // namespace vh
