#include "ui/widgets/text_entry.h"

#include "assets/catalogue/catalogue.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

using namespace engine;

EditBox* addTextEntry(MyWidgetLayer& layer, std::string_view where, const std::string& placeholder,
                      int maxLength) {
    constexpr float kSideMargins = 20;

    Node* groove = layer.widget(where);
    UIHelper::setBackground(groove, image_ui_input_bg, {15, 8, 1, 1});

    const Size size{groove->getWidth() - kSideMargins, groove->getHeight()};
    EditBox* box = layer.place(where, create<EditBox>(size));
    box->setFont(ccFontName, 24);
    box->setFontColor(ccClorWhite);
    box->setPlaceHolder(placeholder);
    box->setMaxLength(maxLength);
    box->setReturnType(ReturnType::Done);

    layer.addInput(box);
    return box;
}

}  // namespace vh
