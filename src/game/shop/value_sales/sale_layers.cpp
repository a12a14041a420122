/*
 * Draws the two kinds of page that sell zeus packs for money: one with a larger amount than usual,
 * one with goods added. Each setData turns the entry's name into a product index and takes dollars
 * and zeus for it from the store's rate table through rateOf. The same index is kept for the buy
 * button, which hands the purchase to StoreManager. A bundle's goods are drawn by a grid that
 * calls fillRow for its rows.
 */
#include "game/shop/value_sales/sale_layers.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_base.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "ui/style.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPriceSize = 28;
constexpr float kTitleSize = 30;
constexpr float kAmountSize = 35;
constexpr float kCircleLift = 12;

// An index outside the table, such as -1, gives a default rate. That one is static because the
// function returns a reference, which must stay valid after the call.
const StoreManager::Rate& rateOf(ProductIndex index) {
    static const StoreManager::Rate kNone;
    const auto& rates = StoreManager::SharedManager()->_dollarToZeus;
    return index >= 0 && index < std::ssize(rates) ? rates[index] : kNone;
}

ImageNumberPair* dollars(const std::string& text) {
    return ImageNumberPair::create(&image_currency, text, kPriceSize);
}

}  // namespace

// Added value

bool AddedValueSalesLayer::init(AddedValueSalesDialog* dialog) {
    if (!ActivityBaseLayer::init(dialog, "added_value_sales")) return false;
    initSpineImage("image", spine_added_value_image);
    addTimeAndExtras(tr("buy_gems_num"));
    addLabel("original_price_title", tr("origin_price"), kPriceSize, Anchor::kLeft);
    addLabel("discount_price_itle", tr("dicount_price"), kPriceSize, Anchor::kLeft);
    addImage("o2", image_ui_rank_equal);
    addImage("d2", image_ui_rank_equal);
    title_ = addLabel("title", tr(OperateAddedValueSales::kTitleKey), kTitleSize);

    Sprite* circle = Sprite::createWithFrameName("added_value_yellow_circle");
    place("discount_rate", circle);
    extra_ = MyNumber::create("20%", kAmountSize);
    // The label is the circle's child, so it is placed in the circle's own coordinates: in a
    // circle of 100 by 100 it sits at 50, 62.
    extra_->setPosition(circle->getContentSize().center() + Vec2(0, kCircleLift));
    extra_->setRotation(-45);
    circle->addChild(extra_);

    // Three labels for one price: setData writes the same dollars to all of them, as the offer
    // changes the amount and not the price.
    prices_ = {place("price", dollars("9.99")), place("o1", dollars("9.99"), Anchor::kLeft),
               place("d1", dollars("9.99"), Anchor::kLeft)};
    amount_ = place("o3", ImageNumberPair::create(&image_ui_item_zeus, "9999", kPriceSize),
                    Anchor::kLeft);
    extraAmount_ = place("d3", ImageNumberPair::create(&image_ui_item_zeus, "9999", kPriceSize),
                         Anchor::kLeft);
    UIHelper::setBackground(widget("diliver"), "point_red", {1, 1, 1, 1});
    addBuyButtonAndDescription();
    return true;
}

void AddedValueSalesLayer::setData(const OperateAddedValueSales* operation, int index) {
    // On a bad index the page keeps its placeholder texts and its former product.
    if (!operation || index < 0 || index >= std::ssize(operation->entries)) return;
    const auto& [name, extra] = operation->entries[index];
    productIndex_ = getPurchesId(name);
    title_->setString(tr(OperateAddedValueSales::kTitleKey));
    description_->setString(tr(OperateAddedValueSales::kDescriptionKey));
    // An extra of 20 reads "20%" with "MORE" on the line below.
    extra_->setString(HString::format("%d%%\nMORE", extra));

    const StoreManager::Rate& rate = rateOf(productIndex_);
    for (const auto& price : prices_) price->setString(HString::format("%.2f", rate.dollars));
    amount_->setString(HString::format("%d", static_cast<int>(rate.zeus)));
    // Dividing by 100.0f keeps the fraction, which whole numbers would lose: 500 zeus with 25
    // extra gives 500 * 1.25 = 625. The cast drops what is left over, so 30 zeus give 37 and not
    // 37.5.
    extraAmount_->setString(
        HString::format("%d", static_cast<int>(rate.zeus * (extra / 100.0f + 1))));
    extraAmount_->getNumber()->setColor(RANKCHANGECOLOR);
    startCountdown(operation->getRemainTime());
}

