/*
 * Runs the pets page: a grid of pets, the chosen pet's figures at five grades, its experience bar
 * and its skill cells. When a grid cell becomes active, showPetInfoByData refills the figures and
 * skills, and a tap may also open a pop-up whose buttons act on the grid's active cell or on
 * focusedSkill_. Purchases, unlocks and upgrades go through PetsManager, with which the page
 * registers at init, and the after... methods redraw the page when it calls back. The player's pet
 * is looked up by type whenever it is needed and not kept, so a refill shows its present state.
 */
#include "game/heroes/backpack/pets_tab_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/pets_spell_item.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/hud/pop_item.h"
#include "game/map/model/map_helper.h"
#include "ui/bars/progress_bar.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kGrades = 5;
constexpr float kFigureScale = 2.0f / 3;
constexpr float kCellScale = 0.95f;
constexpr float kRowScale = 1.05f;
/// On the screen, at most: a longer caption is drawn smaller to fit its plate.
constexpr float kSkillCaptionSize = 12;
constexpr float kRowGap = 10;
/// A touch that moves further than this in one step scrolls the grid.
constexpr float kTapSlop = 10;
constexpr int kShowcaseTag = 99;
constexpr int kFigureTag = 999;
constexpr int kFigureZ = 1000;
constexpr int kMarkZ = 100;
/// The levels written beside the five grades. They are the design's, not the table's.
constexpr int kGradeLevels[kGrades] = {1, 10, 20, 30, 40};
// Measured in the figure's own coordinates, so the offset shrinks with the figure: 45 at a scale
// of 2/3 ends up 30 units from its origin.
constexpr float kGradeMarkX[kGrades] = {20, 25, 30, 38, 45};
constexpr int kEffectZ = 10;

/// The first pet comes to every hero who has won map 5, before the server has sent it.
bool isFirstPetDue(const Pet& pet) {
    return pet.type == PetsManager::kFirstPetType && MapHelper::isWinforID(5);
}

// Accepts null, so callers can hand over a cell's pet unchecked and test the result alone.
PlayerPetPtr ownedPet(const Pet* pet) {
    return pet ? PetsManager::getPlayerPetWithType(pet->type) : nullptr;
}

}  // namespace

// The pet's cell

bool PetsItem::init() {
    if (!BaseItemGrid::init()) return false;

    lock_ = addImage("level", image_ui_locker);
    lock_->setScale(0.6f);
    lock_->setZOrder(4);
    UIHelper::moveNode(lock_, {-35, 30});
    lock_->setVisible(false);

    titlePlate_ = addImage("title", image_spell_titleboardsmall);
    UIHelper::setScaleAsWidaget(widget("title"), titlePlate_);
    titlePlate_->setZOrder(-1);
    starSymbol_ = addImage("title_icon", image_spell_spelllv);
    stars_ = addNumber("title_label", "158", 20);

    working_ = ResourceDataHelper::createSpirte(image_ui_pet_working);
    equipped_ = Sprite::createWithFrameName("ui_equipsign.png");
    for (Sprite* mark : {working_.get(), equipped_.get()}) {
        // Both marks sit in the same top left corner and start hidden; setPetsData decides what
        // shows there.
        mark->setAnchorPoint(Anchor::kTopLeft);
        mark->setPosition(0, getHeight());
        mark->setVisible(false);
        addChild(mark, kMarkZ);
    }
    showUnlockStars(false);
    return true;
}

// pet_ has to be set before this is called with true, because the label is written from it. With
// 12 stars held and 30 needed it reads "12/30"; without a pet the plate would show with its old
// text.
void PetsItem::showUnlockStars(bool show) {
    widget("title")->setVisible(show);
    for (Node* part : {static_cast<Node*>(titlePlate_.get()), static_cast<Node*>(starSymbol_.get()),
                       static_cast<Node*>(stars_.get())}) {
        part->setVisible(show);
    }
    if (show && pet_) {
        stars_->setString(HString::format("%d/%d", MapTaskManager::getInstance()->getCurrentStars(),
                                          pet_->getUnlockStars()));
    }
}

