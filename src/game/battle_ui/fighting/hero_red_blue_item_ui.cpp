/*
 * Shows one potion button, for health or for mana, and posts its use to the hero. The count and
 * the cool-down are read from the hero's slot on each update, so useItem does not change them
 * itself. The price is looked up once, when the button is built.
 */
#include "game/battle_ui/fighting/hero_red_blue_item_ui.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "battle/heroes/hero.h"
#include "battle/heroes/hero_red_blue_item.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

bool HeroRedBlueItemUI::init(Node& stage, Hero& hero, bool isRed) {
    hero_ = &hero;
    slot_ = isRed ? &hero.getHpItem() : &hero.getMpItem();
    setRootLayout("item80_layout");

    const Sprite* board = addImage("face", image_ui_button_smallboard);
    addImage("face", isRed ? image_ui_button__itemhp : image_ui_button__itemmp);
    // The shadow is 8 narrower than the board, which leaves 4 free on either side.
    progress_ = std::make_unique<UIProcessEffect>(*widget("face"), board->getWidth() - 8,
                                                  board->getWidth());
    click_ = std::make_unique<UIClickEffect>(*this, stage);

    addImage("attach_layer", image_ui_number_smallboard);
    count_ = addNumber("attach_layer", "", 20);

    const int price = ItemConfigs::sharedConfigs().getBattleItemPrice(isRed ? item_id::kHpPotion
                                                                            : item_id::kMpPotion);
    price_ = ImageNumberPair::create(&image_ui_middle_zenus, std::to_string(price));
    price_->setIconScaleByHeight(28);
    place("price", price_, Anchor::kRight);

    setItemCount(slot_->getItemCount());
    return true;
}

void HeroRedBlueItemUI::setItemCount(int count) {
    count_->setNumber(count);
    // Badge and price exclude each other: a count of 3 shows the badge, 0 shows the price.
    widget("attach_layer")->setVisible(count != 0);
    price_->setVisible(count == 0);
}

void HeroRedBlueItemUI::useItem() {
    if (slot_->isBuyNotReady()) return Toast::showWarning(tr("fight_nozeus_useitem"));
    // Any other slot that is not ready ignores the tap without a message.
    if (!slot_->isReady()) return;

    click_->showEffect();
    // The second argument is false when none is in stock.
    hero_->postUseHeroItem(slot_->isHpItem(), slot_->getItemCount() > 0);
    // Hides the glow at once; the next update shows it again if the slot still reports full
    // progress.
    progress_->showEffect(false);
}

void HeroRedBlueItemUI::update(float dt) {
    setItemCount(slot_->getItemCount());

    progress_->setPercent(slot_->getPercent());
    progress_->update(dt);
    click_->update(dt);
}

}  // namespace vh
