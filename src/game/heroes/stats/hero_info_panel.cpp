/*
 * Shows the class's own numbers at a level with the worn pieces' attributes added and, on request,
 * the change that other equipment would make. The sync forms go through `takeBase` for the base
 * numbers and `dressTypes` for the attack and defence rows; then `syncData` writes plain values,
 * while the comparing forms hand attribute maps to `showRows`. A completed sync stores the attack
 * and defence that `showPopDesc` later explains. Without a class it stops early and the rows stay
 * as they were.
 */
#include "game/heroes/stats/hero_info_panel.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/class_config.h"
#include "config/combat_types.h"
#include "config/table_util.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using Row = HeroInfoPanel::Row;

constexpr float kRowPitch = 1.1f;
constexpr int kFirstSuit = 1;
// The attributes that the five rows add to the class's numbers.
constexpr int kHpAttr = 0;
constexpr int kMpAttr = 1;
constexpr int kSpeedAttr = 3;
constexpr int kAttackAttr = attr_id::kAttack;
constexpr int kDefenceAttr = attr_id::kDefence;
/// The speed attribute is a percentage of one step a second.
constexpr float kSpeedPercent = 100;
/// How much of a hit the defence wards off: x / (x + 1) for x = this times the defence.
constexpr float kWardPerDefence = 0.005f;

/// A row's symbol and name before any type is known, and the keys of its explanation.
using RowLook = HeroInfoItem::Look;

// By `Row`. The attack and the defence take theirs from their type.
const RowLook kRows[] = {
    {&image_ui_symble_hp, "hp_value", "_hp", "hp_desc"},
    {&image_spell_symble_mp, "mp_value", "_mp", "mp_desc"},
    {&image_ui_smallicon_bladearrow, "", nullptr, nullptr},
    {&image_dt_fur, "", nullptr, nullptr},
    {&image_ui_smallicon_speed, "speed", "_speed", "speed_desc"},
};

float attrOf(const AttrMap& attrs, int id) {
    return entryOr(attrs, id);
}

/// The slot that a candidate piece would take: a ring always takes the first ring's.
int slotOf(const ItemEquip& candidate) {
    // The weapon's type id stands for slot 0 and the ids after it for the following slots. Other
    // types can give a number out of range, so check it with `EquipPackData::isSlot` before
    // indexing.
    return candidate.typeId - item_id::kWeapon;
}

// The result is inclusive, so loops run with `<=`. Suits other than the first end with the slots
// that have a look.
int lastSlotOf(int suitId) {
    return suitId == kFirstSuit ? EquipPackData::kSlotCount - 1 : EquipPackData::kLookCount - 1;
}

/// A legend part's attributes at the highest level, read without changing the part.
AttrMap attrsAtTop(ItemLengendEquip& part) {
    const int savedLevel = part.level;
    const EquipData savedData = part.equipData;

    part.setLevel(DataManager::getMaxLevel());
    AttrMap attrs = part.equipData.effects;

    // Restored whole: a locked part shows the attributes of its default level, which setting the
    // locked level again would wipe.
    part.level = savedLevel;
    part.equipData = savedData;
    return attrs;
}

}  // namespace

bool HeroInfoPanel::init(MyWidgetLayer* owner) {
    if (!MyWidgetLayer::init()) return false;
    worn_ = player().getEquippackData()->getSlots();

    float pitch = 0;
    for (int index = 0; index < kRowCount; ++index) {
        const RowLook& look = kRows[index];
        HeroInfoItem* row = HeroInfoItem::create(*look.icon, *look.name ? tr(look.name) : "");
        pitch = kRowPitch * row->getHeight();

        // Heights grow upwards, so the first row gets the largest: with five rows, index 0 sits at
        // 4 pitches and index 4 at 0.
        row->setPositionY((kRowCount - 1 - index) * pitch);
        row->setTargetSelector({this, [this, index] { showPopDesc(static_cast<Row>(index)); }});
        addChild(row);
        getMyPopItemGroup()->addPopItem(row);
        rows_[index] = row;
    }
    setContentSize({rows_[0]->getWidth(), (kRowCount - 1) * pitch + rows_[0]->getHeight()});
    setAnchorPoint(Anchor::kBottomLeft);
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);

    inputLayer_ = InputLayer::create(this);
    if (owner) owner->getInputLayerGroup()->addInputLayer(inputLayer_);
    return true;
}

