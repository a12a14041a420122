#include "game/heroes/backpack/package_arrange.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/items/kinds/usable_items.h"
#include "game/map/model/map_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/layout/screen_layout.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCellGap = 10;
constexpr int kCoinsOrder = 9999;
constexpr float kCoinsScale = 1.5f;

/// No free grid would help such an item.
bool passesLimit(const ItemPtr& item) {
    if (dynamic_cast<const ItemSkill*>(item.get())) {
        const int held = player().getSpellData()->getScrollCountById(item->typeId);
        return item->count > SpellInfo::kScrollLimit - held;
    }

    const int held = player().getBackpackData()->querryCountByType(item->typeId);
    return item->maxCount > 1 && held > 0 && item->count > item->maxCount - held;
}

}  // namespace

WidgetLayout* PackageArrange::createRootWidget() {
    return loadDocument("dg_package_arrange");
}

bool PackageArrange::init(Done done, const ItemList& items) {
    if (!AutoBaseDialog::init()) return false;

    s_instance = this;
    done_ = std::move(done);

    const ItemList leftovers = player().getBackpackData()->getPackageArrangeItems(items);
    showItems(leftovers);
    for (const ItemPtr& item : items) {
        if (item && item->typeId == item_id::kCoin) coinsBeforeSale_ += item->count;
    }

    const auto overLimit = std::ranges::find_if(leftovers, passesLimit);
    if (overLimit != leftovers.end()) {
        offerSaleOnly(**overLimit);
    } else {
        offerBoth(static_cast<int>(leftovers.size()));
    }
    return true;
}

void PackageArrange::showItems(const ItemList& items) {
    // Cells of the strip's height, narrower when many would run past its end.
    Node* strip = widget("items_display");
    const float share = strip->getWidth() / static_cast<float>(std::max<size_t>(items.size(), 1));
    const float side = std::min(strip->getHeight(), share - kCellGap);

    int64_t total = 0;
    float x = 0;
    for (const ItemPtr& item : items) {
        total += BackPackData::getSaleValue(*item);

        UnidentifyedItem* cell = place("items_display", UnidentifyedItem::create(), Anchor::kLeft);
        cell->setData(item);
        UIHelper::setScaleAsHeight(side, cell);
        UIHelper::moveNode(cell, {x, 0});
        x += side + kCellGap;
    }
    totalCoins_ = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

void PackageArrange::offerSaleOnly(const ItemBase& overLimit) {
    setText("reach_limit", HString::format(tr("The_package_upper_limit"), overLimit.name) +
                               HString::format(tr("auto_sell_current_item"), overLimit.name));
    place("coin_get", ImageNumberPair::create(&image_ui_item_coin, std::to_string(totalCoins_)));

    bindButton("closeBtn", {this, &PackageArrange::CancelCallback});
    setShown("arrangeBtn", false);
    setShown("sellBtn", false);
}

void PackageArrange::offerBoth(int itemCount) {
    setText("reach_limit", HString::format(tr("package_full_need_arrange"), itemCount));

    bindButton("arrangeBtn", {this, &PackageArrange::OkCallback});
    bindButton("sellBtn", {this, &PackageArrange::CancelCallback});
    setShown("closeBtn", false);
}

void PackageArrange::OkCallback() {
    MapData::instance().sync();
    AsynchManager::Instance()->flush();

    // The backpack opens without its other tabs; when the player closes it, what fits is placed.
    Node* parent = getParent() ? getParent() : Director::get().getRunningScene();
    BackpackDialog* backpack = BackpackDialog::create(true);
    openDialog(backpack, {.parent = parent,
                          .onFinish = FinishCallback::unbound([done = done_] { done(false); })});
    toFadeOut();
}

void PackageArrange::CancelCallback() {
    const int coins = player().getCoin();
    done_(true);
    toFadeOut();

    // A purse at its cap takes less of the sale than it is worth, or nothing: only that flies.
    // The rewards of a map's missions may come with coins of their own, which do not fly here;
    // the purse takes them before the sale, so the sale has only the room that they left.
    const int64_t gained = int64_t{player().getCoin()} - coins;
    const int taken =
        static_cast<int>(std::clamp<int64_t>(gained - coinsBeforeSale_, 0, totalCoins_));
    FlyEffectHelper::showFlyEffect(taken, image_ui_item_coin, Director::get().getRunningScene(),
                                   ScreenLayout::getVisibleRect().center(), kCoinsOrder,
                                   kCoinsScale);
}

void PackageArrange::closeByBackKey() {
    // The back key takes the way that loses nothing: the bag, where what fits is placed; only where
    // selling is all that is offered does it sell, as the close button does.
    member("closeBtn")->isVisible() ? CancelCallback() : OkCallback();
}

}  // namespace vh
