#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/edit_box.h"

namespace vh {

class MyWidgetLayer;

/// Fills a rectangle of the layer with a groove and, in it, a box for one line of text.
engine::EditBox* addTextEntry(MyWidgetLayer& layer, std::string_view where,
                              const std::string& placeholder, int maxLength);

}  // namespace vh
