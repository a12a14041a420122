/*
 * Turns a race into its class, unit type and text word, using the enum's number as hero id and
 * array index.
 */
#include "game/player/create_hero/race.h"

#include "config/battle_configs.h"
#include "game/player/model/hero_data.h"

namespace vh {

const ClassType* classOf(Race race) {
    return heroClassOfId(static_cast<int>(race));
}

const GlobalType* kindOf(Race race) {
    const HeroClassConfig* config =
        BattleConfigs::sharedConfigs().getHeroClassConfig(classOf(race));
    // Null when the class has no configuration.
    return config ? config->unitType : nullptr;
}

const char* wordOf(Race race) {
    constexpr const char* kWords[] = {"undead", "orc", "elf"};
    return kWords[static_cast<int>(race)];
}

}  // namespace vh
