#pragma once

#include <array>
#include <vector>

#include "game/heroes/backpack/base_group_grid.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class AnimationPlayer;
class BackpackDialog;
class MultiProgress;
class PetsSpellItem;
class PetsTabItem;
class Skeleton;

/// The cell of a configured pet: owned with its level and marks for being worn in battle or
/// guarding a mine, locked with the stars that it still needs, or free for the taking.
class PetsItem : public BaseItemGrid {
public:
    static PetsItem* create() { return engine::create<PetsItem>(); }
    bool init();

    /// Null empties the cell.
    virtual void setPetsData(const Pet* pet);
    virtual const Pet* getPetData() const { return pet_; }
    void showUnlockStars(bool show);

    engine::Sprite* getEquippedMark() const { return equipped_; }
    engine::Sprite* getWorkingMark() const { return working_; }
    engine::Sprite* getLockMark() const { return lock_; }

private:
    const Pet* pet_ = nullptr;
    RefPtr<engine::Sprite> lock_;
    RefPtr<engine::Sprite> titlePlate_;
    RefPtr<engine::Sprite> starSymbol_;
    RefPtr<MyNumber> stars_;
    RefPtr<engine::Sprite> working_;
    RefPtr<engine::Sprite> equipped_;
};

/// All configured pets, three to a row. A tap on a pet that is not locked offers to equip it.
class PetsGrid : public BaseGroupGrid {
public:
    static PetsGrid* create(engine::Size size, PetsTabItem* tab, std::vector<const Pet*> pets,
                            int rows, int columns);
    bool initGridView(engine::Size size, PetsTabItem* tab, std::vector<const Pet*> pets, int rows,
                      int columns);

    void setData(std::vector<const Pet*> pets);
    const std::vector<const Pet*>& getPets() const { return pets_; }
    /// Null when its row is out of sight.
    PetsItem* getGridItem(int index) const;
    PetsItem* getActivePet() const;

    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }

    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void setActiveUI(BaseItemGrid* cell) override;
    using BaseGroupGrid::setActiveUI;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    void updatePetsData(PetsItem& cell, int index);

    WeakPtr<PetsTabItem> tab_;
    std::vector<const Pet*> pets_;
    bool moving_ = false;
};

/// The backpack's page of pets: the grid of all pets; the chosen one's five grades, each a figure
/// with the level at which it is reached; its level and experience; and its skills, which can be
/// learnt and raised. The pets manager pays and sends, and calls the page back.
class PetsTabItem : public MyWidgetLayer, public PetsTabListener {
public:
    static PetsTabItem* create(BackpackDialog* dialog) {
        return engine::create<PetsTabItem>(dialog);
    }
    bool init(BackpackDialog* dialog);
    ~PetsTabItem() override;

    // The chosen pet
    void showPetInfoByData(const Pet* pet);
    void updatePetSkillInfo(const Pet* pet);
    void clearPetSkillInfo();
    void showPetPopBtns(PetsItem* cell);
    void showSpellPopBtns(PetsSpellItem* cell);
    /// The pet-equip lesson's way: the first pet is marked worn, and nothing is sent.
    void setIsGuide(bool guide) { guide_ = guide; }
    bool getIsGuide() const { return guide_; }

    // The pop-up's buttons
    void equipPet();
    void unlockPet() {}
    void unlockPetSkill();
    void updatePetSpellOnce() { upgradeSkill(PetsManager::UpgradePetsLevel::One); }
    void updatePetSpellFull() { upgradeSkill(PetsManager::UpgradePetsLevel::ToTop); }

    void update(float dt) override;

    // PetsTabListener
    void afterBuyPet(int petId) override;
    void afterUnlockPetSkill(int petId) override;
    void afterUpgradePetSkill(PlayerPet& pet, const PetSkill& skill) override;
    void reloadPets() override;
    void showSoulCount(int count) override;
    void askSkillUpgrade(const PetSkillUpgrade& upgrade) override;

    BackpackDialog* getParentContext() const { return dialog_.get(); }
    InputLayer* getInputLayer() const { return input_; }
    PetsGrid* getPetsGrid() const { return grid_; }
    PetsSpellItem* getSpellItem(int index) const { return skills_.at(index); }
    PetsSpellItem* getSpellItemActiveUI() const { return focusedSkill_.get(); }
    /// The figures of the grades shown, the lowest first.
    const std::vector<RefPtr<Skeleton>>& getGradeFigures() const { return figures_; }
    engine::Node* getLevelBar() const { return levelBar_; }
    MyNumber* getLevelNumber() const { return levelNumber_; }

private:
    void addLevelBar();
    void setPetGradeInfo(const Pet* pet);
    void clearGrades();
    void updateResBar();
    void setSpellItemActiveUI(PetsSpellItem* cell);
    void upgradeSkill(PetsManager::UpgradePetsLevel mode);
    void refillFocusedSkill();
    void playSpeedUp(engine::Node* cell);

    WeakPtr<BackpackDialog> dialog_;
    RefPtr<InputLayer> input_;
    RefPtr<PetsGrid> grid_;
    bool guide_ = false;
    std::array<RefPtr<PetsSpellItem>, 8> skills_;
    WeakPtr<PetsSpellItem> focusedSkill_;

    RefPtr<engine::Sprite> showcase_;
    std::vector<RefPtr<Skeleton>> figures_;
    std::vector<AnimationPlayer*> players_;
    std::vector<RefPtr<engine::Node>> gradeMarks_;

    RefPtr<engine::Node> levelBar_;
    RefPtr<MultiProgress> experience_;
    RefPtr<MyNumber> levelNumber_;
};

}  // namespace vh
