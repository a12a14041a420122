#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/player/model/type_count_data.h"

namespace vh {

class ItemEquip;

/// Something gained from a fight, a mission or a task: an item, a spell, soldiers or a currency.
class Reward : public TypeCountData {
public:
    // The values of `itemTypeId` that stand for the account's own numbers.
    static constexpr int kExp = 9999;
    static constexpr int kCoin = 9998;
    static constexpr int kZeus = 9997;
    static constexpr int kMedal = 9996;
    static constexpr int kSalary = 9995;
    static constexpr int kGroupWarMedal = 9994;
    static constexpr int kSoldierSoul = 9993;
    static constexpr int kPetExp = 9991;

    Reward() = default;
    Reward(int type, int count) : TypeCountData(type, count) {}
    Reward(const GlobalType* kind, int count) : Reward(kind->id(), count) {}
    Reward(int item, int look, int count) : Reward(item, look, 0, -1, count) {}
    Reward(int item, int look, int quality, int itemLevel, int count)
        : TypeCountData(0, count),
          itemTypeId(item),
          lookId(look),
          color(quality),
          level(itemLevel) {}
    virtual ~Reward() = default;

    bool isSpell() const { return spellId > 0; }
    bool isSoldier() const { return soldierId > 0; }

    int itemTypeId = -1;
    int lookId = -1;
    int color = 0;
    int level = -1;
    int spellId = 0;
    int soldierId = 0;
    bool isLegend = false;
};

/// A reward together with how a result list draws it.
class NewReward : public Reward {
public:
    enum class Kind { None, CountedItem, Equipment, Tip, Pet };

    using Reward::Reward;

    /// A pet's type is in `itemTypeId`.
    Kind kind = Kind::None;

    // Of a tip.
    std::string iconFrameName;
    std::string captionKey;

    engine::Size displaySize;
    bool fromReplay = false;
    std::shared_ptr<ItemEquip> equip;
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

}  // namespace vh
