/*
 * Gives the engine's text field a factory that fills in the font name `ccFontName` itself and
 * takes the font size last, after the box and the two alignments.
 */
#pragma once

#include "engine/widgets/text_field.h"
#include "ui/style.h"

namespace vh {

/// A text entry field in the game font.
class MyTextField : public engine::TextField {
public:
    static MyTextField* textFieldWithPlaceHolder(const std::string& placeholder, engine::Size box,
                                                 TextAlignment alignment,
                                                 VerticalAlignment vertical, float fontSize) {
        return engine::create<MyTextField>(placeholder, ccFontName, fontSize, box, alignment,
                                           vertical);
    }
};

}  // namespace vh
