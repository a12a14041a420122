// Which lesson is due where.

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/guide_lesson.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/box_result.h"
#include "ui/notices/loading_layer.h"

namespace vh {

using enum GuideSlot;

namespace {

constexpr int kUnlockUnitLevel = 2;
/// The pet that the mine lesson sends into the mines.
constexpr int kMinePetType = 2;
/// The server may take long to find the pet that the player has earned.
constexpr int kPetUnlockTimeout = 180;
// Compared with the player's level, and only once the map `kCamp` is won.
constexpr int kHeroSpellsLevel = 5;

bool isWon(int mapId) {
    return MapHelper::isWinforID(mapId);
}

// Shared by the camp opener and `isGuideForce2Camp`, so that the player is sent to the camp under
// the same price condition that opens the lesson there. Coins equal to the cost are enough.
bool canEnterPvp() {
    return isWon(map_id::kPvp) && player().getCoin() >= player().getPvpChangePlayerCost();
}

}  // namespace

bool NewbieGuideMgr::open(GuideSlot slot, Node* scene) {
    // `isPending` comes first because it also proves that a lesson is installed, which makes the
    // dereference valid. A lesson may still refuse to open, and callers then see false.
    return isPending(slot) && lessons_[index(slot)]->open(scene);
}

bool NewbieGuideMgr::isDue(GuideSlot slot) {
    // Asks without starting anything. Unlike `open`, it rules out a lesson that is already
    // running.
    return isPending(slot) && !isActive(slot) && lessons_[index(slot)]->isDue();
}

void NewbieGuideMgr::skipIf(bool known, GuideSlot slot) {
    if (known && isPending(slot)) lessons_[index(slot)]->close();
}

void NewbieGuideMgr::open_entercamp_guide(Node* campScene, bool lostFight) {
    // A running lesson in any slot blocks the whole choice, and the camp scene set earlier stays
    // in place.
    if (isGuiding()) return;
    guideCampScene.reset();

    // One lesson to a visit; the others get their turn later.
    const int level = player().getLevel();
    // Order is priority, and all conditions are worked out before the first lesson is tried. With
    // both `kPets` and `kArena` won, `PetEquip` is tried first; if it is done or refuses to open,
    // the search moves on and may reach `EnterArena`.
    const std::pair<GuideSlot, bool> byPriority[] = {
        {LostFight, lostFight},
        {UnlockUnitCamp, isWon(map_id::kCamp) && level >= kUnlockUnitLevel},
        {PetEquip, isWon(map_id::kPets)},
        {PetMine, player().getHasMine() && can_pet_mine()},
        {CampToPvp, canEnterPvp()},
        {PvpToCamp, isDone(FirstPvp)},
        {EnterBossRush, isWon(map_id::kBossRush)},
        {EnterPumpkin, isWon(map_id::kPumpkin)},
        {EnterArena, isWon(map_id::kArena)},
    };
    for (const auto& [slot, due] : byPriority) {
        if (due && open(slot, campScene)) return;
    }

    // Has to precede the attempt to open, or a player who already knows the subject would still be
    // taught it.
    skipIf(guideIsUnlockSkill_, HeroSpells);
    if (isWon(map_id::kCamp) && level >= kHeroSpellsLevel && open(HeroSpells, campScene)) return;

    skipIf(guideIsIdentify_, Equip);
    // Comes last, and has no condition in this method: the lesson's own `isDue` decides.
    if (isDue(Equip)) open(Equip, campScene);
}

void NewbieGuideMgr::open_entermap_guide(Node* mapScene) {
    guideMapScene.reset();

    const std::pair<int, GuideSlot> byMap[] = {
        {map_id::kTutorial, TutorialMap}, {1, FirstEnterMap}, {2, Map2ToCamp}};
    for (const auto& [mapId, slot] : byMap) {
        // With `fightingID` at 2 only `Map2ToCamp` is tried, and a map outside the table opens
        // nothing. Other running lessons are not checked here.
        if (mapId == MapHelper::fightingID) open(slot, mapScene);
    }
}

bool NewbieGuideMgr::open_guide_13_buymovepoint() {
    return open(BuyMovePoints, engine::Director::get().getRunningScene());
}

bool NewbieGuideMgr::open_guide_16_transfer(Node* scene, int unitClass) {
    // Set before `open`, so that the lesson finds the class when it starts. It is overwritten even
    // if no lesson opens.
    transferClass = unitClass;
    return open(Transfer, scene);
}

bool NewbieGuideMgr::isGuideForce2Camp() const {
    // While the first of the camp's lessons waits, it alone decides.
    if (isPending(UnlockUnitCamp) && isWon(map_id::kCamp)) {
        // Returned either way: if no unit can be unlocked the answer is false, even when a pet
        // lesson is waiting too.
        return UnitLevelManager::getInstance()->canUnlockUnit();
    }

    // While `protectRemain` is above 0 this lesson forces nothing, but the checks below still run.
    if (isPending(CampToPvp) && canEnterPvp() && player().protectRemain <= 0) return true;
    if (isPending(PetEquip) && isWon(map_id::kPets)) return true;
    if (isPending(PetMine) && can_pet_mine()) return true;

    // A running boss rush or arena lesson silences only the checks from here on; the pvp and pet
    // lessons above can still force the camp.
    if (isActive(EnterBossRush) || isActive(EnterArena)) return false;
    if (isPending(EnterBossRush) && isWon(map_id::kBossRush)) return true;
    // A running pumpkin lesson rules out only itself, so the arena may still answer true.
    if (isPending(EnterPumpkin) && !isActive(EnterPumpkin) && isWon(map_id::kPumpkin)) return true;
    return isPending(EnterArena) && isWon(map_id::kArena);
}

bool NewbieGuideMgr::isCheckPetUnlock(int mapId, engine::Vec2 point, bool flag) {
    if (!isWon(map_id::kMine) || isGuiding() || isDone(PetMine) || petUnlockPending_) return false;
    // The second pet is what the mine lesson needs; asking for it is what holds the change.
    if (PetsManager::getPlayerPetWithType(kMinePetType) ||
        !PetsManager::getInstance()->checkPetsLockState()) {
        // Owning the pet already ends the test before `checkPetsLockState` is called, so no wait
        // begins for it.
        return false;
    }

    petUnlockPending_ = true;
    pendingMapId_ = mapId;
    pendingMapPoint_ = point;
    pendingMapFlag_ = flag;
    // Taken off again by `onMsg_UnlockPet` or by `reset`, whichever comes first.
    EventUtil::addListener(this, &NewbieGuideMgr::onMsg_UnlockPet, MyProtocal::MsgPetUnlockFinish);
    loading_layer::sharedManager()->showLoading(nullptr, kPetUnlockTimeout);
    return true;
}

void NewbieGuideMgr::onMsg_UnlockPet() {
    // Removed before the map change, so that a notice during the change does not run this a second
    // time.
    EventUtil::removeListener(this, MyProtocal::MsgPetUnlockFinish);
    if (!petUnlockPending_) return;
    // Still pending during the change, which therefore goes through unheld.
    MapHelper::changeMap(pendingMapId_, pendingMapPoint_, pendingMapFlag_);
    petUnlockPending_ = false;
}

bool NewbieGuideMgr::can_pet_mine() const {
    // One ready pet is enough. The camp opener additionally wants `getHasMine`, which
    // `isGuideForce2Camp` does not ask for.
    const bool hasReadyPet = !PetsManager::petsPrepareForBattle().empty();
    return hasReadyPet && isWon(map_id::kMine);
}

bool NewbieGuideMgr::isPrepareGuide() {
    return isDue(HeroSpells) || isDue(CampToPvp) || isDue(PvpToCamp) || isDue(Equip);
}

bool NewbieGuideMgr::wait_map_dialog() const {
    return isActive(FirstEnterMap) || isActive(Map2ToCamp);
}

void NewbieGuideMgr::end_map_dialog(BoxResult result) {
    // Confirming the dialog leaves the lessons alone; any other result is passed on to them.
    if (result == BoxResult::Ok) return;

    for (const GuideSlot slot : {FirstEnterMap, Map2ToCamp}) {
        // Both installed lessons are told, running or not, so `onMapDialogClosed` must cope with a
        // lesson that is not active.
        if (const auto& lesson = lessons_[index(slot)]) lesson->onMapDialogClosed();
    }
}

bool NewbieGuideMgr::is_Guide_42_UnlockUnit() const {
    // Unlike `isGuideForce2Camp`, this does not ask whether a unit can be unlocked now, but it
    // does want the lost fight lesson done.
    return isDone(LostFight) && isWon(map_id::kCamp) && isPending(UnlockUnitCamp);
}

}  // namespace vh
