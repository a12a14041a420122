/*
 * Carries a battle from one round to the next. Starting a switcher pauses the fight and turns the
 * figures on the field into walkers or dying figures; each frame then moves them until the last
 * walker has arrived. That triggers a slide, whose callback builds a copy of the fight's record
 * with renewed fighters, puts it on the blackboard and runs the fight scene again. The boss
 * variants keep this frame loop and replace who walks, what slides and how the next record is
 * made; the special boss opening ends its slide with a camera move, and its round starts
 * separately.
 */
#include "game/battle_view/rounds/fight_round_switcher.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/records/army_info.h"
#include "battle/units/unit_army.h"
#include "config/combat_types.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/war_helper.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/battle_layout.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr Vec2 kOffScreen = {-100, -100};
constexpr float kSlideTime = 1;
constexpr float kSlideEase = 3;
// How far from their places figures start to walk in, in screen widths.
constexpr float kNextEnemyDistance = 0.35f;
constexpr float kBossEntryDistance = 0.55f;
// So low that half a screen would take far longer than RoundWalker::march allows, so the pet
// arrives after the longest march time, at the fastest pace.
constexpr float kPetSpeed = 1;

float getHalfScreen() {
    return WarHelper::getVisibleWidth() / 2;
}

/// In pixels a second.
float getWalkSpeed(const RenderUnit& view) {
    // The configured speed counts grid cells, so the cell size turns it into pixels.
    return WarHelper::kGridSize * view.getUnitInfo().classConfig->speed;
}

Skeleton* getOwnPet(const RenderArmy& army) {
    const RenderWarPet* pet = army.getWarPet(true);
    return pet ? pet->getSkeleton() : nullptr;
}

/// The same fighter as it was before the round: unhurt, and on its starting cells.
std::shared_ptr<UnitInfo> renew(const UnitInfo& row) {
    // The record is rebuilt from its data instead of being copied, which drops what the fight did
    // to it. The three flags below are then carried over by hand.
    std::shared_ptr<UnitInfo> fresh = ArmyInfo::createUnitInfo(row.getData(), kReplayVersion);
    fresh->canDrag = row.canDrag;
    fresh->aiHero = row.aiHero;
    fresh->taskNoDie = row.taskNoDie;
    return fresh;
}

void dressHero(Skeleton& skeleton, const HeroInfo& row) {
    UnitSkeletonFactory::changeHeroLook(row.unitType, &skeleton, row.lookIds, row.equipAttrs,
                                        row.legendSuit);

    // These figures have no RenderHero that would hide the strings on each frame, so it is done
    // here.
    if (row.classType == ClassType::hero_elf_none &&
        EquipPackData::getAttackType(row.lookIds, row.classType) != AttackType::at_sword) {
        RenderHero::hideBowStrings(skeleton);
    }
}

// A distance of 0 moves nothing and simply delays the callback by kSlideTime.
Action* slide(float distance, Callback<void(Node*)> done) {
    return sequence(easeInOut(moveBy(kSlideTime, {distance, 0}), kSlideEase),
                    call(std::move(done)));
}

}  // namespace

FightRoundSwitcher::FightRoundSwitcher() = default;
FightRoundSwitcher::~FightRoundSwitcher() = default;

// The virtual steps run here and not in the constructor, where the overrides of the derived
// switchers would not be reached.
bool FightRoundSwitcher::init(RenderArmy& army, std::shared_ptr<FightInfoData> info) {
    army_ = &army;
    info_ = std::move(info);

    army.pauseFight(true);
    initCurrentWarData();
    initNextWarDatas();
    return true;
}

Vec2 FightRoundSwitcher::getSelfHeroPosition() const {
    return selfHero_ ? selfHero_->getPosition() : kOffScreen;
}

void FightRoundSwitcher::letDie(RenderUnit& view) {
    // From here on the dying figure sets the skeleton's colour itself as it fades.
    view.getColor().clearAttached();
    dying_.emplace_back(*view.getSkeleton());
}

void FightRoundSwitcher::initCurrentWarData() {
    for (const auto& view : army_->getRenderUnits()) {
        Skeleton& figure = *view->getSkeleton();
        // Fighters that fell during the round neither walk nor die a second time.
        if (!view->isAlive()) continue;

        if (!view->isLeftInBattle()) {
            letDie(*view);
            continue;
        }

        figure.restoreColor();
        // The target lies half a screen beyond the starting place, because the layer later slides
        // back by as much. With a width of 800 and a starting x of 100 the figure walks to 500,
        // and the slide of -400 shows it at 100 again. The height stays as it is.
        const float x = RenderUnitHelper::getStartingPoint(view->getUnitInfo(), true).x;
        const Vec2 target = {getHalfScreen() + x, figure.getPositionY()};
        walkers_.push_back(RoundWalker::march(figure, target, getWalkSpeed(*view), true));
        if (view->getLogicUnit().isHero()) selfHero_ = &figure;
    }

    if (Skeleton* pet = getOwnPet(*army_)) {
        const Vec2 target = pet->getPosition() + Vec2{getHalfScreen(), 0};
        walkers_.push_back(RoundWalker::march(*pet, target, kPetSpeed, true));
    }
}

