#pragma once

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// Tells the player, on arrival, what wins the map. Any tap sends it away to the mini map's button.
class MapTaskTargetDialog : public CloseButtonDialog {
public:
    /// The lessons look for it by this.
    static constexpr int kTag = 999;

    enum class Kind {
        DestroyCamp = 1,
        FindTool = 2,
        DestroyArmy = 3,
        DestroyBoss = 4,
        WeeklyFight = 5,
    };

    static MapTaskTargetDialog* create(Kind kind) {
        return engine::create<MapTaskTargetDialog>(kind);
    }
    bool init(Kind kind);

    void closeCallback() override;
    /// Ends it at once.
    void toFadeOut() override;

private:
    WidgetLayout* createRootWidget() override;
    /// No tap is on the board, so that every one closes it.
    bool isOnBoard(engine::Vec2 /*point*/) const override { return false; }

    void doDialogAction();
    void removeDialog();
};

}  // namespace vh
