/*
 * Creates a label that wraps at the given width; the height of 0 lets it grow with its lines.
 */
#include "game/map_ui/missions/page_text.h"

#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"

namespace vh {

engine::TtfLabel* createPageText(const std::string& text, float size, float width,
                                 TextAlignment alignment) {
    engine::TtfLabel* label = MyLabel::create(text, ccFontName, size, {width, 0}, alignment);
    label->setColor(SELECT_HERO_NAME_COLOR);
    return label;
}

}  // namespace vh
