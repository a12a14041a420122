#pragma once

#include "game/camp/transfer/transfer_cost_grid.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class RectCostButton;
class TransferHost;

/// The panel that offers the classes which one family can become, and transfers it.
class TransferInfoDialog : public MyWidgetLayer {
public:
    static constexpr int kZOrder = 1100;

    /// Whether the class is unlocked, and not the one that its family fields.
    static bool canTransferTo(const UnitOpenConfig* target);

    TransferInfoDialog();
    ~TransferInfoDialog() override;
    /// It starts hidden. The host owns it, and hands it the touches.
    bool init(TransferHost* host);

    using MyWidgetLayer::toFadeIn;
    void toFadeIn(UnitOpenConfigs targets);
    void toFadeOut() override;
    void toFinish() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    bool canTransfer() const;
    TransferCostGrid* getTransferSelectGrid() const { return grid_; }
    RectCostButton* getTransferButton() const { return transferButton_; }
    void transferCostCallback();

private:
    enum class Footer { Price, Reason, Done };

    void activeItemChanged(TransferCost* cell);
    void showFooter(Footer footer);
    void confirmTransferCallback(BoxResult result);
    void postQuest();

    TransferHost* host_ = nullptr;
    const UnitOpenConfig* target_ = nullptr;

    RefPtr<TransferCostGrid> grid_;
    RefPtr<RectCostButton> transferButton_;
    RefPtr<RectTextButton> finishButton_;
    RefPtr<engine::TtfLabel> reason_;
};

}  // namespace vh
