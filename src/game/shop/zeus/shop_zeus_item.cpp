/*
 * Draws one shop pack and switches it between filled, empty, focused and idle looks. The parts are
 * built once in init, which leaves the card empty; setData then stores a pack, fills the parts by
 * its product index, lets updateGiftPetLogic rework the title and amounts, and ends with
 * setUpdateState. A card can be filled repeatedly, so each pass first has to undo what an earlier
 * one moved, coloured or added.
 */
#include "game/shop/zeus/shop_zeus_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/store/store_manager.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Levels are percentages of the plain amount, so 100 adds nothing: a level of 130 gives a rate of
// 1.3 and a badge of +30%.
constexpr int kNoBonus = 100;
constexpr float kFirstPurchaseMulti = 3.0f;
constexpr int kSecondsADay = 86400;
constexpr Color3 kGreyed{166, 166, 166};
constexpr float kBreath = 1.02f;
constexpr float kDoubledTitleShift = 12;

}  // namespace

ShopZeusItem* ShopZeusItem::create() {
    return engine::create<ShopZeusItem>();
}

bool ShopZeusItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("shop_zues_item");
    UIHelper::moveNode(widget("title"), {0, -5});

    glow_ = NineSlice::createWithFrameName(image_ui_button__backlight.name, {16, 16, 84, 82});
    glow_->setContentSize({getWidth() + 16, getHeight() + 16});
    UIHelper::addNodeAt(this, glow_, Anchor::kCenter, -1);

    board_ = NineSlice::createWithFrameName(image_ui_button_bigboard.name, {63, 71, 1, 1});
    board_->setContentSize(widget("bg")->getContentSize());
    place("bg", board_.get());

    picture_ = place("content", ResourceDataHelper::createSpirte(image_ui_precious_zeus1));
    title_ = addLabel("title", "Title Here", 28);

    badge_ = addImage("sales", image_ui_sales_bg);
    UIHelper::setScaleAsWidaget(widget("sales"), badge_);
    bonus_ = place("sales_label", MyNumber::create("+30%", 20, MyNumber::FontColor::Green));
    bonus_->setRotation(-45);

    price_ = place("bottom", ImageNumberPair::create(&image_ui_item_zeus, "0000", 28));
    amount_ = place("title", MyNumber::create("200", 24, MyNumber::FontColor::Green));
    bonusAmount_ = place("title", MyNumber::create("+200", 24, MyNumber::FontColor::Green));
    UIHelper::moveNode(bonusAmount_, {0, -25});
    remainingDays_ = addLabel("bottom", "", 24);
    remainingDays_->setVisible(false);

    // Touches nearly all the parts, so it can run only after they have been created.
    setEmptyState();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (Node* part : std::initializer_list<Node*>{badge_.get(), bonus_.get(), price_.get(),
                                                   amount_.get(), bonusAmount_.get()}) {
        part->setVisible(false);
    }
    return true;
}

// Never returns less than 1: a missing pack or a level of 100 or below counts as no bonus, so
// callers can simply test for more than 1.
float ShopZeusItem::bonusRate() const {
    return pack_ && pack_->level > kNoBonus ? static_cast<float>(pack_->level) / 100 : 1.0f;
}

void ShopZeusItem::setData(ItemPtr pack) {
    // A null pack empties the look but leaves pack_ as it was, so getIsEmpty, not getData, tells
    // whether the card shows a pack.
    if (!pack) return setEmptyState();
    pack_ = std::move(pack);
    const ProductIndex index = pack_->typeId;

    price_->setVisible(true);
    remainingDays_->setVisible(false);
    ResourceDataHelper::createSpirte(pack_->iconImage, picture_);
    // The new image may differ in size from the last one, so it is scaled and centred again.
    UIHelper::setScaleAsWidaget(widget("content"), picture_);
    UIHelper::setNodeToCenter(widget("content"), picture_);
    title_->setString(pack_->name);
    UIHelper::setNodeToCenter(widget("title"), title_);

    // Resets the grey that a running season pass may have left on this card.
    setColor(ccClorWhite);
    if (index == product::kSeason) {
        // These shifts are relative; they don't add up over repeated calls because picture and
        // title were centred just before.
        UIHelper::moveNode(picture_, {-7, 0});
        UIHelper::moveNode(title_, {0, 20});
        if (const int remain = player().getSeasonPurchaseRemain(); remain > 0) {
            setColor(kGreyed);
            price_->setVisible(false);
            // Days are rounded down but never shown below 1: 200000 seconds read as 2 days, 3600
            // seconds as 1.
            remainingDays_->setString(
                HString::format(tr("season_purchase_remain"), std::max(remain / kSecondsADay, 1)));
            remainingDays_->setVisible(true);
        }
    }

    // Products below kFirstGiftPack are priced in dollars, the others in zeus.
    if (index < product::kFirstGiftPack) {
        const bool firstPurchase = DataManager::getCanFirstPurchase();
        // A first purchase reads 3.0 * 100 - 100 = +200%; otherwise a level of 130 reads +30%.
        // Whether the badge shows depends on bonusRate alone, so a pack at level 100 has none even
        // on a first purchase.
        const int percent = firstPurchase ? static_cast<int>(kFirstPurchaseMulti * 100 - 100)
                                          : pack_->level - kNoBonus;
        const bool shows = bonusRate() > 1.0f;
        badge_->setVisible(shows);
        bonus_->setVisible(shows);
        bonus_->setString(HString::format("+%d%%", percent));
        const float dollars = StoreManager::SharedManager()->_dollarToZeus[index].dollars;
        price_->setDataWithSpriteFrame(Sprite::createWithFrameName("ui_dollar")->getSpriteFrame(),
                                       HString::format("%.2f", dollars));
    } else {
        price_->setData(&image_ui_item_zeus,
                        HString::format("%d", shop_purchases::zeusOfPack(index)));
    }
    price_->setIconScaleByHeight(32);

    updateGiftPetLogic();
    // Comes last because it has the final say on whether title and badge are visible, and it marks
    // the card as filled.
    setUpdateState();
}

