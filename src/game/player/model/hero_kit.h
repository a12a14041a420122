#pragma once

#include <map>
#include <vector>

#include "battle/records/hero_info.h"
#include "config/attr_map.h"

namespace Json {
class Value;
}

namespace vh {

class ClassType;

/// A legend piece that another player wears. It refers into the row.
struct LegendRow {
    explicit LegendRow(const Json::Value& row);

    int suitId;
    int partId;
    int level;
    int gem;
    int position;
    /// The borrowed look, or null.
    const Json::Value& loan;
};

/// What another player's hero brings to a fight, as the server describes it.
struct HeroKit {
    static constexpr int kLookCount = HeroInfo::kLookCount;
    static constexpr int kNoSuit = -1;
    /// The uses of a scroll that is not to run out.
    static constexpr int kEndlessScroll = 1000;

    /// PvP and the map describe a hero nearly alike.
    enum class Source { Pvp, Map };

    /// The highest suit that these numbers of worn pieces complete, or `kNoSuit`.
    static int fullSuitOf(const std::map<int, int>& piecesBySuit);

    /// Ordinary equipment. In PvP it counts at `level`, on the map at level 1.
    void wearEquipment(const Json::Value& list, const ClassType* race, Source source);
    void wearLegendPieces(const Json::Value& rows, const ClassType* race, Source source);
    void learnSpells(const Json::Value& list, Source source);

    int level = 1;
    AttrMap attrs;
    std::vector<int> looks = std::vector<int>(kLookCount, 0);
    int suit = kNoSuit;
    /// Of each of the two kinds.
    int potions = 0;

    /// Pairs of (spell id, level), or for a scroll (spell id, uses), and which pairs are scrolls.
    std::vector<int> spells;
    std::vector<bool> isScroll;
};

}  // namespace vh
