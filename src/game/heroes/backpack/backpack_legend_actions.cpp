// What the backpack's pop-up buttons do with a part of a legend suit.

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/scene/director.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/sources/fodder_info_message_box.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/map/hero/map_hero.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

LengendPackData& legends() {
    return *player().getLengendpackData();
}

EquipPackData& worn() {
    return *player().getEquippackData();
}

std::shared_ptr<ItemLengendEquip> pieceIn(const LengendItemGrid* cell) {
    // Null for a missing cell as well as for data of another kind, so callers need only one check.
    return cell ? std::dynamic_pointer_cast<ItemLengendEquip>(cell->getData()) : nullptr;
}

}  // namespace

ItemPtr BackpackDialog::actedItem() const {
    // On the legend tab the grid itself knows the selection and sellItem_ is not consulted; this
    // lets resetEquipCallBack serve both tabs.
    if (currentTab_ == kLegendTab) return legendGrid_->getSelectLengend();
    return sellItemData();
}

// Builds the buttons from the state of the piece. A locked piece gets at most one, an unlocked one
// at most five.
void BackpackDialog::showLegendPopBtns(LengendItemGrid* cell) {
    const auto piece = pieceIn(cell);
    if (!piece || cell->isPlaceholder()) return;

    std::vector<PopItemBtnsData> buttons;
    // Handlers take no argument, which is why upgradeLegend is reached through two wrappers, one
    // for each value of toTop.
    const auto add = [&](const char* caption, void (BackpackDialog::*handler)()) {
        buttons.push_back({tr(caption), {this, handler}});
    };
    if (piece->isLock()) {
        // A piece with a diamond price offers "Purchase", though fragments forge it instead.
        if (piece->getPriceZeus() > 0) {
            add("purchase", &BackpackDialog::unlockLegendItem);
        } else if (piece->suitId == 1) {
            return Toast::showWarning(tr("get_it_from_daily_reward"));
        } else if (legends().getLengendItemFragment(piece->suitId, piece->partId) > 0) {
            // Same handler as for the purchase: unlockLegendItem itself decides between buying and
            // forging.
            add("legend_compose", &BackpackDialog::unlockLegendItem);
        }
    } else {
        if (piece->canLevelUp()) {
            add("update", &BackpackDialog::updateLegendEquipCallBack);
            add("update_top_lvl", &BackpackDialog::updateLegendEquipToTopCallBack);
        }
        if (piece->isLevelUp()) add("reset_equip", &BackpackDialog::resetEquipCallBack);
        // A piece that is already worn or still in the identify pack is not offered for wearing.
        if (!worn().checkEquipPutOn(piece.get()) && !piece->isInIdentifyPack()) {
            add("puton", &BackpackDialog::equipLegendEquipCallBack);
        }
        if (piece->hasGemAttached()) add("dismantle", &BackpackDialog::dismantleEquipCallBack);
    }
    // Happens, for example, for a locked piece without a price, outside suit 1, of which no
    // fragment is held.
    if (buttons.empty()) return;
    PopItemBtns::showBtnsPop(cell, buttons);
}

void BackpackDialog::equipLegendEquipCallBack() {
    PopItemBtns::fadeOut();
    const auto piece = legendGrid_->getSelectLengend();
    if (!piece || piece->isLock()) return;
    if (worn().checkEquipPutOn(piece.get())) return Toast::showWarning(tr("lengend_equiped"));
    // States below Plain are refused here, whereas putonEquipBtnCallback accepts Plain alone.
    if (piece->state < ItemEquip::EQUIP_STATE::Plain) {
        return Toast::showWarning(tr("can_not_puton_unidentified_equip"));
    }

    OpList ops;
    // On failure the operations are dropped unsent; the views are refreshed at the end either way.
    if (!worn().equipLengend(piece->suitId, piece->partId, worn().getEquipPos(*piece, true), ops)) {
        Toast::showWarning(tr("no_slot_for_cancel"));
    } else {
        Request(NetParams::kCommitEquipOps).stamp().addOperations(ops).commit();
        if (MapLayer* layer = MapLayer::_currentInstance.get()) {
            if (MapHero* hero = layer->getMapHero()) hero->updateHeroLook();
        }
    }
    afterLegendChange();
}

void BackpackDialog::upgradeLegend(bool toTop) {
    PopItemBtns::fadeOut();
    const auto piece = legendGrid_->getSelectLengend();
    if (!piece || piece->isLock()) return;
    // Nothing is redrawn here: afterLegendChange does that as the callback of the dialog.
    ItemUpdateDlg::showMessage({.title = tr("lengend_updae"),
                                .onRaised = {this, &BackpackDialog::afterLegendChange},
                                .item = piece,
                                .kind = ItemsUpdateParam::Kind::Legend,
                                .toTop = toTop});
}

