/*
 * Holds a table from item type number to text name, which stays empty until appinit_r_cpp has run,
 * so lookups must come after that call.
 */
#include "assets/records/analytics_item_names.h"

namespace vh {

std::map<int32_t, std::string> talkdingDataUsedItemType2Str;

void appinit_r_cpp() {
    // The assignment replaces the whole table, so a second call gives the same result. Types 1801
    // to 1803 share one name, which therefore can't be turned back into a type.
    talkdingDataUsedItemType2Str = {
        {207, "doubleExpSmall"},
        {208, "doubleExpMedium"},
        {209, "doubleExpLarge"},
        {210, "pvpProtect1"},
        {211, "pvpProtect2"},
        {212, "pvpProtect3"},
        {213, "trainingAcclerateSmall"},
        {214, "trainingAcclerateMedium"},
        {215, "trainingAcclerateLarge"},
        {216, "thundersHammer"},
        {217, "odinsHammer"},
        {218, "nukeStrick"},
        {219, "enduranceSmall"},
        {220, "enduranceMedium"},
        {221, "enduranceLarge"},
        {222, "calirvoyance"},
        {224, "meteoricShower"},
        {225, "invisibility"},
        {226, "changeName"},
        {1801, "summonBoss"},
        {1802, "summonBoss"},
        {1803, "summonBoss"},
    };
}

}  // namespace vh
