/*
 * Totals the hero's attributes and shows them as sorted rows in a scrolling list. The panel's
 * setters lead to refalshList, which calls computeAttriProperties for what is worn, and a second
 * time if there is a candidate, then hands the rows to HeroDetailList. The list gives a row's data
 * to a HeroDetailItem, which turns it into a name, a value and a coloured change. The panel and
 * the list hold separate copies of the rows, so the two have to change together. Legend suits are
 * raised to the highest level in place for one calculation and put back before the call returns.
 */
#include "game/heroes/stats/hero_detail_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/class_config.h"
#include "engine/text/ttf_label.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kRowLayout = "hero_info_item";
constexpr float kRowGap = 10;
constexpr float kPreviewGap = 5;
constexpr float kInfoButtonWidth = 60;
constexpr float kMargin = 10;
constexpr int kFirstSuit = 1;

constexpr Color3 kGain{89, 239, 109};
constexpr Color3 kLoss{218, 59, 19};

// The class's own numbers enter as these attributes.
constexpr int kHpAttr = 0;
constexpr int kMpAttr = 1;
constexpr int kSpeedAttr = 3;

/// The units that a row's name may carry, in the order that they are looked for. The first found
/// leaves the name and formats the value.
constexpr const char* kMarkers[] = {"%d%%", "%d", "%0.0f%%", "%0.1f%%", "%0.0f", "%d%%", "%d"};

/// To one decimal, halves away from 0 only for what is positive: -1.26 counts as -1.2.
float toTenths(float value) {
    // 2.34 becomes 23.9, is cut to 23 and gives 2.3.
    return std::trunc(value * 10 + 0.5f) / 10;
}

// Rounds the contribution, not the sum: two pieces that give 0.04 each add 0, though 0.08 on its
// own would round to 0.1.
void addRounded(AttrMap& total, int id, float value) {
    total[id] += toTenths(value);
}

void addRounded(AttrMap& total, const AttrMap& attrs) {
    for (const auto& [id, value] : attrs) addRounded(total, id, value);
}

// Strips spaces only, at both ends. Text of nothing but spaces has to return early, since substr
// throws when it starts at npos.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The comparison must stay strict, as std::stable_sort requires: with >=, two equal rows would
// each claim to come first.
bool sortByValue(const HeroDetailData& a, const HeroDetailData& b) {
    return a.value > b.value;
}

// A row

bool HeroDetailItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout(kRowLayout);
    UIHelper::setBackground(getRootWidget(), image_ui_setting_bg, {15, 15, 1, 1});

    name_ = addText("property", "none", 18, TextAlignment::Left);
    value_ = addNumber("value", "0", 20, Anchor::kRight);
    // The value and the change share one box and are both anchored at its right, so setData has to
    // move the value aside whenever a change shows.
    preview_ = addNumber("value", "", 20, Anchor::kRight);
    preview_->setVisible(false);
    return true;
}

void HeroDetailItem::getNameValue(std::pair<int, float> attr, std::string& name,
                                  std::string& value) {
    const auto [id, amount] = attr;
    name = tr("heroinfo_" + EquipData::getEffectName(id));
    value = HString::format("%0.1f", amount);

    // A longer pattern has to be tried before a shorter one that it contains. If "%d" were tried
    // first on "Poison %d%%", the name would keep a stray "%%". A name without a pattern keeps the
    // one-decimal value set above.
    for (const std::string marker : kMarkers) {
        const auto at = name.find(marker);
        if (at == std::string::npos) continue;

        name = trimmed(name.erase(at, marker.size()));
        // Zero is written bare, without the unit: "0" and not "0%".
        if (amount == 0) {
            value = "0";
        } else if (marker.find("%d") != std::string::npos) {
            // The argument has to fit the pattern, an int for %d and a double for %f. The cast
            // drops the fraction, so 12.7 with "%d%%" reads "12%".
            value = HString::format(marker, static_cast<int>(amount));
        } else {
            value = HString::format(marker, static_cast<double>(amount));
        }
        return;
    }
}

