#pragma once

#include "engine/widgets/menu.h"

namespace vh {

/// A menu that is placed by its anchor. Its children need not all be menu items.
class ModelMenu : public engine::Menu {
public:
    ModelMenu() { setIgnoreAnchorPointForPosition(false); }
};

}  // namespace vh
