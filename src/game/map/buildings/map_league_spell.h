#pragma once

#include <string>

#include "game/map/entities/map_item_for_hero_action.h"

namespace vh {

/// A flag of the league war's map, which stands for a skill that one of the two leagues has.
class MapLeagueSpell : public MapItemForHeroAction {
public:
    /// Empty unless the flag's skill is in force.
    static std::string getSpellDescr(int spellObjectId);

    /// Fails for the flag of a skill that its league lacks.
    bool init(const engine::Rect& rect, int spellObjectId);

    void onHeroStop() override {}
    void update(float dt) override;

private:
    AnimationPlayer* player_ = nullptr;
};

}  // namespace vh