void HeroDetailItem::setData(const HeroDetailData& data) {
    data_ = data;

    std::string name;
    std::string value;
    getNameValue({data.id, data.value}, name, value);
    name_->setString(name);
    value_->setString(value);

    const Size frame = widget("value")->getContentSize();
    const Vec2 rightEdge{frame.width, frame.height / 2};
    preview_->setVisible(data.change != 0);
    // An earlier call may have pushed the value to the left to make room for a change, so it has
    // to return to the edge.
    if (data.change == 0) {
        value_->setPosition(rightEdge);
        return;
    }

    std::string change;
    // The name depends on the id alone and comes out the same again; only the text of the change
    // is used.
    getNameValue({data.id, data.change}, name, change);
    // A loss brings its own minus sign from the formatting, so only a gain needs a sign added.
    preview_->setString(data.change > 0 ? "+" + change : change);
    preview_->setColor(data.change > 0 ? kGain : kLoss);
    preview_->setPosition(rightEdge);
    // Measured after the change has its text: if that is 30 wide, the value ends 35 left of the
    // edge.
    value_->setPosition(rightEdge - Vec2{preview_->getWidth() + kPreviewGap, 0});
}

void HeroDetailItem::showPopDesc() {
    const std::string key = "heroinfo_" + EquipData::getEffectName(data_.id) + "_dis";
    PopItemDesc::showDescPop(this, name_->getString(), tr(key), PopItemDesc::kUsualWidth);
}

// The list

bool HeroDetailList::init(Size size) {
    // The row size is settled before the list view is created, because tableCellSizeForIndex
    // answers from it. The gap between rows is part of the row's height.
    const float height = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize(kRowLayout).height;
    rowSize_ = {size.width, height + kRowGap};

    view_ = ListView::create(this, size);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(FillOrder::TopDown);
    view_->setCascadeOpacityEnabled(true);
    view_->reloadData();
    return true;
}

void HeroDetailList::setData(std::vector<HeroDetailData> rows) {
    rows_ = std::move(rows);
    view_->reloadData();
}

// Makes an empty row; updateGridViewCellAtIndex fills it in.
Node* HeroDetailList::createCellView(int) {
    // A narrow panel draws its rows smaller rather than cut them off.
    HeroDetailItem* item = HeroDetailItem::create();
    // A row 400 wide in a list 320 wide is drawn at 0.8, and a wider list leaves it at 1. The row
    // height in rowSize_ does not shrink with it.
    item->setScale(std::min(1.0f, rowSize_.width / item->getWidth()));
    return item;
}

void HeroDetailList::updateGridViewCellAtIndex(ListView*, Node* view, int row) {
    auto* item = dynamic_cast<HeroDetailItem*>(view);
    if (item && row < std::ssize(rows_)) item->setData(rows_[row]);
}

void HeroDetailList::listViewCellTouchUp(ListView* list, Node* view, const Touch&) {
    auto* item = dynamic_cast<HeroDetailItem*>(view);
    // Letting go after a scroll must not open the description of the row under the finger.
    if (item && !list->wasDragged()) item->showPopDesc();
}

// The panel

const std::vector<int>& HeroDetailPanel::shownAttributes() {
    // Each attribute is named by its key in the string tables, less "heroinfo_".
    enum : int {
        attack_speed_plus = 2,
        move_speed_plus = 3,
        energy_resistance_plus = 4,
        explosion_resistance_plus = 5,
        sword_resistance_plus = 6,
        critical_srike_plus = 7,
        attack_range_plus = 8,
        frozen_plus = 9,
        dizziness_plus = 10,
        poisoning_plus = 11,
        burning_plus = 12,
        seize_hp_plus = 13,
        seize_mp_plus = 14,
        corrosion_plus = 15,
        regenerate_hp_plus = 16,
        splash_damage_plus = 17,
        gain_money_plus = 18,
        defence_nearby_plus = 19,
        attack_nearby_plus = 20,
        regenerate_hp_nearby_plus = 21,
        seize_hp_nearby_plus = 22,
        attack_speed_nearby_plus = 23,
        move_speed_nearby_plus = 24,
        reduce_attack_nearby_plus = 25,
        reduce_defence_nearby_plus = 26,
        reduce_attack_speed_nearby_plus = 27,
        fur_damage_plus = 28,
        metal_damage_plus = 29,
        element_damage_plus = 30,
        seize_hp_point_plus = 88,
        burning_point_plus = 89,
        poisoning_point_plus = 90,
        critical_srike_point_plus = 91,
    };
    // This order decides between rows of equal value, because refalshList sorts stably. The
    // "point" attributes, numbered from 88, stand right after their namesakes. Ids 0 and 1, the
    // class's hp and mp, are totalled but get no row here.
    static const std::vector<int> ids = {
        attack_speed_plus,
        move_speed_plus,
        energy_resistance_plus,
        explosion_resistance_plus,
        sword_resistance_plus,
        critical_srike_plus,
        critical_srike_point_plus,
        attack_range_plus,
        frozen_plus,
        dizziness_plus,
        poisoning_plus,
        poisoning_point_plus,
        burning_plus,
        burning_point_plus,
        seize_hp_plus,
        seize_hp_point_plus,
        seize_mp_plus,
        corrosion_plus,
        regenerate_hp_plus,
        splash_damage_plus,
        gain_money_plus,
        defence_nearby_plus,
        attack_nearby_plus,
        regenerate_hp_nearby_plus,
        seize_hp_nearby_plus,
        attack_speed_nearby_plus,
        move_speed_nearby_plus,
        reduce_attack_nearby_plus,
        reduce_defence_nearby_plus,
        reduce_attack_speed_nearby_plus,
        fur_damage_plus,
        metal_damage_plus,
        element_damage_plus,
    };
    return ids;
}

