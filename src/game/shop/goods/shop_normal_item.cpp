/*
 * Draws one place on a shop's shelves and keeps it in step with its item. init builds all the
 * parts once, and setData then redresses and shows or hides them through one of three states: on
 * sale, greyed or empty. The price and level come from showPriceAndLevel, which the first two
 * states share. Focus is kept apart from the goods and set by the grid, which also drives update
 * for the animated highlight.
 */
#include "game/shop/goods/shop_normal_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/star_level.h"
#include "game/hud/equip_effect.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/league_spell_type.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/badges/circle_counter.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBreath = 1.02f;
constexpr float kWobbleStep = 0.06f;
constexpr float kWobbleAngle = 2;
// A swing has four steps of 0.06 s, so four swings take 0.96 s, and with the rest of 2 s the
// wobble repeats about every 3 s.
constexpr int kWobbles = 4;
constexpr float kWobbleRest = 2;
constexpr Color3 kGreyed{166, 166, 166};
/// Ids below this are used items and equipment, which show their level.
constexpr int kLevelledTypes = 200;

const ImageData& rankFrame(int color) {
    static const ImageData* const frames[] = {
        &image_icon_equipbackrank1, &image_icon_equipbackrank2, &image_icon_equipbackrank3,
        &image_icon_equipbackrank4, &image_icon_equipbackrank5};
    // Colours 1 to 5 pick frames 0 to 4 of the table, so colour 3 gives the third frame. Any other
    // value, 0 and negatives included, falls back to the plain one.
    return color >= 1 && color <= 5 ? *frames[color - 1] : image_icon_equipbackrank0;
}

// Looks only at direct children and gives null if none is a StarLevel. The cell keeps no pointer
// to its star, so this search is how it finds one again.
StarLevel* starOf(Node& board) {
    for (const auto& child : board.getChildren()) {
        if (auto* star = dynamic_cast<StarLevel*>(child.get())) return star;
    }
    return nullptr;
}

}  // namespace

ShopNormalItem* ShopNormalItem::create() {
    return engine::create<ShopNormalItem>();
}

// Defined here, where AnimatedSkeleton is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ShopNormalItem::~ShopNormalItem() = default;

bool ShopNormalItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("spellinfo");
    backlight_ = place("bg", ResourceDataHelper::createSpirte(image_ui_button__backlight),
                       Anchor::kCenter, -1);
    backlight_->setVisible(false);
    board_ = addImage("bg", image_ui_button_middleboard);
    picture_ = place("content", ResourceDataHelper::createSpirte(image_ui_locker));
    gradeHost_ = place("content", engine::create<Node>(), Anchor::kCenter, 2);
    // Takes the board's size and scale, so that a star laid out on this host lands as it would on
    // the board itself.
    gradeHost_->setContentSize(board_->getContentSize());
    gradeHost_->setScale(board_->getScale());
    gradeHost_->setAnchorPoint(Anchor::kCenter);
    glow_ = EquipEffect::create(widget("content"));

    addPriceBoard();
    addLevelPlate();
    stock_ = place("count", CircleCounter::create());
    stock_->setVisible(false);
    unknownMark_ = place("content", Sprite::createWithFrameName("ic_unkown"), Anchor::kCenter, 2);
    unknownMark_->setVisible(false);
    addDiscountBadge();

    highlight_ = std::make_unique<AnimatedSkeleton>(
        SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_equip_legend));
    // The skeleton may be missing, so each later use of it is guarded in the same way.
    if (highlight_->skeleton) {
        place("content", highlight_->skeleton.get(), Anchor::kCenter, 3);
        highlight_->player->setLoop(true);
        highlight_->player->play();
    }

    // Has to follow the building of the parts, since it hides them without checking for null.
    setEmptyState();
    setCascadeOpacityEnabled(true);
    return true;
}

void ShopNormalItem::addPriceBoard() {
    // Beneath the price and its currency, which are in the board's own rectangles.
    priceBoard_ = place("title", ResourceDataHelper::createSpirte(image_spell_titleboardsmall),
                        Anchor::kCenter, -1);
    UIHelper::setScaleAsWidaget(widget("title"), priceBoard_);

    currency_ = place("title_icon", ResourceDataHelper::createSpirte(image_ui_item_coin));
    currency_->setScale(0.6f);
    UIHelper::moveNode(currency_, {-7, 0});

    price_ = addNumber("title_label", "0000", 17);
    UIHelper::moveNode(price_, {5, -2});
    // Lifts the number above the currency icon, which is placed close beside it.
    price_->setZOrder(1);
}

void ShopNormalItem::addLevelPlate() {
    // setData shows or hides the plate through the "level" widget, not through this sprite.
    levelPlate_ =
        place("level", ResourceDataHelper::createSpirte(image_ui_tinyboard), Anchor::kCenter, -1);
    UIHelper::setScaleAsWidaget(widget("level"), levelPlate_);
    levelStar_ = addImage("level_start", image_spell_spelllv);
    level_ = addNumber("level_label", "1", 15);
    UIHelper::moveNode(level_, {-2, 0});
}

