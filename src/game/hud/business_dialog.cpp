/*
 * Adds a title, supplied by the derived dialog, and a resource bar filled once during `init` to a
 * closable dialog.
 */
#include "game/hud/business_dialog.h"

#include "game/hud/resources_bar.h"
#include "ui/widgets/my_label.h"

namespace vh {

bool BusinessDialog::init() {
    if (!CloseButtonDialog::init()) return false;

    addLabel("titleText", getTitleText(), 40);

    resourceBar_ = ResourcesBar::create();
    resourceBar_->syncData();
    widget("resourcePanel")->addChild(resourceBar_);
    return true;
}

}  // namespace vh
