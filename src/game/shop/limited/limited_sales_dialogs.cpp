/*
 * Runs two limited sales, a legend suit and a pair of troops, over one shared base. Each sale
 * looks up its config by key, gives up if there is none, then hands product, pack and event type
 * to the base `init`, which makes the price button and badge and listens for the purchase. A
 * purchase or a confirmed close ends in `toFadeOut`, which reports the offer once and lets an
 * unbought one go on as an event. A small row widget lists what the treasure boxes among the
 * extras hold.
 */
#include "game/shop/limited/limited_sales_dialogs.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/ttf_label.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/items/item_base.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/store/provider_helper.h"
#include "game/shop/model/store/store_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/widgets/discount_item.h"
#include "game/shop/widgets/limit_saled_troop_item.h"
#include "game/shop/widgets/suit_detail.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/image_label_ttf_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/rich_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kGap = 10;
constexpr float kRewardHeight = 50;
constexpr int kSuitRewards = 5;
constexpr int kTroopRewards = 4;
constexpr float kBadgeShift = 15;
constexpr Color3 kLegendGold{255, 214, 94};

/// Rich text where the language allows it, else its plain words.
Node* addRichText(MyWidgetLayer& dialog, std::string_view where, const std::string& text,
                  float size, Vec2 anchor, Color3 color = ccClorWhiteGray) {
    const Size room = dialog.widget(where)->getContentSize();
    Node* label = nullptr;
    if (RichLabel::isAvailable()) {
        label = RichLabel::createWithString(text, room, ccFontNormal, color);
    } else {
        // `size` counts only for this plain label; the rich one is given a font but no size.
        TtfLabel* plain = MyLabel::create(UIHelper::getPlantTextFormRichText(text), ccFontName,
                                          size, room, TextAlignment::Left);
        plain->setColor(color);
        label = plain;
    }
    return dialog.place(where, label, anchor);
}

}  // namespace

// What a treasure box holds

bool TreasureBoxContentItem::init(int boxId) {
    if (!MyWidgetLayer::init()) return false;
    boxId_ = boxId;
    contents_ = ItemConfigs::sharedConfigs().getTreasureBoxItems(boxId);

    MyLabel* title = MyLabel::create(tr("contain"), 24);
    title->setAnchorPoint(Anchor::kLeft);
    title->setPosition({0, kRowHeight / 2});
    addChild(title);

    // `x` is the right edge of what is laid out so far. With a title 80 wide the first item stands
    // at 90; if that is 60 wide after scaling, `x` becomes 150 and the next stands at 160.
    float x = title->getWidth();
    for (const auto& [typeId, count] : contents_) {
        // Coins and the like are no items, and have no picture here.
        if (typeId < 0 || !ItemBase::getImageData(typeId)) continue;
        auto* pair = ImageLabelTTFPair::create(ItemBase::getImageData(typeId),
                                               HString::format("+%d", count), ccFontName, 20);
        // Brings the pair to the row's height: one 30 high is scaled by 45 / 30 = 1.5. The floor
        // of 1 keeps a pair without height from dividing by zero.
        pair->setScale(kRowHeight / std::max(pair->getHeight(), 1.0f));
        pair->setAnchorPoint(Anchor::kLeft);
        pair->setPosition({x + kGap, kRowHeight / 2});
        addChild(pair);
        x += kGap + pair->getWidth() * pair->getScale();
    }
    // The width is known only now, after the loop; a skipped item has added nothing to it.
    setContentSize({x, kRowHeight});
    return true;
}

// What both sales share

LimitedSaleDialog::~LimitedSaleDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_PurchaseSuccess);
}

// `salesKey` is itself a format with one place for the key: "legend_suit_%s_sales" with key "a"
// looks up "legend_suit_a_sales". `closeQuestion` is shown as it comes, so callers translate it
// beforehand.
bool LimitedSaleDialog::init(const std::string& key, const std::string& closeQuestion,
                             const std::string& salesKey, int productId, const std::string& packId,
                             int activityType) {
    if (!MyCampDialog::init()) return false;
    closeQuestion_ = closeQuestion;
    productId_ = productId;
    packId_ = packId;
    activityType_ = activityType;

    // Reads `productId_` for the price, so the fields above must be set first.
    addPurchaseButton();
    DiscountItem* badge = place("sales", DiscountItem::create());
    badge->setString(tr(HString::format(salesKey.c_str(), key.c_str())));
    UIHelper::moveNode(badge, {-kBadgeShift, 0});
    scheduleUpdate();
    EventUtil::addListener(this, &LimitedSaleDialog::onPurchaseSuccess,
                           MyProtocal::Msg_PurchaseSuccess);
    return true;
}

