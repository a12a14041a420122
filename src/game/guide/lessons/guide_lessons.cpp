/*
 * Builds the tutorial's lesson objects and hands each one to the shared guide manager under the
 * slot it belongs to. The manager takes them as unique pointers, so nothing here keeps a lesson
 * after the call. This is the one place that ties a slot to a concrete lesson class.
 */
#include "game/guide/lessons/guide_lessons.h"

#include <memory>

#include "game/guide/lessons/camp_lessons.h"
#include "game/guide/lessons/equip_lesson.h"
#include "game/guide/lessons/feature_lessons.h"
#include "game/guide/lessons/fight_lessons.h"
#include "game/guide/lessons/first_inlay_lesson.h"
#include "game/guide/lessons/hero_spells_lesson.h"
#include "game/guide/lessons/map_lessons.h"
#include "game/guide/lessons/move_points_lesson.h"
#include "game/guide/lessons/pet_equip_lesson.h"
#include "game/guide/lessons/pet_mine_lesson.h"
#include "game/guide/lessons/pvp_lessons.h"
#include "game/guide/lessons/transfer_lesson.h"
#include "game/guide/lessons/unlock_unit_lesson.h"
#include "game/guide/model/newbie_guide_mgr.h"

namespace vh {

// Every lesson is constructed here in one go, whether or not the player will still meet it, so a
// lesson's constructor runs long before its own scene is there. A new slot needs a line here as
// well as its enum value.
void installGuideLessons() {
    using enum GuideSlot;
    NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();

    // In the order of the slots.
    guide.installLesson(FirstFight, std::make_unique<FirstFightLesson>());
    // Each call names its slot, so a line's position does not decide which lesson a slot gets.
    guide.installLesson(FirstEnterMap, std::make_unique<FirstEnterMapLesson>());
    guide.installLesson(UnlockUnitCamp, std::make_unique<UnlockUnitLesson>());
    guide.installLesson(FirstFinishMap, std::make_unique<FirstFinishMapLesson>());
    guide.installLesson(HeroSpells, std::make_unique<HeroSpellsLesson>());
    guide.installLesson(CampToPvp, std::make_unique<CampToPvpLesson>());
    guide.installLesson(FirstPvp, std::make_unique<FirstPvpLesson>());
    guide.installLesson(PvpToCamp, std::make_unique<PvpToCampLesson>());
    guide.installLesson(Equip, std::make_unique<EquipLesson>());
    guide.installLesson(LostFight, std::make_unique<LostFightLesson>());
    guide.installLesson(BuyMovePoints, std::make_unique<BuyMovePointsLesson>());
    guide.installLesson(TaskSpecialUnit, std::make_unique<TaskSpecialUnitLesson>());
    guide.installLesson(Transfer, std::make_unique<TransferLesson>());
    guide.installLesson(HitEnemy, std::make_unique<HitEnemyLesson>());
    guide.installLesson(Map2Footprints, std::make_unique<FootprintsLesson>());
    guide.installLesson(EnterPumpkin, std::make_unique<EnterPumpkinLesson>());
    // Boss rush and arena share one class; the constructor argument tells the two objects apart,
    // and each slot still owns an object of its own.
    guide.installLesson(EnterBossRush,
                        std::make_unique<SpecialMapLesson>(SpecialMapLesson::kBossRush));
    guide.installLesson(EnterArena, std::make_unique<SpecialMapLesson>(SpecialMapLesson::kArena));
    guide.installLesson(FirstInlay, std::make_unique<FirstInlayLesson>());
    guide.installLesson(PetEquip, std::make_unique<PetEquipLesson>());
    guide.installLesson(PetMine, std::make_unique<PetMineLesson>());
}

}  // namespace vh
