/*
 * Shows the player's holdings in two kinds of bar, read from `player()` at each `syncData`.
 * Neither bar follows changes by itself, so its owner has to call that after `init`, which leaves
 * the counters at "0", and again whenever the holdings change.
 */
#include "game/hud/resources_bar.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "ui/bars/number_animation_helper.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// A number in a dark well.
MyNumber* addCounter(MyWidgetLayer& bar, std::string_view where) {
    UIHelper::setBackground(bar.widget(where), "ui_purse_well", {18, 16, 1, 1});
    return bar.addNumber(where, "0", 20);
}

}  // namespace

bool ResourcesBarNew::init() {
    setRootLayout("resourcePanelNew");

    coinIcon_ = addImage("coinImg", image_ui_item_coin);
    zeusIcon_ = addImage("zeusImg", image_ui_item_zeus);
    coins_ = addCounter(*this, "coinText");
    zeus_ = addCounter(*this, "zeusText");
    return true;
}

void ResourcesBarNew::syncData(bool animated) {
    if (animated) {
        // The 1 stands where the top bar passes 0.95, the scale of its coin; `init` here sets no
        // scale of its own.
        NumberAnimationHelper::setNumber(zeusIcon_, 1, zeus_, player().getZeus());
        NumberAnimationHelper::setNumber(coinIcon_, 1, coins_, player().getCoin());
    } else {
        // The plain way goes through the helper too, with the icon, and does not just set the
        // number.
        NumberAnimationHelper::stopStuffFlyAnima(zeusIcon_, 1, zeus_, player().getZeus());
        NumberAnimationHelper::stopStuffFlyAnima(coinIcon_, 1, coins_, player().getCoin());
    }
}

bool ResourcesBar::init() {
    setRootLayout("resourcePanel");

    // The icons need not be kept, as `syncData` here touches the counters alone.
    addImage("coinImg", image_ui_item_coin);
    addImage("zeusImg", image_ui_item_zeus);
    addImage("popuImg", image_over_popu);
    coins_ = addCounter(*this, "coinText");
    zeus_ = addCounter(*this, "zeusText");
    population_ = addCounter(*this, "popuText");
    return true;
}

void ResourcesBar::syncData() {
    zeus_->setNumber(player().getZeus());
    coins_->setNumber(player().getCoin());
    // Two numbers share this counter, so it is set as text: 12 of 40 reads "12/40".
    population_->setString(
        HString::format("%d/%d", player().getPopulation(), player().getPopulationMax()));
}

}  // namespace vh
