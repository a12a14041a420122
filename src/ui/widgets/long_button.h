#pragma once

#include "ui/widgets/rect_text_button.h"

namespace vh {

/// The standard button with its board stretched to a size.
RectTextButton* createLongButton(const std::string& text, engine::Size size,
                                 float fontSize = RectTextButton::kFontSize);

}  // namespace vh
