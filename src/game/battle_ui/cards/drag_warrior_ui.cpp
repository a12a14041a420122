/*
 * Shows one troop, pet or blank as a card and carries out its drags. The manager pushes the count
 * in, the bar above drives touches and fades, and refreshLook works out from count, drag and fade
 * state which parts are seen. Drags of troops go on to a DragStateController; a pet is drawn and
 * sent into battle right here, in exchange for the one that is there. init has to come first,
 * since nearly everything else relies on the key, the manager and the button it sets.
 */
#include "game/battle_ui/cards/drag_warrior_ui.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/pets/war_pet.h"
#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/cards/drag_state_controller.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/fight/controllers/war_controller.h"
#include "game/fight/model/placement.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/hud/equip_effect.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/widgets/button_with_skeleton.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSpentShade = 160.0f / 255;
/// Of the troops that are lent to show off a class that has just been unlocked.
constexpr int kShowcaseLevel = 5;

/// Where the charm skeleton draws its rune, from the skeleton's middle.
constexpr engine::Vec2 kRuneOffset{34, 34};

const ImageData& getCountBoard(int source) {
    switch (source) {
        case UnitSource::kDonated: return image_ui_number_smallboard_green;
        case UnitSource::kGift: return image_ui_number_smallboard_purple;
        case UnitSource::kBought: return image_ui_number_smallboard_blue;
        default: return image_ui_number_smallboard;
    }
}

}  // namespace

DragWarriorUI::DragWarriorUI() = default;
DragWarriorUI::~DragWarriorUI() = default;

// Building

bool DragWarriorUI::init(CardKey key, DragUIManager& manager) {
    // Key and manager are stored before anything else, because the picture, the badges and the
    // look all read them.
    key_ = key;
    manager_ = &manager;
    setRootLayout("warriorUI");

    button_ = ButtonWithSkeleton::create(spine_ui_button);
    if (!button_) return false;

    UIHelper::addNodeToCenter(widget("button"), button_);
    if (const ImageData* picture = getPicture()) button_->setImageData(*picture);
    button_->toAnima_Enable();

    // A blank has neither badges nor a charm, and so no count label either.
    if (key.type) {
        addBadges();
        addGemCharm();
    }
    refreshLook();
    return true;
}

// A blank gets a picture of its own. Null, for a pet that is not found, leaves the button without
// one.
const ImageData* DragWarriorUI::getPicture() const {
    if (!key_.type) return &image_ui_button_xboy;
    if (!isPet()) return ResourceDataHelper::getUnitClassImageData(key_.type);

    const Pet* pet = PetsManager::getInstance()->getBasePetWithType(key_.kind);
    return pet ? pet->icon : nullptr;
}

int DragWarriorUI::getLevel() const {
    if (isPet()) {
        const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(key_.kind);
        return pet ? pet->level : 1;
    }

    // A special task ignores the player's own levels: its troops are at 5 when a class is shown
    // off and at 1 otherwise.
    if (controller().isSpecialTask()) {
        return blackboard().getValue<bool>(MyProtocal::kGuideUnlockTask) ? kShowcaseLevel : 1;
    }
    return std::max(UnitLevelManager::getInstance()->getUnitLevel(key_.type->id()), 1);
}

void DragWarriorUI::addBadges() {
    addImage("light_bg", image_ui_button__backlight);
    addBadge("level", image_icon_unit_level, getLevel());
    // The number is 0 until the card is registered with the manager. A pet takes the plain board,
    // because its kind is a type of pet and must not be read as a source.
    countLabel_ = addBadge("attachUI", getCountBoard(isPet() ? UnitSource::kOwn : key_.kind), 0,
                           kCountDigits);

    if (const int cost = getLeadPowerCost(key_.type)) {
        addBadge("popuUI", image_over_popubig, cost, kCountDigits);
    }

    // The price is filled in only here, under the same condition that later lets refreshLook show
    // it.
    if (isForSale()) {
        const std::string price = std::to_string(DragUIManager::unitCost(key_.type));
        place("price", ImageNumberPair::create(&image_ui_item_coin, price))
            ->setIconScaleByHeight(widget("price")->getHeight());
    }
}

MyNumber* DragWarriorUI::addBadge(std::string_view where, const ImageData& board, int number,
                                  float digits) {
    UIHelper::setScaleAsWidaget(widget(where), addImage(where, board));
    return addNumber(where, std::to_string(number), digits);
}

void DragWarriorUI::addGemCharm() {
    // Pets carry no gem, and a special task leaves the player's gems out.
    if (isPet() || controller().isSpecialTask()) return;

    const int gem = player().getArmyData()->getUnitAttachGemTypeByClassType(key_.type);
    if (gem <= 0) return;

    gemCharm_ = EquipEffect::createGemEffect(gem, spine_equip_charm);
    // Without a player the charm is not attached, and updateUnitGem skips it by the same test.
    if (!gemCharm_.player) return;

    gemCharm_.player->setLoop(true);
    gemCharm_.player->restart();
    // The charm's rune sits up and right of its middle, where a cell keeps its gem: on the card
    // the rune goes onto the gem corner itself.
    UIHelper::addNodeToCenter(widget("gem"), gemCharm_.skeleton);
    // The rune at (34, 34) from the middle comes to lie at (0, 0), the centre of the gem widget.
    UIHelper::moveNode(gemCharm_.skeleton, -kRuneOffset);
}

// Its count