// Grid cells are reused for other pets, so the lock, both marks and the star plate are hidden
// before anything is decided. Without that, an owned pet could inherit the lock of the pet drawn
// here before.
void PetsItem::setPetsData(const Pet* pet) {
    pet_ = pet;
    lock_->setVisible(false);
    working_->setVisible(false);
    equipped_->setVisible(false);
    showUnlockStars(false);
    if (!pet) return setData(nullptr);

    // The pet is not handed to the base cell as an item. The base gets null and is then taken out
    // of its empty state, after which the colour, icon and frame are set by hand.
    setData(nullptr);
    setNoEmptyState();
    setBgIcon(pet->color);
    if (pet->icon) setContentIcon(*pet->icon);
    getFrame()->setVisible(true);
    iconSprite()->setVisible(true);

    const auto showLevel = [this](bool show, int level) {
        widget("level")->setVisible(true);
        getLevelNumber()->setVisible(show);
        levelStar()->setVisible(show);
        levelPlate()->setVisible(show);
        if (show) getLevelNumber()->setNumber(level);
    };
    if (const PlayerPetPtr owned = ownedPet(pet)) {
        showLevel(true, owned->level);
        equipped_->setVisible(owned->equipped);
        working_->setVisible(PetsManager::isPetOnWork(*owned));
    } else if (!pet->isUnlocked() && !isFirstPetDue(*pet)) {
        showLevel(false, 0);
        lock_->setVisible(true);
        showUnlockStars(true);
    } else {
        showLevel(true, 1);
    }
}

// The grid

PetsGrid* PetsGrid::create(Size size, PetsTabItem* tab, std::vector<const Pet*> pets, int rows,
                           int columns) {
    auto* grid = engine::create<PetsGrid>();
    grid->initGridView(size, tab, std::move(pets), rows, columns);
    return grid;
}

bool PetsGrid::initGridView(Size size, PetsTabItem* tab, std::vector<const Pet*> pets, int rows,
                            int columns) {
    // The tab and the pets are stored before the view is built and loaded, since filling cells
    // reads pets_ and activating a cell calls the tab.
    tab_ = tab;
    pets_ = std::move(pets);
    buildView(size, tab, rows, columns, kRowGap, false);
    getListView()->reloadData();
    return true;
}

void PetsGrid::setData(std::vector<const Pet*> pets) {
    pets_ = std::move(pets);
    getListView()->reloadDataKeepingOffset();
    // The active index is selected again after the reload, so that the details beside the grid
    // follow the pet now standing at that index.
    setActiveUI(getActiveIndex());
}

Node* PetsGrid::createCellView(int, int) {
    return PetsItem::create();
}

PetsItem* PetsGrid::getGridItem(int index) const {
    return dynamic_cast<PetsItem*>(ItemAtIndex(index));
}

PetsItem* PetsGrid::getActivePet() const {
    return dynamic_cast<PetsItem*>(getActiveUI());
}

void PetsGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* holder, int index) {
    if (auto* cell = holder ? holder->getView<PetsItem>() : nullptr) updatePetsData(*cell, index);
}

void PetsGrid::updatePetsData(PetsItem& cell, int index) {
    cell.setScale(kCellScale);
    // Cells past the end of the list are emptied: with 7 pets, indices 7 and 8 get null.
    cell.setPetsData(index < std::ssize(pets_) ? pets_[index] : nullptr);
    cell.setItemID(index);
    // After a reload or a scroll the active index may be drawn by a different view, so the active
    // cell is renewed here. This also refreshes the page, because setActiveUI passes the pet on to
    // the tab.
    if (index == getActiveIndex()) setActiveUI(&cell);
}

