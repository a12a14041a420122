/*
 * Builds the sale pages on top of OfferPage: a legend suit, troops, and gift packs of gems or
 * materials. Real-money purchases go through buy(); once the store reports the same pack id,
 * onPackBought() also closes the gift pack's own record. A pack of the day takes another path:
 * initZeusPrice() puts a button priced in zeus in place of the usual one, and a confirmed box
 * notes the subtype in giftpackDaily, pays from the purse and sends a request. Each page must pass
 * OfferPage::init first, because the later steps read offer() unchecked.
 */
#include "game/shop/activities/sale_pages.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/model/activities/purchase_sales_activity.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/widgets/limit_saled_troop_item.h"
#include "game/shop/widgets/suit_detail.h"
#include "ui/layout/ui_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rich_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/log.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kGreyed{166, 166, 166};
constexpr float kDescriptionSize = 24;
// A gem's type id is its kind times this, plus its level: id 703 is kind 7 at level 3. Adding the
// constant therefore moves to the next kind at the same level.
constexpr int kGemFamily = 100;
constexpr int kGemsInAPack = 4;
// The ordinary gems end below this, whatever the level: a level of 9 stops at kind 9.
constexpr int kOrdinaryGemBound = 1009;
constexpr int kOrdinaryGemBase = 300;
constexpr int kSoldierGemBase = 2100;
// Three steps of a family plus one, so that the fourth id still lies below the exclusive end:
// level 3 gives 2103, 2203, 2303 and 2403, with the end at 2404.
constexpr int kSoldierGemSpan = 301;
constexpr int kGemPicture = 5;
constexpr float kPackScale = 0.9f;

/// Greys a button with all the pictures and figures of its face.
void greyOut(MenuItem* button) {
    button->setEnabled(false);
    // The pictures and figures are children of the button, and take its colour only while
    // cascading is on.
    button->setCascadeColorEnabled(true);
    button->setColor(kGreyed);
}

/// The gift pack's own record of a sale that has been bought ends with it.
void endGiftPack(const std::string& packId) {
    // A pack the player has no record of is passed over.
    if (GiftPackState* pack = playerGiftPacks().find(packId)) {
        pack->isTimeAvail = false;
        pack->leftShowTime = 0;
    }
}

void buy(const PurchaseSalesActivity& sale, int packData) {
    // The pack id given here comes from the same getter that onPurchaseSuccess() compares with,
    // which is how a finished purchase finds its way back to its page.
    StoreManager::SharedManager()->purchaseByTypeID(sale.getProductId(), 0, nullptr,
                                                    sale.getPackId(), packData);
}

}  // namespace

// The legend suit

LimitedLegendPurchaseItem* LimitedLegendPurchaseItem::create(ActivityBase* activity) {
    return engine::create<LimitedLegendPurchaseItem>(activity);
}

bool LimitedLegendPurchaseItem::init(ActivityBase* activity) {
    if (!OfferPage::init(activity, "wg_legend_purchase", true)) return false;
    const int suit = offer()->getSuitId();
    const std::string& key = offer()->getSubType();

    hero_ = LegendHeroBg::create(player().getHeroType());
    if (hero_) {
        hero_->setFinalDailyReward(tr("legend_equip_sales"));
        const Size room = widget("image")->getContentSize();
        // Shrinks a hero taller than its spot but never enlarges one: 400 in a room of 300 gives
        // 0.75, while 200 stays at 1. The inner bound avoids a division by zero.
        hero_->setScale(std::min(1.0f, room.height / std::max(hero_->getHeight(), 1.0f)));
        place("image", hero_.get());
        hero_->viewSuit(suit);
    }

    // The suit's name is looked up by hero class and suit, so class 2 and suit 5 read "2_5_name".
    // A player without a hero type falls back to class 0.
    const int heroClass = player().getHeroType() ? player().getHeroType()->id() : 0;
    const std::string suitName = tr(HString::format("%d_%d_name", heroClass, suit));
    // The translated sentence is itself the format, chosen by the sale's subtype, and the suit's
    // name is filled into it. A translation must keep the placeholder for that name.
    const std::string text = HString::format(tr("suit_sales_content_" + key), suitName);

    const Size room = widget("sales_content")->getContentSize();
    Node* description = nullptr;
    if (RichLabel::isAvailable()) {
        description = RichLabel::createWithString(text, room, ccFontNormal, SELECT_HERO_NAME_COLOR);
    } else {
        // Where rich text is not available, the same sentence goes through a conversion to plain
        // text and gets its font size and colour here, so both branches leave one node to place
        // and shrink.
        TtfLabel* plain = MyLabel::create(UIHelper::getPlantTextFormRichText(text), ccFontName,
                                          kDescriptionSize, room, TextAlignment::Left);
        plain->setColor(SELECT_HERO_NAME_COLOR);
        description = plain;
    }
    place("sales_content", description, Anchor::kTopLeft);
    // Rich text grows downwards past its box; a long suit name would spill out of the board.
    UIHelper::shrinkToFit(description, room);
    setText("sales_title", tr("suit_sales_save_" + key));
    return true;
}