void FightRoundSwitcher::initNextWarDatas() {
    // Without a further layout nobody marches in, but the survivors still walk and the scene still
    // changes.
    const std::shared_ptr<BattleLayout> layout = info_->getEnemyLayout(info_->currentIndex + 1);
    if (!layout || !layout->getArmyInfo()) return;

    for (const auto& row : layout->getArmyInfo()->getUnitInfos()) {
        if (!row->isWall() && !row->isWarPet()) addNextEnemy(*row);
    }
}

// Builds a bare figure with no fighter behind it. It goes into nextEnemies_, which update moves
// but does not wait for, so an enemy still on its way does not hold up the switch.
void FightRoundSwitcher::addNextEnemy(const UnitInfo& row) {
    Skeleton* figure = UnitSkeletonFactory::creatUnitSkeleton(row, false, army_->getSpineBatch());
    if (!figure) return;

    SkeletonFactory::changeSkeletonWithSkinKey(figure, unit_red_colorkey);
    if (const auto* hero = dynamic_cast<const HeroInfo*>(&row)) dressHero(*figure, *hero);
    WarHelper::addSkeletonHS_Unit(figure, row.bottom, row.front, row.height);

    // Shifted by half a screen like the survivors' targets, so the same slide brings both sides to
    // their places. With a width of 800 the enemy starts 280 pixels to the right of this point.
    const Vec2 target = RenderUnitHelper::getStartingPoint(row, false) + Vec2{getHalfScreen(), 0};
    nextEnemies_.push_back(
        RoundWalker::enter(*figure, target, kNextEnemyDistance * WarHelper::getVisibleWidth()));
}

void FightRoundSwitcher::update(float dt) {
    for (DyingFigure& figure : dying_) figure.update(dt);
    for (RoundWalker& enemy : nextEnemies_) enemy.update(dt);
    for (RoundWalker& walker : walkers_) walker.update(dt);

    // With no walkers at all the test holds, and the switch goes on at the first update.
    if (started_ || !std::ranges::all_of(walkers_, &RoundWalker::hasArrived)) return;

    // Figures are still updated after this, so they go on standing or fading during the slide, but
    // onArrived is not called again.
    started_ = true;
    onArrived();
}

void FightRoundSwitcher::onArrived() {
    // Only the battle layer slides here, whereas slideScene moves the whole running scene.
    army_->getWarController().getBattleLayer()->runAction(
        slide(-getHalfScreen(), {this, &FightRoundSwitcher::changeScene}));
}

void FightRoundSwitcher::slideScene(float distance, Callback<void(Node*)> done) {
    Director::get().getRunningScene()->runAction(slide(distance, std::move(done)));
}

UnitList FightRoundSwitcher::collectSurvivors(bool reviveHero) const {
    const UnitArmy& own = army_->getBattleManager()->getLeftArmy();
    UnitList survivors = own.getAliveUnits();

    // The hero is missing from the living units, so it is added by hand, and the blackboard is
    // told of the revival. The flag is put there only if the hero had really fallen.
    if (reviveHero && own.getHero() && !own.getHero()->isAlive()) {
        survivors.push_back(own.getHero());
        blackboard().putValue(MyProtocal::kHeroResurrection, true);
    }
    return survivors;
}

std::shared_ptr<FightInfoData> FightRoundSwitcher::carryOver(const UnitList& fighters) const {
    auto army = std::make_shared<ArmyInfo>();
    for (const Unit* fighter : fighters) {
        // Other kinds of fighters are left behind.
        if (fighter->isHero() || fighter->isUnit()) army->addUnitInfo(renew(fighter->getInfo()));
    }

    std::shared_ptr<FightInfoData> next = info_->getCopy();
    // The copy gets a layout of its own, so the army of info_ is not replaced.
    next->selfLayout = std::make_shared<BattleLayout>();
    next->selfLayout->setArmyInfo(std::move(army));
    return next;
}

void FightRoundSwitcher::runRound(std::shared_ptr<FightInfoData> info, int index, int count) {
    // The new scene gets its record, round and number of rounds through the blackboard, so they
    // are stored before it runs.
    blackboard().putValue(MyProtocal::kFightData, info);
    blackboard().putValue(MyProtocal::kIndex, index);
    blackboard().putValue(MyProtocal::kCount, count);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::BattleSwitch);
}

void FightRoundSwitcher::changeScene() {
    const std::shared_ptr<FightInfoData> next = carryOver(collectSurvivors(true));
    // Moves on to the layout from which initNextWarDatas took the marching enemies: after index 0,
    // both use index 1.
    ++next->currentIndex;
    runRound(next, next->currentIndex, next->getEnemyLayoutCout());
}

