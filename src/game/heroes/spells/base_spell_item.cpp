/*
 * Draws a spell cell from a fixed stack of sprites and labels, of which each look shows a part.
 * setData copies the spell, picks its picture and then a look: empty, scroll, or whatever
 * showProgress finds by comparing the spell's level and the hero's level with the configuration.
 * The look setters call showOnly first, then add the corner with the lock, level or count, and end
 * idle, so focus has to be set after them. Whether the next level is affordable goes to announce,
 * which wobbles the cell or shows its mark.
 */
#include "game/heroes/spells/base_spell_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "engine/actions/action.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;

// The tag by which a running wobble is found again, to stop it, to avoid a second one or to read
// its progress.
constexpr int kWobbleTag = 181;
constexpr int kStandInSpellId = 1000;
constexpr float kTitleInset = 6;

bool canPayFor(const basicLevelConfig& step) {
    // All three costs must be covered at once; having exactly the amount is enough.
    const DataManager& me = player();
    return me.getZeus() >= step.lvUpZeus && me.getCoin() >= step.lvUpSilver &&
           me.getBackpackData()->getSpecialUsedCount(item_id::kSkillSoul) >= step.lvUpSoul;
}

std::string manaText(const SpellInfo& spell) {
    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spell.id);
    // An unlearnt spell, at level 0, shows the cost of level 1. Fractions are cut off, so 12.7
    // reads "12", and anything below 1 reads "-".
    const int mana = config ? static_cast<int>(config->getMp(std::max(spell.level, 1))) : 0;
    return mana > 0 ? std::to_string(mana) : "-";
}

}  // namespace

// Building

bool BaseSpellItem::init() {
    MyWidgetLayer::init();
    setRootLayout("spellinfo");

    highlight_ =
        place("spellinfo", Pictures::createSpirte(image_ui_button__backlight), Anchor::kCenter, -1);
    frame_ = addImage("bg", image_ui_button_middleboard);
    icon_ = addImage("content", image_ui_locker);
    addTitleParts();
    addLevelParts();

    // The mark is not among the parts that showOnly hides, so a change of look leaves it as it
    // was.
    notify_ = Pictures::createSpirte(image_ui_notify);
    notify_->setVisible(false);
    UIHelper::addNodeToRightTop(this, notify_, 10);
    UIHelper::moveNode(notify_, {10, 0});

    // Has to follow the creation of the parts, since showOnly touches them without a null check.
    setEmptyState();
    return true;
}

void BaseSpellItem::addTitleParts() {
    titlePlate_ = addImage("title", image_spell_titleboardsmall);
    titlePlate_->setZOrder(-1);
    manaSymbol_ = addImage("title_icon", image_spell_symble_mp);
    // The caption and the mana number occupy the same place; a look shows one or the other.
    title_ = place("title_label", MyLabel::create("", ccFontName, 15));
    mana_ = addNumber("title_label", "", 20);
}

void BaseSpellItem::addLevelParts() {
    levelPlate_ = addImage("level", image_ui_tinyboard);
    levelPlate_->setZOrder(-1);
    levelSymbol_ = addImage("level_start", image_spell_spelllv);
    level_ = addNumber("level_label", "", 15);
    // Shares its place with the level plate, so the corner shows either a scroll's count or a
    // level.
    scrollCount_ = place("level", ImageNumberPair::create(&image_ui_number_smallboard, "1", 20,
                                                          ImageNumberPair::Side::Center));
}

// Data

