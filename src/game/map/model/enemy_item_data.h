#pragma once

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

class ClassType;

/// One line of what scouts tell about an enemy: a hero and his level, or a troop and its number.
class EnemyItemData {
public:
    struct BossHp {
        int current = 1;
        int maximum = 1;
    };

    /// From an object of class ids: the heroes first, and within each group the strongest. Members
    /// that name no class are skipped.
    static std::vector<EnemyItemData> GetEnemyItemDatasFromJson(const Json::Value& army);

    /// One of one for a boss who has never been fought.
    static BossHp computeBossHp(const ClassType* boss);
    static int getFullBossHp(const ClassType* boss);

    EnemyItemData(const ClassType* type, int flag) : classType_(type), flag_(flag) {}

    const ClassType* getClassType() const { return classType_; }
    /// The level or the number.
    int getFlag() const { return flag_; }
    bool isHero() const;

    /// A troop's number is told only roughly.
    std::string toString() const;

private:
    const ClassType* classType_;
    int flag_;
};

}  // namespace vh
