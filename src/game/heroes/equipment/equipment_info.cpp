/*
 * Fills three horizontal strips of icons, for a hero's equipment, troops and spells, either from
 * the player's own data or from a hero being viewed. Each class keeps its own copy or list of what
 * it shows, and the strip asks for it cell by cell through a fill callback. New data is therefore
 * stored first and the strip refreshed or recounted afterwards. The callbacks hold the address of
 * their object, so it must stay in place while its strip can still call it.
 */
#include "game/heroes/equipment/equipment_info.h"

#include <algorithm>
#include <cmath>

#include "game/camp/model/unit_level_manager.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/hud/my_item_ui.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/packs/spell_pack_data.h"

namespace vh {

using namespace engine;

namespace {

constexpr GridOptions kStrip{.direction = ScrollDirection::Horizontal};

/// The troops' own kinds; a pet's kind is its type.
enum Kind { kOwnTroops = 0, kLeagueTroops = 1, kGiftTroops = 2, kBoughtTroops = 3 };

/// The strip ends after the last icon that it shows whole; the others come in by a drag.
void endAtWholeIcon(ItemGridBase& strip) {
    const Size view = strip.getViewSize();
    const float step = strip.getRowSize().width;
    // A step is an icon with its gap, and the last icon needs no gap. With a view of 250, a step
    // of 60 and a gap of 10, 260 / 60 rounds down to 4 icons, and the view becomes 4 * 60 - 10 =
    // 230. A view narrower than one icon still gets one.
    const float whole = std::max(1.0f, std::floor((view.width + kStrip.gap) / step));
    strip.setViewSize({whole * step - kStrip.gap, view.height});
}

std::shared_ptr<ArmyUnitInfo> rowOf(const HeroInfoData::Soldiers& soldiers, int kind) {
    return std::make_shared<ArmyUnitInfo>(
        ArmyUnitInfo{soldiers.type, soldiers.count, soldiers.level, soldiers.gem, kind});
}

}  // namespace

// Equipment

EquipmentInfo::EquipmentInfo(MyWidgetLayer& owner, std::string_view frame,
                             Callback<void(int)> onTap) {
    strip_ = ItemGrid<MyItemUI>::addTo(
        owner, frame, {&owner, [this](MyItemUI& icon, int index) { fill(icon, index); }}, kStrip);
    // The flag is read at the moment of the tap, so taps are dropped for as long as ignore_ is
    // set; reflashEuipmentData clears it.
    strip_->onTap({&owner, [this, onTap](int position) {
                       if (!ignore_) onTap(position);
                   }});
    strip_->setCount(kPositions);
}

void EquipmentInfo::fitAllInFrame() {
    const Size frame = strip_->getViewSize();
    const float needed = kPositions * strip_->getRowSize().width;
    // Strips that already fit keep their size; this only ever shrinks.
    if (needed <= frame.width) return;

    // With 400 needed in a frame of 320 the scale is 0.8: the view widens to 400 and is drawn 320
    // wide. At a height of 100 it is drawn 80 high, and the offset 100 * 0.2 / 2 = 10 centres it.
    // That sum relies on the bottom left anchor.
    const float scale = frame.width / needed;
    strip_->setAnchorPoint(Anchor::kBottomLeft);
    strip_->setViewSize({needed, frame.height});
    strip_->setScale(scale);
    strip_->setPositionY(frame.height * (1 - scale) / 2);
    strip_->setCount(kPositions);
}

void EquipmentInfo::reflashEuipmentData(const Pieces& pieces) {
    // Copied before the refresh, since fill reads pieces_ and not the argument.
    pieces_ = pieces;
    ignore_ = false;
    strip_->refresh();
}

void EquipmentInfo::fill(MyItemUI& icon, int position) {
    icon.canNotify = own_;
    icon.setDataWithEquipData(pieces_[position], position);
    icon.setIndexType(position);
}

MyItemUI* EquipmentInfo::ItemAtIndex(int position) const {
    return strip_->viewAt(position);
}

// The army

AmyInfo::AmyInfo(MyWidgetLayer& owner, std::string_view frame, bool showInfoButtons,
                 Callback<void(int)> onTap)
    : showInfoButtons_(showInfoButtons) {
    strip_ = ItemGrid<MyItemUI>::addTo(
        owner, frame, {&owner, [this](MyItemUI& icon, int index) { fill(icon, index); }}, kStrip);
    endAtWholeIcon(*strip_);
    strip_->onTap(std::move(onTap));
}

AmyInfo::Rows AmyInfo::rowsOf(const HeroInfoData& viewed) {
    Rows rows;
    for (const HeroInfoData::Soldiers& pet : viewed.pets) {
        // Pets without any left are skipped, whereas the four troop pools below are listed
        // whatever their count. A pet's pool number takes the place of the troop kind.
        if (pet.count > 0) rows.push_back(rowOf(pet, pet.pool));
    }
    const std::pair<const std::vector<HeroInfoData::Soldiers>*, int> pools[] = {
        {&viewed.selfUnits, kOwnTroops},
        {&viewed.leagueUnits, kLeagueTroops},
        {&viewed.giftUnits, kGiftTroops},
        {&viewed.purchaseUnits, kBoughtTroops},
    };
    for (const auto& [list, kind] : pools) {
        for (const HeroInfoData::Soldiers& soldiers : *list) rows.push_back(rowOf(soldiers, kind));
    }
    return rows;
}

AmyInfo::Rows AmyInfo::ownRows() {
    const ArmyData& army = *player().getArmyData();
    const UnitLevelManager& levels = *UnitLevelManager::getInstance();
    Rows rows;
    for (const int classId : army.getUnitLines()) {
        const ClassType* type = ClassType::Get(classId);
        if (!type) continue;
        const auto owned = army.getAvailableCampUnits().find(type);
        // A unit line the player has no troops of still gets a row, with count 0; only an id
        // without a class type is left out.
        const int count = owned == army.getAvailableCampUnits().end() ? 0 : owned->second;
        rows.push_back(std::make_shared<ArmyUnitInfo>(
            ArmyUnitInfo{type, count, levels.getUnitLevel(classId),
                         army.getUnitAttachGemTypeByClassType(type), kOwnTroops}));
    }
    const std::pair<const UnitCounts*, int> others[] = {
        {&army.getDonatedCampUnits(), kLeagueTroops},
        {&army.getBuyedUnits(), kBoughtTroops},
        {&army.getGiftUnits(), kGiftTroops},
    };
    for (const auto& [counts, kind] : others) {
        for (const auto& [type, count] : *counts) {
            // Unlike the player's own lines, these troops appear only while there are some. Their
            // rows carry gem 0.
            if (count <= 0) continue;
            rows.push_back(std::make_shared<ArmyUnitInfo>(
                ArmyUnitInfo{type, count, levels.getUnitLevel(type->id()), 0, kind}));
        }
    }
    return rows;
}

void AmyInfo::reflashAmyInfoData(const HeroInfoData* viewed) {
    // Null stands for the player's own army. The rows are replaced before setCount, because the
    // cells are filled from rows_.
    rows_ = viewed ? rowsOf(*viewed) : ownRows();
    strip_->setCount(static_cast<int>(rows_.size()));
}

void AmyInfo::fill(MyItemUI& icon, int index) {
    // An index past the rows blanks the icon, and the && order keeps rows_ from being read there.
    // A row without a class type gets no info button.
    const bool filled = index < std::ssize(rows_);
    icon.setDataWithArmyData(filled ? rows_[index] : nullptr);
    icon.setInfoVisible(filled && showInfoButtons_ && rows_[index]->classType);
}

MyItemUI* AmyInfo::ItemAtIndex(int index) const {
    return strip_->viewAt(index);
}

// Spells

SkilliInfo::SkilliInfo(MyWidgetLayer& owner, std::string_view frame, bool own,
                       Callback<void(int)> onTap)
    : own_(own) {
    strip_ = ItemGrid<BaseSpellItem>::addTo(
        owner, frame, {&owner, [this](BaseSpellItem& cell, int index) { fill(cell, index); }},
        kStrip);
    endAtWholeIcon(*strip_);
    strip_->onTap(std::move(onTap));
    // The count is set once, from the number of slots and not of spells, so an empty slot keeps
    // its cell and its place.
    strip_->setCount(static_cast<int>(spells_.size()));
}

void SkilliInfo::reflashSkillData(const Spells* spells) {
    if (spells) {
        spells_ = *spells;
    } else {
        const SpellPackData::Slots& worn = player().getSpellData()->getSpellSlots();
        for (std::size_t slot = 0; slot < spells_.size(); ++slot) {
            // The spell is copied out of the slot, so a later change to the worn spells shows only
            // after another call. An empty slot must be cleared explicitly, or the former spell
            // would stay.
            spells_[slot] = worn[slot] ? std::optional<SpellInfo>(*worn[slot]) : std::nullopt;
        }
    }
    strip_->refresh();
}

void SkilliInfo::fill(BaseSpellItem& cell, int index) {
    cell.setCanNotify(own_);
    cell.setItemID(index);
    cell.setPos(index);
    const std::optional<SpellInfo>& spell = spells_[index];
    // Hands over the address of the spell held in spells_, or null for an empty slot, which also
    // does not get the worn state below.
    cell.setData(spell ? &*spell : nullptr);
    if (spell) cell.setPutonState();
}

BaseSpellItem* SkilliInfo::ItemAtIndex(int index) const {
    return strip_->viewAt(index);
}

}  // namespace vh
