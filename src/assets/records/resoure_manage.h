#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/records/image_data.h"

namespace vh {

/// The records that are found by a key instead of a symbol: pet skeletons, mine and league icons,
/// and the layouts of the newer dialogs.
class ResoureManage {
public:
    static ResoureManage* sharedManager();

    /// A layout ("wg_discount") or a skeleton ("spine/pet_1_2.spine"); null for an unknown key.
    const ResourceData* findResource(std::string_view key) const;

    /// An icon ("ui_league_spell_3"); null for an unknown key.
    const ImageData* findImage(std::string_view key) const;

private:
    ResoureManage() { init(); }

    void init();
    void addSkeletons();
    void addImages();
    void addLayouts();

    std::map<std::string, std::unique_ptr<ResourceData>, std::less<>> resources_;
    std::map<std::string, std::unique_ptr<ImageData>, std::less<>> images_;
};

}  // namespace vh