// A map's boss

const UnitInfo* FightRoundBossSwitcher::drawNextLayout() {
    // Picks a random layout of the current formation level, or id 0 if the level has none. On the
    // early returns info_ keeps its enemies, and the boss walks to its own starting place.
    const std::shared_ptr<BattleLayout> current = info_->getCurrentEnemyLayout();
    if (!current) return nullptr;

    const ConfigsManager& configs = ConfigsManager::sharedInstance();
    const auto ids = configs.getBattleLayoutIDsByformationLevel(current->getFormationLeve());
    const unsigned id = ids.empty() ? 0 : ids[MathUtils::randomInt(static_cast<int>(ids.size()))];
    const std::shared_ptr<BattleLayout> next = configs.getBattleLayoutByformationId(id);
    if (!next || !next->getArmyInfo()) return nullptr;

    // The drawn layout becomes the only one, and carryOver later copies it into the next round.
    // Holding it here also keeps the returned row alive.
    info_->enemyLayouts = {next};
    info_->currentIndex = 0;

    const UnitInfo* boss = nullptr;
    for (const auto& row : next->getArmyInfo()->getUnitInfos()) {
        // If several rows are bosses, the last one counts.
        if (row->unitType == GlobalType::boss) boss = row.get();
    }
    return boss;
}

void FightRoundBossSwitcher::initCurrentWarData() {
    // Must come before the loop, which needs the next boss's place.
    const UnitInfo* nextBoss = drawNextLayout();

    for (const auto& view : army_->getRenderUnits()) {
        if (!view->isAlive()) continue;

        // Here it is the player's figures that fall. Only the view is affected: the fighters
        // themselves stay alive, and changeScene still collects them.
        if (view->isLeftInBattle()) {
            letDie(*view);
            continue;
        }

        const UnitInfo& own = view->getUnitInfo();
        // The boss walks to where the next layout puts its boss, the other enemies to their own
        // places.
        const UnitInfo& place = nextBoss && own.classType->isBoss() ? *nextBoss : own;
        Skeleton& figure = *view->getSkeleton();
        // Half a screen to the left, which the slide to the right makes up for. The height changes
        // by the difference in rows: from bottom 2 to bottom 4 it is two grid cells.
        const Vec2 target = {
            RenderUnitHelper::getStartingPoint(place, false).x - getHalfScreen(),
            figure.getPositionY() + (place.bottom - own.bottom) * WarHelper::kGridSize};
        walkers_.push_back(RoundWalker::march(figure, target, getWalkSpeed(*view), false));
    }
}

void FightRoundBossSwitcher::onArrived() {
    slideScene(getHalfScreen(), {this, &FightRoundBossSwitcher::changeScene});
}

void FightRoundBossSwitcher::changeScene() {
    // A fallen hero is revived only if nobody else is left; otherwise the survivors go on without
    // it.
    const bool isWipedOut = army_->getBattleManager()->getLeftArmy().getAliveUnits().empty();
    const std::shared_ptr<FightInfoData> next = carryOver(collectSurvivors(isWipedOut));
    ++next->bossRound;
    runRound(next, next->bossRound, kBossRounds);
}

// A special boss

void FightRoundBossSPSwitcher::initCurrentWarData() {
    // With a width of 800 each figure starts 440 pixels from its place, the player's side to the
    // left and the enemy to the right.
    const float distance = kBossEntryDistance * WarHelper::getVisibleWidth();

    for (const auto& view : army_->getRenderUnits()) {
        const bool onLeft = view->isLeftInBattle();
        Skeleton& figure = *view->getSkeleton();
        // The views leave their figures alone during this opening, so the strings are hidden here.
        if (view->getClassType() == ClassType::hero_elf_none &&
            view->getAttackType() != AttackType::at_sword) {
            RenderHero::hideBowStrings(figure);
        }

        const Vec2 place = RenderUnitHelper::getStartingPoint(view->getUnitInfo(), onLeft);
        walkers_.push_back(RoundWalker::enter(figure, place, onLeft ? -distance : distance));
    }

    if (Skeleton* pet = getOwnPet(*army_)) {
        // The pet already stands in its place, so its present position is the target, and enter
        // moves it back from there.
        walkers_.push_back(RoundWalker::enter(*pet, pet->getPosition(), -distance));
    }
}

void FightRoundBossSPSwitcher::onArrived() {
    // No scrolling, just a pause before the camera moves.
    slideScene(0, {this, &FightRoundBossSPSwitcher::finish});
}

void FightRoundBossSPSwitcher::finish() {
    army_->getWarController().moveCamer();
}

void FightRoundBossSPSwitcher::nextScene() {
    const auto next = carryOver(army_->getBattleManager()->getLeftArmy().getAllUnits());
    // FightRoundBossSwitcher::changeScene counts up from here.
    next->bossRound = 0;
    runRound(next, 0, kBossRounds);
}

}  // namespace vh
