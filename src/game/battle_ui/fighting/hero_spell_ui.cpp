/*
 * Runs one spell button: it shows the spell and its cool-down, marks the units under the aim, and
 * posts the cast to the hero. A spell to be dragged goes from dragBegin through dragMove, which
 * keep the aim and its targets, to execute or dragCancel; a tapped one goes to execute and is cast
 * without a target. Either kind has effects of its own, so the pointers of the other kind stay
 * null. A button whose index has no launcher shows an empty board and does nothing in update.
 */
#include "game/battle_ui/fighting/hero_spell_ui.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/heroes/hero.h"
#include "battle/spells/spell_helper.h"
#include "battle/spells/spell_launcher.h"
#include "battle/units/unit_helper.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kDragThreshold = 10;
/// How far from its mark the tutorial still takes a spell.
constexpr float kGuideTolerance = 160;
constexpr Color3 kSpentColor{166, 166, 166};
constexpr uint8_t kSpentOpacity = 180;

/// The larger of the distances along the two axes.
float distance(Vec2 a, Vec2 b) {
    // The accepted area around a point is thus a square: from (0, 0) to (8, 9) the distance is 9.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

BattlePoint toBattle(Vec2 point) {
    return {WarHelper::screenXToBattleEngineX(point.x), WarHelper::screenYToBattleEngineY(point.y)};
}

// A null overlay is accepted, since a button has no more than one of the two tips.
void setShown(ButtonOverlay* overlay, bool shown) {
    if (overlay) shown ? overlay->showEffect() : overlay->hideEffect();
}

}  // namespace

// Building

bool HeroSpellUI::init(WarController& controller, Hero& hero, int index) {
    controller_ = &controller;
    hero_ = &hero;
    setRootLayout("spellctrl_layer");
    addImage("face", image_ui_button_middleboard);

    if (index < std::ssize(hero.getLaunchers())) {
        launcher_ = hero.getLaunchers()[index].get();
        initSpellUI();
    }

    const int slot = SpellPackData::kActiveSlots.at(index);
    if (slot == SpellPackData::kActiveSlots.back() &&
        !player().getSpellData()->isUnlockedSpellGridByIndex(slot)) {
        place("badge", Sprite::createWithFrameName("ui_locker"), Anchor::kRight, 1)->setScale(0.8f);
    }
    return true;
}

void HeroSpellUI::initSpellUI() {
    icon_ =
        ResourceDataHelper::getItemUISprite(launcher_->getSpellID(), launcher_->getIsScrollSpell());
    // An empty sprite stands in for a missing picture, so that colour and opacity can be set
    // without a test.
    if (!icon_) icon_ = create<Sprite>();
    place("face", icon_);

    progress_ = std::make_unique<UIProcessEffect>(*widget("face"), getWidth() - 8, getWidth());
    addBadges();

    if (launcher_->isDrag()) {
        backLight_ = ResourceDataHelper::createSpirte(image_ui_button__backlight);
        place("face", backLight_, Anchor::kCenter, -1)->setVisible(false);
        addImage("arrow_layer", image_ui_dragskilltop);
        dragTip_ = std::make_unique<UIDragSpellTipEffect>(*this, *controller_,
                                                          launcher_->getSpellConfig().isAttack());
    } else {
        click_ = std::make_unique<UIClickEffect>(*this, *controller_);
        if (player().getLevel() <= kLastHintedLevel) {
            tapTip_ = std::make_unique<UIClickSpellGuideTipEffect>(*this, *controller_,
                                                                   controller_->isFightGuide());
        }
    }

    castable_ = isSpellValidInternal();
    updateSkillSprite();
}

void HeroSpellUI::addBadges() {
    if (launcher_->getIsScrollSpell()) {
        // Kept so that update can tell when the launcher's count changes.
        knownScrollCount_ = launcher_->getSpellCount();
        scrollCount_ =
            ImageNumberPair::create(&image_ui_number_smallboard, std::to_string(knownScrollCount_),
                                    20, ImageNumberPair::Side::Center);
        place("badge", scrollCount_, Anchor::kRight);
        return;
    }

    UIHelper::setScaleAsWidaget(widget("badge"), addImage("badge", image_ui_tinyboard));
    place("badge", ImageNumberPair::create(&image_spell_spelllv,
                                           std::to_string(launcher_->getSpellLevel())));
}

// Whether it can be cast

bool HeroSpellUI::hasUsesLeft() const {
    return !launcher_->getIsScrollSpell() || launcher_->getSpellCount() > 0;
}

bool HeroSpellUI::isSpellValidInternal() const {
    return UnitHelper::canHeroLaunchSpell(*hero_, *launcher_);
}

bool HeroSpellUI::isPaused() const {
    return controller_->getRenderArmy()->getWarState() == WARSTATE::Paused;
}

void HeroSpellUI::updateSkillSprite() {
    icon_->setColor(isUsable() ? ccClorWhite : kSpentColor);
    icon_->setOpacity(isUsable() ? 255 : kSpentOpacity);
}

