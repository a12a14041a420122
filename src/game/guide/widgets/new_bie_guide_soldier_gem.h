#pragma once

#include "ui/builder/auto_base_dialog.h"

namespace vh {

/// Three captioned pictures that show what a soldier gem does to a troop.
class NewBieGuideSoldierGem : public AutoBaseDialog {
public:
    enum class Kind { Bomb = 0, Shield = 1, Heart = 2 };

    static NewBieGuideSoldierGem* create(Kind kind);
    bool init(Kind kind);

private:
    WidgetLayout* createRootWidget() override;

    /// A file that cannot be loaded leaves the sprite as it is.
    void setImageData(const std::string& path, engine::Sprite* sprite);
};

}  // namespace vh