void AddedValueSalesLayer::buyBtnCallback() {
    // The second argument is 2 here and 1 for a bundle; the two calls are otherwise alike.
    StoreManager::SharedManager()->purchaseByTypeID(productIndex_, 2, dialog(), "", -1);
}

// A bundle's goods

bool AddedValueItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("bundle_sales_item");
    setContentSize(getRootWidget()->getContentSize());
    icon_ = place("icon", Sprite::createWithFrameName("random_charm"));
    name_ = addLabel("label", "none", 20, Anchor::kLeft);
    name_->setColor(ccClorWhiteGray);
    count_ = addNumber("num", "100", 24);
    UIHelper::setBackground(widget("divider"), "point_grey", {1, 1, 1, 1});
    return true;
}

// Gems and silver have ids of their own with fixed pictures and names. Any other id is taken as an
// item: 223 looks up the text "223_name".
void AddedValueItem::setData(const OperateBundleSales::Bundle& bundle, int index) {
    if (index < 0 || index >= std::ssize(bundle.rewards)) return;
    const auto [id, count] = bundle.rewards[index];
    if (id == OperateBundleSales::kGems) {
        icon_->setSpriteFrame("random_charm");
        name_->setString(tr("random_charms"));
    } else if (id == OperateBundleSales::kSilver) {
        ResourceDataHelper::createSpirte(image_ui_item_coin_big, icon_);
        name_->setString(tr("bundle_silver_des"));
    } else {
        ResourceDataHelper::createSpirte(ItemBase::getImageData(id), icon_);
        name_->setString(tr(HString::format("%d_name", id)));
    }
    // Fits the picture to the slot's height less 5, so it has to follow the choice of picture. In
    // a slot of 65, a picture 120 high is scaled by 60 / 120 = 0.5. The lower bound of 1 avoids a
    // division by zero for an empty picture.
    const float height = widget("icon")->getHeight() - 5;
    icon_->setScale(height / std::max(icon_->getHeight(), 1.0f));
    count_->setString(HString::format("%d", count));
}

// Bundles

bool BundleSalesLayer::init(AddedValueSalesDialog* dialog) {
    // The same layout as PurchaBoxLayer uses, so a change to its widget names touches both pages.
    if (!ActivityBaseLayer::init(dialog, "bundle_sales")) return false;
    initSpineImage("image", spine_bundle_sale_image);
    title_ = addLabel("title", tr("added_value_title"), kTitleSize);
    price_ = place("price", dollars("9.99"));
    addTimeAndExtras(tr("buy_get_extern"));
    amount_ = addNumber("get_gems", "9999", 40);
    amount_->setRotation(30);
    rewards_ =
        ItemGrid<AddedValueItem>::addTo(*this, "extern_get_bg", {this, &BundleSalesLayer::fillRow});
    rewards_->setCount(1);
    addBuyButtonAndDescription();
    return true;
}

void BundleSalesLayer::setData(const OperateBundleSales* operation, int index) {
    if (!operation || index < 0 || index >= std::ssize(operation->bundles)) return;
    // Points into the operation's list, which must outlive the page. It is set before the grid's
    // count, since fillRow reads it.
    bundle_ = &operation->bundles[index];
    productIndex_ = getPurchesId(bundle_->name);
    title_->setString(tr(OperateBundleSales::kTitleKey));
    description_->setString(tr(OperateBundleSales::kDescriptionKey));

    const StoreManager::Rate& rate = rateOf(productIndex_);
    price_->setString(HString::format("%.2f", rate.dollars));
    // The pack's usual zeus and the bundle's own are shown as one sum: 500 and 100 read "600".
    amount_->setString(HString::format("%d", static_cast<int>(bundle_->zeus + rate.zeus)));
    amount_->setColor(RANKCHANGECOLOR);
    startCountdown(operation->getRemainTime());
    // Never below one row; for a bundle without goods, fillRow hides it.
    rewards_->setCount(std::max<int>(std::ssize(bundle_->rewards), 1));
}

void BundleSalesLayer::fillRow(AddedValueItem& row, int index) {
    // A visible row implies a bundle and a valid index, so the next line can dereference bundle_.
    row.setVisible(bundle_ && index < std::ssize(bundle_->rewards));
    if (row.isVisible()) row.setData(*bundle_, index);
}

void BundleSalesLayer::buyBtnCallback() {
    StoreManager::SharedManager()->purchaseByTypeID(productIndex_, 1, dialog(), "", -1);
}

}  // namespace vh
