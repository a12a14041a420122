/*
 * Stages map 4 until it is won: a table gives three creeps a fixed battle, and numbered gates lead
 * to fixed talks. isFixBattle must run first for each fight, because it stores the row that
 * isGuideFight and getSelfFormationLevel read afterwards. A gate number travels likewise from
 * setGateIndex to enterRandomTele, which uses it up.
 */
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"

#include <array>
#include <utility>

#include "config/class_type.h"
#include "config/configs_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_records.h"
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

constexpr int kHeroSpeaks = 1;
constexpr int kSmithSpeaks = 3;

/// What the smith and the hero say at each gate: the first shows the stronger troops, the second
/// sends the player on.
dailog gateStory(int gate) {
    if (gate == 1) {
        return {{kSmithSpeaks, "guide_highUnit_1_0"},
                {kHeroSpeaks, "guide_highUnit_1_1"},
                {kSmithSpeaks, "guide_highUnit_1_2"},
                {kHeroSpeaks, "guide_highUnit_1_3"},
                {kSmithSpeaks, "guide_highUnit_1_4"}};
    }
    return {{kSmithSpeaks, "guide_highUnit_2_0"},
            {kHeroSpeaks, "guide_highUnit_2_1"},
            {kSmithSpeaks, "guide_highUnit_2_2"}};
}

}  // namespace

GuideBuyHighLevelUnit* GuideBuyHighLevelUnit::SharedManager() {
    static GuideBuyHighLevelUnit instance;
    return &instance;
}

bool GuideBuyHighLevelUnit::canGuide() const {
    return MapHelper::fightingID == kMap && !MapHelper::isWinforID(kMap);
}

bool GuideBuyHighLevelUnit::enterRandomTele() {
    // Taken before the check, so a gate noted while the guide does not apply is dropped and cannot
    // start a talk at a later teleport.
    const int gate = std::exchange(gateIndex_, kNone);
    if (!canGuide() || gate == kNone) return false;

    MapHelper::_mapDialog[kStoryDialog] = gateStory(gate);
    if (gate == 2) guideOver_ = true;
    return true;
}

bool GuideBuyHighLevelUnit::isFixBattle(int objectId, int& layoutId, int battleCount) {
    // Cleared ahead of every return, so an earlier choice never leaks into the next fight: object
    // 514 selects row 1, and an object without a row then puts kNone back.
    fixedBattle_ = kNone;
    if (!canGuide()) return false;

    battleCount_ = battleCount;
    for (int index = 0; index < std::ssize(kBattles); ++index) {
        if (kBattles[index].objectId != objectId) continue;

        const auto enemy =
            ConfigsManager::sharedInstance().getBattleLayoutByformationLevel(kBattles[index].enemy);
        // layoutId is still untouched here, so the caller keeps its own value.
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
    // Any hero type other than these two gets the elf level; row 0 thus yields 50003, 51003 or
    // 52003.
    return hero == ClassType::hero_orc_none ? battle.orc : battle.elf;
}

}  // namespace vh
