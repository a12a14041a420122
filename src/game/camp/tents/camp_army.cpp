/*
 * Runs the army's page: `init` places the scenery, brings in the hero, adds the population counter
 * and fills the places by the fire. `update` then drives the animations, the hero, the soldiers
 * and the queue of donated units, of which at most one sets out per call. The hero comes at once
 * or only at the key point of the teleport animation, so `hero_` can be null for a while, and the
 * methods here test it before use. Donations are announced by an event, and their details wait on
 * the blackboard.
 */
#include "game/camp/tents/camp_army.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net_params.h"
#include "core/shared_map_manager.h"
#include "engine/base/scheduler.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/reveal_delegate.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/tents/camp_hero.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/donate_helper.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;
using InCampStatus = HeroData::InCampStatus;

namespace {

constexpr Vec2 kHousePosition{460, 420};
constexpr Vec2 kCounterPosition{355, 476};
constexpr int kCounterZOrder = 300;
constexpr float kCounterSize = 20;
constexpr float kSecondsBeforeTeleport = 1;

/// Each tent with the level that brings it.
constexpr std::pair<const char*, int> kTents[] = {{"tent2", 10}, {"tent3", 20}, {"tent4", 30}};

Vec2 centred(Vec2 point) {
    return point + Vec2(UIHelper::xOffsetIphone4s(true), 0);
}

}  // namespace

CampArmy::CampArmy(CampGround& ground, int page)
    : ground_(ground),
      page_(*ground.getPage(page)),
      slots_(ground, page_, {1, 2, 3, 4, 5, 6, 7, 8, 9}) {}

CampArmy::~CampArmy() {
    // The status changes before the flush, so that anything this change queues is sent along with
    // the rest.
    player().setInCampStatus(InCampStatus::Away);
    AsynchManager::Instance()->flush();
}

void CampArmy::init() {
    // This is read before `welcomeHero`, because `createHero` hands the flag to the hero and
    // decides by it whether he starts at once. Reading also removes the entry, so the next visit
    // does not count as a lost fight again.
    hasLostFight_ = blackboard().getAndRemoveValue<int>(NetParams::kFailMap) != 0;

    addScenery();
    welcomeHero();
    addCounter();
    slots_.fill(player().getArmyData()->getAllRecruitedUnits());

    EventUtil::addListener(this, &CampArmy::onDonateFinished, MyProtocal::Msg_Donate_Finished);
    EventUtil::addListener(this, &CampArmy::onFlashHeroEquip, MyProtocal::kEventFlashHeroEquip);
}

void CampArmy::update(float dt) {
    for (AnimItem* item : {fire_, flag_, house_}) item->update(dt);
    if (hero_) hero_->update(dt);
    slots_.update(dt);
    updateCounter();

    if (const ClassType* type = donated_.update(dt)) {
        UnitOutManager::Instance()->addUnitOut(ground_, type, CampHero::BeginPos::ToLeague).init();
    }
}

void CampArmy::onDonateFinished() {
    // Taking the pack off the blackboard keeps the same donation from being queued twice.
    const auto pack = blackboard().getAndRemoveValue<DonateUnitPack>(MyProtocal::kDonate_UnitType);
    for (const DonateUnit& each : pack) donated_.add(each.type, each.count);
}

// The scenery

Vec2 CampArmy::getPlace(const std::string& name) const {
    return page_.getPosition() + UnitOutManager::Instance()->getPosition(name);
}

void CampArmy::addScenery() {
    fire_ = ground_.addItem(spine_camp_fire, getPlace("fire"), AnimItem::kDefaultAni);
    flag_ = ground_.addItem(spine_camp_flag, getPlace("flag"), AnimItem::kDefaultAni);
    house_ = ground_.addItem(spine_camp_army_house, page_.getPosition() + centred(kHousePosition),
                             AnimItem::kDefaultAni);

    for (const auto& [bone, level] : kTents) {
        // A tent shows from its level onwards: at level 20, `tent2` and `tent3` stand and `tent4`
        // is hidden.
        showBones(*house_->getSkeleton(), bone, player().getLevel() >= level);
    }
}

