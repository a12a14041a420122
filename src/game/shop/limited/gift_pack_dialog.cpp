/*
 * Shows one gift pack for sale, takes the order and reports the offer once on closing. `init`
 * builds the buttons and the gem list and must come before `setData`, which picks the price,
 * animation and texts by the beginning of the key. Keys missing from the table of packs go on to
 * `setGemMaterialData`. The product and key stored with the price serve the purchase and the
 * report later. A purchase message marks the pack as bought and closes the dialog, and closing
 * uses that mark to decide whether the offer goes on as an event.
 */
#include "game/shop/limited/gift_pack_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/items/kinds/item_gem.h"
#include "game/shop/limited/limited_sales_dialogs.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/gift_pack_records.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/model/store/provider_helper.h"
#include "game/shop/model/store/store_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/widgets/discount_item.h"
#include "ui/widgets/image_label_ttf_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/rich_label.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// Gem type ids step by the family size: kind 0 is 305, kind 3 is 605, and kind 9, the last in the
// list, is 1205.
constexpr int kGemFamily = 100;
constexpr int kFirstGem = 305;
constexpr int kGemKinds = 10;
constexpr int kFirstPickKinds = 8;
constexpr int kGemQuality = 4;
constexpr float kPanelDrop = 55;
constexpr float kIconSide = 40;
constexpr int kRewardSlots = 3;

/// What a key sells, by the beginning of the key.
struct PackLook {
    const char* prefix;
    const ResourceData* picture;
};

// The search takes the first row whose prefix fits, so if one prefix begins another, the longer
// has to stand earlier.
const PackLook kSoulPacks[] = {
    {GiftPackData::kSoldierSoul, &activitionbox_skullheadpack},
    {GiftPackData::kSpellSoul, &activitionbox_crystalheadpack},
    {GiftPackData::kMaterialLimit, &activitionbox_fragmentpack},
    {GiftPackData::kPetSkillSoul, &activitionbox_dogfoodpack},
};

/// "10/28-11/3" of two dates written year-month-day; empty when either is not.
std::string dateRange(const std::string& start, const std::string& end) {
    const auto monthDay = [](const std::string& date) -> std::string {
        std::vector<HString> parts;
        // Parts 1 and 2 are the month and the day. Going through `int` drops a leading zero, so 03
        // prints as 3. The size is tested first because both indexes need three parts.
        HString(date).to_tokens(parts, "- ");
        if (parts.size() < 3) return {};
        return HString::format("%d/%d", parts[1].to<int>(), parts[2].to<int>());
    };
    const std::string from = monthDay(start);
    const std::string to = monthDay(end);
    return from.empty() || to.empty() ? "" : from + "-" + to;
}

}  // namespace

GiftPackDialog::~GiftPackDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_PurchaseSuccess);
    // Another dialog may have taken the pointer by now, so it is cleared only while it still names
    // this one.
    if (s_current.get() == this) s_current = nullptr;
}

WidgetLayout* GiftPackDialog::createRootWidget() {
    return loadLayout(json_ui_giftbag);
}

std::string GiftPackDialog::getTitleText() const {
    return tr("gp_stone_title");
}

bool GiftPackDialog::init() {
    if (!MyCampDialog::init()) return false;
    s_current = this;

    chooseButton_ =
        addTextButton("select_btn", tr("choose_gem"), {this, &GiftPackDialog::selectGems});
    buyButton_ = addTextButton("purhes_btn", "", {this, &GiftPackDialog::buyGiftPack});
    badge_ = place("sales", DiscountItem::create());
    picture_ = place("purches_image", engine::create<Sprite>());

    // A draw of 3 gives 305 + 300 = 605. The purchase sends this type if the player never opens
    // the chooser, so a gem is set from the start.
    chosenGemType_ = kFirstGem + kGemFamily * MathUtils::randomInt(0, kFirstPickKinds);
    for (int kind = 0; kind < kGemKinds; ++kind) {
        // A type for which no gem is made is left out, so an index in `gems_` need not equal the
        // kind.
        if (auto gem = ItemGem::createItemGemByTypeID(kFirstGem + kGemFamily * kind)) {
            gem->color = kGemQuality;
            gems_.push_back(std::move(gem));
        }
    }
    showChosenGem();

    EventUtil::addListener(this, &GiftPackDialog::onPurchaseSuccess,
                           MyProtocal::Msg_PurchaseSuccess);
    scheduleUpdate();
    return true;
}

