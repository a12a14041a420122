#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

class LeagueBannerEditor;

/// Where a league's leader chooses another banner. It answers with the banner that it shows.
class ChangeBannerMessageBox : public MessageBoxBase {
public:
    using Answer = Callback<void(BoxResult, int banner)>;

    static ChangeBannerMessageBox* showConfirm(int banner, Answer answer);
    bool init(int banner, Answer answer);

    LeagueBannerEditor* getEditor() const { return editor_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    /// Whether the banner's open picker has the touch.
    bool toEditor_ = false;
    WidgetLayout* createRootWidget() override;

    LeagueBannerEditor* editor_ = nullptr;
};

}  // namespace vh