void LimitedSaleDialog::addPurchaseButton() {
    const float price = ProviderHelper::getMainStoreHelper()->price(productId_);
    const std::string text = HString::format(tr("sales_purchase"), "", price);
    addTextButton("purchase", text, {this, &LimitedSaleDialog::purchaseCallback});
}

void LimitedSaleDialog::addRewards(const std::vector<AccumItemData>& rewards, int rows,
                                   bool withBoxContents) {
    // Stops at the shorter of the two: five rows with three rewards fill `item1` to `item3`, and
    // rewards beyond the rows are not shown.
    for (int index = 0; index < rows && index < std::ssize(rewards); ++index) {
        const AccumItemData& reward = rewards[index];
        const std::string where = HString::format("item%d", index + 1);
        const std::string text =
            HString::format("%s +%d", ItemBase::getItemNameByT0T1T2(reward).c_str(), reward.t2);
        auto* pair = ImageLabelTTFPair::create(ItemBase::getImageDataByT0T1T2(reward, false), text,
                                               ccFontName, 20);
        // The icon gets at most 50, and less in a lower row: a row 40 high gives 40.
        pair->zoomInIconToWidth(
            static_cast<int>(std::min(kRewardHeight, widget(where)->getHeight())));
        // Has to come before the box below, which takes its position and its parent from the
        // placed pair.
        place(where, pair, Anchor::kLeft);

        if (!withBoxContents || reward.kind() != RewardKind::Treasure) continue;
        if (TreasureBoxContentItem* box = TreasureBoxContentItem::create(reward.t1)) {
            box->setAnchorPoint(Anchor::kLeft);
            // A pair at 0 and 120 wide puts the box at 130. Adding it to the pair's parent keeps
            // both in the same coordinates.
            box->setPosition(pair->getPosition() + Vec2(pair->getWidth() + kGap, 0));
            pair->getParent()->addChild(box);
        }
    }
}

void LimitedSaleDialog::purchaseCallback() {
    // The last value is where the gift pack gives its chosen gem; these sales have no such choice
    // and give -1.
    StoreManager::SharedManager()->purchaseByTypeID(productId_, 0, nullptr, packId_, -1);
}

void LimitedSaleDialog::onPurchaseSuccess() {
    // The mark must be there before `toFadeOut` looks at it, or a bought offer would be added as
    // an event.
    purchased_ = true;
    toFadeOut();
}

// Closing only asks at first. An answer other than Ok leaves the dialog open and the offer
// unreported, whereas a purchase closes it without the question.
void LimitedSaleDialog::closeCallback() {
    MyMessageBox::showConfirm(tr("network_title"), closeQuestion_,
                              {this, &LimitedSaleDialog::onCloseAnswered});
}

void LimitedSaleDialog::onCloseAnswered(BoxResult result) {
    if (result == BoxResult::Ok) toFadeOut();
}

void LimitedSaleDialog::toFadeOut() {
    MyCampDialog::toFadeOut();
    // `exchange` gives back the old value, which is false on the first call only, so a second
    // closing sends no second report.
    if (std::exchange(reported_, true)) return;

    Request("OnShowGiftpack").set("pack_id", packId_).commit();
    GiftPackState* pack = playerGiftPacks().find(packId_);
    if (!pack) return;
    pack->isTimeAvail = false;
    // An unbought offer gets its full show time: 7200 is kept as 7200 and the event is added. A
    // bought one gets 0 and adds none.
    pack->leftShowTime = purchased_ ? 0 : pack->totalShowTime;
    if (pack->leftShowTime > 0) {
        ActivitiesManager::getInstance()->addActivity(static_cast<ActivityType>(activityType_),
                                                      packId_);
    }
}

// The legend suit

LimitedSuitSalesDialog::~LimitedSuitSalesDialog() {
    if (s_limitedDlg.get() == this) s_limitedDlg = nullptr;
}

WidgetLayout* LimitedSuitSalesDialog::createRootWidget() {
    return loadLayout(json_limited_suit_sales);
}

std::string LimitedSuitSalesDialog::getTitleText() const {
    return tr("limited_suit_sales");
}

