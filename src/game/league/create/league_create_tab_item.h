#pragma once

#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class EditBox;
}

namespace vh {

class LeagueBannerEditor;
class LeagueManageDialog;
class Reply;

/// Founding a league: its name, notice and banner, for the coins that the game asks.
class LeagueCreateTabItem : public MyWidgetLayer {
public:
    static LeagueCreateTabItem* create(LeagueManageDialog* dialog) {
        return engine::create<LeagueCreateTabItem>(dialog);
    }
    bool init(LeagueManageDialog* dialog);
    void setVisible(bool visible) override;

    LeagueBannerEditor* getBannerEditor() const { return banner_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    /// Whether the banner's open picker has the touch.
    bool toEditor_ = false;
    void createBtnCallback();
    void confirmCreateCallback(BoxResult result);
    void onCreateCompleted(const Reply& reply);

    WeakPtr<LeagueManageDialog> dialog_;
    engine::EditBox* name_ = nullptr;
    engine::EditBox* notice_ = nullptr;
    LeagueBannerEditor* banner_ = nullptr;
};

}  // namespace vh
