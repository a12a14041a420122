/*
 * Searches the player's race spells, in list order, for the first whose level unlocks at exactly
 * the given hero level; a lower unlock level does not match.
 */
#include "game/player/model/open_spell.h"

#include <algorithm>
#include <climits>

#include "config/battle_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"

namespace vh {

OpenSpell getOpenSpellIDByLevel(int heroLevel, bool firstLevelOnly) {
    for (const SpellInfo* spell : player().getSpellData()->getRaceSpells()) {
        const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spell->id);
        if (!config) continue;

        const int lastLevel = std::min(config->getLevelCount(), firstLevelOnly ? 1 : INT_MAX);
        for (int level = 1; level <= lastLevel; ++level) {
            // Levels count from 1, so unlock levels 1, 5 and 9 with hero level 5 match at level 2
            // and give fromLevel 1.
            if (config->getLevelConfig(level).unlockLevel == heroLevel)
                return {spell->id, level - 1};
        }
    }
    return {};
}

}  // namespace vh
