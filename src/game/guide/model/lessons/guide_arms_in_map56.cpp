/*
 * Hands out fixed sets of lent troops for maps 5 and 6, one after another, and names the gem that
 * goes with the current set of map 6. Each map has its own counter, so their turns do not affect
 * each other.
 */
#include "game/guide/model/lessons/guide_arms_in_map56.h"

#include <array>
#include <span>

#include "game/map/model/map_helper.h"

namespace vh {
namespace {

using GemKind = GuideArmsInMap56::GemKind;
using LentTroops = GuideArmsInMap56::LentTroops;

const std::array<LentTroops, 4> kMap5Troops = {{
    {4, 0, 80, {1}, {0, 2, 4}},
    {4, 0, 62, {1}, {0, 1, 2, 3, 4, 5}},
    {4, 0, 70, {1}, {0, 2, 4}},
    {4, 0, 51, {5, 6}, {0, 2, 4}},
}};

const std::array<LentTroops, 3> kMap6Troops = {{
    {6, 2, 10, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}},
    {6, 2, 80, {1}, {0, 2, 4}},
    {3, 2, 50, {4, 5, 6}, {0, 2, 4}},
}};

// Both gem tables run parallel to kMap6Troops: index 0 pairs the first set with gem 2407 and
// Heart. A change in the number or order of sets must be made in all three.
constexpr std::array kMap6Gems = {2407, 2107, 2207};
constexpr std::array kMap6GemKinds = {GemKind::Heart, GemKind::Bomb, GemKind::Shield};

/// The maps that lend their troops until they are won.
constexpr std::array kLendingMaps = {5, 6};

bool isOnUnwonMap(int map) {
    return MapHelper::fightingID == map && !MapHelper::isWinforID(map);
}

// Returns the set at the counter, then moves the counter on and wraps it: three sets go 0, 1, 2,
// 0. The reference points into a static table and stays valid.
const LentTroops& takeInTurn(std::span<const LentTroops> sets, int& counter) {
    const LentTroops& troops = sets[counter];
    counter = (counter + 1) % static_cast<int>(sets.size());
    return troops;
}

}  // namespace

GuideArmsInMap56* GuideArmsInMap56::SharedManager() {
    static GuideArmsInMap56 instance;
    return &instance;
}

bool GuideArmsInMap56::isMatchMap5Condition() const {
    return isOnUnwonMap(kLendingMaps[0]);
}

bool GuideArmsInMap56::isMatchMap6Condition() const {
    return isOnUnwonMap(kLendingMaps[1]);
}

const LentTroops& GuideArmsInMap56::addMap5GuideArms() {
    return takeInTurn(kMap5Troops, map5Counter_);
}

const LentTroops& GuideArmsInMap56::addMap6GuideArms() {
    // Must be noted before takeInTurn advances the counter, or the gem would belong to the next
    // set.
    map6Set_ = map6Counter_;
    return takeInTurn(kMap6Troops, map6Counter_);
}

// Does not advance anything, so it may be asked repeatedly for the set lent last.
int GuideArmsInMap56::getArmsGemIDInMap6() const {
    return kMap6Gems[map6Set_];
}

GemKind GuideArmsInMap56::getArmsGemKind() const {
    return kMap6GemKinds[map6Set_];
}

}  // namespace vh
