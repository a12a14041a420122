#include "game/guide/model/lessons/guide_buy_high_level_unit.h"

#include <array>

#include "config/class_type.h"
#include "config/configs_manager.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"

namespace vh {
namespace {

constexpr int kMap = 4;

/// A creep, and the formation levels of both sides of its battle.
struct StagedBattle {
    int objectId;
    int enemy;
    int undead;
    int orc;
    int elf;
};

constexpr std::array<StagedBattle, 3> kBattles = {{
    {512, 55003, 50003, 51003, 52003},
    {514, 55002, 50002, 51002, 52002},
    {519, 55001, 50001, 51001, 52001},
}};

}  // namespace

GuideBuyHighLevelUnit* GuideBuyHighLevelUnit::SharedManager() {
    static GuideBuyHighLevelUnit instance;
    return &instance;
}

bool GuideBuyHighLevelUnit::canGuide() const {
    // TODO(guide): with the gates' dialogs: on map 4 until it is won.
    return false;
}

void GuideBuyHighLevelUnit::enterRandomTele(engine::Node* /*mapLayer*/) {
    // TODO(guide): while canGuide(), open the gate's dialog; the second gate's sets guideOver_.
    gateIndex_ = kNone;
}

bool GuideBuyHighLevelUnit::isFixBattle(int objectId, int& layoutId, int battleCount) {
    fixedBattle_ = kNone;
    if (!canGuide()) return false;

    battleCount_ = battleCount;
    for (int index = 0; index < std::ssize(kBattles); ++index) {
        if (kBattles[index].objectId != objectId) continue;

        const auto enemy =
            ConfigsManager::sharedInstance().getBattleLayoutByformationLevel(kBattles[index].enemy);
        if (!enemy) return false;

        fixedBattle_ = index;
        layoutId = enemy->formationId;
        return true;
    }
    return false;
}

bool GuideBuyHighLevelUnit::isGuideFight() const {
    return MapHelper::fightingID == kMap && fixedBattle_ != kNone;
}

int GuideBuyHighLevelUnit::getSelfFormationLevel() const {
    if (fixedBattle_ == kNone) return kNone;

    const StagedBattle& battle = kBattles[fixedBattle_];
    const ClassType* hero = player().getHeroType();
    if (hero == ClassType::hero_undead_none) return battle.undead;
    return hero == ClassType::hero_orc_none ? battle.orc : battle.elf;
}

}  // namespace vh
