/*
 * Draws one shelf cell, whose nodes are made once in init and refilled by each call of show.
 * showGood picks the frame, picture, count and price, and a cast tells equipment from consumables.
 * An empty cell keeps its nodes and hides the widgets that hold them. Focus is independent of the
 * content: the cell only reports a press, and setFocused is called from outside.
 */
#include "game/map_ui/shop/map_shop_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/hud/equip_effect.h"
#include "game/hud/item_frames.h"
#include "game/items/equipment/item_equip.h"
#include "game/map/model/map_shop_stock.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kSoldOutTint{166, 166, 166};
constexpr int kPriceIconHeight = 22;

void tintAll(Node& node, Color3 tint) {
    node.setColor(tint);
    for (const auto& child : node.getChildren()) tintAll(*child, tint);
}

}  // namespace

bool MapShopItem::init() {
    if (!MapGridItem::init()) return false;

    backlight_ = place("bg", ResourceDataHelper::createSpirte(image_ui_button__backlight),
                       Anchor::kCenter, -1);
    backlight_->setVisible(false);
    unknownMark_ = place("content", Sprite::createWithFrameName("ic_unkown"), Anchor::kBottomLeft);
    glow_ = EquipEffect::create(widget("content"));

    addImage("title", image_spell_titleboardsmall);
    price_ = place("title", ImageNumberPair::create(&image_ui_item_coin, "000"));
    addSaleBadge();
    return true;
}

void MapShopItem::addSaleBadge() {
    Sprite* badge = addImage("sale", image_ui_sales_bg);
    UIHelper::setScaleAsWidaget(widget("sale"), badge);

    addNumber("sale", HString::format("%d%%", MapShopStock::kSalePercent), 16)->setRotation(45);
}

void MapShopItem::show(const MapShopGood* good) {
    for (const char* part : {"content", "title", "level", "sale"}) {
        widget(part)->setVisible(good != nullptr);
    }
    // A cell can be refilled, so the glow of a previous piece has to go even if the new good is a
    // consumable or null.
    glow_->release();

    if (good) {
        showGood(*good);
    } else {
        setBoard(image_ui_item_empty);
    }
    // Comes last to cover whatever showGood has just set. White is needed too, because it undoes
    // the grey of a good that had stock 0.
    tintAll(*getRootWidget(), good && good->stock == 0 ? kSoldOutTint : ccClorWhite);
}

void MapShopItem::showGood(const MapShopGood& good) {
    const auto piece = std::dynamic_pointer_cast<const ItemEquip>(good.item);

    setBoard(piece ? qualityFrame(piece->color, image_icon_equipbackrank0)
                   : image_ui_button_middleboard);
    setContentIcon(good.item->iconImage);
    setNum(good.stock);

    price_->setData(good.costsZeus ? &image_ui_item_zeus : &image_ui_item_coin,
                    std::to_string(good.price));
    price_->setIconScaleByHeight(kPriceIconHeight);

    // Overrides show, which has just made the badge visible for any good.
    widget("sale")->setVisible(!piece);
    unknownMark_->setVisible(piece != nullptr);
    if (piece) glow_->setData(piece);
}

void MapShopItem::setFocused(bool focused) {
    // The backlight's visibility is the focus state, so a repeated call does not start the
    // animation again.
    if (focused == backlight_->isVisible()) return;

    backlight_->setVisible(focused);
    if (focused) return UIHelper::startAnimation(backlight_, 1.02f);

    UIHelper::stopAnimation(backlight_);
    // The animation may stop midway, with the scale off 1.
    backlight_->setScale(1);
}

bool MapShopItem::onTouchBegan(const Touch&) {
    onPress_();
    return false;
}

}  // namespace vh
