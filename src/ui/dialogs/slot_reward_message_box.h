#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

class AnimItem;

/// Presents a prize of the slot machine. A tap outside does not close it.
class SlotRewardMessageBox : public MessageBoxBase {
public:
    struct Prize {
        engine::Sprite* icon = nullptr;
        std::string numberText;
        float numberSize = 20;
        std::string itemTips;
        std::string titleTip;
        bool legendary = false;
    };

    static SlotRewardMessageBox* showMessage(const std::string& title, const Prize& prize,
                                             BoxCallback callback = {});

    ~SlotRewardMessageBox() override;
    bool init(const std::string& title, const Prize& prize, BoxCallback callback);

    /// Does nothing while the last one still plays.
    void playLevelUpAnim(engine::Node* node);

protected:
    WidgetLayout* createRootWidget() override;

private:
    void startEffects(bool legendary);

    std::vector<WeakPtr<AnimItem>> glows_;
    std::vector<WeakPtr<AnimItem>> levelUpEffects_;
};

}  // namespace vh
