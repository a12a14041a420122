/*
 * Keeps one bit per slot for lessons that are done and one for those that are running, and drives
 * the running ones from the scheduler. `reset` marks everything done, `init` then clears and
 * refills the stored slots from the client state, and `save` writes them back. Because `init`
 * clears no slot below the first stored one, it relies on `reset` for the rest. The hero creation
 * lesson is run here directly, without a lesson object.
 */
#include "game/guide/model/newbie_guide_mgr.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/guide/model/guide_lesson.h"
#include "game/guide/model/guide_props.h"
#include "game/player/model/local_server.h"

namespace vh {
namespace {

/// The slots before this one are not stored.
constexpr int kFirstStoredSlot = 3;

// An account is not taught what was added to the tutorial after it began.
constexpr int kFirstVersionWithGuide = 2;
constexpr int kFirstVersionWithPets = 3;
// Must rise when lessons are added, with a matching step in `init`. An account stored at version 2
// gets both the pet lessons and the two newer ones marked done, one at version 3 only the newer
// two, and one at version 4 neither.
constexpr int kCurrentVersion = 4;

void storeFirstTime(void (LocalServer::*store)(bool), bool done) {
    (LocalServer::Instance()->*store)(done);
    LocalServer::Instance()->upload(true);
}

}  // namespace

NewbieGuideMgr* NewbieGuideMgr::SharedManager() {
    static NewbieGuideMgr instance;
    return &instance;
}

// `reset` marks hero creation done along with the rest, so its bit has to be cleared afterwards.
// Later calls of `reset` leave it done.
NewbieGuideMgr::NewbieGuideMgr() : props_(std::make_unique<GuideProps>()) {
    reset();
    doneFlags_.reset(index(GuideSlot::CreateHero));
    engine::Scheduler::get().scheduleUpdate(this);
}

NewbieGuideMgr::~NewbieGuideMgr() = default;

void NewbieGuideMgr::installLesson(GuideSlot slot, std::unique_ptr<GuideLesson> lesson) {
    lessons_[index(slot)] = std::move(lesson);
}

void NewbieGuideMgr::init() {
    const LocalServer& stored = *LocalServer::Instance();
    guideIsIdentify_ = stored.getGuideIsIdentify();
    guideIsUnlockSkill_ = stored.getGuideIsUnlockSkill();
    guideIsDecorate_ = stored.getGuideIsDecorate();
    guideIsCompose_ = stored.getGuideIsCompose();
    // Set before the version check, so that `save` also works for an account too old for the
    // tutorial. Such an account keeps every flag as `reset` left it.
    restored_ = true;

    const int version = stored.getGuideVersion();
    if (version < kFirstVersionWithGuide) return;

    for (int slot = kFirstStoredSlot; slot < kGuideSlotCount; ++slot) doneFlags_.reset(slot);
    setDone(GuideSlot::FirstTask);
    if (version < kFirstVersionWithPets) {
        setDone(GuideSlot::PetEquip);
        setDone(GuideSlot::PetMine);
    }
    if (version < kCurrentVersion) {
        setDone(GuideSlot::SuperBomb);
        setDone(GuideSlot::WearEquip);
    }

    for (const int slot : stored.getGuideTrigger()) {
        // The range check matters because `std::bitset::set` throws for a position outside the
        // set, and a negative slot would convert to a huge one.
        if (slot >= 0 && slot < kGuideSlotCount) doneFlags_.set(slot);
    }
}

void NewbieGuideMgr::reset() {
    doneFlags_.set();
    resetState();
    restored_ = false;

    *props_ = {};
    guideMapScene = guideCampScene = guideWarScene = createHeroScene_ = nullptr;
    createHeroShown_ = false;
    stepFrames = 0;
    stepTime = 0;
    guideGemList.clear();
    transferClass = 0;
    petUnlockPending_ = false;
    // Drops a map change that is still held back, so that a late pet notice cannot carry it out
    // after the reset.
    EventUtil::removeListener(this, MyProtocal::MsgPetUnlockFinish);

    for (const auto& lesson : lessons_) {
        if (lesson) lesson->reset();
    }
}

void NewbieGuideMgr::update(float dt) {
    if (isActive(GuideSlot::CreateHero)) updateCreateHero();
    for (int slot = 0; slot < kGuideSlotCount; ++slot) {
        // The bit is read as the loop reaches it: a lesson started by one in a lower slot runs in
        // the same frame, one in a higher slot starts a lower one for the next frame.
        if (activeBits_[slot] && lessons_[slot]) lessons_[slot]->update(dt);
    }

    props_->update(dt);
}

void NewbieGuideMgr::save(int guideType, int guideStep) {
    // Before `init` everything counts as done, and storing that would end the tutorial for good.
    if (!restored_) return;

    std::vector<int> done;
    for (int slot = kFirstStoredSlot; slot < kGuideSlotCount; ++slot) {
        if (doneFlags_[slot]) done.push_back(slot);
    }

    LocalServer& stored = *LocalServer::Instance();
    stored.setGuideType(guideType);
    stored.setGuideStep(guideStep);
    stored.setGuideVersion(kCurrentVersion);
    stored.setGuideTrigger(std::move(done));
    stored.upload(true);
}

void NewbieGuideMgr::c2s_recordlog(GuideMilestone step) {
    Request("RecordGuideStep", {{"step", step}}).send();
}

void NewbieGuideMgr::setGuideIsIdentify(bool done) {
    // Kept in memory as well as stored, since `open_entercamp_guide` reads this copy to close a
    // pending `Equip` lesson.
    guideIsIdentify_ = done;
    storeFirstTime(&LocalServer::setGuideIsIdentify, done);
}

void NewbieGuideMgr::setGuideIsUnlockSkill(bool done) {
    guideIsUnlockSkill_ = done;
    storeFirstTime(&LocalServer::setGuideIsUnlockSkill, done);
}

void NewbieGuideMgr::setGuideIsDecorate(bool done) {
    guideIsDecorate_ = done;
    storeFirstTime(&LocalServer::setGuideIsDecorate, done);
}

void NewbieGuideMgr::setGuideIsCompose(bool done) {
    guideIsCompose_ = done;
    storeFirstTime(&LocalServer::setGuideIsCompose, done);
}

// The first lesson comes before there is an account to store it with, so it shows every time.
void NewbieGuideMgr::open_guide_1_selectHero(Node* scene) {
    // Activated directly instead of through `open`, so neither an installed lesson nor the done
    // flag is asked for.
    activate(GuideSlot::CreateHero);
    createHeroScene_ = scene;
    createHeroShown_ = false;
}

void NewbieGuideMgr::updateCreateHero() {
    const Node* running = engine::Director::get().getRunningScene();
    // The event waits until the given scene is the running one, and is posted once. Without the
    // null check, a null scene would match the absence of a running scene.
    if (createHeroShown_ || !running || createHeroScene_ != running) return;

    createHeroShown_ = true;
    EventUtil::postEvent(kMsgShowCreateHero);
}

void NewbieGuideMgr::close_guide_1() {
    setDone(GuideSlot::CreateHero);
    props_->release();
    // Clears the active bits of all slots, not just this one.
    resetState();

    if (props_->guideMascot) {
        EventUtil::postEvent(kMsgCreateHeroClosed);
        props_->guideMascot->gone();
    }
    c2s_recordlog(GuideMilestone::HeroChoice);
}

}  // namespace vh
