/*
 * Reduces a spell cell to its icon with a level or a scroll count, and makes it wobble as a hint
 * that it could be worn. Setting a spell runs the shared cell code first and then strips the
 * result down.
 */
#include "game/heroes/spells/select_spell_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/battle_configs.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kHollowSize = 80;

}  // namespace

bool SelectSpellItem::init() {
    BaseSpellItem::init();
    UIHelper::moveNode(notify_, {-notify_->getWidth() / 2, 10 - notify_->getHeight() / 2});

    const Rect icon = widget("content")->getBoundingBox();
    WidgetLayout* level = widget("level");
    // For an icon at (10, 10) that is 60 wide and a level 20 wide, this gives (52, 8).
    level->setPosition(icon.origin + Vec2(icon.size.width - level->getWidth() + 2, -2));
    return true;
}

void SelectSpellItem::setData(const SpellInfo* spell) {
    BaseSpellItem::setData(spell);
    // Without a spell the reduced look is skipped, since it reads data_ unchecked.
    if (data_) setSelectFromState();
}

void SelectSpellItem::setEmptyState() {
    BaseSpellItem::setEmptyState();
    ResourceDataHelper::createSpirte(image_ui_skillboard, frame_, kHollowSize, kHollowSize);
}

void SelectSpellItem::setSelectFromState() {
    showOnly({icon_});
    frame_->setVisible(false);
    level_->setNumber(data_->level);
    data_->getIsScrollSpell() ? showScrollCount() : showLevelPlate(false);
}

void SelectSpellItem::hintAtFreeSlot() {
    const auto* config = data_ ? BattleConfigs::sharedConfigs().getSpellConfig(data_->id) : nullptr;
    if (!config) return;

    SpellPackData& book = *player().getSpellData();
    // Positive spells are checked against the active slots, others against the passive ones.
    const bool hasRoom =
        config->isPositive() ? book.canAddActiveSpell() : book.canAddPassiveSpell();

    setCanWobble(true);
    // A spell already worn gives false even when a slot is free.
    announce(hasRoom && !book.isActivedSpell(*data_));
}

}  // namespace vh
