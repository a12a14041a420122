#pragma once

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class ResourcesBar;

/// The base of a dialog with a centred "titleText", and coins, zeus and population in its
/// "resourcePanel".
class BusinessDialog : public CloseButtonDialog {
public:
    bool init();

protected:
    virtual std::string getTitleText() const = 0;

    RefPtr<ResourcesBar> resourceBar_;
};

}  // namespace vh
