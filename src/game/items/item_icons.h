#pragma once

#include <string>

namespace vh {

class ImageData;

/// The image records of item icons that the catalogue does not list. Each is made once and kept, so
/// that an item or a cell which outlives a logout still has a valid one.
class ItemIcons {
public:
    /// A frame of a sheet.
    static const ImageData* frame(const std::string& name, const ImageData& sheet);
    /// A picture with a file of its own under "image/equip/".
    static const ImageData* equipment(const std::string& name);
    /// The same under the cover that marks a fragment.
    static const ImageData* fragment(const std::string& name);
};

}  // namespace vh
