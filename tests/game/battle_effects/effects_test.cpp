/*
 * Starts battle effects through warEffects() or a real fight, lets game time pass, and checks what
 * is drawn, what is reused and what stays behind. Most tests place fighters, look up the effects
 * of one type with running(), and finish with expectAllToEnd(), so an effect that never ends or
 * leaves a node fails them. The waits are fitted to the length of the effects: changing an
 * effect's timing can fail a test although its logic still holds. PickEffectTest adds a hero and
 * an enemy that stand still, and balls dropped at chosen places.
 */
#include "assets/catalogue/catalogue.h"
#include "battle/heroes/hero_ai.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/units/unit_army.h"
#include "config/battle_records.h"
#include "core/my_protocal.h"
#include "engine/base/notification_center.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"
#include "game/battle_effects/effects_fixture.h"
#include "game/battle_view/effects/aura_effects.h"
#include "game/battle_view/effects/face_effect.h"
#include "game/battle_view/effects/hero_tip_effects.h"
#include "game/battle_view/effects/number_effects.h"
#include "game/battle_view/effects/pick_effects.h"
#include "game/battle_view/effects/plain_effects.h"
#include "game/battle_view/effects/streak_effects.h"
#include "game/battle_view/effects/suspend_overlays.h"
#include "game/battle_view/effects/thrown_effects.h"

