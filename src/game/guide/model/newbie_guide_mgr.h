#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "game/guide/model/guide_slot.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

class GuideLesson;
class ItemBase;
struct GuideProps;
enum class BoxResult;

/// The tutorial's director: it knows which lessons are done and which are running, keeps that with
/// the account, decides which one a scene opens, and runs it. Screens ask it before they act.
///
/// A slot for which no lesson is installed never opens and is never waited for.
class NewbieGuideMgr : public Trackable {
public:
    using Node = engine::Node;

    // The hero creation screen puts up the first lesson's widgets on the one event, and shows the
    // hero's description on the other.
    static constexpr const char* kMsgShowCreateHero = "guide_show_create_hero";
    static constexpr const char* kMsgCreateHeroClosed = "guide_create_hero_closed";

    static NewbieGuideMgr* SharedManager();

    void installLesson(GuideSlot slot, std::unique_ptr<GuideLesson> lesson);
    /// Null for a slot without a lesson.
    GuideLesson* getLesson(GuideSlot slot) const { return lessons_[index(slot)].get(); }

    /// Restores the progress from the client state, after a login.
    void init();
    /// Until the next `init` every lesson counts as done.
    void reset();
    void update(float dt);

    // Progress

    bool isDone(GuideSlot slot) const { return doneFlags_[index(slot)]; }
    void setDone(GuideSlot slot) { doneFlags_[index(slot)] = true; }
    /// Whether its lesson is still to come.
    bool isPending(GuideSlot slot) const { return lessons_[index(slot)] && !isDone(slot); }
    bool isActive(GuideSlot slot) const { return activeBits_[index(slot)]; }
    void activate(GuideSlot slot) { activeBits_[index(slot)] = true; }
    bool isGuiding() const { return activeBits_.any(); }
    /// Stops every lesson.
    void resetState() { activeBits_.reset(); }

    /// Uploads which lessons are done. The two numbers are stored too, but never read.
    void save(int guideType, int guideStep);
    void c2s_recordlog(GuideMilestone step);

    // What the player has found out alone needs no lesson.

    bool getGuideIsIdentify() const { return guideIsIdentify_; }
    void setGuideIsIdentify(bool done);
    bool getGuideIsUnlockSkill() const { return guideIsUnlockSkill_; }
    void setGuideIsUnlockSkill(bool done);
    bool getGuideIsDecorate() const { return guideIsDecorate_; }
    void setGuideIsDecorate(bool done);
    bool getGuideIsCompose() const { return guideIsCompose_; }
    void setGuideIsCompose(bool done);

    // Openers. Those with a result answer whether a lesson has started.

    bool open(GuideSlot slot, Node* scene);

    void open_guide_1_selectHero(Node* scene);
    void close_guide_1();

    /// Not while a sales dialog is open. `lostFight`: the player comes from a lost map fight.
    void open_entercamp_guide(Node* campScene, bool lostFight);
    void open_entermap_guide(Node* mapScene);

    bool open_guide_22_firstFight(Node* scene) { return open(GuideSlot::FirstFight, scene); }
    bool open_guide_5_first_finishMap(Node* scene) {
        return open(GuideSlot::FirstFinishMap, scene);
    }
    bool open_guide_10_PVP(Node* scene) { return open(GuideSlot::FirstPvp, scene); }
    bool open_guide_13_buymovepoint();
    bool open_guide_14_firstTask(Node* scene) { return open(GuideSlot::FirstTask, scene); }
    bool open_guide_15_taskSpNode(Node* scene) { return open(GuideSlot::TaskSpecialUnit, scene); }
    bool open_guide_16_transfer(Node* scene, int unitClass);
    bool open_guide_17_hitEnemy(Node* scene) { return open(GuideSlot::HitEnemy, scene); }
    bool open_guide_18_map2TipFoot(Node* scene) { return open(GuideSlot::Map2Footprints, scene); }
    bool open_guide_first_inlay_just_judge() { return isDue(GuideSlot::FirstInlay); }
    bool open_guide_first_inlay(Node* scene) { return open(GuideSlot::FirstInlay, scene); }

    // What the screens ask

    /// Whether a lesson waits in the camp, so that the next map change must end there.
    bool isGuideForce2Camp() const;
    /// Whether the map change has to wait for the notice of a new pet; it is made once the notice
    /// comes. A second change meanwhile goes through.
    bool isCheckPetUnlock(int mapId, engine::Vec2 point, bool flag);
    bool can_pet_mine() const;
    bool isPrepareGuide();

    bool wait_map_dialog() const;
    void end_map_dialog(BoxResult result);

    bool is_guide_buyMovePointing() const { return isActive(GuideSlot::BuyMovePoints); }
    bool isFinishGuide13() const { return !isPending(GuideSlot::BuyMovePoints); }
    bool is_guide6_wait() const { return isActive(GuideSlot::Map2ToCamp); }
    bool isGuide7guiding() const { return isActive(GuideSlot::CampPumpkin); }
    bool is_guide11ing() const { return isActive(GuideSlot::Equip); }
    bool is_Guide2_guidemap() const { return isActive(GuideSlot::TutorialMap); }
    bool is_guiding_pet_ming() const { return isActive(GuideSlot::PetMine); }
    bool is_Guide_42_UnlockUnit() const;

    // Of retired lessons, which never run.
    static bool is_guide_41_finished() { return true; }
    static bool is_guide42_step7003() { return false; }
    static bool isUsingClearFog() { return false; }
    static bool open_guide_healer(Node* /*scene*/, bool /*flag*/) { return false; }
    static bool isOnHealerGuide() { return false; }
    static bool isOnHealerChangeAp() { return false; }
    static bool isHealerGuideFormMap4move() { return false; }

    /// Swallows a touch: a mask with it lets nothing through while a lesson waits.
    void chick_no_responses(const engine::Touch& /*touch*/) {}

    // What the lessons share

    GuideProps& props() { return *props_; }

    /// Each lesson acts only while the scene in which it opened is running.
    WeakPtr<Node> guideMapScene;
    WeakPtr<Node> guideCampScene;
    WeakPtr<Node> guideWarScene;
    int stepFrames = 0;
    float stepTime = 0;
    /// The gems that the first inlay is made with.
    std::vector<std::shared_ptr<ItemBase>> guideGemList;
    /// The class that the transfer lesson is about.
    int transferClass = 0;

private:
    NewbieGuideMgr();
    ~NewbieGuideMgr() override;

    static std::size_t index(GuideSlot slot) { return static_cast<std::size_t>(slot); }

    bool isDue(GuideSlot slot);
    /// Closes a pending lesson that the player has no need of.
    void skipIf(bool known, GuideSlot slot);
    void updateCreateHero();
    void onMsg_UnlockPet();

    std::array<std::unique_ptr<GuideLesson>, kGuideSlotCount> lessons_;
    std::bitset<kGuideSlotCount> doneFlags_;
    std::bitset<kGuideSlotCount> activeBits_;
    bool restored_ = false;

    bool guideIsIdentify_ = false;
    bool guideIsUnlockSkill_ = false;
    bool guideIsDecorate_ = false;
    bool guideIsCompose_ = false;

    /// A map change held back until the server has handed over an earned pet.
    bool petUnlockPending_ = false;
    int pendingMapId_ = 0;
    engine::Vec2 pendingMapPoint_;
    bool pendingMapFlag_ = false;

    std::unique_ptr<GuideProps> props_;
    WeakPtr<Node> createHeroScene_;
    bool createHeroShown_ = false;
};

}  // namespace vh
