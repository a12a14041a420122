#pragma once

#include <string>
#include <vector>

namespace vh {

class ImageData;

/// The kinds that come from an item are three in a row, one for each size of the item.
enum class BuffType {
    RookieShield = 0,
    DoubleExp = 1,
    CampShield = 4,
    QuickRecruit = 7,
    RecruitEvent = 10,
    ExpEvent = 11,
    DropEvent = 12,
    CoinEvent = 13,
    RecoveryEvent = 14,
    ExtraSoldierSouls = 15,
    ExtraSkillSouls = 16,
    ExtraExp = 17,
    ExtraEquipment = 18,
};

/// Something that works in the player's favour for a time.
struct BuffData {
    /// The player's buffs now, in the order in which the top bar shows them.
    static std::vector<BuffData> collect();

    const ImageData& getImage() const;
    /// Under the picture: the time that is left.
    std::string getLabel() const;
    // Both are empty for a kind that the game does not know.
    std::string getTitle() const;
    std::string getDescription() const;

    BuffType type = BuffType::RookieShield;
    float remainTime = 0;
    bool doubled = false;
};

}  // namespace vh
