/*
 * Fills the battle tables from two parsed documents, with a loader for each kind of section. Rows
 * are added to what the tables already hold, and how a repeated key behaves differs by table: some
 * replace the record, some keep the first and hero looks pile up. Records of an earlier load
 * therefore go away only if `reset` runs before these loaders. Rows that name an unknown class are
 * skipped.
 */
#include "config/battle_configs.h"
#include "config/equip_types.h"
#include "config/table_util.h"

namespace vh {

void BattleConfigs::loadWarTables(const Json::Value& document) {
    loadAttackDefence(JsonUtil::member(document, "aa_l"));
    loadWeaponConfigs(JsonUtil::member(document, "weapon_l"));
    loadEquipLookConfigs(JsonUtil::member(document, "equipSkin_l"));
}

// The boss loader runs twice over the same table. A boss in both lists keeps one record, with its
// "gvg_boss_l" entry read over the first, while its drops were already taken from the "boss_l"
// state.
void BattleConfigs::loadUnitTables(const Json::Value& document) {
    loadAttackTriggerConfigs(JsonUtil::member(document, "attr_x_y"));
    loadSpellConfigs(JsonUtil::member(document, "spell_l"));
    loadMiscConfigs(JsonUtil::member(document, "rb_l"));
    loadWarPickItemConfigs(JsonUtil::member(document, "drop_ball"));
    loadUnitConfigs(JsonUtil::member(document, "wrd_l"));
    loadHeroUnitConfigs(JsonUtil::member(document, "hero_l"));
    loadBossUnitConfigs(JsonUtil::member(document, "boss_l"), /*withDrops=*/true);
    loadBossUnitConfigs(JsonUtil::member(document, "gvg_boss_l"), /*withDrops=*/false);
}

void BattleConfigs::loadAttackDefence(const Json::Value& rows) {
    for (const AttackType& attack : AttackType::values()) {
        for (const DefenceType& defence : DefenceType::values()) {
            // Rows are indexed by attack id and columns by defence id, so row 2, column 3 is
            // attack 2 against defence 3. Each pair is written, so a second load leaves no old
            // factor behind.
            attackDefence_[&attack][&defence] =
                JsonUtil::asFloat(JsonUtil::at(rows, attack.id(), defence.id()));
        }
    }
}

void BattleConfigs::loadWeaponConfigs(const Json::Value& list) {
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        const ClassType* type = ClassType::Get(JsonUtil::getString(entry, "t"));
        if (!type) continue;

        thrownConfigs_[type] = {JsonUtil::getFloat(entry, "x"), JsonUtil::getFloat(entry, "y"),
                                type};
    }
}

void BattleConfigs::loadEquipLookConfigs(const Json::Value& suits) {
    for (const Json::Value& suit : JsonUtil::elements(suits)) {
        for (const Json::Value& entry : JsonUtil::elements(suit)) {
            // Looks are appended in document order, so loading the same suits twice without a
            // reset would list every piece twice.
            addHeroEquip({
                .typeId = JsonUtil::getInt(entry, "t"),
                .groupId = JsonUtil::getInt(entry, "g_id"),
                .skin = SkinData::createFromJson(JsonUtil::member(entry, "v"), /*activate=*/false),
                .lookType = EquipLookType::Get(JsonUtil::getString(entry, "equip_t")),
            });
        }
    }
}

void BattleConfigs::loadAttackTriggerConfigs(const Json::Value& triggers) {
    for (const auto& [id, entry] : numberedMembers(triggers)) {
        // `x` becomes the base and `y` the step per level that `getAttackTrigerMax` multiplies.
        attackTriggers_[id] = {JsonUtil::getFloat(entry, "x"), JsonUtil::getFloat(entry, "y")};
    }
}

void BattleConfigs::loadSpellConfigs(const Json::Value& list) {
    // Every known spell gets a fresh record first, replacing any from an earlier load. A spell
    // without a row can thus still be found, and rows for other ids are ignored below.
    for (const int id : SpellConfig::allIds()) spellConfigs_.insert_or_assign(id, SpellConfig(id));

    for (const Json::Value& entry : JsonUtil::elements(list)) {
        SpellConfig* spell = findEntry(spellConfigs_, JsonUtil::getInt(entry, "t"));
        if (spell) spell->loadConfig(entry);
    }
}

void BattleConfigs::loadMiscConfigs(const Json::Value& list) {
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        const HeroRedBlueConfig item{
            .id = JsonUtil::getInt(entry, "t"),
            .value = JsonUtil::getFloat(entry, "v"),
            .cd = JsonUtil::getFloat(entry, "cd"),
            .speed = JsonUtil::getFloat(entry, "speed"),
        };
        // When an id appears twice, the later row wins.
        redBlueConfigs_[item.id] = item;
    }
}

void BattleConfigs::loadWarPickItemConfigs(const Json::Value& list) {
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        const DropBallInWarConfig drop{
            .id = JsonUtil::getInt(entry, "t"),
            .dropOdd = JsonUtil::getFloat(entry, "drop_odd"),
            .conTime = JsonUtil::getFloat(entry, "con_time"),
            .range = JsonUtil::getFloat(entry, "range"),
            .singleHurt = JsonUtil::getFloat(entry, "single_hurt"),
            .secondHurt = JsonUtil::getFloat(entry, "second_hurt"),
            .unlock = JsonUtil::getInt(entry, "unlock"),
        };
        dropBallConfigs_[drop.id] = drop;
    }
}

void BattleConfigs::loadUnitConfigs(const Json::Value& classes) {
    for (const auto& [id, entry] : numberedMembers(classes)) {
        const ClassType* type = ClassType::Get(id);
        if (!type) continue;

        for (const auto& [level, values] : numberedMembers(JsonUtil::member(entry, "grade"))) {
            // Indexing creates the level on first sight; a repeated level is read into the
            // existing record.
            levelConfigs_[type][level].loadClassConfig(values, type);
        }
    }
}

void BattleConfigs::loadHeroUnitConfigs(const Json::Value& heroes) {
    for (const auto& [id, entry] : numberedMembers(heroes)) {
        const ClassType* type = ClassType::Get(id);
        if (!type) continue;

        auto hero = std::make_unique<HeroClassConfig>();
        hero->loadHeroClassConfig(entry, type);
        // An existing record stays and the new one is discarded, so a second load without a reset
        // does not update heroes.
        classConfigs_.try_emplace(type, std::move(hero));
    }
}

void BattleConfigs::loadBossUnitConfigs(const Json::Value& list, bool withDrops) {
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        const ClassType* type = ClassType::Get(JsonUtil::getInt(entry, "id"));
        if (!type || !type->isBoss()) continue;

        // Indexing may insert an empty pointer, which the check below sees as no boss. A record of
        // another type, such as a hero's, is replaced too, while an existing boss record is
        // reused. That makes the `static_cast` valid in each case.
        std::unique_ptr<ClassConfig>& record = classConfigs_[type];
        if (!getBossClassConfig(type)) record = std::make_unique<BossClassConfig>();

        auto& boss = static_cast<BossClassConfig&>(*record);
        boss.fromJson(entry);
        // Drops are taken from the record, not from the JSON, so this has to follow `fromJson`.
        // The excluded boss gets no drops entry from this loader.
        if (withDrops && type != ClassType::boss_oneeye_lv2)
            bossDrops_[type].parseBossConfig(&boss);
    }
}

}  // namespace vh
