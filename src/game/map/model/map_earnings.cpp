/*
 * Applies experience from maps to the hero and adjusts the earnings record to match what is to be
 * reported. The cleared-map variant handles a full top level itself and otherwise relies on the
 * general one, which raises the level and hands out the soldiers unlocked by it. The player's
 * totals are a snapshot, so they have to be noted after whatever changes they should include.
 */
#include "game/map/model/map_earnings.h"

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh {
namespace {

constexpr int kStarterBonus = 60;
constexpr int kUsualBonus = 3;

bool isStarterClass(int classId) {
    return classId == 10 || classId == 20 || classId == 30;
}

}  // namespace

bool gainMapExperience(MapEarnings& earnings) {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    HeroData& hero = *player().getHeroData();
    const int level = hero.getHeroLevel();
    const int needed = configs.getMaxHeroXp(level);
    const int total = hero.getHeroExp() + earnings.addExp;

    if (total < needed || level >= DataManager::getMaxLevel()) {
        // At the top level what cannot be kept is not reported as gained either.
        hero.setHeroExp(std::min(total, needed));
        earnings.addExp -= total - hero.getHeroExp();
        return false;
    }

    const int surplus = total - needed;
    const int neededNext = configs.getMaxHeroXp(level + 1);
    // Caps the surplus so that one call cannot fill a second level. If this level needs 100 and
    // the next 150, a total of 300 leaves a surplus of 200: 149 are kept and addExp loses 51.
    const int kept = surplus > neededNext ? neededNext - 1 : surplus;
    earnings.addExp -= surplus - kept;

    blackboard().putValue(MyProtocal::kFightUpLevelCount, 1);
    hero.setHeroLevel(level + 1);
    earnings.bonusSoldiers = grantBonusSoldiers(level + 1);
    hero.setHeroExp(kept);
    return true;
}

bool gainClearedMapExperience(MapEarnings& earnings) {
    HeroData& hero = *player().getHeroData();
    const int needed = ItemConfigs::sharedConfigs().getMaxHeroXp(hero.getHeroLevel());
    // Has to be tested before gainMapExperience runs, which would fill the bar completely.
    const bool fillsTheTopLevel = hero.getHeroLevel() >= DataManager::getMaxLevel() &&
                                  hero.getHeroExp() + earnings.addExp >= needed;
    if (fillsTheTopLevel) {
        // No level-up is told here, as no level is gained: the level board would announce one.
        hero.setHeroExp(needed - 1);
        return false;
    }

    // gainMapExperience lowers addExp by what finds no room, so the full gain is put back
    // afterwards.
    const int gained = earnings.addExp;
    const bool levelUp = gainMapExperience(earnings);
    earnings.addExp = gained;
    return levelUp;
}

BonusSoldiers grantBonusSoldiers(int level) {
    const UnitOpenConfig* unlocked = player().getOpenUnitByLevel(level);
    if (!unlocked) return {};

    // Classes 10, 20 and 30 bring 60 soldiers, others 3. A level that unlocks nothing returns an
    // empty record and leaves the army alone.
    const int count = isStarterClass(unlocked->getUnit()) ? kStarterBonus : kUsualBonus;
    player().getArmyData()->addGiftWarrior(unlocked->getClassType(), count);
    return {unlocked->getUnit(), count};
}

void notePlayerTotals(MapEarnings& earnings) {
    earnings.playerMoney = player().getCoin();
    earnings.playerZeus = player().getZeus();
    earnings.playerExp = player().getXp();
    earnings.playerLevel = player().getLevel();
    earnings.selfPopu = player().getPopulationLeft();
}

}  // namespace vh