// The selection is stored in the base class first, then the dialog and the page are told. An empty
// cell still counts as a selection: its null pet makes showPetInfoByData clear the page.
void PetsGrid::setActiveUI(BaseItemGrid* cell) {
    BaseGroupGrid::setActiveUI(cell);
    auto* pet = dynamic_cast<PetsItem*>(cell);
    PetsTabItem* tab = tab_.get();
    if (!pet || !tab) return;

    if (BackpackDialog* dialog = tab->getParentContext()) dialog->showPetsMsg(pet->getPetData());
    tab->showPetInfoByData(pet->getPetData());
}

void PetsGrid::gridViewCellTouchMoved(GridView*, GridViewCell*, const Touch& touch) {
    // The flag stays set until the finger lifts, so one step of 12 units is enough to keep the
    // whole touch from being taken as a tap, even if the finger then rests.
    if (touch.getLocation().distanceTo(touch.getPreviousLocation()) > kTapSlop) moving_ = true;
}

void PetsGrid::gridViewCellTouchUp(GridView*, GridViewCell* holder, const Touch&) {
    auto* cell = holder ? holder->getView<PetsItem>() : nullptr;
    PetsTabItem* tab = tab_.get();
    if (cell && tab && getIsTouched() && !moving_ && !cell->getIsLocked()) {
        tab->showPetInfoByData(cell->getPetData());
        tab->showPetPopBtns(cell);
    }
    // Runs whether or not the touch was a tap, so that a scroll does not block the next tap and
    // the list can be moved again.
    moving_ = false;
    if (getIsTouched()) {
        setIsTouched(false);
        getListView()->setMoveEnable(true);
    }
}

// The page

bool PetsTabItem::init(BackpackDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("pets_tab_item");
    PetsManager::getInstance()->setPetsTab(this);

    // Under the figures, which stand on the nodes inside "image".
    showcase_ = place("image", Sprite::createWithFrameName("pets_bg"), Anchor::kCenter, -1);
    showcase_->setTag(kShowcaseTag);
    addLevelBar();
    UIHelper::setBackground(widget("pets_list"), image_ui_boardnew, {10, 10, 1, 1});

    for (size_t slot = 0; slot < skills_.size(); ++slot) {
        PetsSpellItem* cell =
            PetsSpellItem::create({this, [this](Node* tapped) {
                                       // The cast holds because PetsSpellItem passes itself to its
                                       // handler.
                                       showSpellPopBtns(static_cast<PetsSpellItem*>(tapped));
                                   }});
        Node* spot = widget(HString::format("spell%d", static_cast<int>(slot)));
        UIHelper::addNodeToCenter(spot, cell, 0, false);
        UIHelper::setScaleAsWidagetWidth(spot, cell);
        // The row draws the cells at about half their size: their captions keep a readable size.
        cell->setTitleFontSize(kSkillCaptionSize / cell->getScale());
        getInputLayerGroup()->addInputLayer(cell->getInputLayer());
        skills_[slot] = cell;
    }

    std::vector<const Pet*> pets;
    // The grid and its cells keep these pointers, so the manager's base pets must stay where they
    // are for as long as the page uses them.
    for (const Pet& pet : PetsManager::getInstance()->getBasePets()) pets.push_back(&pet);
    Node* list = widget("pets_list");
    // The grid is made after the skill cells, the showcase and the level bar, because loading it
    // can activate a cell, and showPetInfoByData then uses all three.
    grid_ = PetsGrid::create(list->getContentSize(), this, std::move(pets), 3, 3);
    GridView* view = grid_->getListView();
    list->addChild(view);
    view->setPosition((list->getWidth() - view->getViewSize().width) / 2,
                      (list->getHeight() - view->getViewSize().height) / 2);
    getInputLayerGroup()->addInputLayer(grid_->getInputLayer());

    input_ = InputLayer::create(this);
    scheduleUpdate();
    return true;
}

