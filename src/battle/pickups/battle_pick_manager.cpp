/*
 * Rolls what a dead unit drops, puts it on the field under a running index, and later finds it by
 * that index to pick it up. The rolls use the battle's own generator, so the number and order of
 * draws must stay as they are for recorded fights to replay alike.
 */
#include "battle/pickups/battle_pick_manager.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/pickups/pick_item.h"
#include "battle/seam/battle_host.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

using Kind = HeroRedBlueConfig;

bool isPotionBall(int kind) {
    return kind == Kind::kRed_Small || kind == Kind::kBlue_Small;
}

}  // namespace

void BattlePickManager::startRedBlueItem(Unit& dead) {
    const std::optional<int> kind = createRedBlueItem(dead);
    if (!kind) return;

    PickItem* item = nullptr;
    if (isPotionBall(*kind) || *kind == Kind::kAddSpeed_Small) {
        item = spawn<RedBluePickItem>(nextIndex_++, *kind, dead);
    } else if (*kind >= Kind::kBomb_Small && *kind <= Kind::kAddHP_Small) {
        item = spawn<OtherPickItem>(nextIndex_++, *kind, dead);
    }
    // The listener hears only of a ball that was really spawned; an index may be used up without
    // one.
    if (item) battle().listener().onBattle_AddPickItem(*item);
}

std::optional<int> BattlePickManager::createRedBlueItem(const Unit& dead) const {
    BattleRandom& random = battle().getBattleRandom();
    const auto cells = static_cast<float>(dead.getInfo().width * dead.getInfo().height);

    std::vector<int> candidates;
    for (const auto& [kind, ball] : BattleConfigs::sharedConfigs().getDropConfig()) {
        // A barred kind is skipped before its draw, so it consumes no random number. A unit of 2
        // by 2 cells with a dropOdd of 0.05 drops that kind with odds of 0.2.
        if (canDrop(kind, ball.unlock) && random.RandomBoolean(cells * ball.dropOdd)) {
            candidates.push_back(kind);
        }
    }
    if (candidates.empty()) return std::nullopt;

    // The first of these two draws decides next to nothing, but recorded fights have made it.
    const int count = static_cast<int>(candidates.size());
    if (count == 1 || random.RandomInt(count) == count) return candidates.back();
    return candidates[random.randomIndex(candidates.size())];
}

bool BattlePickManager::canDrop(int kind, int unlockLevel) const {
    // Fire is barred whatever its entry in the config says.
    if (kind == Kind::kFire_Small) return false;

    const Hero* hero = battle().getLogicLeftHero();
    // Potion balls need a living left hero.
    if (isPotionBall(kind) && (!hero || !hero->isAlive())) return false;

    return unlockLevel <= battle().host().getPlayerLevel();
}

void BattlePickManager::pickUpItem(int index) {
    for (const auto& entity : getActiveEntities()) {
        auto& item = static_cast<PickItem&>(*entity);
        // A finished ball may still be in the list, and skipping it keeps it from acting twice.
        if (item.getIndex() == index && !item.isFinished()) return item.execute();
    }
}

}  // namespace vh