bool LimitedLegendPurchaseItem::onTouchBegan(const Touch& touch) {
    // The base page handles the touch first, and its answer is what is returned: showing the
    // suit's details does not change whether the touch counts as taken.
    const bool taken = OfferPage::onTouchBegan(touch);
    suit_detail::showOnTouch(hero_, touch, offer()->getSuitId());
    return taken;
}

void LimitedLegendPurchaseItem::purchase() {
    if (checkActive()) buy(*offer(), offer()->getPackData());
}

void LimitedLegendPurchaseItem::onPackBought() {
    // The record to close is found through the suit sale configured for this subtype, not through
    // the offer's own pack id as GiftPackPage does. A subtype without such a sale closes nothing.
    if (const auto* sale = ItemGiftPackConfig::Instance().getSuitSale(offer()->getSubType())) {
        endGiftPack(sale->getPackId());
    }
}

// The troops

LimitedSoldierPurchaseItem* LimitedSoldierPurchaseItem::create(ActivityBase* activity) {
    return engine::create<LimitedSoldierPurchaseItem>(activity);
}

bool LimitedSoldierPurchaseItem::init(ActivityBase* activity) {
    if (!OfferPage::init(activity, "wg_soldier_purchase", true)) return false;

    const PurchaseSalesActivity::Troops& troops = offer()->getTroops();
    for (int slot = 0; slot < std::ssize(troops); ++slot) {
        const auto& [classId, count] = troops[slot];
        const ClassType* unitClass = ClassType::Get(classId);
        // An unknown class leaves its slot empty, and the later troops keep their places: if the
        // second of three is unknown, soldier1 and soldier3 are filled.
        if (!unitClass) continue;
        if (LimitSaledTroopItem* card = LimitSaledTroopItem::create(unitClass, count)) {
            place(HString::format("soldier%d", slot + 1), card);
        }
    }
    return true;
}

void LimitedSoldierPurchaseItem::purchase() {
    if (checkActive()) buy(*offer(), offer()->getPackData());
}

void LimitedSoldierPurchaseItem::onPackBought() {
    if (const auto* sale = ItemGiftPackConfig::Instance().getTroopSale(offer()->getSubType())) {
        endGiftPack(sale->getPackId());
    }
}

// The gift packs

bool GiftPackPage::init(ActivityBase* activity, std::string_view document) {
    return OfferPage::init(activity, document, true);
}

void GiftPackPage::initZeusPrice() {
    const std::string& key = offer()->getSubType();
    const bool daily = ActivityBase::isDailyResSubType(key);
    setShown("style1", !daily);
    setShown("style2", daily);
    // Other packs keep the real-money button that OfferPage::init has already bound; zeusPrice_ is
    // not set for them here.
    if (!daily) return;

    widget("style2")->setPosition({0, 0});
    // From here on disable() greys the zeus button, since it asks for this name.
    setPurchaseButton("zeus_btn");
    bindButton("zeus_btn", {this, &GiftPackPage::zeusPurchase});

    // A pack of the day that the table does not price cannot be bought for zeus.
    const GiftItem* pack = ItemDailyGiftPackConfig::getInstance()->getItemPack(key);
    // A missing pack gives -1, which the label shows as 0 and the test below turns into a grey
    // button. The same sign test stops zeusPurchase() and its callback.
    zeusPrice_ = pack ? pack->zeusPrice : -1;
    setText("price_label", HString::format("%d", std::max(zeusPrice_, 0)));
    if (zeusPrice_ <= 0 || isBoughtToday()) showBoughtToday();
}

bool GiftPackPage::isBoughtToday() const {
    // Packs are remembered by subtype, the value that zeusPurchaseConfirmCallback() appends, so
    // the two must go on using the same key.
    const std::vector<std::string>& bought = player().getOwnData()->giftpackDaily;
    return std::ranges::find(bought, offer()->getSubType()) != bought.end();
}

void GiftPackPage::showBoughtToday() {
    greyOut(member<ScaleButton>("zeus_btn"));
}

