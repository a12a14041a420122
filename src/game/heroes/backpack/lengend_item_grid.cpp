/*
 * Draws one legend part on top of the common item cell, adding the lock, the worn sign, the price
 * or fragment count and the upgrade mark. Filling the cell first hides the marks that depend on
 * the part, then chooses between empty, placeholder and real part, and only a real part gets its
 * marks back. With notification on, a frame update compares the cell with the player's pack and
 * refills it when the pack holds another object. A message refreshes the level of an unlocked part
 * in place.
 */
#include "game/heroes/backpack/lengend_item_grid.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;

constexpr int kFirstSuit = 1;
/// The suit that the purchase guide shows with its own pieces.
constexpr int kGuideSuit = 5;
// Compared with part ids, which count from one: parts 6 and 7 are the rings.
constexpr int kPartsWithoutRings = 5;
constexpr float kLockScale = 0.6f;
constexpr Vec2 kLockShift{-35, 30};
constexpr float kZeusScale = 0.6f;
constexpr int kLockZ = 4;
constexpr int kWornZ = 100;
constexpr int kNotifyZ = 9999;
constexpr float kNotifyOverhang = 10;

// Null for an empty pointer as well as for an item of another kind, so callers need a single test.
ItemLengendEquip* asLegend(const ItemPtr& item) {
    return dynamic_cast<ItemLengendEquip*>(item.get());
}

bool guideShowsSuit(int suitId) {
    return suitId == kGuideSuit && PurchaseGuideMgr::SharedManager()->isActive();
}

}  // namespace

bool LengendItemGrid::init() {
    if (!BaseItemGrid::init()) return false;

    lock_ = Pictures::createSpirte(image_ui_locker);
    lock_->setScale(kLockScale);
    UIHelper::addNodeToCenter(widget("level"), lock_, kLockZ);
    UIHelper::moveNode(lock_, kLockShift);
    lock_->setVisible(false);

    wornMark_ = Sprite::createWithFrameName("ui_equipsign");
    UIHelper::addNodeToLeftTop(getRootWidget(), wornMark_, kWornZ);
    wornMark_->setVisible(false);

    priceBoard_ = addImage("title", image_spell_titleboardsmall);
    priceBoard_->setZOrder(-1);
    UIHelper::setScaleAsWidaget(widget("title"), priceBoard_);
    zeusIcon_ = addImage("title_icon", image_ui_item_zeus);
    zeusIcon_->setScale(kZeusScale);
    price_ = addNumber("title_label", "", 20);
    fragments_ = addNumber("title", "", 20);
    showPriceZeus(false);

    notifyMark_ = Pictures::createSpirte(image_ui_notify);
    notifyMark_->setAnchorPoint(Anchor::kCenter);
    const Size size = getContentSize();
    const Size mark = notifyMark_->getContentSize();
    // The mark is placed by its centre so that its edges stick out past the corner by the
    // overhang. In a cell 100 wide, a mark 30 wide is centred at 100 + 10 - 15 = 95 and ends at
    // 110.
    notifyMark_->setPosition({size.width + kNotifyOverhang - mark.width / 2,
                              size.height + kNotifyOverhang - mark.height / 2});
    addChild(notifyMark_, kNotifyZ);
    AnimaHelper::doNotifyShakeAnima(notifyMark_, true);
    notifyMark_->setVisible(false);

    EventUtil::addListener(this, &LengendItemGrid::onMsg_lengendFresh,
                           MyProtocal::Msg_LengendItemFresh);
    return true;
}

LengendItemGrid::~LengendItemGrid() {
    // Pairs with the listener added in `init`, so no message reaches a destroyed cell.
    EventUtil::removeListener(this, MyProtocal::Msg_LengendItemFresh);
}

void LengendItemGrid::hideMarks() {
    lock_->setVisible(false);
    wornMark_->setVisible(false);
    showPriceZeus(false);
    fragments_->setVisible(false);
}

