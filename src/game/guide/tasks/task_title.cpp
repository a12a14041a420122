/*
 * Lays out a strip of fixed size, a background image with the caption centred on it, whatever the
 * text's length.
 */
#include "game/guide/tasks/task_title.h"

#include "assets/catalogue/catalogue.h"
#include "ui/widgets/my_label.h"

namespace vh {

bool TaskTitle::init(const std::string& text) {
    setContentSize({448, 40});
    UIHelper::setBackground(this, image_ui_boardnew, {10, 10, 1, 1});
    UIHelper::addNodeAt(this, MyLabel::create(text, 24), Anchor::kCenter);
    return true;
}

}  // namespace vh
