/*
 * Runs the hero's panel in a fight: it builds the parts into the screen's layout, keeps them
 * hidden while the entry figure plays, and shows them once that run ends. In the normal state each
 * update copies health and mana from the hero and advances the potion and spell buttons. A touch
 * holds at most one potion or one spell, and both touchEnd and touchCancel finish in releaseTouch.
 * Aiming a spell also drives the units' tint, the drag circle and one side's health bars, so a
 * touch must be closed to put these back.
 */
#include "game/battle_ui/fighting/hero_in_war_ui.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "battle/heroes/hero.h"
#include "battle/heroes/hero_ai.h"
#include "battle/spells/spell_launcher.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/fighting/hero_avatar_war_ui.h"
#include "game/battle_ui/fighting/hero_red_blue_item_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_view/bars/fight_hp_progress.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/war_controller.h"
#include "game/map/model/map_helper.h"
#include "ui/bars/progress_bar.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

/// Winning it brings the auto-fight switch.
constexpr int kAutoFightMap = 8;
constexpr float kAutoFightSpeed = 2;
constexpr int kFirstLightZ = 1000;

// The modes with a tag of their own allow it outright; an ordinary map must have been won before.
bool allowsAutoFight(int map) {
    return map == MapHelper::kMapPvpTag || map == MapHelper::kMapWorldBossTag ||
           map == MapHelper::kMilitaryCompeTag || map == MapHelper::kMapGroupBossTag ||
           MapHelper::isWinforID(map);
}

/// A spell is aimed above the finger, where its circle can be seen.
Vec2 raised(Vec2 finger) {
    return finger + Vec2(0, WarHelper::kGridSize);
}

}  // namespace

HeroInWarUI::HeroInWarUI() = default;
HeroInWarUI::~HeroInWarUI() = default;

// Building

bool HeroInWarUI::init(WarController& controller, Hero& hero, MyWidgetLayer& screen) {
    controller_ = &controller;
    hero_ = &hero;

    WidgetLayout* layout = screen.widget("hero_layout");
    UIHelper::adaptIphon5s(layout, true);

    // The figure is the board under the head and the bars.
    entry_ = RenderUnitHelper::createLooping(spine_ui_fight_born, SkeletonFactory::kDefaultAni);
    // Without looping, the player's update returns false at the end of the run, which is what
    // moves the panel on to its next state.
    if (entry_.player) entry_.player->setLoop(false);
    UIHelper::addNodeToCenter(layout, entry_.skeleton, -1);
    UIHelper::moveNode(entry_.skeleton, {-255, -15});

    avatar_ = std::make_unique<HeroAvatarWarUI>(hero);
    avatar_->setLayout(screen.widget("head_layout"));

    addBars(screen);
    addButtons(screen);
    if (controller.getType() == ControllerType::Map) addAutoButton();

    // Comes last, because showUIs reaches just the nodes that the calls above have put into
    // parts_.
    showUIs(false);
    return true;
}

void HeroInWarUI::addBars(MyWidgetLayer& screen) {
    const auto addBar = [&](const std::string& name, const ImageData& icon, const ImageData& fill,
                            float value) {
        WidgetLayout* well = screen.widget(name + "_layout");
        UIHelper::setUIBoardDown(well);
        parts_.insert(parts_.end(), {well, screen.addImage(name + "_icon", icon)});

        FadeProgress* bar = FadeProgress::addToParent(well, fill, &image_ui_hpbk, value);
        bar->labelPosition = 0.1f;
        bar->setValue(value);
        return bar;
    };

    healthBar_ = addBar("hp", image_ui_symble_hp, image_ui_process_red, hero_->getHp_Real());
    manaBar_ =
        addBar("mp", image_spell_symble_mp, image_ui_process_blue, hero_->getCurrentData().mp);
}