// Common ending of the legend actions. The legend grid keeps its scroll position, and this dialog
// is synced before the event goes out to other listeners.
void BackpackDialog::afterLegendChange() {
    bagTab_->refreshGrids();
    legendGrid_->reloadDataKeepingOffset();
    syncData(true);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

// Buying and composing

void BackpackDialog::unlockLegendItem() {
    PopItemBtns::fadeOut();
    LengendItemGrid* cell = legendGrid_->getActiveGrid();
    const auto piece = pieceIn(cell);
    if (!piece || !piece->isLock()) return;
    // Remembered weakly for the box callbacks, which run later and read the piece from this cell
    // again.
    legendCell_ = cell;

    // A piece that needs no fragments is bought with diamonds; one that needs them is forged
    // below, even if it has a price.
    if (piece->getFragment() <= 0) {
        Price price(0, piece->getPriceZeus());
        const BoxCallback answer{this, &BackpackDialog::confirmToBuyLengendCallback};
        // Both ways hand over the same answer callback, so a purchase is completed in
        // confirmToBuyLengendCallback in either case.
        if (PurchaseDialogHelper::canPurchase(price)) {
            ConsumeMessageBox::showConfirm(tr("network_title"), tr("confirm_to_purchase"), answer,
                                           {.price = {piece->getPriceZeus(), &image_ui_item_zeus}});
        } else {
            purchases().lengendBuy(0, piece->getPriceZeus(), answer);
        }
        return;
    }

    const int held = legends().getLengendItemFragment(piece->suitId, piece->partId);
    // Negative while fragments are missing, otherwise the surplus. With 50 needed, 30 held gives
    // -20 and opens the box; 60 held gives 10 and starts the exchange, as does exactly 50 with 0.
    fragmentShortfall_ = held - piece->getFragment();
    if (fragmentShortfall_ < 0) {
        LegendComposeMessageBox::showConfirm(
            {this, &BackpackDialog::confirmToLegendComposeCallback}, piece, true, held);
    } else {
        // The surplus stays in fragmentShortfall_ until the box shown after the exchange is
        // answered.
        legends().c2s_exchangeSuit(piece->suitId, piece->partId);
    }
}

void BackpackDialog::confirmToBuyLengendCallback(BoxResult result) {
    const auto piece = pieceIn(legendCell_.get());
    // Checked again because the cell may be gone, or the piece unlocked, since the question was
    // asked.
    if (result != BoxResult::Ok || !piece || !piece->isLock()) return;
    legends().buyLengend(*piece);
    syncData(true);
    afterLegendChange();
}

void BackpackDialog::onPieceExchanged() {
    if (const auto piece = legends().getExchangedPiece()) exchangeLegendItemSuccessCallBack(piece);
}

void BackpackDialog::exchangeLegendItemSuccessCallBack(std::shared_ptr<ItemLengendEquip> piece) {
    // Kept for confirmToLegendComposeCallback, which needs it to open the box about the surplus
    // once this one is answered.
    exchangedPiece_ = piece;
    afterLegendChange();
    LegendComposeMessageBox::showConfirm(
        {this, &BackpackDialog::confirmToLegendComposeCallback}, piece, true,
        legends().getLengendItemFragment(piece->suitId, piece->partId));
}

void BackpackDialog::confirmToLegendComposeCallback(BoxResult result) {
    // Taken and cleared at once, so the surplus is shown only once: with 10 left over, the first
    // box leads to a second one, whose answer finds 0 and goes on to the end.
    const int shortfall = std::exchange(fragmentShortfall_, 0);
    if (result == BoxResult::Ok) {
        const auto piece = pieceIn(legendCell_.get());
        FodderInfoMessageBox::showMessage(FodderKind::LegendFragment, {}, piece.get());
        return;
    }
    if (shortfall >= 1 && exchangedPiece_) {
        // What was left over of the fragments becomes its own box.
        const auto piece = std::exchange(exchangedPiece_, nullptr);
        LegendComposeMessageBox::showConfirm(
            {this, &BackpackDialog::confirmToLegendComposeCallback}, piece, false, shortfall);
        return;
    }
    // Reached after the last box, or when the box about missing fragments is declined; the
    // overflow waits until then so that its arrangement does not cover a box still to be answered.
    exchangedPiece_ = nullptr;
    // The fragments of a piece that was owned already may have turned into more than fits.
    if (player().getBackpackData()->hasRemainItems()) askSceneToArrange();
}

}  // namespace vh
