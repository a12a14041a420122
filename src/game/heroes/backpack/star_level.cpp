/*
 * Draws a gem's grade as a small picture and number in the corner of a host cell. The node takes
 * the host's size when it is created, and each new gem type replaces the grade drawn before.
 */
#include "game/heroes/backpack/star_level.h"

#include "assets/catalogue/catalogue.h"
#include "game/items/item_base.h"
#include "game/items/kinds/item_gem.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kZOrder = 998;
constexpr float kScale = 1.3f;
constexpr Vec2 kCornerFromCentre{-41.5f, -38.5f};

}  // namespace

bool StarLevel::isSetStarLevel(const ItemBase* item) {
    return dynamic_cast<const ItemGem*>(item) != nullptr;
}

bool StarLevel::init(Node* host) {
    setContentSize(host->getContentSize());
    setCascadeOpacityEnabled(true);
    UIHelper::addNodeAt(host, this, Anchor::kCenter, kZOrder);
    return true;
}

void StarLevel::setData(const ItemBase& item) {
    setGemType(item.typeId);
}

void StarLevel::setGemType(int typeId) {
    // A type that is no gem returns before anything is removed, so the previous grade stays on
    // show.
    if (!ItemBase::isGemItem(typeId)) return;

    // The last two digits of the type are the grade: a type of 1207 shows 7.
    auto* grade = ImageNumberPair::create(&image_spell_spelllv, std::to_string(typeId % 100), 15,
                                          ImageNumberPair::Side::Right, -2);
    grade->setScale(kScale);
    grade->setAnchorPoint(Anchor::kBottomLeft);
    // The offset is counted from the centre: in a host of 100 by 100 the grade's lower left corner
    // lies at (8.5, 11.5).
    grade->setPosition(getContentSize().center() + kCornerFromCentre);

    removeAllChildren();
    addChild(grade);
}

}  // namespace vh