void HeroInWarUI::addButtons(MyWidgetLayer& screen) {
    // getPotionUI relies on this order: index 0 is the health potion, index 1 the mana potion.
    potions_ = {
        screen.place("reditem_layer", create<HeroRedBlueItemUI>(*controller_, *hero_, true)),
        screen.place("blueitem_layer", create<HeroRedBlueItemUI>(*controller_, *hero_, false))};
    parts_.insert(parts_.end(), potions_.begin(), potions_.end());

    for (int i = 0; i < kSpellCount; ++i) {
        const std::string where = "spell" + std::to_string(i + 1) + "_layout";
        spells_[i] = screen.place(where, create<HeroSpellUI>(*controller_, *hero_, i));
        parts_.push_back(spells_[i]);

        // The tutorial lights the first two buttons, at depths 1000 and 999.
        if (controller_->isFightGuide() && i < std::ssize(spellLights_)) {
            spellLights_[i].attach(*screen.widget(where), kFirstLightZ - i);
        }
    }
}

// Auto-fight

void HeroInWarUI::addAutoButton() {
    ScaleButton* button =
        ScaleButton::create(image_ui_button_guidewarskip, {this, &HeroInWarUI::autoButtonClicked});
    button->setAnchorPoint(Anchor::kTopLeft);
    button->setPosition(8, UIHelper::getVisibleHeight());
    controller_->addButtonToSelf(button, 1);

    autoLabel_ = MyLabel::create(tr("war_autofight_closed"), 20);
    autoLabel_->setMaxWidth(button->getWidth() - 20);
    UIHelper::addNodeToCenter(button, autoLabel_, 1);

    autoFightAllowed_ = allowsAutoFight(MapHelper::fightingID);
    // The switch's last state outlives the fight in a static, and the click handler toggles, so
    // this turns auto-fight on for a hero whose AI is still off. It needs autoLabel_, which the
    // handler writes to.
    if (autoFightAllowed_ && WarController::s_autoFight) autoButtonClicked();

    button->setVisible(false);
    // Until that map is won the button stays out of parts_, so showUIs does not reveal it.
    if (MapHelper::isWinforID(kAutoFightMap)) parts_.push_back(button);
}

void HeroInWarUI::autoButtonClicked() {
    if (!autoFightAllowed_) return Toast::showWarning(tr("war_autofight_tip"));

    const bool on = !hero_->getHeroAI()->getDeposit();
    hero_->getHeroAI()->activeDeposit(on);
    controller_->getRenderArmy()->setUpdateSpeed(on ? kAutoFightSpeed : 1);
    autoLabel_->setString(tr(on ? "war_autofight_open" : "war_autofight_closed"));
    WarController::s_autoFight = on;
}

// Coming and going

void HeroInWarUI::showUIs(bool show) {
    for (Node* part : parts_) part->setVisible(show);
}

void HeroInWarUI::toNormal() {
    MyWidgetLayer::toNormal();
    showUIs(true);
}

void HeroInWarUI::toFadeIn() {
    MyWidgetLayer::toFadeIn();
    showUIs(false);
    avatar_->toFadeIn();
    if (entry_.player) entry_.player->restart();
}

void HeroInWarUI::toFadeOut() {
    // The hero's death and the end of the fight both dismiss it.
    if (getState() == State::FadeOut || getState() == State::Finished) return;

    MyWidgetLayer::toFadeOut();
    // Drops a spell still being aimed, so that its marked targets, drag circle and health bars do
    // not outlive the panel.
    touchCancel();
    showUIs(false);
    avatar_->toFadeOut();
    // The bursts and tips stand on the controller, not inside the hidden parts, so they have to be
    // hidden one by one.
    for (HeroRedBlueItemUI* potion : potions_) potion->fadeOut();
    for (HeroSpellUI* spell : spells_) spell->fadeOut();

    // Without an entry figure there is nothing to play back, and the next update goes straight to
    // toFinish.
    if (!entry_.player) return;
    entry_.player->setReversePlay(true);
    entry_.player->restart();
}

void HeroInWarUI::update(float dt) {
    if (getState() == State::Finished) return;

    avatar_->update(dt);
    if (getState() == State::Normal) return updateParts(dt);
    if (entry_.player && entry_.player->update(dt)) return;

    getState() == State::FadeIn ? toNormal() : toFinish();
}

void HeroInWarUI::updateParts(float dt) {
    healthBar_->setValue(hero_->getHp_Real());
    manaBar_->setValue(hero_->getCurrentData().mp);

    for (HeroRedBlueItemUI* potion : potions_) potion->update(dt);
    for (HeroSpellUI* spell : spells_) spell->update(dt);
}

