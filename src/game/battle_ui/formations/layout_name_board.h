#pragma once

#include <string>

#include "engine/widgets/edit_box.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// Asks for the name under which something is saved. The return key confirms it.
class LayoutNameBoard : public CloseButtonDialog, public engine::EditBoxDelegate {
public:
    using NameCallback = Callback<void(const std::string&)>;

    /// The keys of the texts for one sort of thing.
    struct Texts {
        const char* title;
        const char* placeholder;
        const char* emptyName;
    };
    static constexpr Texts kFormation{"layout_save_title", "layout_formation_name",
                                      "layout_name_empty"};

    bool init(const Texts& texts, const std::string& name, NameCallback onNamed);

    void toNormal() override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    WidgetLayout* createRootWidget() override;
    void setContentBackground() override;

    Texts texts_{};
    NameCallback onNamed_;
    engine::EditBox* editBox_ = nullptr;
};

}  // namespace vh