// Stores the class even when it is null, and then returns false without touching the base numbers.
// Callers must stop in that case, or they would mix the old base with new attributes.
bool HeroInfoPanel::takeBase(const ClassType* heroClass, int level) {
    classType_ = heroClass;
    level_ = level;
    if (!heroClass) return false;

    const HeroClassConfig* config = BattleConfigs::sharedConfigs().getHeroClassConfig(heroClass);
    const ClassConfig stats = config ? config->atLevel(level) : ClassConfig();
    baseHp_ = stats.hp;
    baseMp_ = stats.mp;
    baseAttack_ = stats.ap;
    baseDefence_ = stats.dp;
    baseSpeed_ = stats.speed;
    attackTime_ = stats.attackTime;
    return true;
}

// Must run before the values are written, since the callers read the attack's and the defence's
// names back from the rows.
void HeroInfoPanel::dressTypes(const AttackType* attack, const DefenceType* defence) {
    attackType_ = attack;
    defenceType_ = defence;

    const auto dress = [](HeroInfoItem& row, const RowLook* look) {
        // A type without a look keeps the row's last icon but loses its name.
        if (look) row.setIcon(*look->icon);
        row.setName(look ? tr(look->name) : "");
    };
    dress(*getRow(Row::Attack), HeroInfoItem::attackLook(attack));
    dress(*getRow(Row::Defence), HeroInfoItem::defenceLook(defence));
}

void HeroInfoPanel::syncData(const ClassType* heroClass, int level, const Slots& worn) {
    suitId_ = EquipPackData::kNoSuit;
    worn_ = worn;
    if (!takeBase(heroClass, level)) return;

    dressTypes(EquipPackData::getAttackType(worn, heroClass),
               EquipPackData::getDefenceType(worn, heroClass));

    const AttrMap attrs = EquipPackData::summaryEquipAttr(worn, heroClass);
    const float attack = baseAttack_ + attrOf(attrs, kAttackAttr);
    const float defence = baseDefence_ + attrOf(attrs, kDefenceAttr);
    // An attribute of 25 over a base of 1.0 step a second gives 1.25.
    const float speed = baseSpeed_ + attrOf(attrs, kSpeedAttr) / kSpeedPercent;

    getRow(Row::Hp)->setCount(HString::format("%.0f", baseHp_ + attrOf(attrs, kHpAttr)));
    getRow(Row::Mp)->setCount(HString::format("%.0f", baseMp_ + attrOf(attrs, kMpAttr)));
    getRow(Row::Attack)->setCount(HString::format("%.0f", attack), getRow(Row::Attack)->getName());
    getRow(Row::Defence)
        ->setCount(HString::format("%.0f", defence), getRow(Row::Defence)->getName());
    getRow(Row::Speed)->setCountForLocation(HeroInfoItem::getSpeedString(speed), tr("speed"));
    // The rows round with `%.0f`, while the explanations count with the fraction cut off: 99.7
    // shows as 100 and is kept as 99.
    setAttackDefenseValue(static_cast<int>(attack), static_cast<int>(defence));
}

// Compares two full summaries, one of the worn slots and one of a copy with the candidate in its
// slot, so the replaced piece's attributes drop out by themselves.
void HeroInfoPanel::syncDataWithPreView(const ClassType* heroClass, int level, const Slots& worn,
                                        const EquipPtr& candidate) {
    if (!candidate || !EquipPackData::isSlot(slotOf(*candidate))) {
        return syncData(heroClass, level, worn);
    }

    suitId_ = EquipPackData::kNoSuit;
    worn_ = worn;
    if (!takeBase(heroClass, level)) return;
    dressTypes(EquipPackData::getAttackType(worn, heroClass),
               EquipPackData::getDefenceType(worn, heroClass));

    Slots changed = worn;
    changed[slotOf(*candidate)] = candidate;
    const AttrMap before = EquipPackData::summaryEquipAttr(worn, heroClass);
    showRows(before, before, EquipPackData::summaryEquipAttr(changed, heroClass));
}

// Builds both sides slot by slot instead of through `summaryEquipAttr`. The attack and defence
// types come from the suit's looks, not from what is worn, while the values shown are still the
// worn ones.
void HeroInfoPanel::syncDataWithLegendEquipData(const ClassType* heroClass, int level,
                                                const Slots& worn, const LengendPackData* legends,
                                                int suitId) {
    if (!legends) return syncData(heroClass, level, worn);

    worn_ = worn;
    suitId_ = suitId;
    if (!takeBase(heroClass, level)) return;

    std::vector<int> looks;
    AttrMap shown;
    AttrMap suit;
    for (int slot = 0; slot <= lastSlotOf(suitId); ++slot) {
        // Parts are numbered from 1, slots from 0.
        const auto part = legends->getLengendItem(suitId, slot + 1);
        if (worn[slot]) worn[slot]->equipData.pushEffect(shown);
        if (part) addAttrs(suit, attrsAtTop(*part));
        if (slot < EquipPackData::kLookCount) {
            // A missing part still takes its place in the list, so that the later looks keep their
            // slot's index.
            looks.push_back(part ? part->lookId : EquipPackData::kBareLook);
        }
    }

    dressTypes(EquipPackData::getAttackType(looks, heroClass),
               EquipPackData::getDefenceType(looks, heroClass));
    showRows(shown, shown, suit);
}

