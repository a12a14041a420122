#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// Asks for a hero's name, which the keyboard's return key confirms. It stands in the upper half of
/// the screen, clear of the keyboard.
class NameBoard : public CloseButtonDialog, public engine::EditBoxDelegate {
public:
    /// Opens the keyboard too.
    void toNormal() override;
    void editBoxReturn(engine::EditBox*) override;

protected:
    bool initWithTitle(const std::string& title);

    /// The name is trimmed, and not empty.
    virtual void onNameGiven(const std::string& name) = 0;

    RefPtr<engine::EditBox> editBox_;

private:
    WidgetLayout* createRootWidget() override;
};

/// The name board of the hero creation, which steps aside while the server considers the name.
class CreateNameBoard : public NameBoard {
public:
    using NameCallback = Callback<void(const std::string& name)>;

    bool init(NameCallback onName);

    void setCreateNameUIshow(bool shown);
    void closeCallback() override;

private:
    void onNameGiven(const std::string& name) override;

    NameCallback onName_;
};

}  // namespace vh
