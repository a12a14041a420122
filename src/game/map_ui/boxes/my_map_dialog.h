#pragma once

#include "game/hud/my_camp_dialog.h"

namespace vh {

/// The base of the full dialogs over the world map. The map's menu is away while one is open.
class MyMapDialog : public MyCampDialog {
public:
    void toFadeIn() override;
    void toFadeOut() override;
};

}  // namespace vh