bool HeroDetailPanel::init(Size size) {
    if (!MyWidgetLayer::init()) return false;
    setContentSize(size);
    setCascadeOpacityEnabled(true);

    TtfLabel* title = MyLabel::create(tr("hero_infomation"), ccFontName, 28);
    title->setPosition({size.width / 2, size.height - 20 - title->getContentSize().height / 2});
    addChild(title);

    infoButton_ = ScaleButton::create(image_ui_campbutton_info);
    // The content size ignores the scale, so it is multiplied again below. A picture of 120 by 100
    // gets a scale of 0.5 and takes up 60 by 50.
    const float scale = kInfoButtonWidth / infoButton_->getContentSize().width;
    infoButton_->setScale(scale);
    const Size button = infoButton_->getContentSize() * scale;
    infoButton_->setPosition(
        {button.width / 2 + kMargin, size.height - kMargin - button.height / 2});
    addButtonToSelf(infoButton_);

    // The 40 is made up of the margin of 10 under the list, the margin of 10 above the button and
    // 20 between the two. Only the list's view joins the scene, so list_ is what keeps its data
    // source and delegate alive here.
    list_ = HeroDetailList::create({size.width - 2 * kMargin, size.height - button.height - 40});
    list_->getListView()->setPosition({kMargin, kMargin});
    addChild(list_->getListView());
    addInput(list_->getListView());

    inputLayer_ = InputLayer::create(this);
    return true;
}

// Looks one level up only: a hidden grandparent does not count, and a panel without a parent is
// not shown.
bool HeroDetailPanel::isShown() const {
    return isVisible() && getParent() && getParent()->isVisible();
}

void HeroDetailPanel::setInfoHandler(Handler onInfo) {
    if (onInfo) infoButton_->setCallback(std::move(onInfo));
}

void HeroDetailPanel::setData(Handler onInfo, const ClassType* heroClass, int level,
                              const Slots& worn) {
    setInfoHandler(std::move(onInfo));
    refalshList(heroClass, level, worn, nullptr);
}

void HeroDetailPanel::setDataWithPreView(Handler onInfo, const ClassType* heroClass, int level,
                                         const Slots& worn, const EquipPtr& candidate) {
    setInfoHandler(std::move(onInfo));
    // The handler is set even while the panel is hidden, but the rows stay as they were, so the
    // caller has to set the data again once the panel is shown.
    if (isShown()) refalshList(heroClass, level, worn, candidate);
}

