#pragma once

namespace vh {

/// The nine league skills, in the order of the league's skill list.
enum class LeagueSpellType {
    MemberCount,
    DonatePopu,
    Leadership,
    ActionPoint,
    RecruitBoost,
    DonatePromotion,
    LeagueStore,
    AttackPromotion,
    VitalityPromotion,
};

}  // namespace vh