void GiftPackPage::initSpineImage(std::string_view node, const ResourceData& asset) {
    Node* spot = widget(node);
    // The skeleton and its player are separate, and either may be missing. The skeleton is drawn
    // as a child of the spot, while the player is kept in picture_ because update() has to advance
    // it.
    picture_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(asset);
    if (picture_.skeleton) {
        picture_.skeleton->setScale(kPackScale);
        picture_.skeleton->setPosition(spot->getContentSize().center());
        spot->addChild(picture_.skeleton);
    }
    if (picture_.player) {
        picture_.player->setLoop(true);
        picture_.player->restart();
    }
    UIHelper::moveNode(spot, {0, 15});
    UIHelper::moveNode(member<Node>("title"), {0, 4});
    UIHelper::moveNode(member<Node>("dis"), {0, 64});
}

void GiftPackPage::update(float dt) {
    OfferPage::update(dt);
    // Nothing else here moves the animation on; without this call the looping picture would stand
    // still.
    if (getActivity() && picture_.player) picture_.player->update(dt);
}

void GiftPackPage::disable() {
    // Replaces the base version so that the price and pictures on the button's face turn grey with
    // it, for whichever button the page sells through.
    greyOut(member<ScaleButton>(getPurchaseButton()));
}

int GiftPackPage::purchaseData() const {
    return offer()->getPackData();
}

void GiftPackPage::purchase() {
    if (checkActive()) buy(*offer(), purchaseData());
}

void GiftPackPage::onPackBought() {
    endGiftPack(offer()->getPackId());
}

void GiftPackPage::zeusPurchase() {
    // Nothing is paid yet: this opens the confirming box, and the payment waits for its answer in
    // the callback.
    if (zeusPrice_ <= 0 || isBoughtToday()) return;
    purchases().purchaseByConsume2(
        0, zeusPrice_, tr("purchase_daily_gift_title"), tr("purchase_daily_gift_content"),
        {this, &GiftPackPage::zeusPurchaseConfirmCallback}, tr("bossrush_buyenter_ok"));
}

void GiftPackPage::zeusPurchaseConfirmCallback(BoxResult result) {
    // The box may answer after the offer has ended.
    PurchaseSalesActivity* sale = offer();
    // The conditions of zeusPurchase() are tested again because time passes while the box is open,
    // and the pack may have been bought meanwhile.
    if (result != BoxResult::Ok || !sale || zeusPrice_ <= 0 || isBoughtToday()) return;

    // Noted before the payment, so that a second answer fails the isBoughtToday() test above and
    // does not pay again.
    player().getOwnData()->giftpackDaily.push_back(sale->getSubType());
    showBoughtToday();

    const int zeus = player().getZeus();
    logInfo("orZeus,%d", zeus);
    Purse().payZeus(zeusPrice_).store();
    Request request("GiftpackDaily");
    // The balance is read anew after the purse has paid and stored, so the request carries what
    // the player holds now, with the price beside it. Moving this above the payment would send the
    // old balance.
    request.set(NetParams::kPlayerZeus, player().getZeus())
        .set("zeus", zeusPrice_)
        .set("gift_id", sale->getSubType());
    // Pages that offer no choice return null and send no item field; the gem page returns the gem
    // picked at this moment.
    if (const Json::Value item = chosenItem(); !item.isNull()) request.set("item", item);
    logInfo("end zeus:%d,%d", player().getZeus(), zeusPrice_);
    request.commit();
    Toast::showNotice(tr("items_buyed_sended_to_mail"));
}

// The gems

GemPurchaseItem* GemPurchaseItem::create(ActivityBase* activity) {
    return engine::create<GemPurchaseItem>(activity);
}

// Turns a subtype into the stem of its text keys. Daily subtypes lose their first six characters
// and then a two-character ending in 1 or 2, so six characters followed by "stone_2" give "stone";
// others pass unchanged. A remainder of a single digit becomes empty, as the size test keeps the
// subtraction from wrapping around.
std::string GemPurchaseItem::displayKey(const std::string& subtype) {
    if (!ActivityBase::isDailyResSubType(subtype)) return subtype;
    std::string key = subtype.substr(6);
    if (key.ends_with('1') || key.ends_with('2')) key.resize(key.size() >= 2 ? key.size() - 2 : 0);
    return key;
}

bool GemPurchaseItem::init(ActivityBase* activity) {
    auto* sale = dynamic_cast<GemPurchaseSalesActivity*>(activity);
    if (!sale || !GiftPackPage::init(activity, "wg_gem_purchase")) return false;
    // Level and kind must be known before the calls below: the picture depends on soldierGem_, and
    // initVectorGems() derives its range of ids from both.
    gemLevel_ = sale->getGemLevel();
    soldierGem_ = sale->getIsSoldierGem();

    const std::string key = displayKey(sale->getSubType());
    setText("title", tr("title_" + key));
    setText("dis", tr("dis_" + key));
    bindButton("chooseBtn", {this, &GemPurchaseItem::selectGems});
    setText("gem_name", tr(key + "_name"));
    setText("choose_gem", tr("select_" + key));

    initZeusPrice();
    initSpineImage("image", soldierGem_ ? activitionbox_unitskill : activitionbox_stonepack);
    initVectorGems();
    return true;
}

