/*
 * Builds a RectTextButton on a board that UIHelper::createBoard makes from the longboard picture
 * at the size asked for.
 */
#include "ui/widgets/long_button.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/nine_slice.h"
#include "ui/layout/ui_helper.h"

namespace vh {

RectTextButton* createLongButton(const std::string& text, engine::Size size, float fontSize) {
    return RectTextButton::create(
        text, UIHelper::createBoard(image_ui_button_longboard.name, {60, 25, 1, 10}, size),
        fontSize);
}

}  // namespace vh
