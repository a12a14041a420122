#pragma once

#include <vector>

#include "battle/battle_constants.h"
#include "engine/base/geometry.h"
#include "util/weak_ptr.h"

namespace vh {

class ArmyInfo;
class AttackType;
class BattleManager;
class ClassType;
class DefenceType;
class RenderArmy;
class RenderUnit;
class Skeleton;

/// How an attack fares against a defence.
enum class Restriction { Weak = 0, Neutral = 1, Strong = 2 };

/// Where the field lies on the screen, and in which order its figures are drawn. The field stays
/// centred on a wide screen.
class WarHelper : public BattleGrid {
public:
    static constexpr int kScreenWidth = 960;
    static constexpr int kScreenHeight = 640;
    static constexpr int kBottomOffset = 115;
    static constexpr float kTopOffset = kGridSize * kGridRows + kBottomOffset;
    /// The inner edges of the two halves, as battle x.
    static constexpr int kGridLeftCenter = kGridColums;
    static constexpr int kGridRightCenter = kGridColums + kCenterGap;
    static constexpr float ratioValueUpper = 100;

    // Each row has a band of z, with its fighters in the middle and effects before and behind.
    static constexpr int kRowOrderMargin = -200;
    static constexpr int kRowEffectOrderFront = 50;
    static constexpr int kRowUnitOrder = 100;
    static constexpr int kRowEffectOrderBack = 150;

    // The screen x of the walls and of the halves' inner edges, set by `static_constructor`.
    static inline float kLeftWallOffset = 0;
    static inline float kRightWallOffset = 0;
    static inline float kCenterLeft = 0;
    static inline float kCenterRight = 0;

    /// At launch, once the size of the screen is known.
    static void static_constructor();
    static float getVisibleWidth() { return kLeftWallOffset + kRightWallOffset; }

    /// The newest field and its fight; null when there is none.
    static RenderArmy* getRenderArmy() { return _renderArmy.get(); }
    static BattleManager* getBattleManager();
    static inline WeakPtr<RenderArmy> _renderArmy;

    // From the battle to the screen. A mirrored replay flips the field.

    static float battleEngineXToScreenX(float x);
    static float battleEngineYToScreenY(float y) { return kBottomOffset + y * kGridSize; }
    static engine::Vec2 toScreen(BattlePoint point) {
        return {battleEngineXToScreenX(point.x), battleEngineYToScreenY(point.y)};
    }
    static float battleAngleToScreenAngle(float angle) { return isMirrored() ? -angle : angle; }
    /// The side of the screen on which a side of the fight is drawn.
    static bool isBattleLeftSide(bool isLeft) { return isLeft != isMirrored(); }

    // From the screen to the battle and to the left half's cells. These serve drags, which no
    // replay has, and so ignore the mirror.

    static float screenXToBattleEngineX(float x) { return (x - kLeftWallOffset) / kGridSize; }
    static float screenYToBattleEngineY(float y) { return (y - kBottomOffset) / kGridSize; }
    /// For the centre of a fighter of that size; outside the grid, a cell that is not valid.
    static int screenXToLeftX(float x, int width);
    static int screenYToBottomY(float y, int height);
    static bool isGridValid(int column, int row, int width, int height);
    static float leftGridToScreenCenterX(int column, int width, bool isLeft);
    static float bottomGridToScreenCenterY(int row, int height);
    static int getRowIndex(int cell) { return cell % kGridRows; }
    static int getColumnIndex(int cell) { return cell / kGridRows; }
    /// Whether a spell may be let go here.
    static bool isPointInBattle(engine::Vec2 point);

    // These put a figure on the field, drawn through the army's batch.

    static void addSkeletonHS_Unit(Skeleton* skeleton, int row, int column, int height);
    static void addSkeletonHS_Unit(RenderUnit& view);
    /// Before or behind the fighters of a row.
    static void addSkeletonHS_Buttom(Skeleton* skeleton, int row, bool front);
    static void addSkeletonHS_PosY(Skeleton* skeleton, float screenY, bool front);

    static void createArmy(const ArmyInfo& info, bool isLeft, bool withWall);
    static Restriction getAttackDefenceRestriction(const AttackType* attack,
                                                   const DefenceType* defence);
    /// Pairs of (spell id, level).
    static std::vector<int> getBossSpell(const ClassType* type);

private:
    static bool isMirrored();
};

}  // namespace vh
