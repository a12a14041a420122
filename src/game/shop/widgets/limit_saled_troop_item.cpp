/*
 * Builds a display card for one troop type from a widget layout: a light fitted to the stage, the
 * name with its count, a line of text and the unit's figure. The work is done in init, which fails
 * on a null class and keeps the pointer without owning it.
 */
#include "game/shop/widgets/limit_saled_troop_item.h"

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "game/camp/unit_info/unit_figure.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr float kFigureLift = 17;

}  // namespace

bool LimitSaledTroopItem::init(const ClassType* unitClass, int count) {
    if (!unitClass || !MyWidgetLayer::init()) return false;
    setRootLayout("limite_saled_troop_item");
    classType_ = unitClass;
    setContentSize(getRootWidget()->getContentSize());
    setAnchorPoint(Anchor::kCenter);

    Node* stage = widget("circle_bg");
    Sprite* light = Sprite::createWithFrameName("legend_hero_bg");
    // Scales the light to the stage's width; the floor of 1 avoids a division by zero for a sprite
    // without width.
    light->setScale(stage->getWidth() / std::max(light->getWidth(), 1.0f));
    UIHelper::addNodeAt(stage, light, Anchor::kCenter);
    UIHelper::setUIBoardBackgroundMainContent(widget("rect_bg"));

    MyLabel* name = addLabel(
        "name", HString::format("%s +%d", tr(unitClass->name()).c_str(), count), kTextSize);
    name->setColor(SELECT_HERO_NAME_COLOR);
    MyLabel* words = addLabel("desc", tr("high_damage_troop"), kTextSize);
    words->setColor(SELECT_HERO_NAME_COLOR);

    // The soldier stands on the stage, a little above the middle of what is left below him.
    ClipNode* figure = createUnitFigure(unitClass);
    standFigure(figure, stage, stage->getHeight() * 0.7f);
    // Set after standFigure, so this height is the one that stays: a stage 200 high gives 30 + 17
    // = 47.
    figure->setPositionY(stage->getHeight() * 0.15f + kFigureLift);
    return true;
}

}  // namespace vh
