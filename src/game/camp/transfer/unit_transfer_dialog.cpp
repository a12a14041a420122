/*
 * Runs a camp dialog that presents one troop class at a time, as numbers, text and standing
 * figures, beside the widgets that the transfer host adds. `init` builds the lasting parts and
 * their touch order, so it must succeed before `showUnitInfo` fills them. Only the figures are
 * made anew for each class. On a refresh the host's part comes first, then the dialog syncs its
 * own data.
 */
#include "game/camp/transfer/unit_transfer_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "game/camp/transfer/transfer_info_dialog.h"
#include "game/camp/unit_info/unit_descr_control.h"
#include "game/camp/unit_info/unit_figure.h"
#include "game/camp/unit_info/unit_info_panel.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFootY = 35;

/// Where the figures stand, from the middle: the smaller the class, the more of them.
std::vector<float> figureOffsets(const ClassConfig& stats) {
    // The longer side decides: a 1x2 class counts as 2 and gets two figures 100 apart, a 1x1 class
    // gets three that are 70 apart, and a 3x3 class stands alone in the middle.
    const int cells = std::max(stats.width, stats.height);
    if (cells < 2) return {-70, 0, 70};
    if (cells == 2) return {-50, 50};
    return {0};
}

}  // namespace

UnitTransferDialog::UnitTransferDialog() = default;
UnitTransferDialog::~UnitTransferDialog() = default;

bool UnitTransferDialog::init() {
    if (!MyCampDialog::init()) return false;

    UIHelper::setUIBoardDown(widget("left"));
    UIHelper::setBackground(widget("right"), "ui_boarddown_circle", {10, 7, 1, 1});
    UIHelper::setBackground(widget("stage"), "ui_troop_stage", {18, 18, 1, 84});

    numbers_ = UnitInfoPanel::create();
    UIHelper::addNodeToCenter(widget("multy_dialog"), numbers_, 0, false);

    // The order is that of the touches: the text still scrolls while the panel is open.
    description_ = UnitDescrControl::addTo(*this, "unit_descr_panel");
    addTransferWidgets(*this, widget("right"));
    getInputLayerGroup()->addInputLayer(numbers_->getInputLayer());
    return true;
}

std::string UnitTransferDialog::getTitleText() const {
    return tr("unit_transfer");
}

WidgetLayout* UnitTransferDialog::createRootWidget() {
    return loadLayout(json_ui_units_transfer_dialog);
}

void UnitTransferDialog::showUnitInfo(const ClassType* unitClass) {
    numbers_->setClassType(unitClass);
    numbers_->setLevel(UnitInfoPanel::kPlayersLevel);
    numbers_->syncData();

    description_->setData(unitClass);
    showFigures(unitClass);
}

void UnitTransferDialog::showFigures(const ClassType* unitClass) {
    Node* holder = widget("image_animation");
    // The old figures go before the stats are looked up, so a class without stats leaves an empty
    // stage and not the previous class.
    holder->removeAllChildren();

    // Only the width and height are used here, so the player's own level plays no part.
    const ClassConfig* stats = BattleConfigs::sharedConfigs().getClassConfig(unitClass, 1);
    if (!stats) return;

    for (const float offset : figureOffsets(*stats)) {
        ClipNode* figure = createUnitFigure(unitClass);
        figure->setPosition(holder->getWidth() / 2 + offset, kFootY);
        holder->addChild(figure);
    }
}

void UnitTransferDialog::refresh() {
    TransferHost::refresh();
    syncData();
}

bool UnitTransferDialog::onTouchBegan(const Touch& touch) {
    // Set at each touch, before the base class handles it, so that the button's state fits the
    // panel's visibility at that moment.
    getCloseBtn()->setEnabled(!getTransferInfoDialog()->isVisible());
    return MyCampDialog::onTouchBegan(touch);
}

}  // namespace vh
