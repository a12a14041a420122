/*
 * Converts between battle coordinates, grid cells and the screen, and adds skeletons to the
 * current army in their drawing order. The wall and centre offsets come from the visible width, so
 * `static_constructor` must run before the conversions that use them. Battle x runs across the
 * whole field, while grid columns count outward from the centre on either side. Without a current
 * army, adding a skeleton does nothing and the field counts as not mirrored.
 */
#include "game/battle_view/war_helper.h"

#include "assets/sprites/resource_data_helper.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"
#include "config/boss_spell_lists.h"
#include "engine/scene/director.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"

namespace vh {
namespace {

/// Spells may be let go a little above the top row, where its fighters' heads are.
constexpr float kHighestAim = 7.5f;

void addToField(Skeleton* skeleton, int z) {
    RenderArmy* army = WarHelper::getRenderArmy();
    if (!army || !skeleton) return;

    skeleton->setSpineBatch(army->getSpineBatch());
    army->addChild(skeleton, z);
}

bool aimsSpells(ControllerType type) {
    return type == ControllerType::Map || type == ControllerType::Pvp ||
           type == ControllerType::Task || type == ControllerType::Guide;
}

}  // namespace

void WarHelper::static_constructor() {
    ResourceDataHelper::init();

    const float width = engine::Director::get().getVisibleSize().width;
    // What the field leaves of the width is shared equally, so the field stands in the middle of
    // the screen.
    kLeftWallOffset = (width - kGridSize * kWidth) / 2;
    kRightWallOffset = width - kLeftWallOffset;
    kCenterLeft = kLeftWallOffset + kGridSize * kGridLeftCenter;
    kCenterRight = kLeftWallOffset + kGridSize * kGridRightCenter;
}

BattleManager* WarHelper::getBattleManager() {
    const RenderArmy* army = getRenderArmy();
    return army ? army->getBattleManager() : nullptr;
}

bool WarHelper::isMirrored() {
    const BattleManager* battle = getBattleManager();
    return battle && battle->isMirrored();
}

float WarHelper::battleEngineXToScreenX(float x) {
    // In a mirrored battle x is counted from the right wall towards the left, so 0 lies on the
    // right wall.
    return isMirrored() ? kRightWallOffset - x * kGridSize : x * kGridSize + kLeftWallOffset;
}

int WarHelper::screenXToLeftX(float x, int width) {
    // One more than the last column, which `isGridValid` turns down.
    if (x < kLeftWallOffset) return kGridColums;

    const float leftEdge = x - width * kGridSize * 0.5f;
    // The point is the middle of the fighter, and adding 0.5 before the cast picks the nearest
    // cell. For width 2 and a left edge at 3.2, 3.7 becomes 3 and the column is `kGridColums` - 4,
    // the fighter's outermost cell.
    return kGridColums - 1 - static_cast<int>(screenXToBattleEngineX(leftEdge) + 0.5f);
}

int WarHelper::screenYToBottomY(float y, int height) {
    // Below the field the row is -1, which `isGridValid` turns down as well.
    if (y < kBottomOffset) return -1;

    return static_cast<int>(screenYToBattleEngineY(y - height * 0.5f * kGridSize) + 0.5f);
}

bool WarHelper::isGridValid(int column, int row, int width, int height) {
    // The column is the fighter's outermost cell and the row its lowest. Width 2 at column 1
    // covers 1 and 0 and passes, as 1 - 2 is -1; width 3 there would cross the centre.
    return column < kGridColums && column - width >= -1 && row >= 0 && row + height <= kGridRows;
}

float WarHelper::leftGridToScreenCenterX(int column, int width, bool isLeft) {
    // From the outer edge of the column back by half the width. Column 1 with width 2 gives 2 - 1,
    // one cell from the centre.
    const float fromCentre = (column + 1) * kGridSize - width * 0.5f * kGridSize;
    return isLeft ? kCenterLeft - fromCentre : kCenterRight + fromCentre;
}

float WarHelper::bottomGridToScreenCenterY(int row, int height) {
    return battleEngineYToScreenY(row + height * 0.5f);
}

bool WarHelper::isPointInBattle(engine::Vec2 point) {
    if (point.x >= kLeftWallOffset && point.x <= kRightWallOffset && point.y >= kBottomOffset &&
        point.y <= battleEngineYToScreenY(kHighestAim)) {
        return true;
    }

    const RenderArmy* army = getRenderArmy();
    // A point off the field still counts while a spell has chosen targets, but only for the
    // controllers that aim spells.
    return army && aimsSpells(army->getControllerType()) &&
           army->getWarController().hasSelectedSpellTargets();
}

void WarHelper::addSkeletonHS_Unit(Skeleton* skeleton, int row, int column, int height) {
    // A fighter two or more cells high gets a lower z by its height, so it can lie behind a
    // smaller one at the same row and column. Height 1 changes nothing.
    const int sunk = height >= 2 ? height : 0;
    addToField(skeleton, kRowOrderMargin * row - kRowUnitOrder + column - sunk);
}

void WarHelper::addSkeletonHS_Unit(RenderUnit& view) {
    const UnitInfo& row = view.getUnitInfo();
    addSkeletonHS_Unit(view.getSkeleton(), row.bottom, row.front, row.height);
}

void WarHelper::addSkeletonHS_Buttom(Skeleton* skeleton, int row, bool front) {
    addToField(skeleton,
               kRowOrderMargin * row - (front ? kRowEffectOrderFront : kRowEffectOrderBack));
}

void WarHelper::addSkeletonHS_PosY(Skeleton* skeleton, float screenY, bool front) {
    // With height 1 this finds the row whose middle is nearest. Below the field it is row -1, one
    // margin under row 0.
    addSkeletonHS_Buttom(skeleton, screenYToBottomY(screenY, 1), front);
}

void WarHelper::createArmy(const ArmyInfo& info, bool isLeft, bool withWall) {
    if (const BattleManager* battle = getBattleManager()) {
        battle->getArmy(isLeft).initWithArmyInfo(info, withWall);
    }
}

Restriction WarHelper::getAttackDefenceRestriction(const AttackType* attack,
                                                   const DefenceType* defence) {
    const float factor = BattleConfigs::sharedConfigs().getAttackToDefenceData(attack, defence);
    // Only a factor of exactly 1 is neutral: 0.9 is already weak and 1.1 strong.
    if (factor < 1) return Restriction::Weak;

    return factor > 1 ? Restriction::Strong : Restriction::Neutral;
}

std::vector<int> WarHelper::getBossSpell(const ClassType* type) {
    // The qualifier is needed: without it the name would find this method itself, and the call
    // would never end.
    return vh::getBossSpell(type);
}

}  // namespace vh
