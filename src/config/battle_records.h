#pragma once

#include "config/skin_data.h"

namespace vh {

class ClassType;
class EquipLookType;

/// Where a class's projectile starts, from the shooter. `x` is mirrored with the unit's facing.
struct ThrownConfig {
    float x = 0;
    float y = 0;
    const ClassType* classType = nullptr;
};

/// The effect of a potion or of a battle pick-up.
struct HeroRedBlueConfig {
    static constexpr int kRed_Item = 201;
    static constexpr int kBlue_Item = 202;
    static constexpr int kRed_Small = 301;
    static constexpr int kBlue_Small = 302;
    static constexpr int kBomb_Small = 303;
    static constexpr int kIce_Small = 304;
    static constexpr int kFire_Small = 305;
    static constexpr int kPoison_Small = 306;
    static constexpr int kAddHP_Small = 307;
    static constexpr int kAddSpeed_Small = 308;

    bool isHpItem() const { return id == kRed_Item || id == kRed_Small; }

    int id = 0;
    float value = 0;
    float cd = 0;
    float speed = 0;
};

/// A pick-up that may drop during a battle. Its id is one of `HeroRedBlueConfig`'s.
struct DropBallInWarConfig {
    int id = 0;
    float dropOdd = 0;
    float conTime = 0;
    float range = 0;
    float singleHurt = 0;
    float secondHurt = 0;
    int unlock = 0;
};

/// How one piece of a hero's suit looks.
struct EquipLooksConfig {
    int typeId = 0;
    int groupId = 0;
    SkinData skin;
    const EquipLookType* lookType = nullptr;
};

}  // namespace vh