void ShopNormalItem::addDiscountBadge() {
    discountBadge_ = addImage("sales", image_ui_sales_bg);
    // Fits the badge to the width the layout gives it: a widget 40 wide and a picture 80 wide give
    // a scale of 0.5.
    discountBadge_->setScale(widget("sales")->getWidth() / discountBadge_->getWidth());
    discountBadge_->setFlipX(true);
    discount_ = addNumber("sales_label", "+30%", 12);
    discount_->setRotation(45);
}

// What the cell shows

void ShopNormalItem::setData(ItemPtr item) {
    item_ = std::move(item);
    unknownMark_->setVisible(false);
    // Dropped for any new content, so the glow of the previous equipment does not stay on other
    // goods or on an empty place.
    glow_->release();
    if (const auto piece = std::dynamic_pointer_cast<const ItemEquip>(item_)) glow_->setData(piece);

    if (!item_) {
        setEmptyState();
    } else {
        // A single piece shows no badge; the count appears from 2 up.
        stock_->setVisible(item_->shopStock >= 2);
        stock_->setData(item_->shopStock);
        ResourceDataHelper::createSpirte(item_->iconImage, picture_);
        UIHelper::setScaleAsWidagetHeight(widget("content"), picture_);
        setBgIcon(item_->color);
        // Type 199 still shows the plate, type 200 does not.
        widget("level")->setVisible(item_->typeId < kLevelledTypes);
        refreshIcon();

        disableSpell() ? setDiableState() : setUpdateState();
        // Goods priced by league level also need the league's store value to reach shopLevel: with
        // shopLevel 3, a value of 2 greys the cell and 3 does not. The test comes after the state
        // is chosen above, so that it can override a normal one.
        const bool leagueTooSmall =
            item_->shopPriceByLevel &&
            player().getLeagueSpellValue(LeagueSpellType::LeagueStore) < item_->shopLevel;
        if (leagueTooSmall) setDiableState();
    }

    // For an emptied place the cast gives null, so a wobble left from the previous item stops too.
    const auto used = std::dynamic_pointer_cast<const ItemUsed>(item_);
    used && used->isNew&& canWobble_ ? startWobble() : stopWobble();
}

void ShopNormalItem::setBgIcon(int color) {
    StarLevel* star = starOf(*gradeHost_);
    // Goods with a star level stand on the plain frame, and the star shows their grade instead of
    // a coloured one. A star already there is reused, so refilling the cell does not pile them up;
    // for other goods it is removed.
    if (StarLevel::isSetStarLevel(item_.get())) {
        ResourceDataHelper::createSpirte(image_icon_equipbackrank0, board_);
        if (!star) star = StarLevel::create(gradeHost_);
        star->setVisible(true);
        star->setData(*item_);
        return;
    }
    if (star) star->removeFromParent();
    ResourceDataHelper::createSpirte(rankFrame(color), board_);
}

// The order of the tests matters: goods marked inShop carry their own currency flag, which wins
// over the rules by kind. Of the rest, spells cost zeus and scrolls cost coins, and equipment
// decides for itself. The dialog asks shop_purchases for the currency it charges, so the two
// answers have to agree.
bool ShopNormalItem::isPricedInZeus() const {
    if (!item_) return false;
    if (item_->inShop) return item_->shopUseZeus;

    const int type = item_->typeId;
    if (const auto* spell = dynamic_cast<const ItemSkill*>(item_.get())) {
        return !spell->getIsScrollSkill();
    }
    if (const auto* piece = dynamic_cast<const ItemEquip*>(item_.get())) {
        return piece->isSellByZeusInShop();
    }
    // Used items from 207 on are priced in zeus, and so are the potions.
    return ItemConfigs::isItemZeusPrice(type) || item_->isMaterial();
}

void ShopNormalItem::refreshIcon() {
    // Zeus goes first: the contribution icon shows only for goods priced by level that are not in
    // zeus.
    const ImageData& coin =
        item_->shopPriceByLevel ? image_member_contribution_little : image_ui_item_coin;
    ResourceDataHelper::createSpirte(isPricedInZeus() ? image_ui_item_zeus : coin, currency_);
    UIHelper::setScaleAsWidagetHeight(widget("title_icon"), currency_);
}

bool ShopNormalItem::disableSpell() const {
    const auto* spell = dynamic_cast<const ItemSkill*>(item_.get());
    if (!spell) return false;
    // Reaching the spell's level exactly is enough. This applies to scrolls as well, while owning
    // one does not disable it, because scrolls are bought repeatedly.
    if (player().getLevel() < spell->level) return true;
    return !spell->getIsScrollSkill() && player().getSpellData()->isSpellBuyed(spell->typeId);
}

