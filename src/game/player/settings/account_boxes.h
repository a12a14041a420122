#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "engine/widgets/edit_box.h"
#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// The player's hero, name, level and id, with the ways to the publisher's page and to deleting
/// the account.
class AccountManageMessageBox : public MessageBoxBase {
public:
    static AccountManageMessageBox* showMessage(const std::string& title,
                                                Callback<void()> onDelete);

    bool init(const std::string& title, Callback<void()> onDelete);
    void update(float dt) override { hero_.advance(dt); }

private:
    WidgetLayout* createRootWidget() override;

    engine::Node* addAccountButton(const std::string& iconFile, const std::string& text,
                                   Handler handler);
    void addHero();

    SkeletonClip hero_;
};

/// Asks for a gift code.
class CDKeyInputBox : public AutoBaseMessageBox {
public:
    /// Called at once when OK is pressed, with the text as it was typed.
    using CodeCallback = Callback<void(const std::string& code)>;

    static CDKeyInputBox* showInputBox(CodeCallback onCode);

    bool init(CodeCallback onCode);
    void bnOkCallBack() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override;

    CodeCallback onCode_;
    RefPtr<engine::EditBox> editBox_;
    engine::Vec2 touchStart_;
};

}  // namespace vh