PetsTabItem::~PetsTabItem() {
    // Undoes the registration made in init, so that the manager does not go on calling a page that
    // is being destroyed.
    if (PetsManager* manager = PetsManager::getInstance(); manager) manager->setPetsTab(nullptr);
}

void PetsTabItem::addLevelBar() {
    Node* image = widget("image");
    levelBar_ = engine::create<Node>();
    levelBar_->setContentSize({110, 20});
    levelBar_->setAnchorPoint({0, 0.5f});
    levelBar_->setPosition(40, image->getHeight() - 22);
    image->addChild(levelBar_, 5);

    // This bar stays full at 100 of 100 and serves as the track behind the yellow one.
    // setPetGradeInfo gives the yellow bar its maximum and value and fills in the level number
    // before the holder is shown.
    MultiProgress* back = MultiProgress::addToParent(levelBar_, image_ui_active_red_back, 100);
    back->setValueVisiable(false);
    back->setCur(100);
    back->setScaleX(1.04f);
    back->setScaleY(1.8f);
    UIHelper::moveNode(back, {-2, -8});
    experience_ = MultiProgress::addToParent(levelBar_, image_ui_process_yellow, 100);
    experience_->labelPosition = 0.3f;
    experience_->setCur(100);
    levelBar_->setContentSize({113, 20});

    Sprite* star = Sprite::createWithFrameName("ui_star_big.png");
    star->setScale(0.57375f);
    star->setPosition(-13, 15);
    levelBar_->addChild(star, 10);
    levelNumber_ = MyNumber::create("34", 16);
    levelNumber_->setPosition(-13, 13);
    levelNumber_->setScaleX(levelNumber_->getScaleX() * 1.4f);
    levelNumber_->setScaleY(levelNumber_->getScaleY() * 0.9f);
    levelBar_->addChild(levelNumber_, 11);
}

void PetsTabItem::update(float dt) {
    if (!isVisible()) return;
    // The figures' animations are advanced from here, so they stand still while the page is
    // hidden. An entry may be null when a figure gave no player for its animation.
    for (AnimationPlayer* player : players_) {
        if (player) player->update(dt);
    }
}

// The chosen pet

void PetsTabItem::showPetInfoByData(const Pet* pet) {
    BackpackDialog* dialog = dialog_.get();
    if (pet) {
        if (dialog) dialog->setDescriptionPanelVisible(true);
        updatePetSkillInfo(pet);
        setPetGradeInfo(pet);
        return;
    }
    setPetGradeInfo(nullptr);
    clearPetSkillInfo();
    if (dialog) dialog->setDescriptionPanelVisible(false);
}

void PetsTabItem::updatePetSkillInfo(const Pet* pet) {
    // A pet with fewer skills than the last one leaves none of the last one's behind to be tapped.
    const std::vector<const PetSkill*> skills =
        pet ? pet->getAllPetSkill() : std::vector<const PetSkill*>{};
    for (size_t slot = 0; slot < skills_.size(); ++slot) {
        // A pet with two skills fills slots 0 and 1 and empties the others. Skills beyond the last
        // slot are not shown.
        const PetSkill* skill = slot < skills.size() ? skills[slot] : nullptr;
        skills_[slot]->setData(skill ? pet : nullptr, skill);
    }
    // The focused cell may now hold another pet's skill, so it loses its highlight. focusedSkill_
    // itself is kept, and the manager's callbacks still act on that cell.
    if (PetsSpellItem* focused = focusedSkill_.get()) focused->setIdelState();
}

void PetsTabItem::clearPetSkillInfo() {
    for (const RefPtr<PetsSpellItem>& cell : skills_) cell->setData(nullptr, nullptr);
}

// The players are dropped together with their figures, so update() does not drive an animation
// whose figure has left the page.
void PetsTabItem::clearGrades() {
    for (const RefPtr<Skeleton>& figure : figures_) figure->removeFromParent();
    for (const RefPtr<Node>& mark : gradeMarks_) mark->removeFromParent();
    figures_.clear();
    players_.clear();
    gradeMarks_.clear();
}

