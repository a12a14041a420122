#pragma once

#include <vector>

#include "config/attr_map.h"
#include "game/player/model/packs/equip_pack_data.h"

namespace vh {

class GlobalType;
class Skeleton;
class SpineBatch;
class UnitInfo;

/// Makes the figures of heroes and dresses them in what they wear. Without a batch a figure has its
/// own. Dressing a figure again reuses its effects.
class UnitSkeletonFactory {
public:
    static UnitSkeletonFactory* sharedManager();

    // Undressed.
    static Skeleton* createHeroSkeleton(const ClassType* heroClass, bool flipX,
                                        SpineBatch* batch = nullptr);
    static Skeleton* creatUnitSkeleton(const UnitInfo& unit, bool flipX,
                                       SpineBatch* batch = nullptr);
    static Skeleton* createOwnSkeleton(bool flipX, SpineBatch* batch = nullptr);

    /// Another player's hero or an NPC's, dressed.
    static Skeleton* createHeroSkeletonByMapJson(const Json::Value& data, bool flipX,
                                                 SpineBatch* batch = nullptr);

    /// One look from head to foot.
    static void changeHeroLookByGroup(const GlobalType* heroKind, Skeleton* skeleton,
                                      int lookNumber);
    /// A look for each slot, with the effects of the attributes and of the suit.
    static void changeHeroLook(const GlobalType* heroKind, Skeleton* skeleton,
                               const std::vector<int>& lookIds, const AttrMap& attributes,
                               int suitType);

    /// `useSavedLook` shows the pieces' own looks in the place of borrowed ones.
    static void updateHeroLook(Skeleton* skeleton, const GlobalType* heroKind,
                               const EquipPackData::Slots& equips, bool onMap = false,
                               bool useSavedLook = false);
    static void updateSelfHeroLook(Skeleton* skeleton, bool onMap = false);
};

}  // namespace vh