namespace vh::test {
namespace {

using engine::Vec2;
using Kind = HeroRedBlueConfig;
using Manager = WarEffectManager;

TEST_F(EffectsTest, EverySkeletonEffectPlaysAndLeavesNothingBehind) {
    const std::vector<void (Manager::*)(Unit&)> onFighters = {
        &Manager::startRebornEffect,
        &Manager::startShieldEffect,
        &Manager::startThornsEffect,
        &Manager::startEquipFlashEffect,
        &Manager::startFlash2Unit,
        &Manager::startElfBlood2MPHit,
        &Manager::startElfBlood2MPGet,
        &Manager::startOrcForward,
        &Manager::startDeadByExploreEffect,
        &Manager::startPurgeEffect,
        &Manager::startPVPendFlyEffect,
        &Manager::startAddHpBallEffect,
        &Manager::startOrcTauntSelf,
        &Manager::startOrcTauntTarget,
        &Manager::startUndeadBloodGetEffect,
        &Manager::startPVPEnemyHeroGetSoul,
        &Manager::startHeroResurrectionEffect};
    const std::vector<void (Manager::*)(BattlePoint)> atPoints = {
        &Manager::startMultiGobinBombEffect, &Manager::startThrowStoneHitEffect,
        &Manager::startUndeadGraveHitEffect, &Manager::startBossOrgeIce,
        &Manager::startBossOrgePoison,       &Manager::startDropPoison,
        &Manager::startFightGuideEffect};

    int count = 0;
    // Gives each effect a fighter of its own in a free cell: even spots go left, odd ones right,
    // seven columns to a row. Spot 17 stands on the right in column 17 / 2 % 7 = 1 and row 17 / 14
    // * 2 % 6 = 2. The 42 calls in this test fill rows 0, 2 and 4 on both sides; a 43rd would
    // begin on row 1.
    const auto next = [&]() -> Unit& {
        const int spot = count++;
        return place(spot % 2 == 0, ClassType::pikeman_none, spot / 2 % 7,
                     spot / 14 * 2 % 6 + spot / 42);
    };
    Entity source;
    for (const auto start : onFighters) (warEffects().*start)(next());
    for (const auto start : atPoints) (warEffects().*start)(next().getPosition());
    for (const int id : {1, 2, 5, 20, 24, 25, 26, 27, 28, 29, 30, 60, 70, 80}) {
        warEffects().onAddEffect(viewOf(next()), static_cast<FrontEffect>(id), source);
    }
    warEffects().startAddMoneyEffect(next(), 120);
    warEffects().startHitNumber(next(), 1234);
    warEffects().startHitNumber(next(), 252);
    warEffects().startHeroTipEffect(0, viewOf(next()));
    warEffects().startWallHitEffect({100, 560}, true);
    warEffects().startWallExploreAt({220, 560}, 0);
    warEffects().startNightmareHitEffect({5, 7}, false);
    warEffects().startCritcalEffect({520, 560}, false);
    warEffects().startNumberEffect({620, 560}, 42);
    warEffects().startSetlayoutSoul({700, 560}, {1000, 520});
    warEffects().startBossOneeyeSpell0({13, 6}, false);

    // Short, so that the picture catches the brief effects together with the long ones.
    game.wait(0.27f);
    game.screenshot("battle_effects/gallery");
    // Started after the picture, so it does not cover the gallery, yet it still has to end and
    // clean up.
    warEffects().startPVPMultiRoundEffect(12);
    expectAllToEnd();
}

TEST_F(EffectsTest, AFinishedEffectIsReusedAndDeploySmokeGoesAtTheStart) {
    warEffects().startWarroarEffect({300, 300});
    // A weak pointer does not keep the effect alive, so it can show later that clear() destroyed
    // it.
    const WeakPtr<Entity> first = running<WarRoarEffect>().at(0);
    expectAllToEnd();
    warEffects().startWarroarEffect({300, 300});
    // The first effect still exists in its pool, so an equal address means the same object and not
    // a new one in freed memory.
    EXPECT_EQ(running<WarRoarEffect>().at(0), first.get());

    warEffects().startDropSmokeEffect({200, 200});
    warEffects().onWarStart();
    EXPECT_TRUE(running<DropUnitSmokeEffect>().empty());
    // The one skeleton left belongs to the roar, which the start of the war does not touch; the
    // smoke's has gone.
    EXPECT_EQ(game.findAll<Skeleton>(&warEffects()).size(), 1U);

    // A spark lies in the shared sprite batch, which outlives the fight.
    warEffects().startSequenEffect({250, 250}, false, image_sp_seq6_spark);
    // The spark is a child of the batch and not of its effect, so clear() has to take it out as
    // well; expectAllToEnd() then finds the batch empty.
    EXPECT_EQ(warEffects().getSpriteNode()->getChildrenCount(), 1U);
    warEffects().clear();
    EXPECT_FALSE(first);
    expectAllToEnd();
}

TEST_F(EffectsTest, ADamageReadsFromLeftToRightOnEitherSideAndKeepsNoOldDigit) {
    // Tells how many quads the number adds to a frame, which is one for each digit shown. The
    // frames run first refresh the renderer's count, so that it no longer holds anything from the
    // previous number.
    const auto drawnQuads = [&](Unit& unit, int damage) {
        game.runFrames();
        const int before = engine::Director::get().getRenderer().getQuadCount();
        warEffects().startHitNumber(unit, damage);
        game.wait(0.3f);
        return engine::Director::get().getRenderer().getQuadCount() - before;
    };
    Unit& own = place(kLeft, ClassType::pikeman_none, 2, 2);
    Unit& enemy = place(kRight, ClassType::pikeman_none, 2, 2);

    for (Unit* unit : {&own, &enemy}) {
        EXPECT_EQ(drawnQuads(*unit, 12345), 5);

        Skeleton& number = *running<HitBloodNumberEffect>().at(0)->getSkeleton();
        // The map sorts the bones by their place on screen, so its first entry is the leftmost
        // digit whichever bone carries it.
        std::map<float, std::string> byX;
        for (const char* name : {"bone1", "bone2", "bone3", "bone4", "bone5"}) {
            byX[number.findBone(name)->getWorldPosition().x] =
                number.findBone(name)->getAttachName();
        }
        // The attachment at index n pictures the digit n. For 12345 the leftmost bone must
        // therefore carry digits[1] and the rightmost digits[5], for a fighter of either side.
        const auto& digits = number.findBone("bone1")->getData().attachments;
        EXPECT_EQ(byX.begin()->second, digits[1].name);
        EXPECT_EQ(byX.rbegin()->second, digits[5].name);
        expectAllToEnd();
    }
    // Zero draws no digit at all. The 7 follows a number of five digits, so a digit kept from that
    // one would raise the count above 1.
    EXPECT_EQ(drawnQuads(own, 0), 0);
    EXPECT_EQ(drawnQuads(own, 7), 1);
}

TEST_F(EffectsTest, HoldsShowOnTheirFightersAndGiveThemBack) {
    using enum SuspendKind;
    const std::array holds = {Stun, OrcStun, Freeze, Pig, FlashHit};
    std::vector<Unit*> own;
    std::vector<Unit*> enemies;
    for (int row = 0; row < 6; ++row) own.push_back(&place(kLeft, ClassType::orge_none, 1, row));
    // Indices 0 to 5 give the cells (1, 0), (1, 3), (3, 0), (3, 3), (5, 0) and (5, 3). On each
    // side the first five fighters are held and the sixth takes the repeated damage.
    for (int index = 0; index < 6; ++index) {
        enemies.push_back(&place(kRight, ClassType::knight_none, 1 + index / 2 * 2, index % 2 * 3));
    }
    startStandstill();

    for (std::size_t index = 0; index < holds.size(); ++index) {
        own[index]->toSuspend(holds[index], 2);
        enemies[index]->toSuspend(holds[index], 2);
    }
    // Stuns a fighter that is already stunned. Both sides otherwise get the same holds, so an
    // effect added by this repeat would upset the counts below.
    own[0]->toSuspend(Stun, 2);
    skills().startDamageRepeatAction(enemies[0], *own[5], 0, 2, FrontEffect::Burn);
    skills().startDamageRepeatAction(own[0], *enemies[5], 0, 2, FrontEffect::Poison);
    game.wait(1.2f);
    game.screenshot("battle_effects/holds");

    EXPECT_EQ(running<UnitStunEffect>().size(), 4U);
    EXPECT_EQ(running<UnitAttachEffect>().size(), 2U);
    // The indices follow the array of holds: own[3] is under Pig and own[4] under FlashHit, and
    // both hide the fighter's own skeleton.
    EXPECT_FALSE(viewOf(*own[3]).getSkeleton()->isVisible());
    EXPECT_FALSE(viewOf(*own[4]).getSkeleton()->isVisible());
    const auto isFinger = [](Skeleton* each) {
        return each->getData().source.ends_with("finger.spine");
    };
    EXPECT_EQ(std::ranges::count_if(game.findAll<Skeleton>(), isFinger), 1);

    expectAllToEnd();
    // After the holds each fighter must be visible, without a tint on its red channel, and free of
    // its pointer to the hold's effect.
    for (const Unit* unit : own) {
        EXPECT_TRUE(viewOf(*unit).getSkeleton()->isVisible());
        EXPECT_EQ(viewOf(*unit).getSkeleton()->getTint().r, 1);
        EXPECT_FALSE(viewOf(*unit).getSuspendEffect());
    }
}

TEST_F(EffectsTest, ProjectilesAreDrawnAndLetGoOfAtFourTimesTheSpeed) {
    for (const bool side : {kLeft, kRight}) {
        int row = 0;
        for (const ClassType* type :
             {ClassType::shooter_arrow, ClassType::shooter_sting, ClassType::shooter_shit,
              ClassType::mask_none, ClassType::zombie_none}) {
            place(side, type, 0, row++);
        }
        place(side, ClassType::goblin_multi, 2, 0);
        place(side, ClassType::goblin_crazy, 2, 2);
        place(side, ClassType::goblin_nipple, 2, 4);
        place(side, ClassType::viking_none, 6, 1);
    }
    // There is no standstill here: the projectiles have to come from fighters that really attack.
    army->startFight();

    game.waitUntil([] { return running<GoblinThrownEffect>().size() >= 2; }, "rockets");
    game.wait(0.25f);
    game.screenshot("battle_effects/projectiles");
    game.wait(0.6f);
    game.screenshot("battle_effects/hits");

    army->setUpdateSpeed(4);
    int mostDrawCalls = 0;
    // The condition also samples the draw calls whenever it is asked, so the maximum covers the
    // fight as it runs and not just its last frame.
    const auto isOver = [&] {
        mostDrawCalls =
            std::max(mostDrawCalls, engine::Director::get().getRenderer().getDrawCalls());
        return battle().isOver();
    };
    game.waitUntil(isOver, "the end of the fight", 60);
    // Guards the batching: many kinds of projectile in the air together must not each cost draw
    // calls of their own.
    EXPECT_LE(mostDrawCalls, 40);
    expectAllToEnd();
}

TEST(StreakArc, TakesItsTimeAndHeightFromTheLine) {
    EXPECT_FLOAT_EQ(StreakArc({0, 0}, {61, 0}).getFlightTime(), 0.2f);
    EXPECT_FLOAT_EQ(StreakArc({0, 0}, {3000, 0}).getFlightTime(), 3);
    // A level line has no height of its own, so its middle shows the arc alone, 61 * 1.7 = 103.7.
    // The upright line below gives 732 / 2 = 366, its plain midpoint, so no arc is added there.
    EXPECT_FLOAT_EQ(StreakArc({0, 0}, {732, 0}).at(0.5f).y, 61 * 1.7f);
    EXPECT_FLOAT_EQ(StreakArc({0, 0}, {0, 732}).at(0.5f).y, 366);
    // With equal ends the line has no length to divide by; the point itself must come back, not a
    // NaN.
    EXPECT_EQ(StreakArc({5, 5}, {5, 5}).at(0.1f), Vec2(5, 5));
}

TEST_F(EffectsTest, BloodHealsOnceOnArrivalAndASoulDoesNot) {
    Unit& receiver = place(kLeft, ClassType::orge_none, 5, 1);
    Unit& source = place(kRight, ClassType::orge_none, 5, 1);
    // Wounds the receiver first, so that the healing has room below full health.
    receiver.deltaHp(-20);
    const float hp = receiver.getHp_Real();

    warEffects().startUndeadBoold(receiver, source, 5, true);
    expectAllToEnd();
    warEffects().startUndeadBoold(receiver, source, 5, false);
    // In mid-flight the health must be unchanged. At the end it must have risen by exactly 5;
    // healing twice would make it 10. The first run, with true as its last argument, must add
    // nothing.
    game.wait(0.5f);
    EXPECT_EQ(receiver.getHp_Real(), hp);
    expectAllToEnd();
    EXPECT_EQ(receiver.getHp_Real(), hp + 5);
}

TEST_F(EffectsTest, ASkyRockOfTheLeftAnnouncesItsImpactOnce) {
    // Two rocks fall but one impact is expected, so a notice from the right side's rock would fail
    // the test just as a repeated one from the left would.
    int impacts = 0;
    engine::NotificationCenter::get().addObserver(MyProtocal::Msg_HeroSpell_Impact,
                                                  {army, [&impacts] { ++impacts; }});
    warEffects().startSkyRockEffect({10, 3}, kLeft, 1);
    warEffects().startSkyRockEffect({4, 3}, kRight, 0);
    warEffects().startSpellEffect({200, 300}, true);

    game.wait(0.7f);
    game.screenshot("battle_effects/spell");
    EXPECT_TRUE(game.find<engine::ColorLayer>());
    // 0.7 + 2.1 = 2.8 seconds after the start the rock must still not have announced anything: the
    // notice belongs to the impact, not to the launch.
    game.wait(2.1f);
    EXPECT_EQ(impacts, 0);

    expectAllToEnd();
    EXPECT_EQ(impacts, 1);
    EXPECT_FALSE(game.find<engine::ColorLayer>());
}

class PickEffectTest : public EffectsTest {
protected:
    // The initialisers of hero and enemy run before this body, so both are already placed when
    // startStandstill() goes through the placed fighters. The hero's automatic play is turned off
    // because it would pick up balls by itself.
    PickEffectTest() {
        startStandstill();
        hero.getHeroAI()->activeDeposit(false);
    }

