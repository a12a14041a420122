#include "config/unit_records.h"

#include "config/class_type.h"
#include "config/table_util.h"

namespace vh {

void UnitLevelOpenConfig::fromJson(const Json::Value& entry) {
    preId_ = JsonUtil::getInt(entry, "pre_id");
    preLevel_ = JsonUtil::getInt(entry, "pre_level");
    heroLevel_ = JsonUtil::getInt(entry, "upgrade_hero_lv");
    silver_ = JsonUtil::getInt(entry, "upgrade_silver");
    soul_ = JsonUtil::getInt(entry, "upgrade_soul");
    time_ = JsonUtil::getInt(entry, "upgrade_time");
    zeus_ = JsonUtil::getInt(entry, "upgrade_zeus");
}

void UnitOpenConfig::fromJson(const Json::Value& entry) {
    const Json::Value& levels = JsonUtil::member(entry, "levels");
    const int count = static_cast<int>(JsonUtil::memberNames(levels).size());

    levels_.clear();
    for (int level = 1; level <= count; ++level) {
        levels_.emplace_back(level).fromJson(numberedMember(levels, level));
    }
    group_ = JsonUtil::getInt(entry, "group_id");
}

const ClassType* UnitOpenConfig::getClassType() const {
    return ClassType::Get(unit_);
}

const UnitLevelOpenConfig* UnitOpenConfig::getLevelConfig(int index) const {
    return index >= 0 && index < getLevelCount() ? &levels_[index] : nullptr;
}

int UnitOpenConfig::getGrade(int classId) {
    const int variant = classId % 10;
    if (variant < 1 || variant > 5) return 0;

    return variant <= 2 ? 1 : 2;
}

void UnitRecruitConfig::fromJson(const Json::Value& entry) {
    timeInSeconds_ = JsonUtil::getInt(entry, "time");
    coin_ = JsonUtil::getInt(entry, "cost");
    popu_ = JsonUtil::getInt(entry, "popu");
    preUnit_ = JsonUtil::getInt(entry, "pre_arms");
    classType_ = ClassType::Get(JsonUtil::getInt(entry, "armsID"));
}

Price UnitRecruitConfig::getCost() const {
    Price cost(coin_, 0);
    cost.setTime(timeInSeconds_);
    cost.setPopu(popu_);
    return cost;
}

void ArmsStengthenConfig::fromJson(const Json::Value& entry) {
    id = JsonUtil::getInt(entry, "id");
    ap = static_cast<float>(JsonUtil::getInt(entry, "ap"));
    dp = static_cast<float>(JsonUtil::getInt(entry, "dp"));
    hp = static_cast<float>(JsonUtil::getInt(entry, "hp"));
}

}  // namespace vh
