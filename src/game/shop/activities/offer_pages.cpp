/*
 * Builds the pages of real-money offers on one shared base. OfferPage::init lays out a document,
 * fills it from the PurchaseSalesActivity behind the page and starts listening for the store's
 * success message, while the derived pages add a picture and decide whether a purchase may start.
 * A purchase hands a product id to the store and returns; its outcome comes back through
 * onPurchaseSuccess, which compares pack ids and marks the activity inactive. The dialog at the
 * end wraps the first-purchase page and refuses to open without that offer.
 */
#include "game/shop/activities/offer_pages.h"

#include "assets/catalogue/catalogue.h"
#include "assets/records/image_data.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/purchase_sales_activity.h"
#include "game/shop/model/store/products.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/zeus/first_image_image.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "ui/effects/anima_helper.h"
#include "ui/lists/item_grid.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kGreyed{166, 166, 166};
constexpr float kFirstPriceY = 70;
constexpr float kWeeklyCardScale = 1.15f;
constexpr int kNoBonus = 100;

/// One line of what an offer holds.
class PurchaceBonusItem : public AutoUiBaseNode {
public:
    bool init() { return initWithDocument("wg_purchase_bonous_item"); }

    void setData(const PurchaseBonusData& line) {
        if (line.picture) {
            Sprite* icon = setImage("icon", *line.picture);
            // Brings the icon to a height of 40 whatever its picture: one of 80 is scaled by 0.5.
            // The lower bound of 1 keeps a picture without height from dividing by zero.
            icon->setScale(40 / std::max(icon->getHeight(), 1.0f));
        }
        setShown("num", false);
        // The count follows the name with no space between them: "Soldier Soul40".
        setText("str", line.count > 1 ? HString::format("%s%d", line.text.c_str(), line.count)
                                      : line.text);
    }
};

// An index past the last bonus, or a page whose offer is gone, leaves the row as it was.
void fillBonus(const PurchaseSalesActivity* offer, PurchaceBonusItem& row, int index) {
    if (offer && index < std::ssize(offer->getBonuses())) row.setData(offer->getBonuses()[index]);
}

}  // namespace

// What every offer shows

bool OfferPage::init(ActivityBase* activity, std::string_view document, bool countdown) {
    // An activity of another kind is refused before any layout is built. The rest of init, and the
    // init of the derived pages, rely on this when they use offer() without a null check.
    if (!dynamic_cast<PurchaseSalesActivity*>(activity)) return false;
    if (!ActivityBaseItem::init(activity, document)) return false;

    bindButton("pruchaseBtn", {this, &OfferPage::purchase});
    if (countdown) {
        // Without a countdown the member stays null, and refreshCountdown() then returns at once,
        // so update() needs no case of its own for such pages.
        countdown_ = place(
            "time", ImageNumberPair::create(Sprite::createWithFrameName("ui_symble_time"), "", 20));
        AnimaHelper::doNotifyShakeAnima(countdown_, true);
        refreshCountdown();
    }

    PurchaseSalesActivity* sale = offer();
    // The row callback asks for offer() each time it runs instead of keeping the pointer below,
    // which is why fillBonus() has to accept null.
    auto* lines = ItemGrid<PurchaceBonusItem>::addTo(
        *this, "items",
        {this, [this](PurchaceBonusItem& row, int index) { fillBonus(offer(), row, index); }});
    lines->setCount(static_cast<int>(sale->getBonuses().size()));

    setText("sale_str", sale->getSalesText());
    setText("orig_price", sale->getOriPrice());
    setText("cur_price", sale->getCurPrice());
    // Registered last, after each early return, so a page that failed to build never listens. The
    // destructor takes the listener away again; otherwise a later purchase would call into a
    // destroyed page.
    EventUtil::addListener(this, &OfferPage::onPurchaseSuccess, MyProtocal::Msg_PurchaseSuccess);
    return true;
}

OfferPage::~OfferPage() {
    EventUtil::removeListener(this, MyProtocal::Msg_PurchaseSuccess);
}

// Null when the page has no activity or one that is not a purchase sale.
PurchaseSalesActivity* OfferPage::offer() const {
    return dynamic_cast<PurchaseSalesActivity*>(getActivity());
}

void OfferPage::refreshCountdown() {
    const PurchaseSalesActivity* sale = offer();
    if (!countdown_ || !sale) return;
    countdown_->setString(StringUtil::toHourMinOrMinSecString(static_cast<int>(sale->getRemain())));
}

