/*
 * Gathers the lookups that the battle view shares: from a logic unit or grid cell to its view, and
 * from a class, tint kind or unit source to the offset, colour or skin to draw. It also builds
 * looping effect figures that are never null, and logs objects still counted when none should be
 * left. MangoOddData draws lots for the effect words; its table must be filled by initiate before
 * getMangoIndex can return one.
 */
#include "game/battle_view/units/render_unit_helper.h"

#include <array>

#include "assets/catalogue/catalogue.h"
#include "battle/records/army_info.h"
#include "battle/units/unit_helper.h"
#include "config/battle_configs.h"
#include "config/class_type.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_listener.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/war_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

struct Tint {
    int kind;
    float red;
    float green;
    float blue;
    float alpha;
};

// Colours run from 0 to 255 and are scaled on lookup, while alpha already runs from 0 to 1.
constexpr Tint kTints[] = {
    {1, 0, 178.5f, 255, 0.5f},       //
    {2, 230, 23, 87, 0.7f},          //
    {3, 178.5f, 178.5f, 178.5f, 1},  //
    {4, 180, 70, 70, 0.8f},          // Under a spell's aim
    {41, 140, 140, 140, 1},          // Burning
    {42, 58, 214, 66, 1},            // Poisoned
    {43, 54, 164, 247, 1},           // Frozen
    {44, 235, 147, 16, 1},           // Strengthened
    {45, 255, 253, 0, 1},            // Weakened
    {46, 235, 147, 16, 1},           // Immortal
    {47, 255, 219, 38, 1},           // Slowed
};

// The threshold is part of the counter's type. It must equal the one in the class's own base, as
// 100 does for RenderUnit, or another counter would be read.
template <class T, int Threshold>
void reportLeftovers(const char* type) {
    const int count = ObjectCounter<T, Threshold>::getObjectCount();
    if (count == 0) return;

    logInfo(
        "[ObjectCounter] Warning: object count is expected to be 0 but not. Type: %s, Count: %d, "
        "Threshold: %d\n",
        type, count, Threshold);
}

}  // namespace

// The listener is the only link from a unit back to its view. The result is null when the unit has
// no listener or one of another type.
RenderUnit* RenderUnitHelper::getRenderUnitFromUnit(const Unit& unit) {
    const auto* listener = dynamic_cast<RenderUnitListener*>(unit.getListener());
    return listener ? &listener->getRenderUnit() : nullptr;
}

RenderHero* RenderUnitHelper::getRenderHeroFromUnit(const Unit& unit) {
    return dynamic_cast<RenderHero*>(getRenderUnitFromUnit(unit));
}

RenderWall* RenderUnitHelper::getRenderWallFromUnit(const Unit& unit) {
    const auto* listener = dynamic_cast<RenderWallListener*>(unit.getListener());
    return listener ? &listener->getRenderWall() : nullptr;
}

RenderWarPet* RenderUnitHelper::getRenderWarPetFromUnit(const Unit& unit) {
    const auto* listener = dynamic_cast<RenderWarPetListener*>(unit.getListener());
    return listener ? &listener->getRenderWarPet() : nullptr;
}

Vec2 RenderUnitHelper::getUnitCenterPoint(const RenderUnit& view) {
    return view.getSkeleton()->getCenterPoint();
}

Vec2 RenderUnitHelper::getUnitEffectPoint(const RenderUnit& view) {
    return view.getSkeleton()->getEffectPoint();
}

Vec2 RenderUnitHelper::getUnitTopPoint(const RenderUnit& view) {
    return view.getSkeleton()->getTopPoint();
}

float RenderUnitHelper::getRenderUnitOffset(const ClassType* type) {
    // Indexed by the class's height at level 1: a height of 3 lowers the figure by 30.5. A missing
    // configuration counts as height 0, and a height beyond the table gives no offset.
    constexpr std::array<float, 6> kByHeight = {0, -6.1f, -15.25f, -30.5f, -27.45f, -91.5f};
    if (type->isBossDeathknight()) return -WarHelper::kGridSize;

    const ClassConfig* config = BattleConfigs::sharedConfigs().getClassConfig(type, 1);
    const auto height = static_cast<std::size_t>(config ? config->height : 0);
    return height < kByHeight.size() ? kByHeight[height] : 0;
}

// Gives the place on screen from the record alone, with the same offset that the view adds later.
// A unit at bottom 4 with height 3 is centred on 5.5.
Vec2 RenderUnitHelper::getStartingPoint(const UnitInfo& row, bool isLeft) {
    const BattlePoint centre = {UnitHelper::leftGridToBattleX(row.left, row.width, isLeft),
                                row.bottom + row.height * 0.5f};
    return WarHelper::toScreen(centre) + Vec2{0, getRenderUnitOffset(row.classType)};
}

RenderUnit* RenderUnitHelper::findUnit(int column, int row, bool isLeft) {
    const RenderArmy* army = WarHelper::getRenderArmy();
    if (!army) return nullptr;

    // The first match in the army's order wins; an empty cell gives null, as does having no army.
    for (const auto& view : army->getRenderUnits()) {
        if (UnitHelper::isUnitInGridRange(column, row, 1, 1, view->getLogicUnit(), isLeft)) {
            return view.get();
        }
    }
    return nullptr;
}