void GemPurchaseItem::initVectorGems() {
    // Lists one gem of each kind at the sale's level. For ordinary gems of level 3 the ids run
    // 303, 403 and so on up to 1003, below the end of 1009. Ids for which no gem can be made are
    // skipped.
    const int first = gemLevel_ + (soldierGem_ ? kSoldierGemBase : kOrdinaryGemBase);
    const int end = soldierGem_ ? first + kSoldierGemSpan : kOrdinaryGemBound;

    gems_.clear();
    for (int id = first; id < end; id += kGemFamily) {
        if (auto gem = ItemGem::createItemGemByTypeID(id)) {
            gem->count = kGemsInAPack;
            gems_.push_back(std::move(gem));
        }
    }

    // The first pick never falls on the last kind, though the player may choose it.
    const int lowest = first / kGemFamily;
    const int highest = end / kGemFamily;
    // Scales the random number to a fraction and caps it below 1, so the result stays under
    // highest. For ordinary gems of level 3, lowest is 3 and highest 10: a draw of 0.5 adds 3,
    // giving kind 6 and id 603, and the cap of 0.999 adds 6, giving 903.
    const double draw = std::min(SystemRandom::next() * 0x1p-31, 0.999);
    chosenGem_ = (lowest + static_cast<int>(draw * (highest - lowest))) * kGemFamily + gemLevel_;
    showChosenGem();
}

void GemPurchaseItem::showChosenGem() {
    // The integer division drops the level, so all levels of a kind share one picture: 703 becomes
    // 700, then "gem_item_705".
    const int picture = chosenGem_ / kGemFamily * kGemFamily + kGemPicture;
    member<Sprite>("gem")->setSpriteFrame(HString::format("gem_item_%d", picture));
}

void GemPurchaseItem::selectGems() {
    ChooseGemMessageBox::chooseFrom(gems_, {this, &GemPurchaseItem::confirmChooseGemCallback});
}

void GemPurchaseItem::confirmChooseGemCallback(BoxResult result, const ItemPtr& gem) {
    // Cancelling, or an answer that holds no gem, keeps the earlier choice. The cast also yields
    // null for an empty pointer, so typeId is read from a real gem.
    if (result != BoxResult::Ok || !dynamic_cast<const ItemGem*>(gem.get())) return;
    chosenGem_ = gem->typeId;
    showChosenGem();
}

Json::Value GemPurchaseItem::chosenItem() const {
    return JsonUtil::object({{"t0", 4}, {"t1", chosenGem_}, {"t2", 1}});
}

// The materials

LimitedStuffPurchaseItem* LimitedStuffPurchaseItem::create(ActivityBase* activity) {
    return engine::create<LimitedStuffPurchaseItem>(activity);
}

bool LimitedStuffPurchaseItem::init(ActivityBase* activity) {
    auto* sale = dynamic_cast<StuffPurchaseSalesActivity*>(activity);
    if (!sale || !GiftPackPage::init(activity, "wg_material_purchase")) return false;

    const std::string& key = sale->getSubType();
    setText("title", tr("title_" + key));
    // The title keeps the whole subtype, while the description drops the six leading characters of
    // a daily one, so daily and ordinary packs can share a description. Unlike displayKey(), a
    // numbered ending stays.
    setText("dis", tr("dis_" + (ActivityBase::isDailyResSubType(key) ? key.substr(6) : key)));
    initZeusPrice();

    using Stuff = StuffPurchaseSalesActivity::StuffType;
    // The fallback picture. It remains for a type the switch does not name, and for money when the
    // coin resource, looked up by path at run time, is not found.
    const ResourceData* asset = &spine_consume_accum_image;
    switch (sale->getStuffType()) {
        case Stuff::Material: asset = &activitionbox_fragmentpack; break;
        case Stuff::PetSkillSoul: asset = &activitionbox_dogfoodpack; break;
        case Stuff::SoldierSoul: asset = &activitionbox_skullheadpack; break;
        case Stuff::SpellSoul: asset = &activitionbox_crystalheadpack; break;
        case Stuff::Other: asset = &activitionbox_allinone; break;
        case Stuff::Money:
            if (const ResourceData* coin = ResoureManage::sharedManager()->findResource(
                    "spine/activitionbox_coin.spine")) {
                asset = coin;
            }
            break;
    }
    initSpineImage("image", *asset);
    logInfo("%s", key.c_str());
    return true;
}

}  // namespace vh