    template <class Item>
    Skeleton& drop(int kind, float x) {
        // An item appears where its enemy stands, so the enemy is moved to x for the spawn and
        // then out of the way to 14. The skeleton returned is that of the last running pick
        // effect, taken to be the one just added.
        enemy.setX(x);
        army->onBattle_AddPickItem(*battle().getPickManager().spawn<Item>(kind, kind, enemy));
        enemy.setX(14);
        return *running<PickEffect>().back()->getSkeleton();
    }

    Hero& hero = *place(kLeft, ClassType::hero_orc_none, 5, 2).asHero();
    Unit& enemy = place(kRight, ClassType::orge_none, 6, 2);
};

TEST_F(PickEffectTest, ATappedBallFliesToTheHeroAndTheOthersDarkenAndExpire) {
    // Half the health goes, so that the red ball's healing can be measured.
    hero.deltaHp(-hero.getHp_Real() / 2);
    const Vec2 red = drop<RedBluePickItem>(Kind::kRed_Small, 5).getPosition();
    drop<RedBluePickItem>(Kind::kBlue_Small, 6.2f);
    // Relies on the kinds from kBomb_Small to kAddHP_Small being consecutive. Each ball lies 1.2
    // further right, from 7.4 on, so that a tap on the red one at 5 cannot mean another.
    for (int kind = Kind::kBomb_Small; kind <= Kind::kAddHP_Small; ++kind) {
        drop<OtherPickItem>(kind, 7.4f + 1.2f * static_cast<float>(kind - Kind::kBomb_Small));
    }
    game.wait(0.6f);
    game.screenshot("battle_effects/balls");

    const float hp = hero.getHp_Real();
    // This tap lands 200 above the ball and must pick nothing, so all 7 items stay.
    army->touchDown(red + Vec2(0, 200));
    game.wait(0.2f);
    EXPECT_EQ(battle().getPickManager().getActiveEntities().size(), 7U);

    // A tap a little off the ball's position still counts. The ball has to reach the hero before
    // it heals, hence the wait.
    army->touchDown(red + Vec2(-10, 20));
    game.wait(1.2f);
    EXPECT_GT(hero.getHp_Real(), hp + 0.02f * hero.getHp_Orginal());
    EXPECT_EQ(running<PickEffect>().size(), 6U);

    // By now the balls have lain for 0.6 + 0.2 + 1.2 + 5.5 = 7.5 seconds and are dimmed to about
    // half, shortly before they expire.
    game.wait(5.5f);
    EXPECT_NEAR(running<BombPickEffect>().at(0)->getSkeleton()->getTint().r, 0.5f, 0.05f);
    expectAllToEnd();
}

TEST_F(PickEffectTest, AnAutomaticFightPicksABallAfterASecond) {
    hero.getHeroAI()->activeDeposit(true);
    drop<OtherPickItem>(Kind::kIce_Small, 7);

    // The two waits enclose the pick: the ball is still there at 0.9 seconds and gone at 1.3.
    game.wait(0.9f);
    EXPECT_TRUE(battle().getPickManager().isAnyEntityActive());
    game.wait(0.4f);
    EXPECT_FALSE(battle().getPickManager().isAnyEntityActive());
}

TEST_F(PickEffectTest, OnlyTheNewestFreeSpellBubbleStays) {
    hero.setNextSpellNeedMp(true);
    warEffects().startHeroNoneedMPEffect(hero);
    // The second start must send the first bubble away; the wait gives that one time to finish
    // before they are counted.
    warEffects().startHeroNoneedMPEffect(hero);
    game.wait(4);
    EXPECT_EQ(running<HeroTipNoNeedMpEffect>().size(), 1U);

    hero.setNextSpellNeedMp(false);
    expectAllToEnd();
    // Both starts raised the hero's count, so it returns to zero only if the replaced bubble gave
    // its share back too.
    EXPECT_EQ(hero.getNoNeedMpEffectCount(), 0);
}

TEST_F(EffectsTest, FacesAndBadgesTellOfTheEnemy) {
    const std::array types = {ClassType::orge_none, ClassType::pikeman_none,
                              ClassType::shooter_none, ClassType::mask_none, ClassType::bear_none};
    std::size_t uneven = 0;
    for (int index = 0; index < std::ssize(types); ++index) {
        warEffects().startEnemyLevelEffect(place(kRight, types[index], index + 1, index % 2 * 2));
        // Adds 1 for each type whose relation to the pikeman is not even. The expected number of
        // faces thus follows the game's own relation and need not be changed with it.
        uneven += FaceEffect::ralation(ClassType::pikeman_none, types[index]) !=
                  FaceEffect::Relation::Even;
    }
    army->createWall(1000, kRight);

    RestraintFaces* faces = warEffects().createFaceEffect(battle().getRightArmy());
    army->getParent()->addChild(faces, 30);
    faces->showFaceEffect(ClassType::pikeman_none);
    game.wait(2.9f);
    game.screenshot("battle_effects/faces");

    // Were every relation even, the next check would pass with no face shown at all.
    EXPECT_GT(uneven, 0U);
    EXPECT_EQ(game.findAll<engine::Sprite>(faces).size(), uneven);
    faces->hideFaceEffect();
    EXPECT_FALSE(game.find<engine::Sprite>(faces));

    // The badges were started before the faces: all must still run after 2.9 seconds and be gone
    // after 2.9 + 1.2 = 4.1.
    EXPECT_EQ(running<EnemyLevelEffect>().size(), types.size());
    game.wait(1.2f);
    EXPECT_TRUE(running<EnemyLevelEffect>().empty());
}

}  // namespace
}  // namespace vh::test