std::optional<std::vector<RenderUnit*>> RenderUnitHelper::getUnitsInGridRange(int column, int row,
                                                                              int width,
                                                                              int height) {
    const RenderArmy* army = WarHelper::getRenderArmy();
    // No value means that the question made no sense, for want of an army or because the area is
    // off the grid. An empty list means that the area is valid and free. The test is made for the
    // left side.
    if (!army || !WarHelper::isGridValid(column, row, width, height)) return std::nullopt;

    std::vector<RenderUnit*> found;
    for (const auto& view : army->getRenderUnits()) {
        if (UnitHelper::isUnitInGridRange(column, row, width, height, view->getLogicUnit(), true)) {
            found.push_back(view.get());
        }
    }
    return found;
}

ColorF RenderUnitHelper::getUnitColorByType(int kind) {
    for (const Tint& tint : kTints) {
        // Kind 42 becomes about 0.23, 0.84, 0.26 with alpha 1. Kinds outside the table, 0 among
        // them, give white, which leaves the picture's colours unchanged.
        if (tint.kind == kind)
            return {tint.red / 255, tint.green / 255, tint.blue / 255, tint.alpha};
    }
    return {1, 1, 1, 1};
}

const char* RenderUnitHelper::getSourceSkin(int unitSource) {
    switch (unitSource) {
        case UnitSource::kDonated: return unit_donated_colorkey;
        case UnitSource::kGift:
        case UnitSource::kLent: return unit_gift_colorkey;
        case UnitSource::kBought: return unit_buy_colorkey;
        default: return nullptr;
    }
}

int RenderUnitHelper::getDamageMangoIndex(const Unit& attacker) {
    // Range is tested first, so a unit that is both long-range and a boomer gets the ranged word.
    if (UnitHelper::isLongAttack(attacker))
        return MangoOddData::getMangoIndex(MangoOddData::Ranged);

    return MangoOddData::getMangoIndex(UnitHelper::isBoomer(attacker) ? MangoOddData::Blast
                                                                      : MangoOddData::Melee);
}

int RenderUnitHelper::getCriticalIndex(bool killed) {
    return MangoOddData::getMangoIndex(killed ? MangoOddData::Killing : MangoOddData::Critical);
}

int RenderUnitHelper::getAttackMangoIndex(const Unit& unit) {
    return UnitHelper::isShooter(unit) ? MangoOddData::getMangoIndex(MangoOddData::Shot)
                                       : MangoOddData::kNone;
}

int RenderUnitHelper::getMissMangoIndexIndex() {
    return MangoOddData::getMangoIndex(MangoOddData::Miss);
}

Skeleton* RenderUnitHelper::orBlank(Skeleton* skeleton) {
    if (skeleton) return skeleton;

    // Static, so that the data outlives the figures built from it. It holds one empty bone and no
    // animations.
    static SkeletonData blank = [] {
        SkeletonData data;
        data.bones.emplace_back();
        return data;
    }();
    return SkeletonFactory::sharedManager()->createSkeleton(blank, false, true, false);
}

AnimatedSkeleton RenderUnitHelper::createLooping(const ResourceData& record,
                                                 std::string_view animation, bool flipX) {
    Skeleton* skeleton = orBlank(SkeletonFactory::sharedManager()->createSkeleton(record, flipX));
    // The player is null if the figure lacks the animation, as a blank one does, so callers must
    // check it before updating.
    AnimationPlayer* player = skeleton->createAnimationPlayer(animation, true);
    if (player) player->restart();
    return {skeleton, player};
}

void RenderUnitHelper::checkMemory() {
    reportLeftovers<UnitInfo, 100000>("UnitInfo");
    reportLeftovers<ArmyInfo, 10000>("ArmyInfo");
    reportLeftovers<Entity, 1000>("Entity");
    reportLeftovers<RenderUnit, 100>("RenderUnit");
    reportLeftovers<Skeleton, 1000>("Skeleton");
}

void MangoOddData::initiate() {
    // The place in this list is the kind, from 0 to 9. The kinds must be registered before the
    // loop below, which drops names of an unknown kind.
    constexpr std::array kChances = {1.0f, 1.0f, 0.1f, 0.15f, 1.0f, 0.3f, 0.2f, 0.2f, 0.4f, 0.2f};
    for (int kind = 0; const float chance : kChances) addMangoEffect(kind++, chance);

    const auto* words = SkeletonFactory::sharedManager()->getSkeletonData(spine_war_effect_manga);
    if (!words) return;

    for (int index = 0; const auto& [name, animation] : words->animations) {
        // The last character but one of the name is read as the kind: a name ending in 31 belongs
        // to kind 3. The index also counts the names that are dropped, so it remains the
        // animation's place in the whole map.
        const int kind = name.size() < 2 ? kNone : name[name.size() - 2] - '0';
        if (s_odds.contains(kind)) s_odds[kind].animations.push_back(index);
        ++index;
    }
}

int MangoOddData::getMangoIndex(int kind) {
    const auto odds = s_odds.find(kind);
    return odds == s_odds.end() ? kNone : odds->second.getAttachIndex();
}

int MangoOddData::Odds::getAttachIndex() const {
    // At a chance of 0.3, a draw of 0.29 shows a word and a draw of 0.3 does not. The empty check
    // also protects the pick below.
    if (animations.empty() || MathUtils::random_0_1() >= chance) return kNone;

    return animations[MathUtils::randomInt(static_cast<int>(animations.size()))];
}

}  // namespace vh
