#include "game/camp/fights/go_to_map_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

GoToMapMessageBox* GoToMapMessageBox::showMessage(const std::string& content, Choice left,
                                                  Choice right, int zeusCost) {
    return open<GoToMapMessageBox>(content, std::move(left), std::move(right), zeusCost);
}

WidgetLayout* GoToMapMessageBox::createRootWidget() {
    return loadDocument("mg_go_to_map");
}

bool GoToMapMessageBox::init(const std::string& content, Choice left, Choice right, int zeusCost) {
    if (!AutoBaseMessageBox::init()) return false;

    setText("content", content);
    addChoice("leftBtn", "left_label", std::move(left));
    addChoice("rightBtn", "right_label", std::move(right));
    if (zeusCost > 0) {
        place("zues_panel", ImageNumberPair::create(&image_ui_item_zeus, std::to_string(zeusCost)));
    }
    return true;
}

void GoToMapMessageBox::addChoice(const char* button, const char* label, Choice choice) {
    const auto choose = [this, action = std::move(choice.action)] {
        action();
        toFadeOut();
    };

    setText(label, choice.caption);
    bindButton(button, {this, choose});
}

}  // namespace vh
