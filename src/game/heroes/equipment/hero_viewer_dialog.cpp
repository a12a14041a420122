/*
 * Wraps a hero's detailed view in a camp dialog: init builds the item from the given data, and
 * later calls go to the base dialog first and then to the item.
 */
#include "game/heroes/equipment/hero_viewer_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/hud/resources_bar.h"
#include "game/player/model/hero_info_data.h"

namespace vh {

std::string HeroViewerDialog::getTitleText() const {
    return tr("map_hero_info");
}

WidgetLayout* HeroViewerDialog::createRootWidget() {
    return loadLayout(json_ui_heroInfo);
}

bool HeroViewerDialog::init(std::shared_ptr<HeroInfoData> viewed) {
    viewed_ = std::move(viewed);
    // Without data creation fails, so item_ is set whenever init has returned true; toNormal and
    // update rely on that.
    if (!viewed_ || !MyCampDialog::init()) return false;

    item_ = HeroDetailedInfoItem::create(viewed_);
    place("content", item_.get());
    if (ResourcesBarNew* purse = getResourceBar()) purse->setVisible(false);
    getInputLayerGroup()->addInputLayer(item_->getInputLayer());
    scheduleUpdate();
    return true;
}

void HeroViewerDialog::toNormal() {
    MyCampDialog::toNormal();
    item_->toNormal();
}

void HeroViewerDialog::update(float dt) {
    MyCampDialog::update(dt);
    item_->update(dt);
}

bool HeroViewerDialog::onTouchBegan(const engine::Touch& touch) {
    // The base's answer is dropped and the touch is claimed.
    MyCampDialog::onTouchBegan(touch);
    return true;
}

}  // namespace vh