// Rebuilds all the figures from nothing for the given pet; null leaves the stage hidden and bare.
// The level bar is hidden at the start and comes back at the end just for an owned pet, as the
// others have no level or experience to show.
void PetsTabItem::setPetGradeInfo(const Pet* pet) {
    clearGrades();
    showcase_->setVisible(pet != nullptr);
    levelBar_->setVisible(false);
    if (!pet) return;

    const PlayerPetPtr owned = ownedPet(pet);
    const int grade = owned ? owned->getGrade() : 0;
    Node* image = widget("image");
    for (int slot = 0; slot < kGrades; ++slot) {
        const std::string file =
            HString::format("spine/pet_%d_%d.spine", Pet::lookOf(pet->type), slot + 1);
        Skeleton* figure =
            SkeletonFactory::sharedManager()->createSkeleton(ResourceData{file, "spine"});
        // A grade whose skeleton cannot be made is left out along with its mark, and the other
        // grades are still drawn.
        if (!figure) continue;

        // At grade 3, slots 0 to 2 walk in their own colours while slots 3 and 4 stand as black
        // shapes. A pet that is not owned has grade 0 and is black throughout, except that the
        // first pet's slot 0 comes alive once it is due.
        const bool reached = slot < grade || (slot == 0 && isFirstPetDue(*pet));
        AnimationPlayer* player = figure->createAnimationPlayer(
            reached ? SkeletonFactory::kWalkAni : SkeletonFactory::kStandAni, true);
        if (player) player->restart();
        if (!reached) figure->setColor(0, 0, 0, 1);
        figure->setScale(kFigureScale);

        Node* spot = widget(HString::format("pets_pos%d", slot));
        spot->addChild(figure, kFigureZ, kFigureTag);
        figure->setPosition(spot->getWidth() / 2, 0);
        figures_.push_back(figure);
        players_.push_back(player);

        // The marks are children of "image", not of the figure, so the point is carried over
        // through world space. The figure has to be scaled, attached and positioned by now, or the
        // result would miss those transforms.
        const Vec2 at =
            image->convertToNodeSpace(figure->convertToWorldSpace({kGradeMarkX[slot], 0}));
        Sprite* symbol = ResourceDataHelper::createSpirte(image_spell_spelllv);
        symbol->setScale(1.5f * kFigureScale);
        symbol->setPosition(at);
        image->addChild(symbol, 10);
        MyNumber* level = MyNumber::create(std::to_string(kGradeLevels[slot]), 24);
        level->setAnchorPoint({0, 0.5f});
        level->setPosition(at + Vec2(6, -1.5f));
        level->setScale(level->getScale() * kFigureScale);
        image->addChild(level, 11);
        gradeMarks_.insert(gradeMarks_.end(), {symbol, level});
    }

    if (!owned) return;
    levelNumber_->setNumber(owned->level);
    experience_->setMax(static_cast<float>(pet->getExpForLevel(owned->level)));
    experience_->setCur(static_cast<float>(owned->exp));
    levelBar_->setVisible(true);
}

// Pop-ups

void PetsTabItem::showPetPopBtns(PetsItem* cell) {
    BackpackDialog* dialog = dialog_.get();
    const Pet* pet = cell ? cell->getPetData() : nullptr;
    if (!pet || !dialog || dialog->getCurrentTab() != BackpackDialog::kPetsTab) return;

    const PlayerPetPtr owned = ownedPet(pet);
    // In the guide the first pet may be offered before the player's copy of it has arrived, so
    // ownership is not asked for. The visible mark is consulted there instead of the pet's flag,
    // because equipPet in the guide sets just the mark.
    const bool offered = guide_
                             ? pet->type == PetsManager::kFirstPetType &&
                                   !cell->getEquippedMark()->isVisible() && MapHelper::isWinforID(5)
                             : owned && !owned->equipped;
    if (!offered) return;
    PopItemBtns::showBtnsPop(cell, {{tr("pet_equip"), {this, &PetsTabItem::equipPet}}});
}

