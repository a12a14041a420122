#pragma once

#include <string>

#include "battle/classes/class_action_manager.h"
#include "config/battle_configs.h"
#include "support/paths.h"
#include "util/files.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh::test {

/// A wall logs every hit, which would bury everything else. Errors still get through.
inline void muteDiagnostics() {
    static const LogSink previous = setLogSink([](LogKind kind, std::string_view line) {
        if (kind == LogKind::Error) previous(kind, line);
    });
}

inline void loadBattleTables(const Json::Value& warTables, const Json::Value& unitTables) {
    muteDiagnostics();

    BattleConfigs& configs = BattleConfigs::sharedConfigs();
    configs.reset();
    configs.loadWarTables(warTables);
    configs.loadUnitTables(unitTables);
    ClassActionManager::sharedManager().load(unitTables["classac_l"]);
}

/// Loads the battle tables of the sample package.
inline void loadSampleTables() {
    const auto read = [](const std::string& name) {
        return JsonUtil::parse(readWholeFile(packageDir() + "/configs/" + name).value()).value();
    };
    loadBattleTables(read("warconfig.conf"), read("new_warconfig.conf"));
}

}  // namespace vh::test
