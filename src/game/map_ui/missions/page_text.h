#pragma once

#include <string>

#include "ui/style.h"

namespace engine {
class TtfLabel;
}

namespace vh {

/// Text in the ink of the mini map's pages, as high as it needs to be at that width.
engine::TtfLabel* createPageText(const std::string& text, float size, float width,
                                 TextAlignment alignment);

}  // namespace vh