void OfferPage::update(float dt) {
    ActivityBaseItem::update(dt);
    refreshCountdown();
}

void OfferPage::disable() {
    // Greys the button named by purchaseButton_, not a fixed one: a page that sells through
    // another button must call setPurchaseButton() first, or the wrong one is disabled here.
    ScaleButton* button = member<ScaleButton>(purchaseButton_);
    button->setColor(kGreyed);
    button->setEnabled(false);
}

// Shows the warning itself, so a caller has nothing more to do on false than to return.
bool OfferPage::checkActive() const {
    const ActivityBase* activity = getActivity();
    if (activity && activity->getIsActive()) return true;
    Toast::showWarning(tr("can_not_purchase"));
    return false;
}

void OfferPage::onPurchaseSuccess() {
    // The key is taken, so that the next listener sees it empty: the offers without a pack end
    // with any purchase.
    const auto pack = blackboard().getAndRemoveValue<std::string>(MyProtocal::kPurchasePackId, "");
    PurchaseSalesActivity* sale = offer();
    // The message goes out for purchases of other packs too; those leave this page and its
    // activity as they are.
    if (!sale || pack != sale->getPackId()) return;
    ActivitiesManager::getInstance()->markAcitivityInactive(sale);
    onPackBought();
}

// The first purchase

FirstPurchaseItem* FirstPurchaseItem::create(ActivityBase* activity) {
    return engine::create<FirstPurchaseItem>(activity);
}

bool FirstPurchaseItem::init(ActivityBase* activity) {
    if (!OfferPage::init(activity, "wg_first_purchase", true)) return false;
    Node* spot = widget("image");
    // The banner takes its size from the layout's spot. If none can be made the page still opens,
    // just without a picture.
    if (FirstImageImage* banner = FirstImageImage::create(spot->getContentSize(), kFirstPriceY)) {
        place("image", banner);
    }
    return true;
}

void FirstPurchaseItem::purchase() {
    // The player's own right to a first purchase decides here, not checkActive(). No pack id is
    // given to the store, unlike the sales that go through a pack.
    if (!DataManager::getCanFirstPurchase()) return Toast::showWarning(tr("can_not_purchase"));
    StoreManager::SharedManager()->purchaseByTypeID(offer()->getProductId(), 0, nullptr, "", -1);
}

// The weekly offer

WeeklyPurchaseItem* WeeklyPurchaseItem::create(ActivityBase* activity) {
    return engine::create<WeeklyPurchaseItem>(activity);
}

bool WeeklyPurchaseItem::init(ActivityBase* activity) {
    if (!OfferPage::init(activity, "wg_weekly_pruchase", false)) return false;

    // The card shows the season pass, which is what the weekly offer buys.
    auto pack = std::make_shared<ItemBase>(product::kSeason);
    pack->iconImage = ImageData::find("season_pass");
    pack->name = tr("season_purchase_title");
    pack->level = kNoBonus;
    ShopZeusItem* card = ShopZeusItem::create();
    card->setData(pack);
    card->setScale(kWeeklyCardScale);
    place("image", card);
    return true;
}

void WeeklyPurchaseItem::purchase() {
    // A season pass that still has time left blocks a second one.
    if (player().getSeasonPurchaseRemain() > 0) return Toast::showWarning(tr("can_not_purchase"));
    StoreManager::SharedManager()->purchaseByTypeID(offer()->getProductId(), 0, nullptr, "", -1);
}

// The first purchase alone

bool FirstPurchaseDialog::init() {
    if (!MyCampDialog::init()) return false;

    // There is nothing to show without the offer.
    ActivityBase* offer =
        ActivitiesManager::getInstance()->getActivity(ActivityType::FirstPurchase);
    // Stays null both when no such activity exists and when the page cannot be built from it;
    // either way the dialog's init fails before page_ is used.
    page_ = offer ? FirstPurchaseItem::create(offer) : nullptr;
    if (!page_) return false;
    place("page", page_.get());
    addInput(page_);
    return true;
}

WidgetLayout* FirstPurchaseDialog::createRootWidget() {
    return loadLayout("first_purchase_dialog");
}

std::string FirstPurchaseDialog::getTitleText() const {
    return tr("first_purchase_short_title");
}

void FirstPurchaseDialog::update(float dt) {
    MyCampDialog::update(dt);
}

}  // namespace vh
