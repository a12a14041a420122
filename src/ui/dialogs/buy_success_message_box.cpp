/*
 * Tells the player what a purchase brought. `init` sets up the box with a confirm button and then
 * takes one of two ways: a note that the goods come by mail, or the amount with, if asked for, a
 * picture before a turning halo. Confirming records `Ok` and fades the box out.
 */
#include "ui/dialogs/buy_success_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// The products whose goods come by mail.
constexpr int kFirstGiftProduct = 8;
// Both ends belong to the range.
constexpr int kLastGiftProduct = 15;

}  // namespace

BuySuccessMessageBox* BuySuccessMessageBox::showConfirm(const std::string& title,
                                                        const std::string& content,
                                                        BoxCallback callback, const Goods& goods) {
    return open<BuySuccessMessageBox>(title, content, std::move(callback), goods);
}

bool BuySuccessMessageBox::init(const std::string& title, const std::string& content,
                                BoxCallback callback, const Goods& goods) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    // With this and the hidden close button, the confirm button is the one left on the board.
    setCloseOnOutsideTap(false);
    getCloseBtn()->setVisible(false);
    addConfirmButton("confirm_btn");
    addLabel("title", title, 40);

    const bool isGift = goods.product >= kFirstGiftProduct && goods.product <= kLastGiftProduct;
    // A coin purchase shows its amount even if its product number is in the range. Product 10 of
    // another type gets the mail note and neither amount nor picture.
    if (goods.type != BUYTYPE::Coin && isGift) {
        addText("sales", tr("items_buyed_sended_to_mail"), 20);
        return true;
    }

    addAmount(goods);
    if (goods.halo) addPicture(goods);
    return true;
}

void BuySuccessMessageBox::addAmount(const Goods& goods) {
    const bool coins = goods.type == BUYTYPE::Coin;

    addText("buy_what", tr(coins ? "success_buy_coin" : "success_buy_zenus"), 20);
    place("buy_how_much", ImageNumberPair::create(coins ? &image_ui_item_coin : &image_ui_item_zeus,
                                                  HString::format("+%d", goods.amount)));
}

void BuySuccessMessageBox::addPicture(const Goods& goods) {
    Node* halo = place("image", Sprite::createWithFrameName("ui_halo"), Anchor::kCenter, 1);
    // The halo is fitted to the "image" widget and, with z order 1, lies behind the picture at 2.
    UIHelper::shrinkToFit(halo, widget("image")->getContentSize());
    // One full turn every two seconds, without end.
    halo->runAction(repeatForever(rotateBy(2, 360)));

    Node* picture = place("image", Sprite::createWithFrameName(goods.picture), Anchor::kCenter, 2);
    if (goods.product == 0) UIHelper::moveNode(picture, {-20, 30});
}

void BuySuccessMessageBox::bnOkCallBack() {
    // A second tap while the box fades out must not answer again.
    if (isAnswered()) return;

    setResult(BoxResult::Ok);
    toFadeOut();
}

}  // namespace vh
