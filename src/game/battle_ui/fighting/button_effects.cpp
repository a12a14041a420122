/*
 * Draws the effects that lie over a battle button: a cool-down shadow with a ready glow, and
 * figures that are shown and hidden on demand. The shadow and the glow are children of the button,
 * while an overlay figure joins the stage on its first show and from then on is merely hidden and
 * shown again. Owners have to call update each frame, since that advances the glow and ends the
 * click burst.
 */
#include "game/battle_ui/fighting/button_effects.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kOverlayZ = 1001;
/// The ready glow reaches a little beyond the button's board.
constexpr float kGlowSpread = 1.1f;

float widthOf(const ImageData& image) {
    return ResourceDataHelper::createSpirte(image)->getWidth();
}

}  // namespace

UIProcessEffect::UIProcessEffect(Node& button, float width, float glowWidth) {
    sweep_ = create<ProgressTimer>(ResourceDataHelper::createSpirte(image_ui_process_shadow));
    sweep_->setScale(width / sweep_->getWidth());
    sweep_->setReverseDirection(true);
    UIHelper::addNodeToCenter(&button, sweep_, 1);

    glow_ = RenderUnitHelper::createLooping(spine_ui_itemready, SkeletonFactory::kDefaultAni);
    // With glowWidth equal to the small board's own width the scale comes to 1.1.
    glow_.skeleton->setScale(glowWidth * kGlowSpread / widthOf(image_ui_button_smallboard));
    UIHelper::addNodeToCenter(&button, glow_.skeleton, 1);
    showEffect(false);
}

void UIProcessEffect::setPercent(float progress) {
    // The shadow lies over the time that is still to wait: our shadow picture darkens what it
    // covers, so a sweep of the time already waited would leave a ready button dark.
    sweep_->setPercentage((1 - progress) * 100);

    // The visibility test keeps a ready button, whose progress stays at 1, from restarting the
    // glow on each call.
    if (progress >= 1 && !glow_.skeleton->isVisible()) showEffect(true);
    if (progress < 1) showEffect(false);
}

void UIProcessEffect::showEffect(bool show) {
    glow_.skeleton->setVisible(show);
    if (show && glow_.player) glow_.player->restart();
}

void UIProcessEffect::update(float dt) {
    if (glow_.player && glow_.skeleton->isVisible()) glow_.player->update(dt);
}

ButtonOverlay::ButtonOverlay(Node& button, Node& stage, const ResourceData& record)
    : figure_(record), button_(button), stage_(stage) {
    hideEffect();
}

// The figure is a child of the stage, so removing the button would not take it along.
ButtonOverlay::~ButtonOverlay() {
    figure_.remove();
}

void ButtonOverlay::showEffect() {
    Skeleton* figure = getSkeleton();
    figure->setVisible(true);
    // Once attached, the figure keeps the place worked out at its first show, so a button that
    // moves later is not followed.
    if (figure->getParent()) return;

    const Vec2 centre(button_.getWidth() / 2, button_.getHeight() / 2);
    figure->setPosition(stage_.convertToNodeSpace(button_.convertToWorldSpace(centre)));
    stage_.addChild(figure, kOverlayZ);
}

void ButtonOverlay::hideEffect() {
    figure_.setVisible(false);
}

UIClickEffect::UIClickEffect(Node& button, Node& stage)
    : ButtonOverlay(button, stage, spine_ui_button_click) {}

void UIClickEffect::showEffect() {
    AnimationPlayer* burst = figure_.getPlayer();
    if (!burst) return;

    ButtonOverlay::showEffect();
    burst->setLoop(false);
    burst->restart();
}

// The burst becomes visible through showEffect alone, which gives up without a player, so a
// visible figure has a player here.
void UIClickEffect::update(float dt) {
    if (getSkeleton()->isVisible() && !figure_.getPlayer()->update(dt)) hideEffect();
}

UIDragSpellTipEffect::UIDragSpellTipEffect(Node& button, Node& stage, bool isAttack)
    : ButtonOverlay(button, stage, spine_ui_button_dragSpellTip) {
    figure_.setHostile(isAttack);
}

UIClickSpellGuideTipEffect::UIClickSpellGuideTipEffect(Node& button, Node& stage, bool inTutorial)
    : ButtonOverlay(button, stage, spine_ui_guide_finger) {
    if (!inTutorial) figure_.hideDragArrow();
}

}  // namespace vh
