/*
 * Runs the gate and the torches by the road. Donated soldiers are announced by an event, wait in a
 * queue and come in one at a time: an update opens the gate and adds an unseen walker, and the key
 * point of the opening animation sends him off. Every opening plays that same animation, whoever
 * it is for.
 */
#include "game/camp/ground/camp_edge.h"

#include "assets/catalogue/catalogue.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/tents/camp_hero.h"
#include "game/social/model/donate_helper.h"

namespace vh {

using namespace engine;
using BeginPos = RenderUnitOut::BeginPos;

// CampGate

CampGate::CampGate(CampGround& ground, const CampPage& page)
    : ground_(ground), gate_(ground.addItem(spine_camp_gate, page.pointAt(0.5f, 0.5f), kStand)) {
    gate_->setAnimDelegate(&delegate_);

    EventUtil::addListener(this, &CampGate::onDonationsFetched, MyProtocal::Msg_Fetch_Finished);
    EventUtil::addListener(this, &CampGate::open, MyProtocal::Msg_Fail_From_Map);
}

void CampGate::update(float dt) {
    gate_->update(dt);
    if (const ClassType* type = donations_.update(dt)) donatedUnitIn(type);
}

void CampGate::open() {
    gate_->changePlayer(kOpen);
    gate_->setToNextState(kStand);
}

void CampGate::onDonationsFetched() {
    // Reading takes the pack off the blackboard, so a later event does not queue the same soldiers
    // again.
    const auto pack = blackboard().getAndRemoveValue<DonateUnitPack>(MyProtocal::kFetch_UnitType);
    for (const DonateUnit& each : pack) donations_.add(each.type, each.count);
}

void CampGate::donatedUnitIn(const ClassType* type) {
    open();
    // He stays unseen for now: `onKeyPoint` finds him as the latest from the league and starts
    // him.
    UnitOutManager::Instance()->addUnitOut(ground_, type, BeginPos::FromLeague);
}

void CampGate::onKeyPoint(const std::string& state) {
    if (state != kOpen) return;

    // Whoever waits outside comes in, for whomever the gate was opened last.
    CampHero* hero = ground_.getCampLayer()->getCampArmy()->getHero();
    // The gate opens many times, so a hero who is already under way must not be started again.
    if (hero && !hero->getIsInited()) hero->init();

    UnitOutManager::Instance()->startLatestUnitOut(BeginPos::FromLeague);
}

// CampEdge

CampEdge::CampEdge(CampGround& ground, int page) : gate_(ground, *ground.getPage(page)) {}

// CampTorch

CampTorch::CampTorch(CampGround& ground, int page) {
    // Places are measured from the page's position, so the torches follow if the widths of the
    // pages before it change.
    const auto light = [&](Vec2 place) {
        return ground.addItem(spine_camp_torch, ground.getPage(page)->getPosition() + place,
                              AnimItem::kDefaultAni);
    };
    torches_ = {light({328, 369}), light({300, 154})};
}

void CampTorch::update(float dt) {
    for (AnimItem* torch : torches_) torch->update(dt);
}

}  // namespace vh
