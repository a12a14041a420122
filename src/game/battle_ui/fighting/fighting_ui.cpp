/*
 * Joins the hero's panel and the enemy hero's board into one screen and passes fades, frames and
 * touches on to the panel. The panel's entry sets the pace: the screen stays in FadeIn until the
 * panel has left that state. An army without a hero has no panel, so the fades and update test for
 * it, while the enemy board is made in either case.
 */
#include "game/battle_ui/fighting/fighting_ui.h"

#include "assets/catalogue/catalogue.h"
#include "battle/units/unit_army.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/fight/controllers/fight_controller.h"

namespace vh {

using namespace engine;

namespace {

/// The first frames of a fight are long, and would swallow the panel's entry.
constexpr float kLongestEntryStep = 1.0f / 30;

}  // namespace

bool FightingUI::init(FightController& controller) {
    if (!MyWidgetLayer::init()) return false;

    // The layout has to be loaded first, because the hero's panel looks up its rectangles in it by
    // name.
    setRootLayout(loadLayout(json_ui_war_fight), true);

    if (const RenderHero* hero = controller.getRenderArmy()->getSelfHero()) {
        heroPanel_ = create<HeroInWarUI>(controller, hero->getLogicHero(), *this);
        addChild(heroPanel_);
    }

    const FightController::EnemyTitle title = controller.takeEnemyTitle();
    enemyBoard_ = EnemyHeroInfoBoard::create(this);
    enemyBoard_->setInfo(controller.getEnemyArmy().getHero(), title.name, title.country);

    EventUtil::addListener(this, &FightingUI::dismissHeroPanel, MyProtocal::Msg_MyHeroDead);
    EventUtil::addListener(this, &FightingUI::dismissHeroPanel, MyProtocal::Msg_WarEnd);
    return true;
}

void FightingUI::dismissHeroPanel() {
    if (heroPanel_) heroPanel_->toFadeOut();
}

void FightingUI::toNormal() {
    MyWidgetLayer::toNormal();
    if (heroPanel_) heroPanel_->toNormal();
}

void FightingUI::toFadeIn() {
    MyWidgetLayer::toFadeIn();
    if (heroPanel_) heroPanel_->toFadeIn();
}

void FightingUI::toFadeOut() {
    MyWidgetLayer::toFadeOut();
    dismissHeroPanel();
}

void FightingUI::toFinish() {
    MyWidgetLayer::toFinish();
    if (heroPanel_) heroPanel_->toFinish();
}

void FightingUI::update(float dt) {
    const bool entering = getState() == State::FadeIn;

    if (heroPanel_ && getState() != State::Finished) {
        // A first frame of 0.2 seconds thus moves the entry on by 1/30.
        heroPanel_->update(entering ? std::min(dt, kLongestEntryStep) : dt);
    }
    if (entering && (!heroPanel_ || heroPanel_->getState() != State::FadeIn)) {
        // The base method is called directly, as this class's own toNormal would also set the
        // panel to normal and bring back one that was dismissed during its entry.
        MyWidgetLayer::toNormal();
    }

    enemyBoard_->update(dt);
}

// The handlers below use the panel without a test, so they count on being called just for a touch
// that was accepted here.
bool FightingUI::onTouchBegan(const Touch& touch) {
    return heroPanel_ && heroPanel_->touchBegin(touch.getLocation());
}

void FightingUI::onTouchMoved(const Touch& touch) {
    heroPanel_->touchMove(touch.getLocation());
}

void FightingUI::onTouchEnded(const Touch&) {
    heroPanel_->touchEnd();
}

void FightingUI::onTouchCancelled(const Touch&) {
    heroPanel_->touchCancel();
}

}  // namespace vh
