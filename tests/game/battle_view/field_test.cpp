/*
 * Runs battles on a test field and checks that what is drawn agrees with the logic units behind
 * it. Most tests set up two armies, often through showArmies, start the fight, let time pass with
 * wait or runFrames, and then compare skeletons, bars, halos or graves with the state of the
 * units. The tests of the round switchers go on to the point where the next scene would be made.
 * There, hooks on the shared scene manager catch the request, and the next round's record is read
 * from the blackboard.
 */
#include <gmock/gmock.h>

#include "assets/skeleton/animation_player.h"
#include "battle/heroes/equip_attr.h"
#include "config/configs_manager.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/progress_timer.h"
#include "game/battle_view/bars/unit_bars.h"
#include "game/battle_view/drag/drag_spell_effect.h"
#include "game/battle_view/test_field.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/units/unit_grave.h"
#include "game/player/model/battle_layout.h"
#include "support/screen_test.h"
#include "ui/widgets/my_label.h"

namespace vh::test {
namespace {

using engine::Vec2;

// Builds one side: a wall, a hero, a pet and ten troops. Six troops of the given type fill rows 0
// to 5 of column 0, and four shooters stand in column 2 on rows 0, 1, 4 and 5. Tests rely on this
// layout when they look a unit up by column and row or count the fighters.
ArmyInfo::Rows makeArmy(const ClassType* hero, const ClassType* front,
                        std::vector<int> spells = {}) {
    ArmyInfo::Rows rows = {
        wallRow(1000), heroRow(hero, 5, 2, 10, spells), {ClassType::pet_none->id(), 1, 1}};
    for (int row = 0; row < 6; ++row) rows.push_back(troopRow(front, 0, row));
    for (const int row : {0, 1, 4, 5}) rows.push_back(troopRow(ClassType::shooter_none, 2, row));
    return rows;
}

// Loads the assets before showing the field, then fills the player's side (true) and the enemy's
// (false). The fight does not run yet: a test that needs it moving calls start itself. Spell 1200
// goes to the player's hero, and tests cast or aim it later.
TestField& showArmies(GameDriver& game, const HeadlessWorld& world = {}) {
    TestField::loadAssets(game);
    TestField& field = TestField::show(game, world);
    field.fill(true, makeArmy(ClassType::hero_elf_none, ClassType::pikeman_none, {1200}));
    field.fill(false, makeArmy(ClassType::hero_orc_none, ClassType::orge_none));
    return field;
}

TEST(WarHelper, MapsScreenPointsToCellsAndBack) {
    GameDriver game;
    game.launch();

    for (const int size : {1, 2, 3}) {
        const float x = WarHelper::leftGridToScreenCenterX(3, size, true);
        const float y = WarHelper::bottomGridToScreenCenterY(2, size);
        // A point 29 to either side of the centre must still map to column 3 and row 2, for
        // figures one, two and three cells in size.
        for (const float slip : {-29.0f, 29.0f}) {
            EXPECT_EQ(WarHelper::screenXToLeftX(x + slip, size), 3);
            EXPECT_EQ(WarHelper::screenYToBottomY(y + slip, size), 2);
        }
    }

    EXPECT_FALSE(WarHelper::isGridValid(WarHelper::screenXToLeftX(0, 1), 0, 1, 1));
    EXPECT_FALSE(WarHelper::isGridValid(0, WarHelper::screenYToBottomY(114, 1), 1, 1));
    // A figure two columns wide takes its own column and the one below it in number: at column 0
    // it would need column -1, while at column 1 it covers 1 and 0. A figure two rows tall reaches
    // upwards, so at row 5 it would need row 6, beyond the last one.
    EXPECT_FALSE(WarHelper::isGridValid(0, 0, 2, 1));
    EXPECT_FALSE(WarHelper::isGridValid(6, 5, 1, 2));
    EXPECT_TRUE(WarHelper::isGridValid(1, 5, 2, 1));
}

TEST(TouchAble, TargetsMayLeaveOrDieWithoutRobbingTheOthers) {
    // Counts its taps. With leaves set it unregisters from inside touchDown, that is, while the
    // manager is still handing the touch to its targets.
    struct Target : TouchAble {
        void touchDown(Vec2) override {
            ++taps;
            if (leaves) removeFromTouchManager();
        }
        int taps = 0;
        bool leaves = false;
    };

    // Declared before the targets, so it is destroyed after them; they hold a pointer to it.
    TouchAbleManager manager;
    Target leaver, stayer;
    auto mortal = std::make_unique<Target>();
    leaver.leaves = true;
    // The stayer is activated twice on purpose. It must still get one tap for one touch, which
    // makes 2 after two touches and not 4.
    for (Target* target : {mortal.get(), &leaver, &stayer, &stayer}) {
        target->setTouchManager(&manager);
        target->activeTouch(true);
    }

    // Destroyed while registered: the manager must not reach for it in the touches that follow.
    // The leaver gets the first touch and then drops out, and the stayer next to it must miss
    // neither.
    mortal.reset();
    manager.touchDown({});
    manager.touchDown({});
    EXPECT_EQ(leaver.taps, 1);
    EXPECT_EQ(stayer.taps, 2);
}

SCREEN_TEST(Field, ShowsWhereADraggedTroopMayGo) {
    TestField& field = showArmies(game);
    field.army().removeUnitByInput(*field.army().getEnemyHero());
    EXPECT_EQ(field.army().getEnemyHero(), nullptr);

    const ClassType* type = ClassType::shooter_arrow;
    Skeleton* held = SkeletonFactory::sharedManager()->createSkeletonByType(type, true);
    const float x = WarHelper::leftGridToScreenCenterX(3, 1, true);
    held->setPosition(x, 500);
    field.drag().initFaceEffect(field.battle().getRightArmy());
    field.drag().showDragUnit(held, nullptr, type);
    field.drag().showBackGrids(true, type);
    field.drag().showGridTip({{x, 145.5f}, {x, 206.5f}}, 1, 1, type, UnitSource::kOwn);
    game.wait(0.9f);
    game.screenshot("battle_view/placement");

    field.start();
    // Both aims have the same x, so the height alone decides: y 30 is forbidden and y 300 is
    // allowed.
    field.drag().showDragSpell({500, 30}, 1, 1200, false);
    EXPECT_TRUE(field.drag().getSpellAim()->isForbidden());
    field.drag().showDragSpell({500, 300}, 1, 1200, false);
    EXPECT_FALSE(field.drag().getSpellAim()->isForbidden());
    field.drag().fadeOutDragSpell(true, 1200, false);
    game.wait(1);
    EXPECT_FALSE(field.drag().getSpellAim()->getVisible());
}

SCREEN_TEST(Field, ShowsAMeleeASpellAndAFallingWall) {
    TestField& field = showArmies(game);
    field.start();
    Unit& ogre = RenderUnitHelper::findUnit(0, 2, false)->getLogicUnit();
    game.runFrames();
    // A fighter that has not been hurt shows no bar. It appears once blows have landed, as checked
    // below.
    EXPECT_FALSE(field.bars().findBar(ogre)->isVisible());

    game.waitUntil([&] { return ogre.getHpPercent() < 0.8f; }, "blows");
    game.screenshot("battle_view/melee");
    EXPECT_TRUE(field.bars().findBar(ogre)->isVisible());
    // The bar counts from 0 to 100 and the unit from 0 to 1, so 0.75 of the health must read 75.
    EXPECT_NEAR(field.bars().findBar(ogre)->getPercentage(), ogre.getHpPercent() * 100, 0.01f);

    field.battle().getLogicLeftHero()->postLaunchSpell(1200, 10, 3, false);
    game.wait(1.4f);
    game.screenshot("battle_view/spell");

    RenderWall& wall = *field.army().getWall(false);
    // Takes three quarters of what the wall has left, for example 750 of 1000 points, which
    // damages it without bringing it down. The blow after it is far larger than the rest and ends
    // the battle.
    wall.getLogicWall().deltaHp(-wall.getLogicWall().getHp_Real() * 0.75f);
    EXPECT_EQ(wall.getHealthLevel(), 2);
    wall.getLogicWall().damage(&field.army().getSelfHero()->getLogicUnit(), 1e6f, false, 0, false);
    game.wait(0.6f);
    game.screenshot("battle_view/falling_wall");
    // The star's slow motion draws the fall out.
    game.wait(1.8f);
    EXPECT_FALSE(wall.getSkeleton(0)->isVisible());
    EXPECT_EQ(field.army().getWarState(), WARSTATE::Ended);
    EXPECT_EQ(field.getBattleLayer()->getPosition(), Vec2(480, 320));
}

SCREEN_TEST(Field, ShowsBosses) {
    TestField::loadAssets(game);
    TestField& field = TestField::show(game);
    field.fill(true, makeArmy(ClassType::hero_undead_none, ClassType::pikeman_none), {{21, 5}});
    field.fill(false, {wallRow(1000), heroRow(ClassType::boss_orge_lv1, 2, 0),
                       heroRow(ClassType::boss_medusa_lv1, 6, 1)});
    field.start();
    // Bars stay hidden on unhurt fighters, so they are forced on to get the bosses' bars into the
    // picture.
    field.bars().forceShowHP(true);
    game.wait(2);
    game.screenshot("battle_view/boss");
}

TEST(Field, SpeedPauseAndSlowMotionSetThePaceOfTheSteps) {
    GameDriver game;
    TestField& field = showArmies(game);
    field.start();
    // Gives the number of logic steps made in a stretch of game time, as the difference of two
    // frame counts. At normal speed 0.4 seconds give about 20 steps, which is 50 a second; at
    // speed 4 they give about 80.
    const auto countSteps = [&](float seconds) {
        const int before = field.battle().getFrameCount();
        game.wait(seconds);
        return field.battle().getFrameCount() - before;
    };

    EXPECT_NEAR(countSteps(0.4f), 20, 2);
    field.army().setUpdateSpeed(4);
    EXPECT_NEAR(countSteps(0.4f), 80, 7);

    field.army().pauseFight(true);
    EXPECT_EQ(countSteps(0.4f), 0);
    EXPECT_EQ(field.army().getFrameDeltaTime(), 0);
    field.army().pauseFight(false);

    // The speed is still 4 here, so without the slow motion about 80 steps would be counted. About
    // 16 means a fifth of that pace.
    EventUtil::postEvent(MyProtocal::Msg_HeroSpell_Impact);
    EXPECT_NEAR(countSteps(0.4f), 16, 4);
}

TEST(Field, APetsPowerLabelSitsOnItsBar) {
    GameDriver game;
    TestField& field = showArmies(game);
    field.start();
    game.runFrames();

    int pets = 0;
    for (const auto& child : field.bars().getChildren()) {
        const auto* bar = dynamic_cast<const PetSpProgress*>(child.get());
        if (!bar) continue;
        ++pets;
        const engine::Node* fill = nullptr;
        const engine::Node* label = nullptr;
        for (const auto& part : bar->getChildren()) {
            if (dynamic_cast<const engine::ProgressTimer*>(part.get())) fill = part.get();
            if (dynamic_cast<const MyNumber*>(part.get())) label = part.get();
        }
        ASSERT_TRUE(fill && label);

        // The qualified call takes the size from Node itself and passes by an override in the
        // label's class. Both heights are turned into world coordinates, so that a scale or an
        // anchor of either part is accounted for.
        const float labelMiddle =
            label->convertToWorldSpace({0, label->engine::Node::getContentSize().height / 2}).y;
        EXPECT_GT(labelMiddle, fill->convertToWorldSpace({0, 0}).y);
        EXPECT_LT(labelMiddle, fill->convertToWorldSpace({0, fill->getHeight()}).y);
    }
    // Each side has one pet. The count also guards the loop, which would check nothing if no pet
    // bar were found.
    EXPECT_EQ(pets, 2);
}

/// The animation that a view plays, by its name in the figure's file.
std::string playing(const RenderUnit& view) {
    // Compares addresses, not contents: the player refers to an animation that lives in the
    // skeleton's own data, and the entry at the same address gives the name. Without a player or a
    // match the answer is "nothing", which fits none of the expected names.
    const AnimationPlayer* player = view.getCurPlayer();
    for (const auto& [name, animation] : view.getSkeleton()->getData().animations) {
        if (player && &player->getAnimation() == &animation) return name;
    }
    return "nothing";
}

TEST(Field, EachStateOfATroopPlaysItsOwnAnimation) {
    GameDriver game;
    showArmies(game);
    RenderUnit& pikeman = *RenderUnitHelper::findUnit(0, 2, true);
    ASSERT_EQ(pikeman.getClassType(), ClassType::pikeman_none);

    // Where several names are listed, the view may pick one of them and the test accepts whichever
    // it finds.
    const std::pair<UnitState, std::vector<std::string>> cases[] = {
        {UnitState::Move, {"walk"}},
        {UnitState::Attack, {"attack_1", "attack_2", "attack_up", "attack_down"}},
        {UnitState::Wait, {"stand"}},
        {UnitState::Bugle, {"clickon"}},
        {UnitState::Forward, {"walk"}},
        {UnitState::DashPrepare, {"dashprepare"}},
        {UnitState::Dash, {"dashattack"}},
        {UnitState::StunAttack, {"stunattack"}},
        {UnitState::ThreeAttack, {"attack_1", "attack_2", "attack_up", "attack_down"}},
        {UnitState::Win, {"walk"}},
        {UnitState::Lose, {"stand"}},
        {UnitState::Dead, {"death_1", "death_2", "death_3"}},
    };
    UnitState before = UnitState::Idle;
    for (const auto& [state, animations] : cases) {
        // The exchange hands over the old state and stores the new one, so the calls form a chain:
        // Idle to Move, Move to Attack, and so on. The listener is called directly and the fight
        // is not started, so the battle does not change the state in between.
        pikeman.getUnitListener()->onStateChange(state, std::exchange(before, state));
        EXPECT_THAT(playing(pikeman), testing::AnyOfArray(animations)) << static_cast<int>(state);
    }
}

TEST(Field, ATapChipsAtTheIceOfOwnFightersOnly) {
    GameDriver game;
    TestField& field = showArmies(game);
    field.start();

    std::vector<RenderUnit*> frozen = {field.army().getSelfHero(), field.army().getEnemyHero()};
    // Both heroes are frozen for the same time and then tapped alike. The same frames pass for
    // both, so a shorter time left on the player's hero can come only from his tap. The enemy's
    // tap must not even be recorded, hence the single input in the replay.
    for (RenderUnit* view : frozen) view->getLogicUnit().toSuspend(SuspendKind::Freeze, 10);
    for (RenderUnit* view : frozen) field.army().touchDown(view->getSkeleton()->getCenterPoint());
    game.runFrames(2);

    EXPECT_EQ(field.battle().getReplayJson()["input"].size(), 1u);
    EXPECT_LT(frozen[0]->getLogicUnit().getSuspend().getMainTime(),
              frozen[1]->getLogicUnit().getSuspend().getMainTime());
}

TEST(Field, ACollectedGraveGivesWayToItsFighter) {
    GameDriver game;
    TestField::loadAssets(game);
    TestField::show(game, {.controller = ControllerType::SetLayout});
    ArmyInfo army;
    army.initiate({troopRow(ClassType::orge_none, 0, 0)}, kReplayVersion);
    // The dead frame is set before createArmy, so the fighter comes onto the field as a grave,
    // with his figure hidden and a value to collect.
    army.getUnitInfos()[0]->setDeadFrame(40);
    WarHelper::createArmy(army, true, false);

    RenderUnit& view = *RenderUnitHelper::findUnit(0, 0, true);
    game.wait(2);
    EXPECT_FALSE(view.getSkeleton()->isVisible());
    EXPECT_GT(view.getGrave()->getValue(), 0);

    view.displayGraveClick();
    game.wait(6);
    EXPECT_TRUE(view.getSkeleton()->isVisible());
    EXPECT_EQ(view.getSkeleton()->getOpacity(), 255);
    // The grave is checked by its opacity, since it fades out as the fighter returns at the full
    // 255.
    EXPECT_EQ(view.getGrave()->getSkeleton()->getOpacity(), 0);
}

TEST(Rounds, SurvivorsAndTheFallenHeroGoOnToTheNextRound) {
    GameDriver game;
    TestField& field = showArmies(game);
    field.start();
    field.battle().getLogicLeftHero()->toDead();
    RenderUnitHelper::findUnit(0, 0, true)->getLogicUnit().toDead();
    field.battle().endFight(field.battle().getLeftArmy());
    game.wait(3);

    auto info = std::make_shared<FightInfoData>();
    // The first layout belongs to the round just fought and can stay empty. The second is the next
    // opponent, built from the enemy's army, and the index must move from the first to the second.
    info->enemyLayouts = {std::make_shared<BattleLayout>(), std::make_shared<BattleLayout>()};
    info->enemyLayouts[1]->setArmyInfo(field.battle().getRightArmy().getArmyInfo());

    // The hand-over is read where the next scene would be made.
    std::shared_ptr<FightInfoData> next;
    SceneManager::sharedManager()->hooks().onSwitchAsked = [&] {
        next = blackboard().getValue<std::shared_ptr<FightInfoData>>(MyProtocal::kFightData);
    };
    // Making no scene keeps the present field in place, so the test can go on after the switch has
    // been asked for.
    SceneManager::sharedManager()->hooks().makeScene = [](SceneType) { return nullptr; };

    field.getBattleLayer()->getWarBackGround()->showNextBackGround();
    field.switcher = engine::create<FightRoundSwitcher>(field.army(), info);
    game.wait(2.9f);
    game.screenshot("battle_view/next_round");
    game.waitUntil([&] { return next != nullptr; }, "the next round");

    EXPECT_EQ(next->currentIndex, 1);
    // Ten troops less the fallen pikeman are nine, and the hero, who is carried over though he
    // fell, makes ten.
    EXPECT_EQ(next->selfLayout->getArmyInfo()->getUnitInfos().size(), 10u);
    EXPECT_EQ(next->selfLayout->getArmyInfo()->getHeroInfos().size(), 1u);
    EXPECT_TRUE(blackboard().getValue<bool>(MyProtocal::kHeroResurrection));
}

// Picks the halos out of the manager's children by type. The pointers belong to the scene and are
// good only as long as the halos stay in it.
std::vector<const RingEffect*> findHalos(TestField& field) {
    std::vector<const RingEffect*> halos;
    for (engine::Node* child : field.getBattleLayer()->getRingEffectMgr()->getChildren()) {
        if (const auto* halo = dynamic_cast<const RingEffect*>(child)) halos.push_back(halo);
    }
    return halos;
}

TEST(Rings, WithoutRingsThereAreNoHalosButAHealingHeroIsStillMarked) {
    GameDriver game;
    TestField::loadAssets(game);
    TestField& field = TestField::show(game);
    // Health recovery is given to the player's side alone, so his hero carries the mark and the
    // enemy's does not.
    field.fill(true, makeArmy(ClassType::hero_elf_none, ClassType::pikeman_none),
               {{equip_attr::kHpRecovery, 5}});
    field.fill(false, makeArmy(ClassType::hero_orc_none, ClassType::orge_none));
    field.start();
    game.runFrames(2);

    EXPECT_TRUE(findHalos(field).empty());
    EXPECT_TRUE(field.army().getSelfHero()->isAddhpEffectShown());
    EXPECT_FALSE(field.army().getEnemyHero()->isAddhpEffectShown());
}

// The enemy's rings put a halo under every fighter of both sides. A troop's halo shows while a ring
// holds it; a hero's only if that hero wears rings.
TEST(Rings, OneSidesRingsGiveEveryFighterAHaloThatFollowsTheRingsHold) {
    GameDriver game;
    TestField::loadAssets(game);
    TestField& field = TestField::show(game);
    field.fill(true, makeArmy(ClassType::hero_elf_none, ClassType::pikeman_none));
    field.fill(false, makeArmy(ClassType::hero_orc_none, ClassType::orge_none),
               {{equip_attr::kRingBlock, 5}, {equip_attr::kRingSlow, 5}});
    field.start();
    game.runFrames(2);

    // Collected once and read through 180 frames, so a halo has to outlast its fighter: after a
    // death it is hidden, not removed.
    const std::vector<const RingEffect*> halos = findHalos(field);
    EXPECT_EQ(halos.size(), field.battle().getLeftArmy().getAllUnits().size() +
                                field.battle().getRightArmy().getAllUnits().size());

    Unit& ownTroop = RenderUnitHelper::findUnit(0, 3, true)->getLogicUnit();
    // Puts one troop under a ring's hold by hand, so that a troop's halo gets a chance to show.
    ownTroop.setRingState(equip_attr::kRingSlow, true, 1);
    bool sawTroopHalo = false;
    for (int frame = 0; frame < 90; ++frame) {
        game.runFrames(2);
        for (const RingEffect* halo : halos) {
            const Unit& unit = halo->getUnit();
            if (!unit.isAlive()) {
                EXPECT_FALSE(halo->isVisible());
            } else if (unit.isHero()) {
                // The enemy wears the rings here, so the hero on the right shows his halo and the
                // one on the left does not.
                EXPECT_EQ(halo->isVisible(), !unit.isLeft()) << "hero";
            } else {
                EXPECT_EQ(halo->isVisible(), unit.isRingActive() || unit.isRingActive2())
                    << unit.getClassType()->id();
                sawTroopHalo = sawTroopHalo || halo->isVisible();
            }
        }
    }
    // Without this the loop could pass with no troop held at all, since hidden would then match
    // inactive throughout.
    EXPECT_TRUE(sawTroopHalo);
}

/// The next round's record, as the fight scene would find it when it opens again.
class NextRound {
public:
    // Has to exist before the switch is asked for, as the hook fills info at that moment; until
    // then info is null. The hook keeps a pointer to this object, so it must stay where it is
    // until the switch has come.
    NextRound() {
        SceneManager::sharedManager()->hooks().onSwitchAsked = [this] {
            info = blackboard().getValue<std::shared_ptr<FightInfoData>>(MyProtocal::kFightData);
        };
        SceneManager::sharedManager()->hooks().makeScene = [](SceneType) { return nullptr; };
    }

