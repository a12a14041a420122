/*
 * Declares a dialog with two states, an offer and a wait, where `init` picks the first state and
 * `update` ends the wait.
 */
#pragma once

#include "game/map/model/barrack_offer.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class ImageNumberPair;
class MapGridItem;

/// Hires a barrack's soldiers, or counts the time until it has new ones.
class BarrackDialog : public CloseButtonDialog {
public:
    /// False for an object that has nothing to offer.
    bool init(int barrackId);

    engine::MenuItem* getConfirmButton() const { return confirm_; }
    MapGridItem* getUnitCell() const { return cell_; }

    // Scheduled for the length of a wait. The elapsed time is ignored, since the offer itself is
    // asked for the seconds left.
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("barrack_dialog"); }

    void addTip();
    void addOffer();
    void showAvailable(bool available);
    void waitForCool();
    void CoolOver();

    void comfireBtnCallback();
    void confirmImprovePopuMaxLimit(BoxResult result);
    void confirmBuyCallback(BoxResult result);
    void hire();

    BarrackOffer offer_;

    // These pointers are null until `init` has run `addOffer`, and `showAvailable` needs them all.
    MapGridItem* cell_ = nullptr;
    engine::TtfLabel* info_ = nullptr;
    engine::TtfLabel* caption_ = nullptr;
    ImageNumberPair* price_ = nullptr;
    ImageNumberPair* time_ = nullptr;
    engine::MenuItem* confirm_ = nullptr;
    // Set by a touch that begins on the cell, cleared when the touch ends.
    bool cellPressed_ = false;
};

}  // namespace vh
