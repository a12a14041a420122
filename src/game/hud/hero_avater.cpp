/*
 * Builds a portrait board with a name ribbon from the layout "selectHeroIcon". The nodes are made
 * once in init, with the portrait and the name still blank, and setIcon and setString only change
 * their content, so init has to run first.
 */
#include "game/hud/hero_avater.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

bool HeroAvater::init() {
    setRootLayout("selectHeroIcon");

    board_ = addImage("avater", image_ui_button_bigboard);
    // Lets the portrait, a child of the board, fade along with it.
    board_->setCascadeOpacityEnabled(true);
    portrait_ = engine::create<Sprite>();
    UIHelper::addNodeAt(board_, portrait_, Anchor::kCenter);

    // Not the map's name plate, which is too dark for this lettering.
    Sprite* ribbon = addImage("flag", ImageData("ui_name_ribbon", &image_guide_effect));
    ribbon->setZOrder(-1);
    UIHelper::setScaleAsWidaget(widget("flag"), ribbon);

    name_ = addText("heroName", "", 20);
    name_->setColor(SELECT_HERO_NAME_COLOR);
    return true;
}

void HeroAvater::setIcon(SpriteFrame* frame) {
    portrait_->setSpriteFrame(frame);
}

void HeroAvater::setString(const std::string& name) {
    name_->setString(name);
}

}  // namespace vh