void GiftPackDialog::showChosenGem() {
    // Rounds the type down to its family and adds 5: 605 stays 605, and 612 also gives 605.
    picture_->setSpriteFrame(
        HString::format("gem_item_%d", chosenGemType_ / kGemFamily * kGemFamily + 5));
}

void GiftPackDialog::setPriceAndKey(const GiftItem* pack, const std::string& key) {
    key_ = key;
    const GiftItem* limit = ItemGiftPackConfig::Instance().getLimitPack(key);
    // The limited pack found by key wins over the one passed in. With neither, the product is 0
    // and the price is asked for that.
    productIndex_ = limit ? limit->productId : (pack ? pack->productId : 0);
    const float price = ProviderHelper::getMainStoreHelper()->price(productIndex_);
    buyButton_->setString(HString::format(tr("sales_purchase"), "", price));
}

// Skeleton and player are tested apart, and the widgets are shifted even when both are absent. The
// result is kept in `pack_` because `update` has to drive the player.
void GiftPackDialog::playPack(const ResourceData& asset) {
    Node* spot = widget("skeleton_image");
    pack_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(asset);
    if (pack_.skeleton) {
        pack_.skeleton->setPosition(spot->getContentSize().center());
        spot->addChild(pack_.skeleton);
    }
    if (pack_.player) {
        pack_.player->setLoop(true);
        pack_.player->restart();
    }
    UIHelper::moveNode(spot, {0, 15});
    UIHelper::moveNode(widget("image_title"), {0, 4});
    UIHelper::moveNode(widget("image_dis"), {0, 64});
}

// `pack` may be null: price, animation and badge are still set, the time and the main reward are
// left out, and the reward slots are hidden.
void GiftPackDialog::setData(const GiftItem* pack, const std::string& key) {
    const auto look = std::ranges::find_if(
        kSoulPacks, [&](const PackLook& each) { return key.starts_with(each.prefix); });
    if (look == std::end(kSoulPacks)) return setGemMaterialData(pack, key);

    setPriceAndKey(pack, key);
    playPack(*look->picture);
    badge_->setString(
        tr(key == GiftPackData::kSoldierSoul ? "soldier_soul_discount" : "spell_soul_discount"));
    addLabel("get_title", tr("gp_material_title"), 30);
    UIHelper::moveNode(widget("purches_panel"), {0, -kPanelDrop});
    chooseButton_->setVisible(false);
    if (pack) {
        addLabel("active_time", HString::format(tr("gp_buy_tips"), pack->boughtDays), 22);
    }
    addLabel("image_title", tr("gp_material_image_title"), 24);
    if (pack && pack->mainReward) {
        const AccumItemData& main = *pack->mainReward;
        addLabel("image_dis", tr("a_lot_of") + tr(HString::format("%d_name", main.t1)), 20);
        ResourceDataHelper::createSpirte(ItemBase::getImageDataByT0T1T2(main, true),
                                         picture_.get());
        addLabel("purches_dis",
                 HString::format("%sX%d", ItemBase::getItemNameByT0T1T2(main).c_str(), main.t2),
                 22);
    }
    setImageLabelTTFsData(pack);
}

void GiftPackDialog::setGemMaterialData(const GiftItem* pack, const std::string& key) {
    setPriceAndKey(pack, key);
    // Price and key are already set, so without a pack the buy button still has its text.
    if (!pack) return;
    // A pack whose dates are unreadable says nothing of its time.
    if (const std::string dates = dateRange(pack->dateStart, pack->dateEnd); !dates.empty()) {
        addLabel("active_time", HString::format(tr("gp_stone_time"), dates, pack->max), 22);
    }

    // The gem prefix is tested before the material one. A key with neither leaves at the `else`,
    // before the reward slots are touched.
    if (key.starts_with(GiftPackData::kGem)) {
        playPack(activitionbox_stonepack);
        addLabel("image_title", tr("gp_stone_image_title"), 24);
        addLabel("image_dis", tr("gp_stone_image_dis"), 20);
        showChosenGem();
        addLabel("purches_dis", tr("gp_stone_purches_dis"), 22);
        chooseButton_->setVisible(true);
    } else if (key.starts_with(GiftPackData::kMaterial)) {
        playPack(activitionbox_skullheadpack);
        addLabel("get_title", tr("gp_material_title"), 30);
        UIHelper::moveNode(widget("purches_panel"), {0, -kPanelDrop});
        chooseButton_->setVisible(false);
        addLabel("image_title", tr("gp_material_image_title"), 24);
        addLabel("image_dis", tr("gp_material_image_dis"), 20);
        ResourceDataHelper::createSpirte(image_material_big, picture_.get());
        addLabel("purches_dis_material", tr("gp_material_purches_dis"), 22);
    } else {
        return;
    }
    setImageLabelTTFsData(pack);
}