bool DragWarriorUI::isInBattle() const {
    const WarPet* pet = controller().getOwnArmy().getWarPet();
    // The army has one pet at most here, so it is enough to compare its type with this card's.
    return isPet() && pet && pet->getWarPetInfo().petType == key_.kind;
}

bool DragWarriorUI::isForSale() const {
    // The null check must stay in front, as blanks ask this too. Donated, gift and bought troops
    // cannot be bought again, nor can heroes or pets.
    return key_.type && key_.type->isCommonUnit() && key_.kind == UnitSource::kOwn &&
           manager_->canBuyUnit();
}

// Needs the count label, so it must not be called for a blank. createDragUIs therefore registers
// only cards that have a class.
void DragWarriorUI::setWarriorCount(int count) {
    count_ = count;
    countLabel_->setNumber(count);
    refreshLook();
}

// Works everything out afresh and so can be called after any change. At rest, an own common troop
// at 0 that can be bought shows its price in full colour, with the count hidden. A donated one at
// 0 shows the 0 and is darkened to 160 / 255.
void DragWarriorUI::refreshLook() {
    const bool settled = key_.type && getState() == State::Normal;
    // Tests for zero exactly: a count below it belongs to troops placed on credit, and the drop
    // then rebuilds the bar.
    const bool showsPrice = count_ == 0 && isForSale();
    const bool spent = count_ == 0 && !showsPrice;

    widget("level")->setVisible(settled);
    widget("gem")->setVisible(getState() != State::FadeOut);
    widget("light_bg")->setVisible(dragging_);
    widget("popuUI")->setVisible(dragging_);
    widget("price")->setVisible(settled && !dragging_ && showsPrice);

    // The camp's defence draws on no stock.
    widget("attachUI")
        ->setVisible(settled && !dragging_ && !showsPrice && !controller().isEditingInCamp());

    const float shade = dragging_ || spent ? kSpentShade : 1;
    button_->setColor(shade, shade, shade, 1);
}

// Dragging

DragStateController& DragWarriorUI::getDrag() {
    // Made at the first drag and kept for later ones, so cards that are not touched do without.
    if (!drag_) drag_ = std::make_unique<DragStateController>(key_, *manager_);
    return *drag_;
}

void DragWarriorUI::beginDrag(RenderUnit& view) {
    // The card's look does not change yet; dragging_ is set by the first move.
    getDrag().beginDrag(view);
}

void DragWarriorUI::dragMove(Vec2 point) {
    if (isPet()) return dragPet(point);

    dragging_ = true;
    getDrag().dragMove(point);
    refreshLook();
}

bool DragWarriorUI::dragEnd() {
    if (isPet()) {
        dropPet();
        return true;
    }

    // Cleared before the drop, so that a count arriving meanwhile already draws the card at rest.
    // The refresh afterwards covers a drop that changes no count.
    dragging_ = false;
    const bool placed = getDrag().dragEnd();
    refreshLook();
    return placed;
}

void DragWarriorUI::dragPet(Vec2 point) {
    const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(key_.kind);
    if (!pet) return;

    // The skeleton is built on the first move and reused. A pet the player does not own stops
    // above and is not drawn.
    if (!pet_.skeleton) {
        pet_ = RenderUnitHelper::createLooping(pet->getSpineResData(), SkeletonFactory::kWalkAni,
                                               true);
        pet_.skeleton->enableShadowBone(false);
    }

    controller().getDragEffect()->showDragPet(pet_.skeleton, pet_.player);
    pet_.skeleton->setPosition(point);
}

void DragWarriorUI::dropPet() {
    // Hidden before the checks, so that the dragged image also goes away when the pet stays out.
    // The place of the drop plays no part.
    controller().getDragEffect()->hideDragUnit();

    const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(key_.kind);
    if (!pet || isInBattle()) return;

    // The pet that works in a mine is not the one that follows the hero.
    if (controller().getType() != ControllerType::Mine && !controller().isMineSetlayout()) {
        PetsManager::getInstance()->setBattlePet(*pet);
    }

    // The old pet's type is read before it leaves the battle, and it leaves before the new one is
    // created. Its card goes back to 1, and this one to 0 below.
    if (WarPet* relieved = controller().getOwnArmy().getWarPet()) {
        manager_->updateWarriorCount(ClassType::pet_none, relieved->getWarPetInfo().petType, 1);
        relieved->removeFromBattle();
    }

    controller().getRenderArmy()->createSelfWarPet(key_.kind);
    setWarriorCount(0);
}

// Coming and going

bool DragWarriorUI::isFading() const {
    return button_->isPlaying();
}

void DragWarriorUI::toNormal() {
    // The base class comes first here and in both fades, because refreshLook reads the state that
    // it sets.
    MyWidgetLayer::toNormal();
    button_->toAnima_Enable();
    refreshLook();
}

void DragWarriorUI::toFadeIn() {
    MyWidgetLayer::toFadeIn();
    button_->toAnima_FadeIn();
    refreshLook();
}

void DragWarriorUI::toFadeOut() {
    MyWidgetLayer::toFadeOut();
    button_->toAnima_FadeOut();
    refreshLook();
}

void DragWarriorUI::update(float dt) {
    button_->update(dt);
    // A fade in ends by itself. A card that has faded out waits for the bar, which hides its row.
    if (getState() == State::FadeIn && !isFading()) toNormal();
}

// The bar calls this in its normal state only and update otherwise, so the charm stands still
// during a fade.
void DragWarriorUI::updateUnitGem(float dt) {
    if (gemCharm_.player) gemCharm_.player->update(dt);
}

}  // namespace vh