void HeroSpellUI::update(float dt) {
    if (!launcher_) return;

    // For a scroll that is used up the sweep is no longer moved.
    if (hasUsesLeft()) {
        progress_->setPercent(launcher_->getPercent());
        progress_->update(dt);
    }

    if (launcher_->getIsScrollSpell() && launcher_->getSpellCount() != knownScrollCount_) {
        knownScrollCount_ = launcher_->getSpellCount();
        hero_->postScrollSpellNumCost();
    }

    if (click_) click_->update(dt);
    if (dragTip_) dragTip_->update(dt);
    if (tapTip_) tapTip_->update(dt);
    // While paused, castable_ is not worked out again, so the false that cast sets stays until the
    // fight goes on.
    if (isPaused()) return;

    // The picture and the drag tip change when castability flips, whereas the tap tip is set on
    // each running frame.
    if (castable_ != isSpellValidInternal()) {
        castable_ = !castable_;
        updateSkillSprite();
        setShown(dragTip_.get(), isUsable());
    }
    setShown(tapTip_.get(), isUsable());
}

void HeroSpellUI::fadeOut() {
    if (click_) click_->hideEffect();
    setShown(dragTip_.get(), false);
    setShown(tapTip_.get(), false);
}

// Aiming

bool HeroSpellUI::hitTest(Vec2 point) {
    // Widens the button by 10 at the sides and 25 above and below: at a width of 80, local x from
    // above -10 to below 90 counts as a hit.
    constexpr Vec2 kMargin{10, 25};

    const Vec2 local = convertToNodeSpace(point);
    return local.x > -kMargin.x && local.x < getWidth() + kMargin.x && local.y > -kMargin.y &&
           local.y < getHeight() + kMargin.y;
}

void HeroSpellUI::dragBegin(Vec2 point) {
    dragStart_ = point;
    moved_ = false;
    if (launcher_->isDrag()) dragMove(point);
}

void HeroSpellUI::dragMove(Vec2 point) {
    dragPoint_ = point;
    // Once past 10 on either axis the drag counts as moved for good, even if the finger comes back
    // to the start.
    moved_ = moved_ || distance(point, dragStart_) > kDragThreshold;
    backLight_->setVisible(true);

    // The old targets must be unmarked before the list is replaced, or units that drop out of it
    // would stay flagged as covered.
    markTargets(false);
    targets_ = SpellHelper::getSpellTargets(*hero_, launcher_->getSpellID(),
                                            launcher_->getSpellLevel(), toBattle(point));
    markTargets(true);
}

// Leaves dragPoint_ and moved_ alone, because execute calls this first and reads both afterwards.
void HeroSpellUI::dragCancel() {
    if (backLight_) backLight_->setVisible(false);
    markTargets(false);
    targets_.clear();
}

// Unmarking takes back the flag but not the tint, which HeroInWarUI resets before each aim and on
// release.
void HeroSpellUI::markTargets(bool covered) {
    for (Unit* target : targets_) {
        target->setSpellCovered(covered);

        RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(*target);
        if (view && covered) view->setExternalColor(RenderUnitHelper::kSpellCoverTint);
    }
}

// Casting

bool HeroSpellUI::execute() {
    // Done before the checks, so that a refused cast leaves no unit marked either.
    dragCancel();
    if (!UnitHelper::canHeroLaunchSpellCost(*hero_, *launcher_)) return false;

    if (launcher_->isTap()) {
        click_->showEffect();
        cast(0, 0);
        return true;
    }

    // The guide test stands last because it has a side effect: it closes the tutorial's step,
    // which a drop outside the field must not do.
    if (!moved_ || !WarHelper::isPointInBattle(dragPoint_) || !passGuideStep()) return false;

    const BattlePoint target = toBattle(dragPoint_);
    cast(target.x, target.y);
    return true;
}

// With the mark at (400, 300), a drop at (540, 180) is 140 away and passes, while one at (570,
// 300) is 170 away and is refused, leaving the step open. Outside that step the drop passes
// wherever it lands.
bool HeroSpellUI::passGuideStep() const {
    GuideFightController* guide = controller_->asGuide();
    Vec2 mark;
    if (!guide || !guide->isStep3(mark)) return true;
    if (distance(dragPoint_, mark) > kGuideTolerance) return false;

    guide->setStep3(false, mark);
    return true;
}

void HeroSpellUI::cast(float battleX, float battleY) {
    hero_->postLaunchSpell(launcher_->getSpellID(), battleX, battleY,
                           launcher_->getIsScrollSpell());
    showScrollSpellNum(launcher_->getSpellID());
    progress_->showEffect(false);

    // A paused fight takes the input only when it goes on, and must not be given it twice.
    if (isPaused()) castable_ = false;
    updateSkillSprite();
    setShown(dragTip_.get(), isUsable());
    setShown(tapTip_.get(), isUsable());
}

void HeroSpellUI::showScrollSpellNum(int spellId) {
    if (!scrollCount_) return;

    SpellPackData& pack = *player().getSpellData();
    const SpellInfo* scroll = pack.findSpellInActiveSpellsByID(spellId, true);
    if (!scroll) return;

    const bool reduced = scroll->count > 0 && pack.reduceScrollSpell(spellId);
    // If the pack was not reduced, the number comes from the launcher less one, and max keeps a
    // launcher at 0 from showing -1.
    scrollCount_->setNumber(reduced ? scroll->count : std::max(launcher_->getSpellCount() - 1, 0));
    if (scroll->count == 0) icon_->setColor(ccClorGray);
}

}  // namespace vh
