/*
 * Puts the saved formations and the equipment sets on two tabs and carries out what their rows ask
 * for. Loading a formation changes the army through the war controller and closes the dialog;
 * saving stores the army that stands there and keeps the dialog open. The preparation screen is
 * held weakly and is given back on closing, or on exit if the dialog never finished.
 */
#include "game/battle_ui/formations/layout_save_dialog.h"

#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "battle/units/unit_army.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/formations/layout_item.h"
#include "game/battle_ui/formations/set_equip_item.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/controllers/war_controller.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/saved_slots.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

bool LayoutSaveDialog::init(PrepareUI& screen) {
    if (!MyCampDialog::init()) return false;

    screen_ = &screen;

    // Formations on one tab, equipment sets on the other.
    WidgetLayout* panel = widget("Panel");
    tabs_ = MyToggleTab::create(panel->getContentSize());
    place("Panel", tabs_);
    // The room inside the tabs is known only once they exist, and both layers need it before their
    // grids are built in them.
    const engine::Size room = tabs_->getContentNodeSize();

    auto* formations = engine::create<MyWidgetLayer>();
    formations->setContentSize(room);
    list_ = ItemGrid<LayoutItem>::addTo(*this, formations, {this, &LayoutSaveDialog::fillItem});
    list_->setCount(LayoutData::getSaveMaxCount());
    tabs_->addTab(tr("war_ui_setlayout"), {}, formations);

    auto* sets = engine::create<MyWidgetLayer>();
    sets->setContentSize(room);
    sets_ = ItemGrid<SetEquipItem>::addTo(*this, sets, {this, &LayoutSaveDialog::fillSet});
    sets_->setCount(SetEquipData::getSaveMaxCount());
    tabs_->addTab(tr("war_ui_setEquip"), {}, sets);

    addInput(tabs_);
    tabs_->setActivatedIndex(0);
    return true;
}

WidgetLayout* LayoutSaveDialog::createRootWidget() {
    return loadLayout(json_ui_league_army_dialog);
}

std::string LayoutSaveDialog::getTitleText() const {
    return tr("layout_save_title");
}

void LayoutSaveDialog::fillItem(LayoutItem& item, int slot) {
    item.setData(*this, slot);
}

void LayoutSaveDialog::fillSet(SetEquipItem& item, int index) {
    item.setData(*this, index);
}

void LayoutSaveDialog::loadFormation(int slot) {
    // The screen may be gone already, or given back by giveBackScreen; there is no army to change
    // then.
    if (!screen_) return;

    WarController& controller = screen_->getWarController();
    controller.changeLayout(slot);

    // Only when the formation is being edited outside a fight does the army also leave the war and
    // the drag count as started.
    if (controller.getType() == ControllerType::SetLayout) {
        player().getArmyData()->quitWar();
        screen_->getDragUICreator()->setDragStarted(true);
    }

    // The ordinary way out, which also leaves the back-key stack and the count of open dialogs.
    toFadeOut();
}

void LayoutSaveDialog::saveFormation(int slot, const std::string& name) {
    if (!screen_) return;

    const UnitArmy& army = screen_->getWarController().getOwnArmy();
    LayoutData::SharedManager()->saveData(slot, army.getArmyInfo()->getDataNowall(), name);
    // Fills the rows again, so that the slot shows its new name and troops and offers to load
    // them.
    list_->refresh();
}

void LayoutSaveDialog::giveBackScreen() {
    // Emptying screen_ first makes a second call do nothing. toFinish and onExit can therefore
    // both come here without bringing the screen back twice.
    PrepareUI* screen = std::exchange(screen_, nullptr).get();
    if (!screen) return;

    screen->toNormal();
    screen->toFadeIn_save();
    CampUI* hud = CampUI::current();
    // The camp's own display returns only if the screen reports that it had been faded, and if
    // there is one at the moment.
    if (screen->takeCampUIFaded() && hud) hud->fadeIn();
}

void LayoutSaveDialog::toFinish() {
    // The screen comes back before the base class finishes the dialog.
    giveBackScreen();
    LocalServer::Instance()->upload(false);
    MyCampDialog::toFinish();
}

void LayoutSaveDialog::onExit() {
    // Taken away without closing, with the scene that it was put on, it still gives back what it
    // had hidden: else the screen would stay without its buttons and take no touch.
    if (getState() != State::Finished) giveBackScreen();
    MyCampDialog::onExit();
}

}  // namespace vh
