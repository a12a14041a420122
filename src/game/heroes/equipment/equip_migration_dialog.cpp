/*
 * Moves the look of one piece of equipment onto a worn one, in two choices and a paid
 * confirmation. A worn cell first becomes the target and fills the template grid; a piece from
 * that grid then becomes the look, and both go to the confirmation box. The box checks the price,
 * pays and commits, and answers OK only after that, whereupon the dialog changes the target piece
 * and redraws cell and figure. The target is remembered apart from the active cell, because
 * choosing a template makes another cell active.
 */
#include "game/heroes/equipment/equip_migration_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "engine/text/ttf_label.h"
#include "game/camp/folk/camp_unit.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kTemplateRows = 4;
constexpr int kBoxZ = 999;
constexpr MapSfx kMigratedSound = MapSfx{29};

// Null for a missing cell, an empty one or an item that is not equipment, so callers need one test
// for all three.
std::shared_ptr<ItemEquip> equipOf(const BaseItemGrid* cell) {
    return std::dynamic_pointer_cast<ItemEquip>(cell ? cell->getData() : nullptr);
}

}  // namespace

std::string EquipMigrationDiallog::getTitleText() const {
    return tr("Migration");
}

bool EquipMigrationDiallog::init() {
    if (!MyCampDialog::init()) return false;

    addBoards("putoff");
    addPanels();

    // The grid is built once for all tabs, so its height comes from the tab with the most pieces.
    std::size_t longest = 0;
    for (int tab = kWeaponTab; tab <= kRingTab; ++tab) {
        longest = std::max(longest, getOwnedEquips(tab).size());
    }
    // Division rounded up: with 4 columns, 9 pieces give (9 + 3) / 4 = 3 rows. Above two rows the
    // grid gets two spare ones, here 5 in all; up to two rows it keeps the usual 4.
    const int needed = static_cast<int>((longest + kGridColumns - 1) / kGridColumns);
    addTabs(tr("Migration_Template"), needed > 2 ? needed + 2 : kTemplateRows);

    info_ = addText("right", tr("Migration_info"), 20, TextAlignment::Center);
    info_->setColor(ccClorWhiteGray);
    hint_ = addLabel("reflashbar", tr("Migration_info1"), 20);
    hint_->setColor(ccClorWhiteGray);

    addPutOnView();
    addFigure();
    // Touches the tab, the grid, the hint and the info text, so all of them must exist by now.
    leaveTemplateChoice();
    scheduleUpdate();
    showHeroEquipByPosition(0);
    return true;
}

bool EquipMigrationDiallog::isChoosingTemplate() const {
    // The tab's visibility is itself the state; no separate flag has to be kept in step with it.
    return getEquipTab()->isVisible();
}

void EquipMigrationDiallog::leaveTemplateChoice() {
    getEquipTab()->setVisible(false);
    // Hiding the tab is paired with switching off the grid's touch layer, and filterTemplete
    // switches it on again.
    getGroupGrids()->getInputLayer()->settouchEnable(false);
    hint_->setVisible(false);
    info_->setVisible(true);
}

void EquipMigrationDiallog::setActiveItem(BaseItemGrid* cell) {
    // Read before the base class replaces the active cell.
    BaseItemGrid* previous = getActiveItem();
    const bool bothWorn =
        dynamic_cast<HeroPutOnItem*>(previous) && dynamic_cast<HeroPutOnItem*>(cell);
    // The templates were filtered for the earlier worn piece, so moving to another worn place
    // closes the list. Selecting a template is not such a move and keeps it open.
    if (bothWorn && previous != cell) leaveTemplateChoice();
    HeroEquipDialog::setActiveItem(cell);
}

void EquipMigrationDiallog::showPopBtns(BaseItemGrid* cell) {
    const auto equip = equipOf(cell);
    if (!equip || cell->getIsEmpty()) return;

    std::vector<PopItemBtnsData> buttons;
    // The same button text starts different steps: on a worn piece it opens the template list, on
    // a listed piece it asks to confirm the migration.
    if (getPutMode() == PutMode::TakeOff) {
        buttons.push_back({tr("Migration"), {this, &EquipMigrationDiallog::filterTemplete}});
        if (equip->hasBorrowedLook()) {
            buttons.push_back({tr("Migration_restore"), {this, &EquipMigrationDiallog::restore}});
        }
    } else {
        buttons.push_back({tr("Migration"), {this, &EquipMigrationDiallog::migrationShow}});
    }
    PopItemBtns::showBtnsPop(cell, buttons);
}

void EquipMigrationDiallog::filterTemplete() {
    PopItemBtns::fadeOut();
    auto* slot = dynamic_cast<HeroPutOnItem*>(getActiveItem());
    const auto equip = equipOf(slot);
    if (!equip) return;

    // The cell is held weakly and the piece strongly: the migration can still finish if the cell
    // goes away, just without redrawing it.
    target_ = slot;
    targetEquip_ = equip;
    getEquipTab()->setVisible(true);
    getEquipTab()->setActivatedIndex(0);
    getGroupGrids()->setData(equip_migration::templatesFor(*equip));
    // Set after the new data, so the list does not open at the offset where the previous one was
    // left.
    getGroupGrids()->getListView()->setContentOffset(
        getGroupGrids()->getListView()->minContainerOffset());
    getGroupGrids()->getInputLayer()->settouchEnable(true);
    hint_->setVisible(true);
    info_->setVisible(false);
}

