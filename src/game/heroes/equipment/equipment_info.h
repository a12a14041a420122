#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/player/model/packs/spell_info.h"
#include "ui/lists/item_grid.h"

namespace vh {

class BaseSpellItem;
class HeroInfoData;
class ItemEquip;
class MyItemUI;
struct ArmyUnitInfo;

/// A hero's seven equipment positions in a strip of icons: what is worn, or what a saved set
/// names. A tapped icon reports its position.
class EquipmentInfo {
public:
    static constexpr int kPositions = 7;
    using Pieces = std::array<std::shared_ptr<ItemEquip>, kPositions>;

    EquipmentInfo(MyWidgetLayer& owner, std::string_view frame, Callback<void(int)> onTap);

    /// Draws the icons smaller where the frame is too narrow for all seven, so that each of them
    /// shows whole and none waits out of sight.
    void fitAllInFrame();

    /// Shows these pieces; an empty one shows the outline of its position.
    void reflashEuipmentData(const Pieces& pieces);
    /// Icons of the player's own pieces mark those that can be upgraded.
    void setOwn(bool own) { own_ = own; }
    /// While set, a touch that has moved opens nothing.
    void setIngoreEquip(bool ignore) { ignore_ = ignore; }
    bool getIngoreEquip() const { return ignore_; }
    MyItemUI* ItemAtIndex(int position) const;
    ItemGridBase* getListView() const { return strip_; }

private:
    void fill(MyItemUI& icon, int position);

    Pieces pieces_;
    ItemGrid<MyItemUI>* strip_ = nullptr;
    bool ignore_ = false;
    bool own_ = false;
};

/// A hero's army in a strip of icons: his pet first, then each class of troops by where they came
/// from. A tapped icon reports its place in the strip.
class AmyInfo {
public:
    using Rows = std::vector<std::shared_ptr<ArmyUnitInfo>>;

    AmyInfo(MyWidgetLayer& owner, std::string_view frame, bool showInfoButtons,
            Callback<void(int)> onTap);

    /// Another player's army; null for the player's own.
    void reflashAmyInfoData(const HeroInfoData* viewed);
    const Rows& getRows() const { return rows_; }
    MyItemUI* ItemAtIndex(int index) const;

    /// The pet that shows, then the own troops, the league's, the gifts and those bought.
    static Rows rowsOf(const HeroInfoData& viewed);
    /// Each line's class, then the classes that the league gave, that were bought and given.
    static Rows ownRows();

private:
    void fill(MyItemUI& icon, int index);

    Rows rows_;
    ItemGrid<MyItemUI>* strip_ = nullptr;
    bool showInfoButtons_;
};

/// The eight spells that a hero carries into battle, in a strip.
class SkilliInfo {
public:
    using Spells = std::array<std::optional<SpellInfo>, 8>;

    SkilliInfo(MyWidgetLayer& owner, std::string_view frame, bool own, Callback<void(int)> onTap);

    /// Another player's spells; null for the player's own.
    void reflashSkillData(const Spells* spells);
    BaseSpellItem* ItemAtIndex(int index) const;

private:
    void fill(BaseSpellItem& cell, int index);

    Spells spells_;
    ItemGrid<BaseSpellItem>* strip_ = nullptr;
    bool own_;
};

}  // namespace vh