void GiftPackDialog::setImageLabelTTFsData(const GiftItem* pack) {
    for (int slot = 0; slot < kRewardSlots; ++slot) {
        Node* holder = widget(HString::format("item0%d", slot + 1));
        // Slots count from 0 and widgets from 1: two rewards fill `item01` and `item02` and hide
        // `item03`. A null pack hides all three, and a fourth reward has no slot.
        const bool shown = pack && slot < std::ssize(pack->rewards);
        holder->setVisible(shown);
        if (!shown) continue;

        const AccumItemData& reward = pack->rewards[slot];
        auto* pair = ImageLabelTTFPair::create(ItemBase::getImageDataByT0T1T2(reward, false),
                                               HString::format("+%d", reward.t2), ccFontName, 20);
        setIconScale(pair);
        UIHelper::addNodeAt(holder, pair, Anchor::kLeft);
        if (reward.kind() == RewardKind::Treasure) setBoxContent(holder, reward);
    }
}

void GiftPackDialog::setBoxContent(Node* slot, const AccumItemData& reward) {
    if (TreasureBoxContentItem* box = TreasureBoxContentItem::create(reward.t1)) {
        box->setAnchorPoint(Anchor::kLeft);
        // Starts 10 past the slot's right edge, at half its height: a slot 120 wide puts the row
        // at 130.
        box->setPosition({slot->getWidth() + 10, slot->getHeight() / 2});
        slot->addChild(box);
    }
}

void GiftPackDialog::setIconScale(ImageLabelTTFPair* pair) {
    pair->zoomInIconToWidth(static_cast<int>(kIconSide));
}

void GiftPackDialog::selectGems() {
    ChooseGemMessageBox::chooseFrom(gems_, {this, &GiftPackDialog::confirmChooseGemCallback});
}

void GiftPackDialog::confirmChooseGemCallback(BoxResult result, const ItemPtr& gem) {
    // A box closed without a choice keeps the gem chosen before.
    if (result != BoxResult::Ok || !dynamic_cast<const ItemGem*>(gem.get())) return;
    // `dynamic_cast` of a null pointer gives null, so an Ok without an item has returned above as
    // well, and the type may be read here.
    chosenGem_ = gem;
    chosenGemType_ = gem->typeId;
    showChosenGem();
}

void GiftPackDialog::buyGiftPack() {
    const bool sold = key_.starts_with(GiftPackData::kGem) ||
                      std::ranges::any_of(kSoulPacks, [&](const PackLook& each) {
                          return key_.starts_with(each.prefix);
                      });
    if (!sold) return;
    // The gem type goes along for the table's packs too. Their choose button is hidden, so it is
    // still the random pick from `init`.
    StoreManager::SharedManager()->purchaseByTypeID(productIndex_, 0, this, key_, chosenGemType_);
}

void GiftPackDialog::onPurchaseSuccess() {
    // Set before closing, because `toFadeOut` reads it to decide whether the offer goes on.
    bought_ = true;
    toFadeOut();
}

// May run more than once, say by a close and then a purchase. `reported_` lets the fade be asked
// for again, but the report and the change of the pack's state happen only the first time.
void GiftPackDialog::toFadeOut() {
    if (s_current.get() == this) s_current = nullptr;
    MyCampDialog::toFadeOut();
    if (std::exchange(reported_, true)) return;

    Request("OnShowGiftpack").set("pack_id", key_).commit();
    if (GiftPackState* pack = playerGiftPacks().find(key_)) {
        pack->isTimeAvail = false;
        // With a show time of 3600, closing unbought leaves 3600 and adds the event; after a
        // purchase 0 is left and none is added.
        pack->leftShowTime = bought_ ? 0 : pack->totalShowTime;
        if (pack->leftShowTime > 0) {
            ActivitiesManager::getInstance()->addActivity(ActivityType::StuffSales, key_);
        }
    }
    LimitedSalesManager::getInstance()->giftPackShown = true;
}

void GiftPackDialog::update(float dt) {
    MyCampDialog::update(dt);
    // The animation is stepped here by the frame's time, which relies on `init` having called
    // `scheduleUpdate`.
    if (pack_.player) pack_.player->update(dt);
}

}  // namespace vh