// Moves the highlight to one skill cell: the previous one goes idle, and so does the active pet in
// the grid, which nevertheless stays the grid's active cell. Null just drops the focus.
void PetsTabItem::setSpellItemActiveUI(PetsSpellItem* cell) {
    if (PetsSpellItem* previous = focusedSkill_.get(); previous && previous != cell) {
        previous->setIdelState();
    }
    focusedSkill_ = cell;
    if (!cell) return;
    cell->setIdelState();
    cell->setFocusState();
    if (BackpackDialog* dialog = dialog_.get()) dialog->showPetsSkillMsg(cell->getPetSkillData());
    if (BaseItemGrid* pet = grid_->getActiveUI()) pet->setIdelState();
}

void PetsTabItem::showSpellPopBtns(PetsSpellItem* cell) {
    BackpackDialog* dialog = dialog_.get();
    if (!cell || !dialog || dialog->getCurrentTab() != BackpackDialog::kPetsTab) return;
    // The focus is set before the pop-up opens because the button handlers receive no cell; they
    // find their skill through focusedSkill_. For a pet that is not owned, the skill's text still
    // appears, but no buttons follow.
    setSpellItemActiveUI(cell);

    const PlayerPetPtr owned = ownedPet(cell->getPetData());
    const PetSkill* skill = cell->getPetSkillData();
    if (!owned || !skill) return;
    if (owned->isSkillUnlocked(skill->id)) {
        PopItemBtns::showBtnsPop(
            cell, {{tr("update"), {this, &PetsTabItem::updatePetSpellOnce}},
                   {tr("update_top_lvl"), {this, &PetsTabItem::updatePetSpellFull}}});
    } else {
        // The button appears even when the skill cannot be learned yet; unlockPetSkill makes that
        // check and answers with a warning.
        PopItemBtns::showBtnsPop(cell, {{tr("unlock"), {this, &PetsTabItem::unlockPetSkill}}});
    }
}

void PetsTabItem::unlockPetSkill() {
    PopItemBtns::fadeOut();
    PetsSpellItem* cell = focusedSkill_.get();
    // The pet and the skill are read again when the button is pressed, as the cell may have been
    // refilled since the pop-up opened.
    const PlayerPetPtr owned = cell ? ownedPet(cell->getPetData()) : nullptr;
    const PetSkill* skill = cell ? cell->getPetSkillData() : nullptr;
    if (!owned || !skill) return;
    if (!owned->canUnlockSkill(skill->id))
        return Toast::showWarning(tr("can_not_unlock_pet_skill"));
    PetsManager::getInstance()->unlockPetSkill(owned->id, skill->id);
}

// Passes the request on without comparing levels; it does nothing when the focused cell, its pet
// or its skill is missing.
void PetsTabItem::upgradeSkill(PetsManager::UpgradePetsLevel mode) {
    PopItemBtns::fadeOut();
    PetsSpellItem* cell = focusedSkill_.get();
    const PlayerPetPtr owned = cell ? ownedPet(cell->getPetData()) : nullptr;
    const PetSkill* skill = cell ? cell->getPetSkillData() : nullptr;
    if (owned && skill) PetsManager::getInstance()->upgradePetSkill(owned->id, skill->id, mode);
}

// Feeds the cell its own pet and skill again, which makes setData read the player's level and
// locks anew. The focus comes after that, since setData can return the cell to its idle look.
void PetsTabItem::refillFocusedSkill() {
    if (PetsSpellItem* cell = focusedSkill_.get()) {
        cell->setData(cell->getPetData(), cell->getPetSkillData());
        cell->setFocusState();
    }
}

void PetsTabItem::playSpeedUp(Node* cell) {
    AnimEffectManager::Instance()->addAnimItem(
        spine_ui_speedup, cell, cell->getContentSize().center(), kEffectZ, nullptr, "animation");
}