bool LimitedSuitSalesDialog::init(const std::string& key) {
    config_ = ItemGiftPackConfig::Instance().getSuitSale(key);
    // Comes before the base `init`, whose product and pack ids are read from the config.
    if (!config_) return false;
    if (!LimitedSaleDialog::init(key, tr("sure_to_close_limited_sales"), "legend_suit_%s_sales",
                                 config_->getProductId(), config_->getPackId(),
                                 static_cast<int>(ActivityType::SuitSales))) {
        return false;
    }
    // Set only once the base has succeeded, so a dialog that failed there is not taken for the
    // open one.
    s_limitedDlg = this;

    const ClassType* hero = player().getHeroType();
    // Hero id 4 and suit 7 ask for "4_7_name"; without a hero the id is 0.
    const std::string suitName =
        tr(HString::format("%d_%d_name", hero ? hero->id() : 0, config_->getSuit()));
    addRichText(*this, "limitation", tr(HString::format("suit_sales_time_limit_%s", key.c_str())),
                24, Anchor::kLeft);

    legend_ = LegendHeroBg::create(hero);
    if (legend_) {
        legend_->setFinalDailyReward(tr("legend_equip_sales"));
        const Size room = widget("legend")->getContentSize();
        // Shrinks to fit but does not enlarge: 800 high in a room of 600 gives 0.75, while 300
        // high stays at 1.
        legend_->setScale(std::min(1.0f, room.height / std::max(legend_->getHeight(), 1.0f)));
        place("legend", legend_.get());
        legend_->viewSuit(config_->getSuit());
    }
    UIHelper::setUIBoardBackgroundMainContent(widget("bg"));
    addLabel("save", tr(HString::format("suit_sales_save_%s", key.c_str())), 28)
        ->setColor(kLegendGold);
    // Formats twice: the key picks the text, then the suit's name is put into it.
    addRichText(
        *this, "content",
        HString::format(tr(HString::format("suit_sales_content_%s", key.c_str())), suitName), 24,
        Anchor::kTopLeft, SELECT_HERO_NAME_COLOR);
    addText("extra",
            HString::format(tr(HString::format("suit_sales_extra_%s", key.c_str())), suitName), 20);
    addRewards(config_->getExtra(), kSuitRewards, true);
    return true;
}

bool LimitedSuitSalesDialog::onTouchBegan(const Touch& touch) {
    const bool taken = LimitedSaleDialog::onTouchBegan(touch);
    // Called whether or not the base took the touch; the base's answer is what goes back.
    suit_detail::showOnTouch(legend_, touch, config_->getSuit());
    return taken;
}

void LimitedSuitSalesDialog::toFadeOut() {
    // Cleared as the fade is asked for, so a closing dialog no longer counts as the open one.
    if (s_limitedDlg.get() == this) s_limitedDlg = nullptr;
    LimitedSaleDialog::toFadeOut();
}

// The troops

WidgetLayout* LimitedTroopSalesDialog::createRootWidget() {
    return loadLayout(json_limited_troop_sales);
}

std::string LimitedTroopSalesDialog::getTitleText() const {
    return tr("limited_troop_sales");
}

bool LimitedTroopSalesDialog::init(const std::string& key) {
    config_ = ItemGiftPackConfig::Instance().getTroopSale(key);
    if (!config_) return false;
    if (!LimitedSaleDialog::init(
            key, tr(HString::format("sure_to_close_limited_troop_sales_%s", key.c_str())),
            "legend_troop_%s_sales", config_->getProductId(), config_->getPackId(),
            static_cast<int>(ActivityType::TroopSales))) {
        return false;
    }
    addRichText(*this, "limitation", tr(HString::format("troop_sales_time_limit_%s", key.c_str())),
                24, Anchor::kLeft);

    // Both names start empty, so the text below can read them even when the level gives fewer
    // troops or a class is unknown.
    std::vector<std::string> names(2);
    const auto troops = config_->getTroosListByLevel(player().getLevel());
    for (int slot = 0; slot < 2 && slot < std::ssize(troops); ++slot) {
        const ClassType* unitClass = ClassType::Get(troops[slot].first);
        // The slot is passed over, not filled from behind: if the first class is unknown, the
        // second still goes to `troop2`.
        if (!unitClass) continue;
        names[slot] = tr(unitClass->name());
        if (auto* card = LimitSaledTroopItem::create(unitClass, troops[slot].second)) {
            place(HString::format("troop%d", slot + 1), card);
        }
    }
    addText("extra", HString::format(tr("troop_sales_extra"), names[0], names[1]), 24);
    addRewards(config_->getExtra(), kTroopRewards, false);
    return true;
}

}  // namespace vh
