#pragma once

#include <array>

#include "config/attr_map.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class HeroInfoItem;
class LengendPackData;

/// The hero's five main numbers (health, mana, attack, defence and speed) from the class at a level
/// and what is worn, each with the change that a candidate piece or a whole legend suit would make.
/// A tapped row explains itself. The owner calls a `syncData` form after every change.
class HeroInfoPanel : public MyWidgetLayer {
public:
    /// From the top down.
    enum class Row { Hp, Mp, Attack, Defence, Speed };
    static constexpr int kRowCount = 5;
    using Slots = EquipPackData::Slots;
    using EquipPtr = EquipPackData::EquipPtr;

    /// The owner, if given, routes its touches to the panel.
    static HeroInfoPanel* create(MyWidgetLayer* owner = nullptr) {
        return engine::create<HeroInfoPanel>(owner);
    }
    bool init(MyWidgetLayer* owner);

    const ClassType* getClassType() const { return classType_; }
    void setClassType(const ClassType* type) { classType_ = type; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    HeroInfoItem* getRow(Row row) const { return rows_[static_cast<int>(row)]; }

    void syncData(const ClassType* heroClass, int level, const Slots& worn);
    /// Without a candidate it is `syncData`. A ring is compared with the first ring's slot.
    void syncDataWithPreView(const ClassType* heroClass, int level, const Slots& worn,
                             const EquipPtr& candidate);
    /// Compares what is worn with the whole suit at the highest level. Only the first suit has
    /// rings; the others leave the ring slots out of both sides.
    void syncDataWithLegendEquipData(const ClassType* heroClass, int level, const Slots& worn,
                                     const LengendPackData* legends, int suitId);

    /// What the worn legend pieces add as suits.
    AttrMap calcuLegendEquipAttri() const;

    void showPopDesc(Row row);
    /// What the explanations of the attack and the defence count with.
    void setAttackDefenseValue(int attack, int defence);
    int getAttackValue() const { return attack_; }
    int getDefenceValue() const { return defence_; }

    /// Only while the panel and its parent are shown.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    /// The class's numbers at the level; false without a class.
    bool takeBase(const ClassType* heroClass, int level);
    /// Names the attack and the defence rows after their types.
    void dressTypes(const AttackType* attack, const DefenceType* defence);
    /// Every row, its value from the base and `shown`, its change from `before` to `after`.
    void showRows(const AttrMap& shown, const AttrMap& before, const AttrMap& after);

    std::array<RefPtr<HeroInfoItem>, kRowCount> rows_;
    const ClassType* classType_ = nullptr;
    int level_ = 1;
    /// The class's own numbers at the level.
    float baseHp_ = 0, baseMp_ = 0, baseAttack_ = 0, baseDefence_ = 0, baseSpeed_ = 0;
    float attackTime_ = 0;
    const AttackType* attackType_ = nullptr;
    const DefenceType* defenceType_ = nullptr;
    int attack_ = 0;
    int defence_ = 0;
    Slots worn_;
    int suitId_ = EquipPackData::kNoSuit;
    RefPtr<InputLayer> inputLayer_;
};

}  // namespace vh
