/*
 * Shows a league's skill as a flag on the league war map and supplies the text that describes it.
 * Both init() and getSpellDescr() look the object id up in one fixed table, then ask for the
 * skill's level, from the war data for the opponents and from the player's own league otherwise.
 */
#include "game/map/buildings/map_league_spell.h"

#include <algorithm>
#include <optional>

#include "assets/records/resource_data.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "game/league/model/league_config.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "util/hstring.h"

namespace vh {
namespace {

struct Flag {
    int objectId;
    bool isOpponents;
    LeagueSpellType skill;
    const char* emblem;
    const char* descriptionKey;
};

constexpr const char* kVitalityKey = "league_spell_des_vitality_promotion";
constexpr const char* kAttackKey = "league_spell_des_attack_promotion";

// Ids 600 and 601 are the opponents' flags, 610 and 611 our own. A new flag needs only a row here,
// provided its id is unique, as the search stops at the first match.
constexpr Flag kFlags[] = {
    {600, true, LeagueSpellType::VitalityPromotion, "hp_up", kVitalityKey},
    {601, true, LeagueSpellType::AttackPromotion, "weapon_up", kAttackKey},
    {610, false, LeagueSpellType::VitalityPromotion, "hp_up", kVitalityKey},
    {611, false, LeagueSpellType::AttackPromotion, "weapon_up", kAttackKey},
};

const Flag* findFlag(int objectId) {
    const auto found = std::ranges::find(kFlags, objectId, &Flag::objectId);
    return found == std::end(kFlags) ? nullptr : found;
}

/// Nothing when the flag's league lacks the skill.
std::optional<int> skillLevel(const Flag& flag) {
    if (flag.isOpponents) return LeagueWarDataManage::sharedManager()->getOppSpellLevel(flag.skill);

    const LeagueSpellData* skill = leagues().hasLeagueSpellByType(flag.skill);
    return skill ? std::optional(skill->level) : std::nullopt;
}

void showPicture(Skeleton& skeleton, std::string_view boneName, std::string_view picture) {
    // A skeleton without the bone keeps its default picture.
    if (Bone* bone = skeleton.findBone(boneName)) bone->setAttachName(picture);
}

}  // namespace

std::string MapLeagueSpell::getSpellDescr(int spellObjectId) {
    const Flag* flag = findFlag(spellObjectId);
    const std::optional<int> level = flag ? skillLevel(*flag) : std::nullopt;
    // An unknown id and a skill the league lacks both give an empty text.
    if (!level) return {};

    const int value =
        LeagueConfig::getInstance()->getSpellCfg(flag->skill, std::max(*level, 1)).value;
    return HString::format(tr(flag->descriptionKey), value);
}

bool MapLeagueSpell::init(const engine::Rect& rect, int spellObjectId) {
    const Flag* flag = findFlag(spellObjectId);
    // Only a known flag whose league lacks the skill is refused. A level of 0 still counts as
    // having it, and an id outside the table gets a flag with its default pictures.
    if (flag && !skillLevel(*flag)) return false;

    MapItemWithType::init(MapItemType::league_war_spell1, rect, true);
    const ResourceData* look = ResourceData::GetResourceDataByNameAndType("alliance_flag", "spine");
    if (!look || !addSkeleton(*look)) return false;

    skeleton_->setPositionY(0);
    player_ = playLooping(SkeletonFactory::kDefaultAni);
    if (flag) {
        showPicture(*skeleton_, "iconchange", flag->emblem);
        showPicture(*skeleton_, "flagchange",
                    flag->isOpponents ? "alliance_flag_cloth" : "alliance_flag_cloth2");
    }
    return player_ != nullptr;
}

void MapLeagueSpell::update(float dt) {
    // Advances the flag's animation alone, without the base class's update, and relies on init()
    // having succeeded, as player_ is not checked.
    player_->update(dt);
}

}  // namespace vh