void BaseSpellItem::setData(const SpellInfo* spell) {
    // The pointer from getData leads into this copy, and its contents change with the next
    // setData.
    data_ = spell ? std::optional(*spell) : std::nullopt;
    // Reset first, so that a cell left empty or without a configuration does not keep the previous
    // spell's action.
    actionState_ = ActionState::None;
    showNotify(false);
    widget("title")->setVisible(true);

    if (!data_) {
        setEmptyState();
        return announce(false);
    }

    const ImageData* picture = Pictures::getItemUIImageData(data_->id);
    if (!picture) picture = Pictures::getItemUIImageData(kStandInSpellId);
    if (picture) setContentIcon(*picture);
    // Restores the usual frame, because setEmptyState paints a different one onto the same sprite.
    Pictures::createSpirte(image_ui_button_middleboard, frame_);

    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(data_->id);
    if (!config) return;

    if (data_->getIsScrollSpell()) {
        actionState_ = ActionState::Scroll;
        setScrollSpellState();
        // A scroll has no caption; the line near the top of setData brings the widget back for the
        // next spell.
        widget("title")->setVisible(false);
    } else {
        announce(showProgress(*config));
    }
}

bool BaseSpellItem::showProgress(const SpellConfig& config) {
    const int level = data_->level;
    // Also keeps `level + 1` below within the configured levels: with 5 levels, a spell at 5 stops
    // here and one at 4 goes on to read level 5.
    if (level >= config.getLevelCount()) {
        setPutonState();
        actionState_ = ActionState::TopLevel;
        return false;
    }

    const basicLevelConfig& next = config.getLevelConfig(level + 1);
    const bool isOpen = player().getLevel() >= next.unlockLevel;

    if (level == 0 && isOpen) {
        setLockState(tr("can_unlock"));
        actionState_ = ActionState::CanLearn;
    } else if (level == 0) {
        setPutonState();
        // Follows setPutonState, which has just drawn the corner as an unlocked level, and
        // replaces that with the lock while the mana cost stays visible.
        showLevelPlate(true);
        actionState_ = ActionState::TooEarlyToLearn;
    } else if (isOpen) {
        setUpdateState(tr("can_update"), std::to_string(level));
        actionState_ = ActionState::CanUpgrade;
    } else {
        setPutonState();
        actionState_ = ActionState::TooEarlyToUpgrade;
    }
    // Resources alone are not enough: the hero must also have reached the level that opens this
    // step.
    return isOpen && canPayFor(next);
}

void BaseSpellItem::setContentIcon(const ImageData& image) {
    Pictures::createSpirte(image, icon_);
}

// Looks

void BaseSpellItem::showOnly(std::initializer_list<Node*> parts) {
    const std::initializer_list<Node*> all = {icon_,        titlePlate_, manaSymbol_,
                                              title_,       mana_,       levelPlate_,
                                              levelSymbol_, level_,      scrollCount_};

    // Everything is hidden before the chosen parts are shown, so showLevelPlate and
    // showScrollCount must be called after this. An empty list is what marks the cell as empty.
    for (Node* part : all) part->setVisible(false);
    for (Node* part : parts) part->setVisible(true);
    frame_->setVisible(true);
    empty_ = parts.size() == 0;
}

// The corner holds either a lock, over a dimmed icon, or the level.
void BaseSpellItem::showLevelPlate(bool asLock) {
    locked_ = asLock;
    icon_->setColor(asLock ? GRAYCOLOR : ccClorWhite);

    Pictures::createSpirte(asLock ? image_ui_locker : image_ui_tinyboard, levelPlate_);
    // One sprite serves as lock and as plate. The lock is drawn at its own size, while the plate
    // is fitted to the widget, so the earlier scale must go.
    levelPlate_->setScale(1);
    if (!asLock) UIHelper::setScaleAsWidaget(widget("level"), levelPlate_);

    levelPlate_->setVisible(true);
    levelSymbol_->setVisible(!asLock);
    level_->setVisible(!asLock);
}

void BaseSpellItem::showScrollCount() {
    locked_ = false;
    // `data_` must hold a spell here, which both callers check. A scroll with none left is dimmed.
    icon_->setColor(data_->count > 0 ? ccClorWhite : ccClorGray);
    scrollCount_->setNumber(data_->count);
    scrollCount_->setVisible(true);
}

void BaseSpellItem::setEmptyState() {
    Pictures::createSpirte(image_ui_skillboard, frame_);
    showOnly({});
    setIdelState();
}