void PetsTabItem::equipPet() {
    PopItemBtns::fadeOut();
    PetsItem* cell = grid_->getActivePet();
    // In the guide nothing is sent to the manager. The flags of the owned pets are cleared
    // locally, except for the one at index 0, and the active cell is marked as equipped.
    if (guide_) {
        Toast::showNotice(tr("pet_equip_success"));
        const auto& pets = grid_->getPets();
        for (size_t index = 1; index < pets.size(); ++index) {
            if (const PlayerPetPtr owned = ownedPet(pets[index])) owned->equipped = false;
        }
        grid_->refreshGrid();
        // The mark has to be set after the refresh, which refills the cells and hides it again
        // unless the pet's own flag is set. The active cell is fetched anew for the same reason:
        // the refresh may have changed it.
        if (PetsItem* active = grid_->getActivePet()) active->getEquippedMark()->setVisible(true);
        return;
    }

    const PlayerPetPtr owned = cell ? ownedPet(cell->getPetData()) : nullptr;
    if (!owned) return;
    if (PetsManager::isPetOnWork(*owned)) return Toast::showWarning(tr("pet_is_work"));
    // The manager is told before the grid is refreshed, because the cells take their marks from
    // the pets' equipped flags as they are refilled.
    PetsManager::getInstance()->setBattlePet(*owned);
    grid_->refreshGrid();
    Toast::showNotice(tr("pet_equip_success"));
}

// The pets manager's calls

void PetsTabItem::afterBuyPet(int petId) {
    PetsItem* cell = grid_->getActivePet();
    const PlayerPetPtr pet = PetsManager::getPlayerPetWithID(petId);
    if (!cell || !pet) return;

    const Pet* base = pet->getBasePet();
    cell->setPetsData(base);
    showPetInfoByData(base);
    playSpeedUp(cell);
    SoundManager::sharedManager()->playCampSfx(CampSfx::SlotsWin);
    updateResBar();
}

// The id is not used: the unlocked skill is taken to be the one in the focused cell, and without
// such a cell nothing is redrawn.
void PetsTabItem::afterUnlockPetSkill(int) {
    PetsSpellItem* cell = focusedSkill_.get();
    if (!cell) return;
    refillFocusedSkill();
    playSpeedUp(cell);
    SoundManager::sharedManager()->playCampSfx(CampSfx::SlotsWin);
    updateResBar();
}

void PetsTabItem::afterUpgradePetSkill(PlayerPet&, const PetSkill& skill) {
    PetsSpellItem* cell = focusedSkill_.get();
    if (!cell) return;
    // The dialog raises the level after this call, and fills the cell again once it has.
    updateResBar();
    if (BackpackDialog* dialog = dialog_.get()) dialog->showPetsSkillMsg(&skill);
    playSpeedUp(cell);
}

void PetsTabItem::reloadPets() {
    grid_->refreshGrid();
    grid_->focus();
}

void PetsTabItem::showSoulCount(int count) {
    if (BackpackDialog* dialog = dialog_.get()) dialog->showPetSoulCount(count);
}

// Opens the upgrade dialog for one level or up to the top, as the request says. Its onRaised
// refills the focused cell, which afterUpgradePetSkill cannot do because the old level is still in
// place when it runs.
void PetsTabItem::askSkillUpgrade(const PetSkillUpgrade& upgrade) {
    ItemUpdateDlg::showMessage({.title = tr("update"),
                                .onRaised = {this, &PetsTabItem::refillFocusedSkill},
                                .petSkill = upgrade,
                                .kind = ItemsUpdateParam::Kind::PetSkill,
                                .toTop = upgrade.upgradeToTop});
}

void PetsTabItem::updateResBar() {
    if (BackpackDialog* dialog = dialog_.get()) dialog->syncData(true);
}

}  // namespace vh
