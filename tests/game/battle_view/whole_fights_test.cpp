/*
 * Plays a dozen complete fights, each live and then from its own record, and checks that they end
 * and leave nothing behind. dealArmy() derives an army from the fight's number and side alone,
 * without chance, so a failing fight can be repeated by its number. playOut() drives either kind
 * of fight to its end, watching for units that hang, and then inspects the survivors and the
 * effects. A separate test plays nothing and only counts what the dealt armies contain, so that a
 * new class, spell or pet that no fight fields is noticed.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "assets/skeleton/spine_batch.h"
#include "battle/records/war_pet_info.h"
#include "config/battle_configs.h"
#include "engine/sprites/sprite_batch.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/test_field.h"
#include "game/battle_view/units/render_unit.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "support/node_search.h"

namespace vh::test {
namespace {

// Gives the turns 0 to 23, one for each side of each fight. Lowering it may leave classes or
// spells undealt, which the coverage test reports.
constexpr int kFightCount = 12;
// Measured on the battle's own clock. A fight that passes it fails instead of looping forever.
constexpr int kLongestFight = 150;

// Wraps around: turn 7 in a list of 5 gives index 2. The list must not be empty, as the size is
// the divisor, and the turn must not be negative.
template <class T>
T inTurn(const std::vector<T>& list, int turn) {
    return list[static_cast<std::size_t>(turn) % list.size()];
}

/// The spells of a race, then the common ones, five at a time.
std::vector<int> dealSpells(int race, int turn) {
    std::vector<int> own;
    for (const int id : SpellConfig::allIds()) {
        // Race 0 takes the ids 1000 to 1099, race 1 those from 1100 and race 2 those from 1200.
        // The ids 1400 to 1499 and the conjuring spells go to every race.
        if (id / 100 == 10 + race || id / 100 == 14 || spell_id::isConjure(id)) own.push_back(id);
    }

    std::vector<int> hand;
    // With 12 spells, turn 2 deals the places 10, 11, 0, 1 and 2.
    for (int card = 0; card < 5; ++card) hand.push_back(inTurn(own, turn * 5 + card));
    return hand;
}

/// Over the fights, the sides between them field every class, leader, spell and pet.
ArmyInfo::Rows dealArmy(int fight, bool isLeft) {
    std::vector<const ClassType*> bosses;
    for (const ClassType& type : ClassType::values()) {
        if (type.isBoss()) bosses.push_back(&type);
    }

    // Each side of each fight gets a number of its own: fight 3 has turn 7 on the left and 6 on
    // the right.
    const int turn = 2 * fight + isLeft;
    // The pet's type runs through 1 to 6, and its three skills come one each from 1 to 5, 6 to 10
    // and 11 to 15. Turn 7 gives type 2 with the skills 3, 8 and 13, so five turns in a row show
    // all fifteen.
    ArmyInfo::Rows rows = {wallRow(300),
                           {ClassType::pet_none->id(), 1 + turn % 6, 1 + turn, 1 + turn % 5, 1,
                            6 + turn % 5, 1, 11 + turn % 5, 1}};

    // Bosses stand only on the right, one per fight. Once they run out, the right side gets an
    // ordinary hero like the left.
    if (!isLeft && fight < std::ssize(bosses)) {
        std::vector<int> spells;
        // The list alternates between a spell's id and a second number; only the ids are kept, as
        // heroRow() adds its own.
        const std::vector<int> pairs = WarHelper::getBossSpell(bosses[fight]);
        for (std::size_t index = 0; index < pairs.size(); index += 2)
            spells.push_back(pairs[index]);
        // And the spells of its kind that no boss is given, so that they are seen too.
        for (const int id : SpellConfig::allIds()) {
            // A boss whose id ends in 3 gets the spells 1530 to 1539. Those already in its list
            // are skipped, so no spell is added twice.
            if (id / 10 == 150 + bosses[fight]->id() % 10 &&
                std::ranges::find(spells, id) == spells.end())
                spells.push_back(id);
        }
        rows.push_back(heroRow(bosses[fight], 6, 1, 1, spells));
    } else {
        // The heroes of the races have ids ten apart. Fight 7 takes race 1 with its hand number 2,
        // so over twelve fights each race on the left plays four different hands.
        const ClassType* race = ClassType::Get(ClassType::hero_undead_none->id() + fight % 3 * 10);
        rows.push_back(heroRow(race, 6, 2, 20, dealSpells(fight % 3, fight / 3)));
    }

    for (int place = 0, row = 0; place < 3; ++place) {
        // Neighbouring turns take neighbouring triples: turn 5 fields the classes at 15, 16 and
        // 17, wrapping at the end of the list.
        const ClassType* type = inTurn(ClassType::getUnitClassTypeArray(), turn * 3 + place);
        const ClassConfig& size = *BattleConfigs::sharedConfigs().getClassConfig(type, 1);
        // The row is held back so that the troop ends in row 5 at the latest: one that is three
        // rows high starts no further than row 3.
        rows.push_back(troopRow(type, size.width - 1, std::min(row, 6 - size.height)));
        row += size.height;
    }
    return rows;
}

HeadlessWorld makeWorld(ControllerType controller) {
    HeadlessWorld world{.controller = controller, .bossLevel = 1};
    // dealArmy() hands out the skills 1 to 15, so each needs an entry here; they all share the
    // same values.
    for (int skill = 1; skill <= 15; ++skill) world.petSkills[skill] = {{3, {20, 30, 2, 0.5f, 30}}};
    return world;
}

// typeid looks at the dynamic type, so an effect held by its base class is still named by its real
// one. The demangled name is allocated with malloc, hence free() as the deleter.
std::string typeName(const auto& object) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}

/// Every effect of the fight has played out, gone back to its pool and taken its nodes down.
void expectEffectsPlayedOut() {
    WarEffectManager& effects = warEffects();
    std::vector<std::string> running;
    // Names are collected and compared with an empty list, so one failure shows everything that is
    // left over.
    for (const auto& effect : effects.getActiveEntities()) {
        if (effect && !effect->isFinished()) running.push_back(typeName(*effect));
    }
    EXPECT_EQ(running, std::vector<std::string>{});

    std::vector<std::string> shown;
    for (engine::Node* node : visibleNodes(&effects)) {
        // The manager, its sprite node and its spine batch stay visible between effects; any other
        // visible node belongs to an effect that did not clean up.
        if (node != &effects && node != effects.getSpriteNode() &&
            node != effects.getSpineBatch()) {
            shown.push_back(typeName(*node));
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{}) << describeTree(&effects);
}

/// Casts each of the left hero's spells once, whatever its mana, and checks the fight to its end.
void playOut(GameDriver& game, TestField& field, float speed) {
    BattleManager& battle = field.battle();
    Hero& hero = *battle.getLogicLeftHero();
    // In a replay the count starts at the end, so nothing is cast from here.
    std::size_t casts = battle.isReplay() ? hero.getLaunchers().size() : 0;

    std::size_t mostEffects = 0;

    field.army().setUpdateSpeed(speed);
    field.start();
    while (!battle.isOver()) {
        ASSERT_LT(battle.getBattleTotalTime(), kLongestFight);
        // The next spell waits until the hero is done with the one before. If he dies first, the
        // rest stay uncast.
        if (casts < hero.getLaunchers().size() && hero.isAlive() && !hero.isSpellState()) {
            hero.postLaunchSpell(hero.getLaunchers()[casts++]->getSpellID(), 8.5f, 2, false);
        }
        game.runFrames(5);
        mostEffects = std::max(mostEffects, warEffects().getActiveEntities().size());

        for (const auto& view : field.army().getRenderUnits()) {
            const Unit& unit = view->getLogicUnit();
            // In these states a unit waits for its figure to report that it is done. More than
            // five seconds in one means that the report never came, and the fight would hang.
            const bool waitsForView = unit.getState() == UnitState::Bugle ||
                                      unit.getState() == UnitState::DashPrepare ||
                                      unit.getState() == UnitState::SpellSpecial ||
                                      unit.getState() == UnitState::ThreeAttack;
            ASSERT_FALSE(waitsForView && unit.getStateTime() > 5) << unit.getClassType()->id();
        }
    }

    // The aftermath runs at the same speed whatever the fight ran at, so the wait below is equally
    // long for every fight.
    field.army().setUpdateSpeed(4);
    game.wait(2);
    for (const auto& view : field.army().getRenderUnits()) {
        // Works both ways: a dead unit's figure must have finished, and a living one's must not.
        EXPECT_EQ(view->isFinished(), !view->isAlive()) << view->getClassType()->id();
        // The losers fall, and the winners celebrate rather than go on with what they did.
        if (view->isAlive()) {
            EXPECT_EQ(view->getLogicUnit().getState(), UnitState::Win)
                << view->getClassType()->id();
        }
    }
    // Without this, the check that no effect is left would also pass if none had ever appeared.
    EXPECT_GT(mostEffects, 0u);
    expectEffectsPlayedOut();
}

// The fights below only prove something if, between them, they field everything.
TEST(WholeFights, BetweenThemFieldEveryClassBossAndSpell) {
    GameDriver game;
    TestField::loadAssets(game);

    std::set<int> fielded, petTypes, petSkills;
    for (int fight = 0; fight < kFightCount; ++fight) {
        for (const bool isLeft : {true, false}) {
            ArmyInfo army;
            // Counts what ArmyInfo makes of the rows, not the rows themselves, so an entry that is
            // dropped in reading shows up as missing.
            army.initiate(dealArmy(fight, isLeft), kReplayVersion);
            for (const auto& row : army.getUnitInfos()) {
                fielded.insert(row->classType->id());
                if (const auto* pet = dynamic_cast<const WarPetInfo*>(row.get())) {
                    petTypes.insert(pet->petType);
                    for (const auto& [skill, level] : pet->spells) petSkills.insert(skill);
                }
            }
            for (const auto& hero : army.getHeroInfos()) {
                const std::vector<int>& pairs = hero->getHeroSpells();
                for (std::size_t index = 0; index < pairs.size(); index += 2)
                    fielded.insert(pairs[index]);
            }
        }
    }

    std::vector<int> missing;
    const auto expect = [&](int id) {
        if (!fielded.contains(id)) missing.push_back(id);
    };
    for (const ClassType* type : ClassType::getUnitClassTypeArray()) expect(type->id());
    for (const ClassType& type : ClassType::values()) {
        if (type.isBoss()) expect(type.id());
    }
    for (const ClassType* race :
         {ClassType::hero_undead_none, ClassType::hero_orc_none, ClassType::hero_elf_none}) {
        expect(race->id());
    }
    for (const int id : SpellConfig::allIds()) expect(id);
    EXPECT_EQ(missing, std::vector<int>{});

    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(PetsManager::getInstance()->getBasePets().empty());
    for (const Pet& pet : PetsManager::getInstance()->getBasePets()) {
        EXPECT_TRUE(petTypes.contains(pet.type)) << "pet " << pet.type;
    }
    for (int skill = 1; skill <= 15; ++skill) {
        EXPECT_TRUE(petSkills.contains(skill)) << "pet skill " << skill;
    }
}

class WholeFight : public testing::TestWithParam<int> {};

TEST_P(WholeFight, RunsToItsEndLiveAndAsAMirroredReplay) {
    GameDriver game;
    TestField::loadAssets(game);
    const int fight = GetParam();
    // Fights 0, 4 and 8 run at speed 1, fights 1, 5 and 9 at 2, and the other six at 4.
    const std::vector<float> speeds = {1, 2, 4, 4};

    TestField& live = TestField::show(game, makeWorld(ControllerType::Pvp));
    // The second attribute changes with the fight, from 18 to 29. Only the left side wears
    // equipment.
    live.fill(true, dealArmy(fight, true), {{16, 5}, {18 + fight, 10}});
    live.fill(false, dealArmy(fight, false));
    // A failed ASSERT leaves only playOut(). The wrapper ends the test as well, so that the record
    // of an unfinished fight is not played.
    ASSERT_NO_FATAL_FAILURE(playOut(game, live, inTurn(speeds, fight)));
    // Must be taken now, since showing the replay destroys the live field and `live` may not be
    // used after that.
    const Json::Value record = live.battle().getReplayJson();

    TestField& replay = TestField::show(game, makeWorld(ControllerType::Replay), record);
    for (const auto& view : replay.army().getRenderUnits()) {
        // The mirrored replay draws the logical left side on the right, so the two must agree for
        // every unit.
        const bool drawnOnRight = view->getSkeleton()->getPositionX() > WarHelper::kCenterRight;
        EXPECT_EQ(drawnOnRight, view->isLeftLogic());
    }
    playOut(game, replay, 4);

    // Replacing the field destroys it. A figure still counted afterwards is being held by
    // something that outlived the fight.
    game.show(engine::create<engine::Scene>());
    EXPECT_EQ(RenderUnit::getObjectCount(), 0);
}

// Range() leaves out its upper end, so the fights are numbered 0 to 11.
INSTANTIATE_TEST_SUITE_P(BattleView, WholeFight, testing::Range(0, kFightCount));

}  // namespace
}  // namespace vh::test