void BaseSpellItem::setLockState(const std::string& text) {
    showOnly({icon_, titlePlate_, title_});
    setTitle(text);
    showLevelPlate(true);
    setIdelState();
}

// A longer caption is drawn smaller rather than past the ends of its plate.
void BaseSpellItem::setTitle(const std::string& text) {
    title_->setString(text);
    // Back to full size before fitting, or a short caption would inherit the scale of a longer one
    // before it.
    title_->setScale(1);
    const Size room = widget("title_label")->getContentSize();
    UIHelper::shrinkToFit(title_, {room.width - kTitleInset, room.height});
}

void BaseSpellItem::setTitleFontSize(float size) {
    title_->setFontSize(size);
    // The caption's measured width changes with the font, so it is fitted to the plate again.
    setTitle(title_->getString());
}

void BaseSpellItem::setUpdateState(const std::string& text, const std::string& levelText) {
    showOnly({icon_, titlePlate_, title_});
    setTitle(text);
    level_->setString(levelText);
    showLevelPlate(false);
    setIdelState();
}

void BaseSpellItem::setPutonState() {
    if (!data_) return;

    showOnly({icon_, titlePlate_, manaSymbol_, mana_});
    manaSymbol_->setScale(0.9f);
    mana_->setString(manaText(*data_));
    level_->setNumber(data_->level);
    data_->getIsScrollSpell() ? showScrollCount() : showLevelPlate(false);
    setIdelState();
}

void BaseSpellItem::setScrollSpellState() {
    if (!data_) return;

    showOnly({icon_});
    showScrollCount();
    // Replaces the picture that setData chose, if there is one made for the scroll; otherwise that
    // picture stays.
    if (const ImageData* scroll = Pictures::getItemUIImageDataForScrollSpell(data_->id)) {
        setContentIcon(*scroll);
    }
    setIdelState();
}

void BaseSpellItem::setFocusState() {
    focus_ = true;
    highlight_->setVisible(true);
    // Stopping first keeps repeated calls from piling up animations on the highlight.
    UIHelper::stopAnimation(highlight_);
    UIHelper::startAnimation(highlight_, 1.02f);
}

void BaseSpellItem::setIdelState() {
    focus_ = false;
    highlight_->setVisible(false);
    UIHelper::stopAnimation(highlight_);
}

// Announcing

void BaseSpellItem::announce(bool affordable) {
    // Wobbling takes precedence over the mark alone. A cell with neither permission says nothing.
    if (canWobble_) {
        affordable ? startWobble() : stopWobble();
    } else if (canNotify_) {
        showNotify(affordable);
    }
}

void BaseSpellItem::showNotify(bool show) {
    // Shakes only as the mark appears, not each time a visible mark is confirmed.
    if (show && !notify_->isVisible()) AnimaHelper::doNotifyShakeAnima(notify_, false);
    notify_->setVisible(show);
}

bool BaseSpellItem::isWobbling() const {
    return getActionByTag(kWobbleTag) != nullptr;
}

void BaseSpellItem::startWobble() {
    if (!canWobble_) return;

    // A wobble already running goes on undisturbed; the mark is shown with it even where
    // `canNotify_` is false.
    if (!isWobbling()) AnimaHelper::doWobbleAnima(this, kWobbleTag);
    showNotify(true);
}

void BaseSpellItem::wobbleInStepWith(const BaseSpellItem& source) {
    const engine::Action* beat = source.getActionByTag(kWobbleTag);
    // Both cells must already be wobbling; otherwise nothing happens.
    if (engine::Action* own = getActionByTag(kWobbleTag); beat && own) {
        own->advanceTo(*this, beat->getElapsed());
    }
}

void BaseSpellItem::stopWobble() {
    if (isWobbling()) {
        stopActionByTag(kWobbleTag);
        // The action may be stopped in mid-swing, which would leave the cell tilted.
        setRotation(0);
    }
    showNotify(false);
}

void BaseSpellItem::cleanup() {
    MyWidgetLayer::cleanup();
    // A cell removed during a wobble stands straight if it is shown again.
    setRotation(0);
}

}  // namespace vh