void EquipMigrationDiallog::migrationShow() {
    PopItemBtns::fadeOut();
    look_ = equipOf(getActiveItem());
    // Without a target chosen earlier through filterTemplete there is nothing to lend the look to.
    if (!look_ || !targetEquip_) return;

    MigrationPopupDlg::showMessage(tr("Migration"), targetEquip_, look_,
                                   {this, &EquipMigrationDiallog::migration});
}

void EquipMigrationDiallog::migration(BoxResult result) {
    // Cancelling leaves both pieces untouched, and the template list stays open for another
    // choice.
    if (result != BoxResult::Ok || !targetEquip_ || !look_) return;

    equip_migration::apply(*targetEquip_, *look_);
    redress(target_.get());
    leaveTemplateChoice();
    SoundManager::sharedManager()->playMapSfx(kMigratedSound);
    syncData();
    showEffect();
}

void EquipMigrationDiallog::restore() {
    PopItemBtns::fadeOut();
    BaseItemGrid* cell = getActiveItem();
    const auto equip = equipOf(cell);
    // Giving a look back asks no price and no confirmation; if the model refuses, nothing is
    // redrawn.
    if (!equip || !equip_migration::restore(*equip)) return;
    redress(cell);
}

void EquipMigrationDiallog::redress(BaseItemGrid* cell) {
    if (cell) {
        // Held by value, because the next line makes the cell let go of the item. Emptying the
        // cell first makes it go through a full refill although the item is the same object.
        const ItemPtr item = cell->getData();
        cell->setData(nullptr);
        cell->setData(item);
        cell->setNoEmptyState();
        showMsg(item.get());
    }
    // Runs even without a cell, since the figure and the listeners to the event must follow the
    // changed look too.
    if (CampUnit* figure = getCampUnit(); figure && figure->getSkeleton()) {
        UnitSkeletonFactory::updateSelfHeroLook(figure->getSkeleton());
    }
    EventUtil::postEvent(MyProtocal::kEventFlashHeroEquip);
}

void EquipMigrationDiallog::showEffect() {
    BaseItemGrid* cell = target_.get();
    if (!cell) return;
    const Vec2 centre = cell->convertToWorldSpace(cell->getContentSize().center());
    AnimEffectManager::Instance()->addAnimItem(spine_ui_speedup, cell,
                                               cell->convertToNodeSpace(centre), kBoxZ, nullptr,
                                               "animation", true);
}

// The confirmation

MigrationPopupDlg* MigrationPopupDlg::showMessage(const std::string& title, EquipPtr target,
                                                  EquipPtr look, BoxCallback callback) {
    return open<MigrationPopupDlg>(title, std::move(target), std::move(look), std::move(callback));
}

WidgetLayout* MigrationPopupDlg::createRootWidget() {
    return loadLayout("ms_magic_transform");
}

bool MigrationPopupDlg::init(const std::string& title, EquipPtr target, EquipPtr look,
                             BoxCallback callback) {
    target_ = std::move(target);
    look_ = std::move(look);
    if (!target_ || !look_) return false;
    // Worked out once and kept, so the price shown, the price checked and the price paid are the
    // same. Both pieces are needed for it, hence the null test before.
    cost_ = equip_migration::costOf(*target_, *look_);
    if (!MessageBoxBase::init(title, "", std::move(callback))) return false;

    addLabel("titile", title, 40);
    addOkButton();
    engine::TtfLabel* text = addText("text", tr("Migration_info2"), 20, TextAlignment::Center);
    text->setColor(ccClorWhiteGray);
    place("coinpanel",
          ImageNumberPair::create(&image_ui_item_coin, std::to_string(cost_.coin), 20));
    place("materialpanel",
          ImageNumberPair::create(&image_material_little, std::to_string(cost_.material), 20));
    return true;
}

MigrationPopupDlg::~MigrationPopupDlg() {
    // Even in the camp, a migration goes out at once.
    AsynchManager::Instance()->flush();
}

void MigrationPopupDlg::bnOkCallBack() {
    // OK does not answer the box yet; it only starts the price check, whose result arrives in
    // confirmToUpgradeCallback.
    if (isAnswered()) return;
    purchases().lengendUpgrade(cost_.coin, 0, cost_.material, 0, 0,
                               {this, &MigrationPopupDlg::confirmToUpgradeCallback});
}

void MigrationPopupDlg::confirmToUpgradeCallback(BoxResult result) {
    // Asked again because the box may have been answered while the check was open, and a second
    // pass would pay twice.
    if (result != BoxResult::Ok || isAnswered()) return;
    // A failed payment leaves the box open and unanswered, so the dialog does not apply the look.
    if (!equip_migration::payAndCommit(*target_, *look_, cost_)) return;

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    // The base version is named on purpose: it gives the answer, while the override would begin
    // the price check again.
    MessageBoxBase::bnOkCallBack();
}

}  // namespace vh