// Takes the first scroll button with this id; empty buttons have no launcher and are passed over.
void HeroInWarUI::showScrollSpellNum(int spellId) {
    for (HeroSpellUI* spell : spells_) {
        const SpellLauncher* launcher = spell->getLauncher();
        if (launcher && launcher->getIsScrollSpell() && launcher->getSpellID() == spellId) {
            return spell->showScrollSpellNum(spellId);
        }
    }
}

// Touches

bool HeroInWarUI::touchBegin(Vec2 point) {
    // Closes whatever an earlier touch left held, so that two touches do not share a selection.
    touchCancel();
    if (getState() != State::Normal || !hero_->isAlive()) return false;
    if (hero_->getHeroAI() && hero_->getHeroAI()->getDeposit()) return false;

    // Potions are tested before spells, and a spell's hit area reaches beyond its button, so where
    // both match the potion wins.
    for (HeroRedBlueItemUI* potion : potions_) {
        if (!potion->hitTest(point)) continue;

        touchedPotion_ = potion;
        return true;
    }

    for (HeroSpellUI* spell : spells_) {
        if (!spell->hitTest(point) || !spell->isUsable()) continue;

        selectedSpell_ = spell;
        spell->dragBegin(raised(point));
        return true;
    }
    return false;
}

void HeroInWarUI::touchMove(Vec2 point) {
    if (touchedPotion_ && !touchedPotion_->hitTest(point)) touchedPotion_ = nullptr;
    if (!selectedSpell_) return;

    // A spell to be aimed stays selected wherever the finger goes, while one that is tapped is
    // dropped when the finger leaves its button.
    if (selectedSpell_->getLauncher()->isDrag()) return aimSpell(raised(point));
    if (!selectedSpell_->hitTest(point)) selectedSpell_ = nullptr;
}

void HeroInWarUI::aimSpell(Vec2 point) {
    const SpellLauncher& spell = *selectedSpell_->getLauncher();

    // The tint is cleared first, because dragMove colours just the units under the new point and
    // does not uncolour the ones left behind.
    controller_->getRenderArmy()->setUnitsColorType(RenderUnitHelper::kNoTint);
    selectedSpell_->dragMove(point);
    controller_->getDragEffect()->showDragSpell(point, spell.getSpellRange(), spell.getSpellID(),
                                                spell.getIsScrollSpell());
    showEffectTip(true);
}

void HeroInWarUI::touchEnd() {
    if (touchedPotion_) touchedPotion_->useItem();

    if (selectedSpell_) {
        const SpellLauncher& spell = *selectedSpell_->getLauncher();
        const bool cast = selectedSpell_->execute();
        controller_->getDragEffect()->fadeOutDragSpell(cast, spell.getSpellID(),
                                                       spell.getIsScrollSpell());
    }
    releaseTouch();
}

// With nothing held this changes nothing, which lets touchBegin and toFadeOut call it at any time.
// A tap spell has shown no aim, so releaseTouch is enough for it.
void HeroInWarUI::touchCancel() {
    if (selectedSpell_ && selectedSpell_->getLauncher()->isDrag()) {
        const SpellLauncher& spell = *selectedSpell_->getLauncher();
        selectedSpell_->dragCancel();
        controller_->getDragEffect()->fadeOutDragSpell(false, spell.getSpellID(),
                                                       spell.getIsScrollSpell());
    }
    releaseTouch();
}

void HeroInWarUI::releaseTouch() {
    // While the spell is still selected, which tells whose bars were asked for.
    showEffectTip(false);

    if (selectedSpell_) controller_->getRenderArmy()->setUnitsColorType(RenderUnitHelper::kNoTint);
    selectedSpell_ = nullptr;
    touchedPotion_ = nullptr;
}

// Acts on a change alone: ten aiming moves and a release give one call with true and one with
// false. The early return also covers a release with no spell selected, since the flag is true
// only while an aimed spell is held.
void HeroInWarUI::showEffectTip(bool show) {
    if (std::exchange(showsHealthBars_, show) == show) return;

    FightHpProgress& bars = *controller_->getFightHpProgress();
    const bool hostile = selectedSpell_->getLauncher()->getSpellConfig().isAttack();
    hostile ? bars.showEnemyTip(show) : bars.showSelfTip(show);
}

}  // namespace vh