void LengendItemGrid::setData(ItemPtr item) {
    ItemLengendEquip* part = asLegend(item);
    // Cells are reused, so marks of the previous part must go before any of the early returns
    // below.
    hideMarks();
    placeholder_ = false;
    if (!part) {
        // Zero ids tell `update` that there is no part to follow.
        suitId_ = partId_ = 0;
        return BaseItemGrid::setData(nullptr);
    }

    suitId_ = part->suitId;
    partId_ = part->partId;
    // Part 6 of suit 1 is a real ring, but part 6 of suit 2 becomes a placeholder.
    if (suitId_ != kFirstSuit && partId_ > kPartsWithoutRings) return showPlaceholder();

    BaseItemGrid::setData(item);
    // Comes after the base class has been given the part, because it writes the default level into
    // the base's level number.
    if (part->isLock()) showLocked(*part);

    // The lesson's pieces and suits that are only looked at carry no worn sign, even if the player
    // wears that part.
    const bool wornShown = !viewOnly_ && !guideShowsSuit(suitId_);
    wornMark_->setVisible(wornShown && player().getEquippackData()->checkEquipPutOn(part));
}

void LengendItemGrid::showLocked(const ItemLengendEquip& part) {
    getLevelNumber()->setNumber(part.getDefaultLevel());
    lock_->setVisible(true);

    // What the part still needs: its fragments when it is made of them, else its price.
    const int needed = part.getFragment();
    // Fragments take precedence over a price. With 3 held of 10 needed the board reads "3/10";
    // with none needed and a price of 500 it reads "500" beside the icon. With neither, only the
    // lock and level show.
    if (needed > 0) {
        const int held =
            player().getLengendpackData()->getLengendItemFragment(part.suitId, part.partId);
        priceBoard_->setVisible(true);
        fragments_->setString(HString::format("%d/%d", held, needed));
        fragments_->setVisible(true);
    } else if (part.getPriceZeus() > 0) {
        price_->setString(std::to_string(part.getPriceZeus()));
        showPriceZeus(true);
    }
}

void LengendItemGrid::showPlaceholder() {
    // The ids stay set, so this flag is what stops `update` from filling the cell from the pack.
    placeholder_ = true;
    BaseItemGrid::setData(nullptr);
    Pictures::createSpirte(image_et_decorate, getFrame());
}

void LengendItemGrid::showPriceZeus(bool show) {
    priceBoard_->setVisible(show);
    zeusIcon_->setVisible(show);
    price_->setVisible(show);
    // Hidden for either value of `show`, as price and fragments share the board and must not
    // appear together.
    fragments_->setVisible(false);
}

void LengendItemGrid::setShowNotify(bool show) {
    showNotify_ = show;
    if (show) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
        // No further update will run to hide the mark, so it is done here.
        notifyMark_->setVisible(false);
    }
}

void LengendItemGrid::update(float) {
    if (!showNotify_ || placeholder_ || suitId_ == 0) return;

    // Asked for anew each frame, since the pack may have replaced the part. Pointers are compared,
    // so a change within the same object does not refill the cell.
    const auto part = player().getLengendpackData()->getLengendItem(suitId_, partId_);
    // The purchase lesson's suit shows the lesson's own pieces, not the pack's.
    if (part && part != getData() && !guideShowsSuit(suitId_)) setData(part);
    notifyMark_->setVisible(part && player().canUpgradeEquip(part.get()));
}

void LengendItemGrid::onMsg_lengendFresh() {
    const ItemLengendEquip* part = asLegend(getData());
    // A locked part keeps the default level written by `showLocked`.
    if (part && !part->isLock()) freshLevel();
}

bool LengendItemGrid::isWornMarkShown() const {
    return wornMark_->isVisible();
}

bool LengendItemGrid::isLockShown() const {
    return lock_->isVisible();
}

std::string LengendItemGrid::getPriceText() const {
    // At most one of the two is visible, and the one that is hidden may still hold text from an
    // earlier part, so visibility decides.
    if (fragments_->isVisible()) return fragments_->getString();
    return price_->isVisible() ? price_->getString() : std::string();
}

}  // namespace vh
