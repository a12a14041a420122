#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vh {

class GlobalType;
class ImageData;
class ItemUsed;

/// The attack type that a weapon gives its hero, or the defence type that a piece of armour gives.
enum class EquipADType : int32_t { Sword, Explode, Energy, Fur, Metal, Element, None };

/// A consumable as the lists of the map's bag and of the shops show it.
struct UsedItemData {
    std::string name;
    int32_t typeId = 0;
    std::string iconName;
    /// As it was at the login. Shops ask `ItemConfigs` for today's.
    int32_t price = 0;
    const ImageData* image = nullptr;
    std::shared_ptr<ItemUsed> item;
};

/// The two item tables that are built into the program: equipment looks and consumables.
class ItemTable {
public:
    static ItemTable& SharedManager();

    /// `EquipADType::None` for a look that the table lacks, as it lacks all rings.
    static EquipADType queryEquipADType(const GlobalType* race, int equipType, int lookId);

    /// Builds the catalogue of consumables. Call it once the player's level and race are known.
    void loadUsedItem();
    void release() { usedItems_.clear(); }

    const std::map<int, UsedItemData>& getUsedItems() const { return usedItems_; }
    /// Null for an id that is not in the catalogue.
    const UsedItemData* getUsedItem(int typeId) const;

private:
    std::map<int, UsedItemData> usedItems_;
};

}  // namespace vh