// States

void ShopNormalItem::showPriceAndLevel() {
    // Follows the focus flag, because a selected cell can be filled again, as after a spell is
    // bought, and must keep its light. The method reads item_ without a check, so the place must
    // not be empty.
    backlight_->setVisible(isFocus_);
    for (Node* part : std::initializer_list<Node*>{board_.get(), picture_.get(), priceBoard_.get(),
                                                   currency_.get(), price_.get(), levelStar_.get(),
                                                   level_.get()}) {
        part->setVisible(true);
    }
    // Goods marked inShop have a price of their own; all others show their sellPrice.
    price_->setNumber(item_->inShop ? item_->shopPrice : item_->sellPrice);
    level_->setNumber(item_->level);

    const auto piece = std::dynamic_pointer_cast<const ItemEquip>(item_);
    // Only equipment can be unidentified, so other goods never show the mark.
    unknownMark_->setVisible(piece && !piece->isIdentified());
    isLocked_ = false;
    isEmpty_ = false;
}

void ShopNormalItem::setUpdateState() {
    showPriceAndLevel();
    // Undoes the grey that an earlier disabled state may have left on the picture.
    picture_->setColor(ccClorWhite);

    // Goods marked inShop take no part in sales: their rate is fixed at 1, which shows neither
    // badge nor highlight.
    const float rate = item_->inShop ? 1.0f : player().getSales(item_->typeId);
    const bool discounted = rate < 1.0f && showsDiscount_;
    discountBadge_->setVisible(discounted);
    discount_->setVisible(discounted);
    discount_->setNumber(HString::format("%d%%", static_cast<int>(rate * 100)));
    if (highlight_->skeleton) highlight_->skeleton->setVisible(discounted);
}

void ShopNormalItem::setDiableState() {
    showPriceAndLevel();
    picture_->setColor(kGreyed);
    // setData may have run setUpdateState just before, so the sale marks it showed have to be
    // hidden here.
    discountBadge_->setVisible(false);
    discount_->setVisible(false);
    if (highlight_->skeleton) highlight_->skeleton->setVisible(false);
}

void ShopNormalItem::setEmptyState() {
    ResourceDataHelper::createSpirte(image_ui_item_empty, board_);
    for (Node* part : std::initializer_list<Node*>{
             backlight_.get(), picture_.get(), priceBoard_.get(), currency_.get(), price_.get(),
             levelStar_.get(), level_.get(), stock_.get(), discountBadge_.get(), discount_.get()}) {
        part->setVisible(false);
    }
    widget("level")->setVisible(false);
    if (highlight_->skeleton) highlight_->skeleton->setVisible(false);
    if (StarLevel* star = starOf(*board_)) star->setVisible(false);
    // The grid reads this flag when a touch ends, and offers no purchase for an empty place.
    isEmpty_ = true;
}

void ShopNormalItem::setFocusState() {
    isFocus_ = true;
    backlight_->setVisible(true);
    UIHelper::startAnimation(backlight_, kBreath);
}

void ShopNormalItem::setIdelState() {
    isFocus_ = false;
    backlight_->setVisible(false);
    UIHelper::stopAnimation(backlight_);
    // The breathing can stop at any point of its swing, so the scale is put back for the next
    // focus.
    backlight_->setScale(1);
}

// Time

void ShopNormalItem::startWobble() {
    // Refilling the cell with another new item must not start a second wobble over the running
    // one.
    if (!canWobble_ || wobble_) return;

    Action* shake = repeat(sequence(rotateTo(kWobbleStep, -kWobbleAngle), rotateTo(kWobbleStep, 0),
                                    rotateTo(kWobbleStep, kWobbleAngle), rotateTo(kWobbleStep, 0)),
                           kWobbles);
    wobble_ = runAction(repeatForever(sequence(shake, delay(kWobbleRest))));
}

void ShopNormalItem::stopWobble() {
    // The pointer is cleared as it is read, so startWobble can begin again. The rotation is reset
    // below because the shake may be cut off while tilted.
    if (Action* wobble = std::exchange(wobble_, nullptr).get()) stopAction(wobble);
    setRotation(0);
}

void ShopNormalItem::update(float dt) {
    // The highlight shows only on discounted goods, so the other cells skip the animation work.
    if (highlight_->skeleton && highlight_->skeleton->isVisible()) highlight_->player->update(dt);
}

void ShopNormalItem::onEnter() {
    MyWidgetLayer::onEnter();
    // The grid already calls update for its cells; with the cell's own schedule on as well, the
    // highlight would run at double speed.
    unscheduleUpdate();
}

void ShopNormalItem::cleanup() {
    MyWidgetLayer::cleanup();
    setRotation(0);
    // Forgotten here, or a later startWobble could take the old wobble for a running one and do
    // nothing.
    wobble_ = nullptr;
}

}  // namespace vh
