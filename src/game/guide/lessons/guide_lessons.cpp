#include "game/guide/lessons/guide_lessons.h"

#include <memory>

#include "game/guide/lessons/map_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"

namespace vh {

void installGuideLessons() {
    using enum GuideSlot;
    NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();

    // In the order of the slots.
    guide.installLesson(FirstEnterMap, std::make_unique<FirstEnterMapLesson>());
    guide.installLesson(FirstFinishMap, std::make_unique<FirstFinishMapLesson>());
    guide.installLesson(HitEnemy, std::make_unique<HitEnemyLesson>());
    guide.installLesson(Map2Footprints, std::make_unique<FootprintsLesson>());
}

}  // namespace vh
