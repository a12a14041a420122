/*
 * Adds up what a hero wears and knows into one HeroKit: summed attributes, one look for each slot,
 * the completed suit and the spell pairs. The wear methods add to the same `attrs` and write into
 * the same `looks`, so the attributes do not depend on the order of the calls, but the look
 * written last wins a slot. The Source argument picks between the PvP and the map reading of
 * nearly the same JSON. `level` must be set before wearEquipment runs for PvP.
 */
#include "game/player/model/hero_kit.h"

#include <cstdlib>

#include "config/item_equip_attr_config.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "util/json_util.h"

namespace vh {
namespace {

enum class LookLender { Equipment = 2, LegendPiece = 7 };
enum class SpellKind { Learnt = 0, Scroll = 1 };

/// The look that a "transmogrification" lends, or else the piece's own.
int borrowedLook(const Json::Value& loan, const ClassType* race, int ownLook) {
    const Json::Value& lender = JsonUtil::member(loan, "template");
    // Any other value of "t" matches no case and falls through to the piece's own look.
    switch (LookLender(JsonUtil::getInt(loan, "t"))) {
        case LookLender::Equipment: return JsonUtil::getInt(lender, "look_id");
        case LookLender::LegendPiece:
            return ItemLengendConfig::Instance()
                .getLengendConfig(race, JsonUtil::getInt(lender, "suit_id"),
                                  JsonUtil::getInt(lender, "sub_id"))
                .lookId;
    }
    return ownLook;
}

AttrMap rawAttrsOf(const Json::Value& piece) {
    AttrMap attrs = {{attr_id::kAttack, JsonUtil::getFloat(piece, "attack")},
                     {attr_id::kDefence, JsonUtil::getFloat(piece, "defence")}};

    // The server sends an array when the ids happen to run from 0.
    const Json::Value& extra = JsonUtil::member(piece, "additive");
    for (const std::string& id : JsonUtil::memberNames(extra)) {
        // Adding, not assigning, lets a bonus on the attack or defence id raise the base value:
        // attack 10 with a bonus of 5 gives 15.
        attrs[std::atoi(id.c_str())] += JsonUtil::getFloat(extra, id);
    }
    for (int id = 0; id < JsonUtil::count(extra); ++id) attrs[id] += JsonUtil::asFloat(extra[id]);
    return attrs;
}

bool isLookSlot(int slot) {
    return slot >= 0 && slot < HeroKit::kLookCount;
}

}  // namespace

int HeroKit::fullSuitOf(const std::map<int, int>& piecesBySuit) {
    int full = kNoSuit;
    // The map runs in ascending order of suit id, so the last match is the highest: with suits 3
    // and 5 both complete, the result is 5. An empty map gives kNoSuit.
    for (const auto& [suitId, pieces] : piecesBySuit) {
        if (pieces >= LengendPackData::partsOfSuit(suitId)) full = suitId;
    }
    return full;
}

void HeroKit::wearEquipment(const Json::Value& list, const ClassType* race, Source source) {
    const bool isPvp = source == Source::Pvp;
    for (const Json::Value& piece : list) {
        const int type = JsonUtil::getInt(piece, "item_type");
        // Just the types from weapon to last armor have a look, stored at their distance from
        // kWeapon. Pieces of other types still add their attributes below.
        if (type >= item_id::kWeapon && type <= item_id::kLastArmor) {
            const int own = JsonUtil::getInt(piece, "look_id");
            const Json::Value& loan = JsonUtil::member(piece, "transmogrification");
            looks[type - item_id::kWeapon] = isPvp ? borrowedLook(loan, race, own) : own;
        }

        const AttrMap gem = ItemEquip::getGemEquipAttr(JsonUtil::getInt(piece, "gem"));
        addAttrs(attrs,
                 ItemEquipAttrConfig::Instance().createEquipAttr(
                     rawAttrsOf(piece), gem, isPvp ? level : 1, JsonUtil::getInt(piece, "color")));
    }
}

void HeroKit::wearLegendPieces(const Json::Value& rows, const ClassType* race, Source source) {
    const ItemLengendConfig& legends = ItemLengendConfig::Instance();

    std::map<int, int> piecesBySuit;
    for (const Json::Value& row : JsonUtil::elements(rows)) {
        const LegendRow piece(row);
        // A piece that the config does not know is skipped whole: it gives no look and no
        // attributes, and does not count towards its suit.
        if (!legends.hasPart(race, piece.suitId, piece.partId)) continue;

        const LengendConfig& config = legends.getLengendConfig(race, piece.suitId, piece.partId);
        if (isLookSlot(piece.position)) {
            // In PvP the kind of loan decides where the look comes from; on the map the loan's
            // "look_id" is taken directly, with the configured look as the fallback.
            looks[piece.position] =
                source == Source::Pvp
                    ? borrowedLook(piece.loan, race, config.lookId)
                    : JsonUtil::asInt(JsonUtil::at(piece.loan, "template", "look_id"),
                                      config.lookId);
        }

        config.pushSelf2TotalAttrs(piece.level, attrs);
        addAttrs(attrs, ItemEquip::getGemEquipAttr(piece.gem));
        ++piecesBySuit[piece.suitId];
    }

    // Suit bonuses wait until all pieces are counted, so each suit is added once, with its final
    // number. Three pieces of one suit ask for the bonuses under 3 a single time.
    for (const auto& [suitId, pieces] : piecesBySuit) {
        addAttrs(attrs,
                 legends.getLengendOutfigConfig(race, suitId).getAllExtraAttrUnderCount(pieces));
    }
    suit = fullSuitOf(piecesBySuit);
}

void HeroKit::learnSpells(const Json::Value& list, Source source) {
    for (const Json::Value& spell : list) {
        const auto kind = SpellKind(JsonUtil::getInt(spell, "type", -1));
        if (kind != SpellKind::Learnt && kind != SpellKind::Scroll) continue;

        const int owned = JsonUtil::getInt(spell, "num");
        // With three scrolls in stock, the map gives 3 uses and PvP gives 1000; with none, both
        // give 0.
        const int uses = source == Source::Map ? owned : owned >= 1 ? kEndlessScroll : 0;
        spells.push_back(JsonUtil::getInt(spell, "id"));
        spells.push_back(kind == SpellKind::Scroll ? uses : JsonUtil::getInt(spell, "lv"));
        isScroll.push_back(kind == SpellKind::Scroll);
    }
}

// The row is positional, not keyed. Without a fifth value the position is -1, which isLookSlot
// refuses, so such a piece gives attributes but no look. `loan` is a reference, so the row must
// outlive this object.
LegendRow::LegendRow(const Json::Value& row)
    : suitId(JsonUtil::asInt(JsonUtil::at(row, 0))),
      partId(JsonUtil::asInt(JsonUtil::at(row, 1))),
      level(JsonUtil::asInt(JsonUtil::at(row, 2))),
      gem(JsonUtil::asInt(JsonUtil::at(row, 3))),
      position(JsonUtil::asInt(JsonUtil::at(row, 4), -1)),
      loan(JsonUtil::at(row, 5)) {}

}  // namespace vh