void HeroDetailPanel::setDataWithLegendEquipData(Handler onInfo, const ClassType* heroClass,
                                                 int level, const LengendPackData* legends,
                                                 int suitId) {
    // Without legends the rows come from the class's own numbers, with nothing worn.
    if (!legends) return setData(std::move(onInfo), heroClass, level, {});

    struct Saved {
        std::shared_ptr<ItemLengendEquip> part;
        int level;
        EquipData data;
    };
    // Raising a piece changes the object that the pack handed out, so its level and attributes are
    // copied first.
    std::vector<Saved> saved;
    Slots suit;
    // The first suit is read over all the equipment slots, the others over the first kLookCount.
    const int slots = suitId == kFirstSuit ? EquipPackData::kSlotCount : EquipPackData::kLookCount;
    for (int slot = 0; slot < slots; ++slot) {
        // The pack counts a suit's parts from 1 and the slots count from 0. A missing part leaves
        // its slot empty, and the total skips it.
        auto part = legends->getLengendItem(suitId, slot + 1);
        if (!part) continue;

        saved.push_back({part, part->level, part->equipData});
        part->setLevel(DataManager::getMaxLevel());
        suit[slot] = part;
    }

    setData(std::move(onInfo), heroClass, level, suit);

    // Whole, since a locked part shows its default level's attributes, not the locked level's.
    for (Saved& entry : saved) {
        // The rows hold plain numbers by now, so restoring the pieces does not alter them. An
        // early return added above this loop would leave the pieces at the highest level.
        entry.part->level = entry.level;
        entry.part->equipData = std::move(entry.data);
    }
}

void HeroDetailPanel::computeAttriProperties(const ClassType* heroClass, int level,
                                             const Slots& worn, AttrMap& attrs,
                                             const EquipPtr& candidate) {
    // Clears what the caller's map held for these ids and gives each an entry, even if nothing
    // adds to it.
    for (int id = 0; id <= attr_id::kLast; ++id) attrs[id] = 0;

    const HeroClassConfig* config = BattleConfigs::sharedConfigs().getHeroClassConfig(heroClass);
    const ClassConfig base = config ? config->atLevel(level) : ClassConfig();
    addRounded(attrs, kHpAttr, base.hp);
    addRounded(attrs, kMpAttr, base.mp);
    addRounded(attrs, attr_id::kAttack, base.ap);
    addRounded(attrs, attr_id::kDefence, base.dp);
    addRounded(attrs, kSpeedAttr, base.speed);

    std::map<int, int> suits;
    // Slots follow the type ids, with the weapon as slot 0. A candidate whose type falls outside
    // the slots changes nothing.
    const int candidateSlot =
        candidate ? candidate->typeId - item_id::kWeapon : EquipPackData::kNoSlot;
    for (int slot = 0; slot < EquipPackData::kSlotCount; ++slot) {
        // The worn piece in the candidate's slot is left out altogether, so the result is a swap
        // and not an addition.
        const EquipPtr& piece = slot == candidateSlot ? candidate : worn[slot];
        if (!piece) continue;

        addRounded(attrs, piece->equipData.effects);
        if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(piece.get())) {
            ++suits[legend->suitId];
        }
    }

    // Suits wait until every slot is counted. A candidate counts too: if it replaces one of two
    // worn pieces of a suit and is not of that suit, the count falls to 1 and the preview shows
    // what is lost.
    for (const auto& [suitId, count] : suits) {
        const auto& suit = ItemLengendConfig::Instance().getLengendOutfigConfig(heroClass, suitId);
        addRounded(attrs, suit.getAllExtraAttrUnderCount(count));
    }
}

void HeroDetailPanel::refalshList(const ClassType* heroClass, int level, const Slots& worn,
                                  const EquipPtr& candidate) {
    rows_.clear();

    AttrMap now;
    AttrMap preview;
    computeAttriProperties(heroClass, level, worn, now);
    if (candidate) computeAttriProperties(heroClass, level, worn, preview, candidate);

    for (const int id : shownAttributes()) {
        // A total of 12 that would become 15 gives a change of 3. Without a candidate the change
        // is 0, which hides the preview.
        rows_.push_back({id, now[id], candidate ? preview[id] - now[id] : 0});
    }
    // Sorted by the present value and not by the change, so trying candidates does not reorder the
    // rows.
    std::stable_sort(rows_.begin(), rows_.end(), sortByValue);
    list_->setData(rows_);
}

void HeroDetailPanel::clearData() {
    rows_.clear();
    list_->setData({});
}

bool HeroDetailPanel::onTouchBegan(const Touch& touch) {
    if (!isShown()) return false;
    // The button and the list get the touch first; one that they leave is still claimed if it
    // falls on the panel.
    return MyWidgetLayer::onTouchBegan(touch) || hitTest(touch.getLocation());
}

}  // namespace vh
