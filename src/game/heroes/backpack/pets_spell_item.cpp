/*
 * Draws one pet skill as the player currently stands with it and reports taps on it. Each setData
 * looks up the player's own pet of that type, which decides between upgrade, top level, learn and
 * out of reach; without one, the first pet gets a preview once its map is won. The branches leave
 * an action state behind, and announceState turns that state into wobbling or stillness, so it has
 * to run after them.
 */
#include "game/heroes/backpack/pets_spell_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/model/map_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;
using Action = BaseSpellItem::ActionState;

constexpr int kStandInSkillIcon = 1000;
/// The map after which the first pet's first skill shows, before the pet is even owned.
constexpr int kFirstPetMap = 5;
constexpr int kFirstPetSkill = 1;
constexpr Color3 kOutOfReach{166, 166, 166};

}  // namespace

bool PetsSpellItem::init(TapHandler onTap) {
    if (!BaseSpellItem::init()) return false;
    setTargetSelector(std::move(onTap));
    inputLayer_ = InputLayer::create(this);
    return true;
}

void PetsSpellItem::setData(const Pet* pet, const PetSkill* skill) {
    showNotify(false);
    pet_ = pet;
    skill_ = skill;
    setActionState(Action::None);
    widget("title")->setVisible(true);

    if (!pet || !skill) {
        setEmptyState();
        return announceState();
    }

    const ImageData* icon =
        skill->icon ? skill->icon : Pictures::getItemUIImageData(kStandInSkillIcon);
    if (icon) setContentIcon(*icon);
    Pictures::createSpirte(image_ui_button_middleboard, frame_);

    const PlayerPetPtr owned = PetsManager::getPlayerPetWithType(pet->type);
    const bool firstPetOnShow =
        pet->type == PetsManager::kFirstPetType && MapHelper::isWinforID(kFirstPetMap);
    // Unlocked is tested before unlockable, so canUnlockSkill is asked about locked skills alone.
    // With a maximum of 5, level 3 offers an upgrade, while level 5 takes the top-level look.
    if (owned && owned->isSkillUnlocked(skill->id)) {
        const int level = owned->getPlayerPetSkillWithType(skill->id)->level;
        shownLevel_ = level;
        if (level < owned->getMaxLevelForSkill(skill->id)) {
            setUpdateState(tr("can_update"), std::to_string(level));
            setActionState(Action::CanUpgrade);
        } else {
            showTopLevel(level, false);
        }
    } else if (owned && owned->canUnlockSkill(skill->id)) {
        setLockState(tr("can_unlock"));
        setActionState(Action::CanLearn);
    } else if (owned) {
        showOutOfReach(tr("can_not_unlock_pet_lv_not_enough"));
    } else if (!firstPetOnShow) {
        setLockState(tr("unlock_pet_first"));
        setActionState(Action::TooEarlyToLearn);
    } else if (skill->id == kFirstPetSkill) {
        // Nobody owns this pet yet, so level 1 is a fixed preview. It borrows the TopLevel state,
        // which announceState does not wobble for.
        showTopLevel(1, true);
    } else {
        showOutOfReach(tr("can_not_unlock_pet_lv_not_enough"));
    }
    announceState();
}

void PetsSpellItem::showTopLevel(int level, bool withSymbol) {
    showOnly({icon_, levelPlate_, level_});
    Pictures::createSpirte(image_ui_tinyboard, levelPlate_);
    levelPlate_->setScale(1);
    UIHelper::setScaleAsWidaget(widget("level"), levelPlate_);
    levelSymbol_->setVisible(withSymbol);
    level_->setString(std::to_string(level));
    // showOutOfReach may have left the icon grey when this cell held another skill.
    icon_->setColor(ccClorWhite);
    locked_ = false;
    empty_ = false;
    shownLevel_ = level;
    setIdelState();
    setActionState(Action::TopLevel);
}

// setLockState runs first, and the lines after it adjust the look it gives.
void PetsSpellItem::showOutOfReach(const std::string& text) {
    setLockState(text);
    scrollCount_->setVisible(false);
    icon_->setColor(kOutOfReach);
    setActionState(Action::TooEarlyToLearn);
}

void PetsSpellItem::announceState() {
    if (!getCanWobble()) return;

    const Action state = getActionState();
    state == Action::CanLearn || state == Action::CanUpgrade ? startWobble() : stopWobble();
}

// The skill and the action state stay as they were; just the number changes.
void PetsSpellItem::setLevel(int level) {
    shownLevel_ = level;
    level_->setString(std::to_string(level));
}

bool PetsSpellItem::onTouchBegan(const Touch& touch) {
    touchDown_ = hitTest(touch.getLocation());
    return touchDown_;
}

void PetsSpellItem::onTouchEnded(const Touch&) {
    const bool tapped = touchDown_ && pet_;
    // The press is forgotten before the handler runs. Where the finger lifts is not tested, so a
    // press that began inside the cell counts even if it slid off.
    touchDown_ = false;
    if (tapped) onTap_(this);
}

void PetsSpellItem::onTouchCancelled(const Touch&) {
    touchDown_ = false;
}

}  // namespace vh
