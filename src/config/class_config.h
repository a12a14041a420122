#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

class AttackType;
class ClassType;
class DefenceType;
class GlobalType;

/// The battle statistics of one class at one level.
struct ClassConfig {
    ClassConfig() = default;
    ClassConfig(const ClassConfig&) = default;
    ClassConfig& operator=(const ClassConfig&) = default;
    virtual ~ClassConfig() = default;

    /// Reads a troop's entry.
    void loadClassConfig(const Json::Value& entry, const ClassType* type);

    const ClassType* classType = nullptr;
    const GlobalType* unitType = nullptr;

    /// The footprint, in cells.
    int width = 0;
    int height = 0;

    /// Seconds of one attack cycle, and how far into it the blow lands.
    float attackTime = 0;
    float attackTiming = 0;

    float rOdd = 0;
    float bOdd = 0;
    float hp = 0;
    float mp = 0;
    float mpRecover = 0;
    const AttackType* attackType = nullptr;
    float ap = 0;
    const DefenceType* defenceType = nullptr;
    float dp = 0;
    float rangeX = 0;
    float rangeY = 0;
    float critical = 0;
    float tenacity = 0;
    float speed = 0;
    float attackFlySpeed = 0;
    float attackDistance = 0;
    float exp = 0;
    float silver = 0;

    /// The price of buying the class outright, and the player levels at which it is on sale.
    int purchaseCost = 0;
    int purchaseLevelLower = 0;
    int purchaseLevelUpper = 0;

protected:
    /// The part of an entry that does not grow with a hero's level.
    void loadBuild(const Json::Value& entry, const ClassType* type);
};

/// A hero's class with its table of levels. The stored record is shared and constant: a fighter
/// takes `atLevel`, or a `clone` to call `initLevelConfig` on.
struct HeroClassConfig : ClassConfig {
    struct HeroLevelConfig {
        int hp = 0;
        int mp = 0;
        int ap = 0;
        int dp = 0;
        float critical = 0;
        float tenacity = 0;
        int mapMoveRecover = 0;
        int exp = 0;
        int silver = 0;
        float mpRecover = 0;
        int leaderPower = 0;
    };

    void loadHeroClassConfig(const Json::Value& entry, const ClassType* type);

    virtual std::unique_ptr<HeroClassConfig> clone() const;
    /// The plain statistics at a level (for a boss: at a grade).
    ClassConfig atLevel(int level) const;

    /// Copies a level's numbers into the inherited fields.
    virtual void initLevelConfig(int level);
    void initLevelLeadPower(int level) { leadPower = getLevel(level).leaderPower; }

    /// All zero for a level that is not in the table.
    HeroLevelConfig getLevel(int level) const;
    int getMapmoveRecover(int level) const { return getLevel(level).mapMoveRecover; }
    float getMPRecover(int level) const { return getLevel(level).mpRecover; }

    int leadPower = 0;
    std::map<int, HeroLevelConfig> levels;
};

/// A boss. It fights as a hero, but has grades in place of levels.
struct BossClassConfig : HeroClassConfig {
    struct BossLevelConfig {
        float hp = 0;
        const AttackType* attackType = nullptr;
        float ap = 0;
        const DefenceType* defenceType = nullptr;
        float dp = 0;
        float rangeX = 0;
        float rangeY = 0;
        float speed = 0;
        float critical = 0;
        float tenacity = 0;
        float attackFlySpeed = 0;
    };

    /// Adds one grade. The class-level fields and the drops become those of this entry.
    void fromJson(const Json::Value& entry);

    std::unique_ptr<HeroClassConfig> clone() const override;
    /// An unknown grade counts as the highest.
    void initLevelConfig(int grade) override;

    std::map<int, BossLevelConfig> grades;
    int box = -1;
    int gem = -1;
    int suitId = -1;
    int subId = -1;
};

/// What one boss class can drop, over all its grades.
struct BossDropsConfig {
    void parseBossConfig(const BossClassConfig* boss);

    template <class T>
    static bool isHaveThisElement(const std::vector<T>& list, const T& value) {
        return std::ranges::find(list, value) != list.end();
    }

    int suitId = -1;
    std::vector<int> boxes;
    std::vector<int> gems;
};

}  // namespace vh
