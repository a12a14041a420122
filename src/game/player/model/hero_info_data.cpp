/*
 * Turns the server's JSON for another player's hero into lists for display and into a
 * BattleLayout. fromJson clears the object and then runs the readers in a fixed order: the
 * equipment needs the hero's class, and createLayout needs the level, the equipment and the
 * formation rows that were gathered before it. Spells and soldiers are taken from the JSON a
 * second time for the layout, not from the lists.
 */
#include "game/player/model/hero_info_data.h"

#include <cstdlib>

#include "battle/records/unit_info.h"
#include "config/class_type.h"
#include "core/net_params.h"
#include "game/player/model/army_builder.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {
namespace {

constexpr int kLearntSpell = 0;
constexpr int kScrollSpell = 1;

/// This view lists the scrolls first, the last one foremost.
void learnScrollsFirst(HeroKit& kit, const Json::Value& list) {
    // Each spell takes two places in kit.spells and one in kit.isScroll, so both must grow at the
    // same end. A learnt spell 5 at level 3, followed by scrolls 9 and 7 that are both in stock,
    // gives spells {7, 1000, 9, 1000, 5, 3} and isScroll {true, true, false}. Other kinds are left
    // out.
    for (const Json::Value& spell : list) {
        const int kind = JsonUtil::getInt(spell, "type", -1);
        const int id = JsonUtil::getInt(spell, "id");
        if (kind == kLearntSpell) {
            kit.spells.insert(kit.spells.end(), {id, JsonUtil::getInt(spell, "lv")});
            kit.isScroll.push_back(false);
        } else if (kind == kScrollSpell) {
            const int uses = JsonUtil::getInt(spell, "num") >= 1 ? HeroKit::kEndlessScroll : 0;
            kit.spells.insert(kit.spells.begin(), {id, uses});
            kit.isScroll.insert(kit.isScroll.begin(), true);
        }
    }
}

}  // namespace

void HeroInfoData::fromJson(const Json::Value& info) {
    // Input that is not an object leaves the previous hero in place, because this comes before
    // release().
    if (!info.isObject()) return;

    release();
    heroId_ = JsonUtil::getInt(info, NetParams::kHeroID, -1);
    heroType_ = heroClassOfId(heroId_);
    level_ = JsonUtil::getInt(info, NetParams::kHeroLevel);
    userName_ = JsonUtil::getString(info, NetParams::kName);
    signature_ = JsonUtil::getString(info, NetParams::kSignature);
    heroCountry_ = JsonUtil::getString(info, NetParams::kCountry);

    readEquipment(info);
    readSpells(info[NetParams::kSpell]);
    readSoldiers(info);
    for (std::vector<int>& row : JsonUtil::getIntegerArrayArray(info["formation"])) {
        // A row of any other length is dropped and so reaches neither formationRows nor the
        // layout.
        if (row.size() == 4) formationRows.push_back(std::move(row));
    }
    createLayout(info);
}

void HeroInfoData::release() {
    *this = {};
    level_ = -1;
}

void HeroInfoData::readEquipment(const Json::Value& info) {
    EquipPackData worn;
    worn.fromJson(info[NetParams::kEquip], heroType_);
    // The suit reader gets `worn` once the equipment is in it, and the slots are taken last so
    // that they reflect both steps.
    LengendPackData().fromJsonNeighbor(info[NetParams::kSuit], worn, heroType_);
    equips = worn.getSlots();
}

void HeroInfoData::readSpells(const Json::Value& list) {
    for (const Json::Value& entry : list) {
        const int pos = JsonUtil::getInt(entry, "pos", -1);
        // Positions 0 to 7 are valid. If two entries name the same position, the later one stays,
        // since emplace replaces the value.
        if (pos < 0 || pos >= std::ssize(spells)) continue;

        SpellInfo& spell = spells[pos].emplace(JsonUtil::getInt(entry, "id", -1),
                                               JsonUtil::getInt(entry, "lv", -1), pos);
        spell.isScrollSpell = JsonUtil::getInt(entry, "type") == kScrollSpell;
        if (spell.isScrollSpell) spell.count = JsonUtil::getInt(entry, "num");
    }
}

void HeroInfoData::readSoldiers(const Json::Value& info) {
    const ArmyBuilder troops(info["soldier_info"]);
    const auto readPool = [&](const char* name, int pool, std::vector<Soldiers>& list) {
        const Json::Value& counts = JsonUtil::at(info, NetParams::kSoldier, name);
        for (const std::string& classId : JsonUtil::memberNames(counts)) {
            const ClassType* type = ClassType::Get(std::atoi(classId.c_str()));
            if (!type) continue;

            list.push_back({type, JsonUtil::getInt(counts, classId), troops.levelOf(type),
                            troops.gemOf(type), pool});
            allUnits.push_back(list.back());
        }
    };
    readPool("self", UnitSource::kOwn, selfUnits);
    readPool("league", UnitSource::kDonated, leagueUnits);
    readPool("gift", UnitSource::kGift, giftUnits);
    readPool("purchase", UnitSource::kBought, purchaseUnits);

    const Json::Value& pet = JsonUtil::at(info, "pet", "equippedPet");
    if (pet.isObject()) {
        // A pet goes into `pets` alone and keeps a null type, so code that walks allUnits does not
        // meet one.
        pets.push_back({.count = 1,
                        .level = JsonUtil::getInt(pet, "level"),
                        .pool = JsonUtil::getInt(pet, "pet_type", 1)});
    }
}

void HeroInfoData::createLayout(const Json::Value& info) {
    HeroKit kit;
    kit.level = level_;
    kit.attrs = EquipPackData::summaryEquipAttr(equips, heroType_);
    kit.looks = EquipPackData::summaryEquipLook(equips);
    kit.suit = EquipPackData::summaryLengend(equips);
    // This reads the raw list, so a spell whose position readSpells refused still reaches the
    // layout.
    learnScrollsFirst(kit, info[NetParams::kSpell]);

    layout = std::make_shared<BattleLayout>();
    layout->heroLevel = level_;
    layout->setArmyInfo(ArmyBuilder::build(info["soldier_info"], JsonUtil::toJson(formationRows),
                                           kit, info["pet"]));
}

}  // namespace vh