    // The default of -1 tells a missing entry from a real 0, which the first round of a special
    // boss fight does write.
    int index() const { return blackboard().getValue<int>(MyProtocal::kIndex, -1); }
    int count() const { return blackboard().getValue<int>(MyProtocal::kCount, -1); }
    bool revivesHero() const { return blackboard().getValue<bool>(MyProtocal::kHeroResurrection); }
    // Reads through info, so it may be called only after the switch has been caught.
    std::size_t ownFighters() const {
        return info->selfLayout->getArmyInfo()->getUnitInfos().size();
    }

    std::shared_ptr<FightInfoData> info;
};

/// The ogre king's lair: a boss with his guards.
constexpr unsigned kLair = 10002;

// The caller loads the assets first and makes sure that the lair and its army exist, as both are
// used here unchecked. The fight is not started.
TestField& showLair(GameDriver& game, const std::shared_ptr<BattleLayout>& lair) {
    TestField& field = TestField::show(game);
    field.fill(true, makeArmy(ClassType::hero_elf_none, ClassType::pikeman_none));
    WarHelper::createArmy(*lair->getArmyInfo(), false, true);
    return field;
}

// Puts the lair in as the single layout and starts at stage 0. The stages of a boss fight are
// counted by bossRound, not by the number of layouts.
std::shared_ptr<FightInfoData> makeBossFight(const std::shared_ptr<BattleLayout>& lair) {
    auto info = std::make_shared<FightInfoData>();
    info->enemyLayouts = {lair};
    info->bossRound = 0;
    return info;
}

// Throws when there is no boss, so that a test stops there and does not go on with an empty
// reference.
RenderUnit& findBoss(const RenderArmy& army) {
    for (const auto& view : army.getRenderUnits()) {
        if (view->getClassType()->isBoss()) return *view;
    }
    throw std::logic_error("no boss on the field");
}

// With true the player's whole side falls; with false only the hero and the fighters on row 0 do.
class BossRounds : public testing::TestWithParam<bool> {};

// When the boss wins a stage of a map's boss fight, its side pushes on by half a screen and the
// scene follows it. The fallen hero comes back only when nobody else is left.
TEST_P(BossRounds, ThePlayersSideFallsAndTheBossPushesOn) {
    const bool isWipedOut = GetParam();
    GameDriver game;
    TestField::loadAssets(game);
    const auto lair = ConfigsManager::sharedInstance().getBattleLayoutByformationId(kLair);
    ASSERT_TRUE(lair && lair->getArmyInfo());
    TestField& field = showLair(game, lair);
    field.start();
    game.wait(1);

    UnitArmy& own = field.battle().getLeftArmy();
    own.getHero()->toDead();
    // Walks a copy of the list, because toDead can change who counts as alive during the loop.
    for (Unit* unit : UnitList(own.getAliveUnits())) {
        if (isWipedOut || unit->getInfo().bottom == 0) unit->toDead();
    }
    game.wait(2);
    const std::size_t survivors = own.getAliveUnits().size();
    std::vector<Skeleton*> standing;
    for (const auto& view : field.army().getRenderUnits()) {
        if (view->isLeftInBattle() && view->isAlive()) standing.push_back(view->getSkeleton());
    }
    ASSERT_EQ(standing.empty(), isWipedOut);

    RenderUnit& boss = findBoss(field.army());
    const float halfScreen = WarHelper::getVisibleWidth() / 2;
    // Worked out before the switcher moves anything. On a field 960 wide, a boss that starts at x
    // 700 must end at 220.
    const float bossGoal =
        RenderUnitHelper::getStartingPoint(boss.getUnitInfo(), false).x - halfScreen;
    NextRound next;
    field.getBattleLayer()->getWarBackGround()->showBossNextBackGround();
    field.switcher = engine::create<FightRoundBossSwitcher>(field.army(), makeBossFight(lair));
    EXPECT_EQ(field.switcher->getSelfHeroPosition(), Vec2(-100, -100));
    game.wait(1.5f);
    if (!isWipedOut) game.screenshot("battle_view/boss_round");
    game.wait(0.6f);
    EXPECT_NEAR(boss.getSkeleton()->getPositionX(), bossGoal, 0.5f);
    for (const Skeleton* figure : standing) EXPECT_FALSE(figure->isVisible());

    game.waitUntil([&] { return next.info != nullptr; }, "the next round");
    // The field moves right by the same half screen that the boss walked to the left, which brings
    // the boss back to where it started on the screen.
    EXPECT_NEAR(field.getPositionX(), halfScreen, 0.5f);
    EXPECT_EQ(next.info->bossRound, 1);
    EXPECT_EQ(next.index(), 1);
    // The count is 3 although the list holds one layout: it stands for the stages of the fight,
    // not for the size of the list.
    EXPECT_EQ(next.count(), 3);
    ASSERT_EQ(next.info->enemyLayouts.size(), 1u);
    EXPECT_EQ(next.info->enemyLayouts[0]->getFormationLeve(), lair->getFormationLeve());
    EXPECT_EQ(next.revivesHero(), isWipedOut);
    // After a wipe-out the revived hero is the one fighter left. Otherwise the survivors go on
    // without him.
    EXPECT_EQ(next.ownFighters(), isWipedOut ? 1 : survivors);
}

INSTANTIATE_TEST_SUITE_P(Rounds, BossRounds, testing::Bool());

// A special boss fight opens with both sides walking in from beyond the screen's edges, and the
// first round takes the whole of the player's army, the fallen too.
TEST(Rounds, ASpecialBossAndTheArmyWalkInFromBeyondTheEdges) {
    GameDriver game;
    TestField::loadAssets(game);
    const auto lair = ConfigsManager::sharedInstance().getBattleLayoutByformationId(kLair);
    ASSERT_TRUE(lair && lair->getArmyInfo());
    TestField& field = showLair(game, lair);
    const float entry = 0.55f * WarHelper::getVisibleWidth();

    // Place is where the figure must end up. Shift is how far from it the figure starts: negative
    // on the left side, positive on the right. On a field 960 wide it is 528 either way.
    struct Figure {
        Skeleton* skeleton;
        Vec2 place;
        float shift;
    };
    std::vector<Figure> figures;
    for (const auto& view : field.army().getRenderUnits()) {
        const bool onLeft = view->isLeftInBattle();
        figures.push_back({view->getSkeleton(),
                           RenderUnitHelper::getStartingPoint(view->getUnitInfo(), onLeft),
                           onLeft ? -entry : entry});
    }
    // The pet is added by hand because it is not taken from the render units. Its place is read
    // now, before the switcher moves it out.
    Skeleton* pet = field.army().getWarPet(true)->getSkeleton();
    figures.push_back({pet, pet->getPosition(), -entry});

    auto* entrance = engine::create<FightRoundBossSPSwitcher>(field.army(), makeBossFight(lair));
    field.switcher = entrance;
    // No time has passed yet: creating the switcher must by itself put the figures beyond the
    // edges.
    for (const Figure& figure : figures) {
        EXPECT_NEAR(figure.skeleton->getPositionX(), figure.place.x + figure.shift, 0.5f);
    }
    game.wait(2);
    for (const Figure& figure : figures) {
        // After 2 seconds half of the way is left, give or take a twentieth of the whole: 264 of
        // 528, within about 26. At 4.1 seconds the figures must have arrived.
        EXPECT_NEAR(figure.skeleton->getPositionX(), figure.place.x + figure.shift / 2,
                    std::fabs(figure.shift) * 0.05f);
    }
    game.wait(2.1f);
    for (const Figure& figure : figures) {
        EXPECT_NEAR(figure.skeleton->getPositionX(), figure.place.x, 0.5f);
        EXPECT_NEAR(figure.skeleton->getPositionY(), figure.place.y, 0.5f);
    }
    // The camera has to hold still until the walk is over, and then move once.
    EXPECT_EQ(field.cameraMoves, 0);
    game.waitUntil([&] { return field.cameraMoves > 0; }, "the camera");
    EXPECT_EQ(field.cameraMoves, 1);

    NextRound next;
    // One pikeman falls before the hand-over and is still counted in it. The hero is alive, so no
    // resurrection is asked for.
    RenderUnitHelper::findUnit(0, 0, true)->getLogicUnit().toDead();
    entrance->nextScene();
    ASSERT_NE(next.info, nullptr);
    EXPECT_EQ(next.info->bossRound, 0);
    EXPECT_EQ(next.index(), 0);
    EXPECT_EQ(next.count(), 3);
    EXPECT_EQ(next.ownFighters(), field.battle().getLeftArmy().getAllUnits().size());
    EXPECT_FALSE(next.revivesHero());
}

}  // namespace
}  // namespace vh::test
