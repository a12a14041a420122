/*
 * Shows a hero's portrait and then a board of words, with no call needed after `init`. `init`
 * creates both, the board hidden, and `showHeroDesc` runs the pop on the portrait; the last step
 * of that sequence calls `showDialog`, which sets the name and pops the board in.
 */
#include "game/guide/widgets/guide_avta_desc_layer.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "game/guide/widgets/speech_board.h"
#include "game/hud/hero_avater.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

// Compares pointers, so a hero type is recognised by identity; anything but the first two, null
// included, gets the undead portrait.
const ImageData& portraitOf(const ClassType* hero) {
    if (hero == ClassType::hero_orc_none) return image_ui_button_hero_orc_none;
    if (hero == ClassType::hero_elf_none) return image_ui_button_hero_elf_none;
    return image_ui_button_hero_undead_none;
}

}  // namespace

GuideAvtaDescLayer* GuideAvtaDescLayer::create(const std::string& text) {
    return engine::create<GuideAvtaDescLayer>(text);
}

bool GuideAvtaDescLayer::init(const std::string& text) {
    setRootLayout(loadLayout(json_ui_mapDialog), false);

    board_ = place("dialog1", engine::create<SpeechBoard>(Size{600, 100}, Size{500, 100},
                                                          TextAlignment::Left));
    board_->setText(text);
    board_->pointTo(SpeechBoard::Side::Left);
    board_->setVisible(false);
    avatar_ = place("avter1", HeroAvater::create());

    showHeroDesc();
    return true;
}

void GuideAvtaDescLayer::showHeroDesc() {
    toFadeIn();
    avatar_->setIcon(ResourceDataHelper::getSpriteFrame(portraitOf(player().getHeroType())));
    avatar_->getAvatter()->runAction(
        sequence(SpeechBoard::popInAction(), call({this, &GuideAvtaDescLayer::showDialog})));
}

void GuideAvtaDescLayer::showDialog() {
    avatar_->setString(tr("fight_guide_name"));
    // Starts at 0.6 of the full size, so the board visibly grows to 1.15 before it settles at 1.
    board_->popIn(0.6f);
}

}  // namespace vh
