#pragma once

#include <memory>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ClassType;
class EquipEffect;
class ImageNumberPair;
class ItemEquip;
class ItemUnitAttach;
class RectButton;

/// A troop class or a pet, as an icon shows it.
struct ArmyUnitInfo {
    /// Null for a pet.
    const ClassType* classType = nullptr;
    int count = 0;
    int level = 1;
    int gemType = 0;
    /// A pet's type; for troops, the count's board: 0 plain, 1 blue, 2 purple, 3 green.
    int type = 0;
};

/// The square icon of a piece of equipment, a troop class or a pet. Each `setDataWith...` draws it
/// anew, so a grid may use one icon for anything.
class MyItemUI : public MyWidgetLayer {
public:
    enum class DataType { Equip = 0, Skill = 1, Army = 2, Pet = 3, None = 4 };
    enum class UIState { Idle = 0, Focus = 1 };

    static MyItemUI* create() { return engine::create<MyItemUI>(); }
    bool init();

    /// Without equipment it shows the outline of what the slot takes.
    void setDataWithEquipData(std::shared_ptr<ItemEquip> equip, int slot);
    /// Null shows an empty place.
    void setDataWithArmyData(std::shared_ptr<ArmyUnitInfo> info);
    /// Draws the equipment or the troops again, after the model has changed.
    void refreshWithEquipOrArmy();

    /// What lies under the picture: a hollow, or a board with a header.
    void setUIEmpty(bool empty);
    void setLevel(int level, bool visible);
    /// Changes the number on the troops' count.
    void setNumber(int count);

    void refreshWeaponEffect();
    void clearWeaponEffect();

    // What is shown

    DataType getDataType() const { return dataType_; }
    const std::shared_ptr<ItemEquip>& getEquipData() const { return equip_; }
    const ClassType* getArmyData() const { return army_ ? army_->classType : nullptr; }
    int getArmyDataLevel() const { return army_ ? army_->level : 1; }
    int getSoldierType() const { return army_ ? army_->type : 0; }
    int getPetLevel() const { return pet_ ? pet_->level : 0; }
    int getPetType() const { return pet_ ? pet_->type : 1; }
    /// The equipment slot.
    int getIndexType() const { return indexType_; }
    void setIndexType(int slot) { indexType_ = slot; }

    // Free for the owner, but that showing troops or a pet sets `num` to their count.
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }

    // Focus

    using MyWidgetLayer::setState;
    void setState(UIState state);
    void toFocusState();
    void toIdelState();
    void removeFocusEffect();
    bool isStateOnFocus() const { return uiState_ == UIState::Focus; }
    bool isStateOnIdle() const { return uiState_ == UIState::Idle; }

    // Marks

    /// Allows the mark on equipment that can be upgraded.
    bool canNotify = false;
    void showNotify(bool show);

    void setInfoVisible(bool visible);
    bool hitInfo(const engine::Touch& touch) const;
    /// An icon that is being dragged ignores its info button.
    void setMoved(bool moved) { moved_ = moved; }

private:
    void addLevelBadges();
    void addInfoButton();
    void unbind();
    void showUnit(const ArmyUnitInfo& unit);
    void showPet(const ArmyUnitInfo& pet);
    void changeIcon(engine::Sprite* icon);
    void onInfo();

    DataType dataType_ = DataType::None;
    std::shared_ptr<ItemEquip> equip_;
    std::shared_ptr<ArmyUnitInfo> army_;
    std::shared_ptr<ArmyUnitInfo> pet_;
    /// Stands in for equipment, so that the troops' gem glows too.
    std::shared_ptr<ItemUnitAttach> unitAttach_;

    int id_ = 0;
    int num_ = 0;
    int indexType_ = -1;
    UIState uiState_ = UIState::Idle;
    bool moved_ = false;

    RefPtr<engine::Sprite> emptyBack_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<engine::Sprite> levelBg_;
    RefPtr<ImageNumberPair> level_;
    RefPtr<ImageNumberPair> unitLevel_;
    RefPtr<MyNumber> count_;
    RefPtr<engine::Sprite> corner_;
    RefPtr<engine::Sprite> focusFrame_;
    RefPtr<engine::Sprite> notify_;
    RefPtr<EquipEffect> effect_;
    RefPtr<RectButton> infoButton_;
};

}  // namespace vh
