/*
 * Opens the legend suit box for the player's hero, directly or from a touch on a visible hero
 * figure.
 */
#include "game/shop/widgets/suit_detail.h"

#include "engine/input/touch.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "ui/layout/ui_helper.h"

namespace vh::suit_detail {

void show(int suit) {
    if (LegendEquipInfoMsgBox* box = LegendEquipInfoMsgBox::showMessage("", "", {}, suit)) {
        box->setData(
            ItemLengendConfig::Instance().getLengendOutfigConfig(player().getHeroType(), suit),
            suit);
    }
}

// True means that the touch hit the hero, even if showMessage gave no box to fill.
bool showOnTouch(const LegendHeroBg* hero, const engine::Touch& touch, int suit) {
    if (!hero || !hero->isVisible() || !UIHelper::hitTest(touch.getLocation(), hero)) return false;
    show(suit);
    return true;
}

}  // namespace vh::suit_detail
