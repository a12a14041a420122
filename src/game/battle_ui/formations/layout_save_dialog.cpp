#include "game/battle_ui/formations/layout_save_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "battle/units/unit_army.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/formations/layout_item.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/controllers/war_controller.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/saved_slots.h"
#include "ui/lists/item_grid.h"

namespace vh {

bool LayoutSaveDialog::init(PrepareUI& screen) {
    if (!MyCampDialog::init()) return false;

    screen_ = &screen;

    // TODO(battle_ui): put a MyToggleTab on "Panel", with this list under "war_ui_setlayout" and a
    // SetEquipList under "war_ui_setEquip".
    list_ = ItemGrid<LayoutItem>::addTo(*this, "Panel", {this, &LayoutSaveDialog::fillItem});
    list_->setCount(LayoutData::getSaveMaxCount());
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

void LayoutSaveDialog::loadFormation(int slot) {
    if (!screen_) return;

    WarController& controller = screen_->getWarController();
    controller.changeLayout(slot);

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
    list_->refresh();
}

void LayoutSaveDialog::toFinish() {
    if (screen_) {
        screen_->toNormal();
        screen_->toFadeIn_save();
        CampUI* hud = CampUI::current();
        if (screen_->takeCampUIFaded() && hud) hud->fadeIn();
    }

    LocalServer::Instance()->upload(false);
    MyCampDialog::toFinish();
}

}  // namespace vh
