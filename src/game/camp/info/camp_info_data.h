#pragma once

#include <string>
#include <vector>

namespace vh {

class ImageData;
class ResourceData;

enum class CampInfoType { Barracks, Pumpkin, Blacksmith, Army, League, Mine };

/// What the information dialog says about each building.
class CampInfoDataManager {
public:
    struct Topic {
        const ImageData* icon;
        std::string title;
        std::string description;
    };

    struct CampInfoData {
        /// Null when there is nothing to show.
        const ResourceData* skeleton = nullptr;
        std::vector<Topic> topics;
    };

    static CampInfoDataManager* sharedCampInfoDataManager();

    /// For a mine it takes the page from the blackboard's "mine_page".
    CampInfoData getCampInfoByType(CampInfoType type) const;
};

}  // namespace vh