void CampArmy::addCounter() {
    counter_ = MyNumber::create("", kCounterSize);
    counter_->setColor(ccClorWhiteGray);
    counter_->setPosition(page_.getPosition() + centred(kCounterPosition));
    ground_.addChild(counter_, kCounterZOrder);
    ground_.addSign(counter_);
    updateCounter();
}

const std::string& CampArmy::getPopulationText() const {
    return counter_->getString();
}

void CampArmy::updateCounter() {
    // Those who are still in training take up room, but are not here yet.
    const int training = RecruitingManager::getInstance()->getTotalCallingPopulation();
    // With a population of 30, of which 4 are in training, and room for 50, the counter shows
    // "26/50".
    const std::pair population(player().getPopulation() - training, player().getPopulationMax());
    // `std::exchange` stores the new pair and returns the old one, so the text is built again only
    // when a number has changed. The initial {-1, -1} matches no real population, which makes the
    // first call write the text.
    if (std::exchange(shownPopulation_, population) == population) return;

    counter_->setString(HString::format("%d/%d", population.first, population.second));
}

// The hero

CampUnit* CampArmy::getHeroUnit() const {
    return hero_ ? hero_->getUnit() : nullptr;
}

// Without an entry from the scene before, the status is `Back` and the hero is created at once.
// After a teleport the army is told right away that he is back, although he appears later. Any
// other status returns early, and the army is told nothing.
void CampArmy::welcomeHero() {
    const auto status = static_cast<InCampStatus>(blackboard().getAndRemoveValue<int>(
        MyProtocal::kGoHomeInfo, static_cast<int>(InCampStatus::Back)));
    player().setInCampStatus(status);

    if (status == InCampStatus::Back) {
        createHero();
    } else if (status == InCampStatus::Teleported || status == InCampStatus::TeleportedHome) {
        Scheduler::get().scheduleOnce(this, "teleport", {this, &CampArmy::playTeleport},
                                      kSecondsBeforeTeleport);
    } else {
        return;
    }

    player().getArmyData()->herobackcamp();
}

void CampArmy::playTeleport() {
    // The key point is set before the animation starts. The animation gets this object as its
    // delegate, and reports back through `onKeyPoint`, which creates the hero, and `onOver`.
    setKeyPointTime(RevealDelegate::kKeyPointSeconds);
    setKeyPointEnabled(true);

    teleport_ = ground_.playTeleport(getPlace("hero"), 0, this);
    teleport_->setUpdateZOrderEnabled(true);
}

void CampArmy::createHero() {
    const ClassType* type = player().getHeroType();
    if (!type) return;

    hero_ = std::make_unique<CampHero>(ground_, type, hasLostFight_);
    if (hasLostFight_) {
        // The gate sends him off once it is open.
        EventUtil::postEvent(MyProtocal::Msg_Fail_From_Map);
    } else {
        hero_->init();
    }

    // During a teleport the hero is drawn just behind its effect. His automatic z-order is off
    // meanwhile, since it would overwrite that value, and `onOver` turns it on again.
    if (teleport_) {
        getHeroUnit()->setUpdateZOrderEnabled(false);
        getHeroUnit()->setZOrder(teleport_->getZOrder() - 1);
    }
    // An equipment event that came before the hero existed was dropped by the null test, so his
    // look is brought up to date here.
    onFlashHeroEquip();
}

void CampArmy::onOver(const std::string&) {
    if (hero_) getHeroUnit()->setUpdateZOrderEnabled(true);
}

void CampArmy::onFlashHeroEquip() {
    if (hero_) UnitSkeletonFactory::updateSelfHeroLook(getHeroUnit()->getSkeleton());
}

}  // namespace vh