// `shown` sets the values, the two others only the changes. With a base of 500, 120 in `shown` and
// `before`, and 150 in `after`, the health row gets 620 and +30.
void HeroInfoPanel::showRows(const AttrMap& shown, const AttrMap& before, const AttrMap& after) {
    const auto change = [&](int id) { return attrOf(after, id) - attrOf(before, id); };
    // Cutting to a whole number turns a change of 0.8 or -0.8 into 0, which the row shows as no
    // change.
    const auto showNumber = [&](Row row, float base, int id, const std::string& name) {
        // Only whole changes are worth showing.
        getRow(row)->setItemData(HString::format("%.0f", base + attrOf(shown, id)), name,
                                 static_cast<float>(static_cast<int>(change(id))));
    };

    showNumber(Row::Hp, baseHp_, kHpAttr, {});
    showNumber(Row::Mp, baseMp_, kMpAttr, {});
    showNumber(Row::Attack, baseAttack_, kAttackAttr, getRow(Row::Attack)->getName());
    showNumber(Row::Defence, baseDefence_, kDefenceAttr, getRow(Row::Defence)->getName());

    // The speed's change stays fractional: one of 0.15 would vanish if it were cut like the
    // others.
    const float speed = baseSpeed_ + attrOf(shown, kSpeedAttr) / kSpeedPercent;
    getRow(Row::Speed)
        ->setItemDataForSpeedItem(speed, tr("speed"), change(kSpeedAttr) / kSpeedPercent);
    setAttackDefenseValue(static_cast<int>(baseAttack_ + attrOf(shown, kAttackAttr)),
                          static_cast<int>(baseDefence_ + attrOf(shown, kDefenceAttr)));
}

// Counts the worn legend pieces of each suit, then adds what the suit grants for that count: three
// pieces of suit 2 and one of suit 5 ask for suit 2 at 3 and suit 5 at 1. It works from `worn_`
// and `classType_`, so it follows the last sync or `setClassType`.
AttrMap HeroInfoPanel::calcuLegendEquipAttri() const {
    std::map<int, int> counts;
    for (const auto& piece : worn_) {
        if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(piece.get())) {
            ++counts[legend->suitId];
        }
    }

    AttrMap total;
    for (const auto& [suitId, count] : counts) {
        const auto& suit = ItemLengendConfig::Instance().getLengendOutfigConfig(classType_, suitId);
        addAttrs(total, suit.getAllExtraAttrUnderCount(count));
    }
    return total;
}

void HeroInfoPanel::setAttackDefenseValue(int attack, int defence) {
    attack_ = attack;
    defence_ = defence;
}

void HeroInfoPanel::showPopDesc(Row row) {
    Node* where = getRow(row);

    if (row == Row::Attack) {
        const RowLook* look = HeroInfoItem::attackLook(attackType_);
        if (!look) return;
        // An attack of 150 with an attack time of 1.5 gives 100. A time of 0 gives 0 instead of a
        // division by zero.
        const float perSecond = attackTime_ > 0 ? attack_ / attackTime_ : 0;
        PopItemDesc::showDescPop(where, tr(look->title),
                                 HString::format(tr(look->text), static_cast<int>(perSecond)));
    } else if (row == Row::Defence) {
        const RowLook* look = HeroInfoItem::defenceLook(defenceType_);
        if (!look) return;
        // A defence of 200 makes x = 1 and wards off 50 percent, 600 makes x = 3 and 75 percent;
        // the share nears 100 without reaching it.
        const double ward = kWardPerDefence * defence_;
        PopItemDesc::showDescPop(where, tr(look->title),
                                 HString::format(tr(look->text), ward / (ward + 1) * 100));
    } else {
        const RowLook& look = kRows[static_cast<int>(row)];
        PopItemDesc::showDescPop(where, tr(look.title), tr(look.text));
    }
}

bool HeroInfoPanel::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !getParent() || !getParent()->isVisible()) return false;
    return MyWidgetLayer::onTouchBegan(touch);
}

}  // namespace vh
