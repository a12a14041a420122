/*
 * Draws a finger or an arrow and a talking mascot over the fight for one FightHint. init sets the
 * hint up, in most cases together with a step of the controller; update then asks isDone in every
 * frame until the task is done. stopTeaching takes the hint down once, and the layer removes
 * itself when the mascot's animation has run out. The two spell hints also end the pause in which
 * the controller opened them.
 */
#include "game/fight/guide/fight_guide_layer.h"

#include <cmath>
#include <numbers>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/fighting/fighting_ui.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/guide/widgets/speech_board.h"

namespace vh {

using namespace engine;
using Place = GuidePumkinSpine::Place;

namespace {

// Within the card bar these stack as shade, backlight, card. Whatever else in the bar has an order
// below 997 goes dark.
constexpr int kCardZ = 1000;
constexpr int kBacklightZ = 998;
constexpr int kShadeZ = 997;
constexpr Color4 kShade = {15, 15, 15, 128};
// The finger and the arrow pass over the mascot's board, which would hide part of their way.
constexpr int kPointerZ = 1;

// As it is drawn, the arrow is this long and leans this many degrees to the right.
constexpr float kArrowLength = 340;
constexpr float kArrowLean = 15;

// Between the mascot's bubble and the enemy hero's board above it.
constexpr float kTalkGap = 6;

// Where the finger has to go. A dragged troop hangs one cell above it.
constexpr BattlePoint kDropPoint = {3.5f, 2.5f};
// A column fills while the troop hangs less than 1.2 cells over the grid's top edge, so the
// finger's tip rests on that edge: a release anywhere on the hand, down to its palm, is taken.
constexpr BattlePoint kColumnPoint = {2.5f, 6};

// Starts from the node's own size, so the result holds wherever its parents have put it.
Vec2 getWorldCentre(const Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

}  // namespace

bool FightGuideLayer::init(GuideFightController& controller, FightHint hint) {
    controller_ = &controller;
    hint_ = hint;

    // Each case has to end in addMascot, for update uses mascot_ without a check. Steps 4 and 5
    // also have to be on before the first update, as isDone takes a step that is off for a
    // finished one.
    switch (hint) {
        case FightHint::Drum: pointAtDrum(); break;
        case FightHint::TapSpell: pointAtTapSpell(); break;
        case FightHint::DragSpell: pointAtDragSpell(); break;
        case FightHint::DropTroop:
        case FightHint::FillColumn: pointAtCard(); break;
    }

    scheduleUpdate();
    return true;
}

void FightGuideLayer::pointAtDrum() {
    PrepareUI& screen = *controller_->getPrepareUI();
    controller_->setStep1(true);
    screen.showGuide_1();

    addFinger(getWorldCentre(*screen.getConfirmLayout()) + Vec2{0, 20});
    addMascot(Place::BottomLeft, "enter_startfight");
}

void FightGuideLayer::pointAtTapSpell() {
    HeroInWarUI& panel = *controller_->getHeroPanel();
    panel.showGuide_2();
    // Held weakly: once the button is gone, isDone counts the hint as done.
    spell_ = panel.getSpellUIByIndex(0);

    addFinger(getWorldCentre(*spell_));
    addMascot(Place::TopLeft, "enter_kickspell");
}

void FightGuideLayer::pointAtDragSpell() {
    HeroInWarUI& panel = *controller_->getHeroPanel();
    panel.showGuide_3();
    spell_ = panel.getSpellUIByIndex(1);

    // Used when the enemy army has no hero: the arrow leads to this fixed point and step 3 stays
    // off.
    Vec2 target = {WarHelper::kCenterRight, WarHelper::battleEngineYToScreenY(3)};
    if (const Hero* enemy = controller_->getEnemyArmy().getHero()) {
        target = WarHelper::toScreen(enemy->getPosition());
        controller_->setStep3(true, target);
    }

    addArrow("dragspell", getWorldCentre(*spell_), target);
    addMascot(Place::BottomLeft, "enter_movespell");
}

void FightGuideLayer::pointAtCard() {
    Node& card = *controller_->getPrepareUI()->getDragUICreator()->getDragUILayoutByIndex(0);
    lightCard(card);

    if (hint_ == FightHint::DropTroop) {
        // The cell and the arrow's end are set apart from each other: isStep4 hands out column 1,
        // row 5, while the arrow ends at kDropPoint.
        controller_->setStep4(true, 1, 5);
        addArrow("dragtroops", getWorldCentre(card),
                 WarHelper::toScreen(getFingerTarget(FightHint::DropTroop)));
        addMascot(Place::TopLeft, "enter_moveunit");
    } else {
        controller_->setStep5(true, 4, 5);
        addArrow("dragtroops", getWorldCentre(card),
                 WarHelper::toScreen(getFingerTarget(FightHint::FillColumn)));
        addMascot(Place::BottomRight, "enter_moveunit_2");
    }
}

BattlePoint FightGuideLayer::getFingerTarget(FightHint hint) {
    return hint == FightHint::FillColumn ? kColumnPoint : kDropPoint;
}

void FightGuideLayer::lightCard(Node& card) {
    Node& bar = *card.getParent();
    // The card rises above the shade within the bar, and the bar rises among its own siblings, so
    // that the shade inside it can cover them too.
    card.setZOrder(kCardZ);
    bar.setZOrder(kCardZ);

    Sprite* backlight = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    // Lets the light stand out by 10 on either side: behind a card 100 wide it must be 120 wide,
    // so a sprite of 60 is scaled by 2.
    backlight->setScale((card.getWidth() + 20) / backlight->getWidth());
    backlight->setPosition(bar.convertToNodeSpace(getWorldCentre(card)));
    bar.addChild(backlight, kBacklightZ);
    UIHelper::startAnimation(backlight, 1.02f);
    backlight_ = backlight;

    auto* shade = create<ColorLayer>(kShade);
    // The shade is a child of the bar, so the world's origin is turned into the bar's coordinates
    // to start it there, wherever the bar lies.
    shade->setPosition(bar.convertToNodeSpace({0, 0}));
    bar.addChild(shade, kShadeZ);
    shade_ = shade;
}

void FightGuideLayer::addFinger(Vec2 point) {
    pointer_ = SkeletonClip(spine_ui_guide_finger, SkeletonFactory::kDefaultAni, true);
    pointer_.addTo(this, point, kPointerZ);
    pointer_.restart();
}

void FightGuideLayer::addArrow(const char* animation, Vec2 from, Vec2 to) {
    pointer_ = SkeletonClip(spine_ui_guide_arrow, animation, true);
    pointer_.addTo(this, from, kPointerZ);
    pointer_.restart();

    if (Skeleton* arrow = pointer_.figure()) {
        const Vec2 way = to - from;
        // With x before y, atan2 measures from straight up and grows to the right. For a way of
        // {300, 400} that is about 36.9 degrees, less the 15 already drawn makes 21.9; the length
        // of 500 gives a scale of 500 / 340, about 1.47.
        arrow->setRotation(std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float> - kArrowLean);
        arrow->setScale(std::hypot(way.x, way.y) / kArrowLength);
    }
}

void FightGuideLayer::addMascot(Place place, const char* textKey) {
    mascot_ = GuidePumkinSpine::create(place);
    mascot_->changeTalk(tr(textKey));
    addChild(mascot_);
    // Has to follow addChild: the world boxes it compares depend on where the mascot hangs.
    keepTalkClearOfEnemyBoard();
}

void FightGuideLayer::keepTalkClearOfEnemyBoard() {
    const FightingUI* screen = controller_->getFightUI();
    // Without a fighting screen, or with the enemy's board hidden, the bubble stays where it was
    // placed.
    const Node* enemy = screen ? screen->getEnemyHeroInfo() : nullptr;
    if (!enemy || !enemy->isVisible()) return;

    // From the top edge the bubble would reach down over the enemy hero's board in the top right
    // corner, his health and his spells, which the fight's lessons are about: it hangs below it.
    Node& talk = *mascot_->getBoard();
    const Rect board = enemy->getWorldBoundingBox();
    const Rect bubble = talk.getWorldBoundingBox();
    // Boxes that merely touch share no area and count as clear of each other.
    const Size shared = bubble.intersection(board).size;
    if (shared.width <= 0 || shared.height <= 0) return;
    // With the bubble's top at 620 and the board's lower edge at 560, the bubble moves down by 60
    // and then by the gap of 6.
    talk.setPositionY(talk.getPositionY() - (bubble.maxY() - board.minY()) - kTalkGap);
}

void FightGuideLayer::update(float dt) {
    pointer_.advance(dt);

    // gone_ makes stopTeaching run a single time, although isDone may stay true for all the frames
    // in which the mascot leaves.
    if (!gone_ && isDone()) {
        gone_ = true;
        stopTeaching();
    }
    if (!gone_) keepTeaching();

    // updateAni stands first in the condition so that it runs in every frame, also while the hint
    // is still up.
    if (!mascot_->updateAni(dt) && gone_) removeFromParent();
}

// The drum is done when the war leaves Prepared, a troop's hint when its step has been cleared on
// the controller. A spell's hint opens only while its button is valid, so a button that no longer
// is, or no longer exists, ends it.
bool FightGuideLayer::isDone() const {
    switch (hint_) {
        case FightHint::Drum:
            return controller_->getRenderArmy()->getWarState() != WARSTATE::Prepared;
        case FightHint::DropTroop: return !controller_->isStep4();
        case FightHint::FillColumn: return !controller_->isStep5();
        default: return !spell_ || !spell_->isSpellValid();
    }
}

void FightGuideLayer::keepTeaching() {
    // The card bar takes the grid away after every drag.
    if (hint_ == FightHint::DropTroop) controller_->getDragEffect()->showBackGrids(true, nullptr);
    if (hint_ == FightHint::FillColumn) controller_->getDragEffect()->guideShow(true);
}

void FightGuideLayer::stopTeaching() {
    mascot_->gone();
    pointer_.setVisible(false);
    // Both hang in the card bar and not in this layer, so removing the layer would leave them on
    // the screen.
    if (backlight_) backlight_->removeFromParent();
    if (shade_) shade_->removeFromParent();

    HeroInWarUI* panel = controller_->getHeroPanel();
    // The three hints of the preparation return from here. Only the spell hints break out and
    // reach the last line, since only they were opened with the battle paused.
    switch (hint_) {
        case FightHint::Drum: return controller_->setStep1(false);
        case FightHint::DropTroop:
            return controller_->getDragEffect()->showBackGrids(false, nullptr);
        case FightHint::FillColumn: return controller_->getDragEffect()->guideShow(false);
        case FightHint::TapSpell:
            if (panel) panel->releaseGuide_2();
            break;
        case FightHint::DragSpell:
            if (panel) panel->releaseGuide_3();
            controller_->setStep3(false, {});
            break;
    }
    controller_->getRenderArmy()->pauseFight(false);
}

}  // namespace vh
