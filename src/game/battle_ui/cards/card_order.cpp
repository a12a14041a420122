/*
 * Decides which cards the bar gets and in what order. `sortCards` starts with the pets, then walks
 * the manager's counts one source at a time and keeps what `hasCard` accepts. A troop passes if
 * the player has it in stock, if the task is a special one, or, in some kinds of fight, if it
 * belongs to the layout.
 */
#include "game/battle_ui/cards/card_order.h"

#include <algorithm>

#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "config/global_type.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh {

namespace {

bool holds(const UnitCounts& units, const ClassType* type) {
    // A type may stay in the map with a count of 0, which means the same as not being there.
    const auto found = units.find(type);
    return found != units.end() && found->second > 0;
}

PlayerPetPtr getFirstPet(const WarController& controller) {
    if (controller.getType() == ControllerType::Mine) return nullptr;
    if (!controller.isMineSetlayout()) return PetsManager::getInstance()->petForBattle();

    // The cast relies on `isMineSetlayout` being true only for a `SetLayoutController`. A mine
    // without data yields no first pet, and the others then follow in their usual order.
    const int mineId = static_cast<const SetLayoutController&>(controller).getMineId();
    const auto mine = MineDataManage::sharedManager()->getMineDataByMineId(mineId);
    return mine ? PetsManager::getPlayerPetWithID(mine->pet.id) : nullptr;
}

std::vector<CardKey> getPetCards(const WarController& controller) {
    if (!controller.petCanFight()) return {};

    std::vector<CardKey> cards;
    const PlayerPetPtr first = getFirstPet(controller);
    // In a pet's key the second field holds the pet's type, not a `UnitSource`.
    if (first) cards.push_back({ClassType::pet_none, first->petType});

    for (const PlayerPetPtr& pet : PetsManager::petsPrepareForBattle()) {
        // The first pet already has its card and must not get a second one.
        if (pet != first) cards.push_back({ClassType::pet_none, pet->petType});
    }
    return cards;
}

bool servesHero(const ClassType* type) {
    const ClassType* hero = player().getHeroType();
    const auto kinds = ConfigsManager::getUnitArrayByHeroType(hero ? hero->toUnitType() : nullptr);
    return std::ranges::find(kinds, type->toUnitType()) != kinds.end();
}

bool hasOwnCard(const WarController& controller, const ClassType* type) {
    // This comes before the stock and the special task, so troops that do not serve the present
    // hero get no card of this source even when the player owns some.
    if (!servesHero(type)) return false;
    if (holds(player().getArmyData()->armyUnits, type) || controller.isSpecialTask()) return true;

    const bool onGrid = holds(controller.getOwnArmy().getLayout(), type);
    // From here on the stock is empty. In a player fight, a type whose last troop stands on the
    // grid keeps its card, so the troop can still be taken back. In the kinds of fight that fall
    // to the default, the card goes.
    switch (controller.getType()) {
        case ControllerType::SetLayout: return controller.isEditingInCamp() || onGrid;
        case ControllerType::SimuLayout: return true;
        case ControllerType::Pvp: return onGrid;
        default: return false;
    }
}

bool hasCard(const WarController& controller, const CardKey& key) {
    const ArmyData& army = *player().getArmyData();
    const bool drawsUpDefence = controller.getType() == ControllerType::SetLayout ||
                                controller.getType() == ControllerType::SimuLayout;
    // `defence` counts only while a layout is being drawn up. In other fights a troop that stands
    // in the defence but not in stock gives no card.
    const auto isAtHand = [&](const UnitCounts& stock, const UnitCounts& defence) {
        return holds(stock, key.type) || controller.isSpecialTask() ||
               (drawsUpDefence && holds(defence, key.type));
    };

    switch (key.kind) {
        case UnitSource::kDonated:
            // Donated troops must pass three tests: serve the hero, be among the league's units
            // and be at hand. Gift and bought ones need only the last.
            return servesHero(key.type) && holds(army.getAllLeagueUnits(), key.type) &&
                   isAtHand(army.donatedUnits, army.getSetlayoutUnitsDonated());
        case UnitSource::kGift: return isAtHand(army.giftUnits, army.getSetlayoutUnitsGift());
        case UnitSource::kBought: return isAtHand(army.buyedUnits, army.getSetlayoutUnitsBuyed());
        default: return hasOwnCard(controller, key.type);
    }
}

}  // namespace

std::vector<CardKey> sortCards(const DragUIManager& manager) {
    const WarController& controller = manager.getWarController();
    std::vector<CardKey> cards = getPetCards(controller);

    for (int kind :
         {UnitSource::kDonated, UnitSource::kGift, UnitSource::kBought, UnitSource::kOwn}) {
        for (const auto& [type, count] : manager.getCounts(kind)) {
            // The count itself is not looked at, so a card may show 0 and still keep its place.
            if (hasCard(controller, {type, kind})) cards.push_back({type, kind});
        }
    }
    return cards;
}

}  // namespace vh
