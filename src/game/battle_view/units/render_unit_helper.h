#pragma once

#include <map>
#include <optional>
#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace vh {

class ClassType;
class RenderHero;
class RenderUnit;
class RenderWall;
class RenderWarPet;
class Unit;
class UnitInfo;

/// The skins that tell whose a troop is, and where it came from.
inline constexpr const char* unit_red_colorkey = "red";
inline constexpr const char* unit_donated_colorkey = "yellow";
inline constexpr const char* unit_gift_colorkey = "purple";
inline constexpr const char* unit_buy_colorkey = "cyan";
inline constexpr const char* unit_tasknodie_colorkey = "purple";

/// Finds the fighters' views and the points on them, and knows their tints.
class RenderUnitHelper {
public:
    static constexpr int kNoTint = 0;
    /// Inside the area of the spell that is being aimed.
    static constexpr int kSpellCoverTint = 4;

    static constexpr engine::Color3 kRed{255, 81, 63};
    static constexpr engine::Color3 kBlue{102, 173, 255};
    static constexpr engine::Color3 kYellow{239, 255, 44};

    // Each is null for a fighter of another sort.
    static RenderUnit* getRenderUnitFromUnit(const Unit& unit);
    static RenderHero* getRenderHeroFromUnit(const Unit& unit);
    static RenderWall* getRenderWallFromUnit(const Unit& unit);
    static RenderWarPet* getRenderWarPetFromUnit(const Unit& unit);

    static engine::Vec2 getUnitCenterPoint(const RenderUnit& view);
    static engine::Vec2 getUnitEffectPoint(const RenderUnit& view);
    static engine::Vec2 getUnitTopPoint(const RenderUnit& view);

    /// From the centre of a fighter's cells down to its feet, in pixels.
    static float getRenderUnitOffset(const ClassType* type);
    /// Where the feet of a fighter are when it stands on its starting cells.
    static engine::Vec2 getStartingPoint(const UnitInfo& row, bool isLeft);

    static RenderUnit* findUnit(int column, int row, bool isLeft);
    /// Those of the left side that cover any of the cells; none when these leave the grid.
    static std::optional<std::vector<RenderUnit*>> getUnitsInGridRange(int column, int row,
                                                                       int width, int height);

    static engine::ColorF getUnitColorByType(int kind);
    /// Null for a troop of the player's own.
    static const char* getSourceSkin(int unitSource);

    // The comic word for a blow, as `MangoOddData::getMangoIndex` draws it.
    static int getDamageMangoIndex(const Unit& attacker);
    static int getCriticalIndex(bool killed);
    static int getAttackMangoIndex(const Unit& unit);
    static int getMissMangoIndexIndex();

    /// The figure, or an empty one in the place of one whose file could not be read. The fight
    /// then goes on without the picture.
    static Skeleton* orBlank(Skeleton* skeleton);
    /// Never without a figure. It has a batch of its own, and already plays.
    static AnimatedSkeleton createLooping(const ResourceData& record, std::string_view animation,
                                          bool flipX = false);

    /// Logs what an earlier fight has left alive.
    static void checkMemory();
};

/// How often each kind of blow gets a comic word, and which words it may get.
class MangoOddData {
public:
    static constexpr int kNone = -1;
    enum Kind { Miss, Critical, Ranged, Spare, Killing, Blast, Melee, Shot, Blocked, Immune };

    /// Sorts the animations of the words' skeleton by the last character but one of their names.
    static void initiate();
    /// The place of an animation in that skeleton's list, or `kNone` for no word this time.
    static int getMangoIndex(int kind);

private:
    static void addMangoEffect(int kind, float chance) { s_odds[kind] = {chance, {}}; }

    struct Odds {
        int getAttachIndex() const;

        float chance;
        std::vector<int> animations;
    };

    static inline std::map<int, Odds> s_odds;
};

}  // namespace vh