void ShopZeusItem::addRewardBoard() {
    Sprite* board = ResourceDataHelper::createSpirte(image_ui_sales_eventredboard);
    board->setScale(0.8f);
    place("pet_icon", board, Anchor::kTopLeft, 5);
    UIHelper::moveNode(board, {15, 5});

    MyLabel* reward = MyLabel::create(tr("first_purchase_reward"), 24);
    reward->setMaxWidth(board->getWidth() - 12);
    UIHelper::addNodeToCenter(board, reward);
    rewardBoard_ = board;
}

void ShopZeusItem::updateGiftPetLogic() {
    // Takes away the board of the previous fill, or boards would pile up on a reused card. The
    // exchange clears the field first, while the returned pointer keeps the node alive through the
    // removal.
    if (rewardBoard_) std::exchange(rewardBoard_, nullptr)->removeFromParent();
    const ProductIndex index = pack_->typeId;

    if (index >= product::kFirstGiftPack) {
        const int zeus = shop_purchases::zeusOfPack(index);
        if (player().isFirstBuyCoinUsedZeus(zeus)) {
            // The title splits the pack's coins into two equal halves: 1000 coins read as 500 with
            // +500 below.
            const int coins = shop_purchases::coinsOfPack(index) / 2;
            title_->setString(HString::format("%d\n+%d", coins, coins));
            UIHelper::setNodeToCenter(widget("title"), title_);
            // Beside the reward board, as far left as the card allows.
            UIHelper::moveNode(title_, {-kDoubledTitleShift, 0});
            addRewardBoard();
        } else {
            title_->setString(pack_->name);
            UIHelper::setNodeToCenter(widget("title"), title_);
        }
    }
    // From the season pass upwards the title stays in use; only the products below it go on to
    // show a zeus amount instead.
    if (index >= product::kSeason) return;

    const int zeus = static_cast<int>(StoreManager::SharedManager()->_dollarToZeus[index].zeus);
    amount_->setString(HString::format("%d", zeus));
    bonusAmount_->setString(HString::format("+%d", zeus));
    title_->setVisible(false);
    amount_->setVisible(true);
    bonusAmount_->setVisible(false);
    // Centred again because an earlier pass with a pet may have left the amount shifted by {-35,
    // 10}.
    UIHelper::setNodeToCenter(widget("title"), amount_);
    if (!player().shouldGiftPetWhenPurchase(index)) return;

    // What the first purchase adds is a pet, so the line under the amount names the pet rather
    // than a count of diamonds.
    bonusAmount_->setString(tr("first_purchase_pet"));
    bonusAmount_->setVisible(true);
    UIHelper::setNodeToCenter(widget("title"), bonusAmount_);
    UIHelper::moveNode(amount_, {-35, 10});
    UIHelper::moveNode(bonusAmount_, {-40, -15});
    addRewardBoard();
}

// States

void ShopZeusItem::setUpdateState() {
    // Focus outlives a refill: a card that was focused keeps its glow when new data arrives. The
    // pack must be set by now, as its type is read below.
    glow_->setVisible(isFocus_);
    board_->setVisible(true);
    picture_->setVisible(true);
    title_->setVisible(pack_->typeId >= product::kSeason);
    const bool bonus = bonusRate() > 1.0f;
    badge_->setVisible(bonus);
    bonus_->setVisible(bonus);
    isEmpty_ = false;
}

void ShopZeusItem::setEmptyState() {
    glow_->setVisible(true);
    for (Node* part : std::initializer_list<Node*>{
             board_.get(), picture_.get(), title_.get(), badge_.get(), bonus_.get(), price_.get(),
             amount_.get(), bonusAmount_.get(), remainingDays_.get()}) {
        part->setVisible(false);
    }
    isEmpty_ = true;
}

void ShopZeusItem::setFocusState() {
    isFocus_ = true;
    glow_->setVisible(true);
    // An empty card gets the glow but not the breathing animation.
    if (!isEmpty_) UIHelper::startAnimation(this, kBreath);
}

void ShopZeusItem::setIdelState() {
    isFocus_ = false;
    if (!isEmpty_) {
        UIHelper::stopAnimation(this);
        // Stopping can catch the card in mid-breath, so its scale is put back to 1.
        setScale(1);
    }
    glow_->setVisible(false);
}

}  // namespace vh
