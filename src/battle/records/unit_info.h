#pragma once

#include <map>
#include <memory>
#include <vector>

#include "util/object_counter.h"

namespace vh {

class ClassType;
class GlobalType;
struct ClassConfig;

/// The version of the rows and replays that this program writes.
inline constexpr int kReplayVersion = 5;

/// Where a troop came from, as stored in `UnitInfo::levelOrType`.
struct UnitSource {
    static constexpr int kOwn = 0;
    static constexpr int kDonated = 1;
    static constexpr int kGift = 2;
    static constexpr int kBought = 3;
    /// Lent by the map guide: it cannot be dragged and counts for no population.
    static constexpr int kLent = 4;
    /// In queries only.
    static constexpr int kAny = 5;
};

/// A record that travels as a flat list of integers.
class ReplayAble {
public:
    virtual ~ReplayAble() = default;

    virtual std::vector<int> getData() const = 0;
    /// Returns how many integers it read. What a short row lacks keeps its default.
    virtual int initiate(const std::vector<int>& row, int version) = 0;
};

/// One fighter of an army: who it is, where it stands and, for replays, how it fared.
/// Its row is [class, levelOrType, left, bottom, level, spSkillId].
class UnitInfo : public ReplayAble, private ObjectCounter<UnitInfo, 100000> {
public:
    /// Health by step, or in documents before version 5 the change of health by step.
    using HpPoints = std::map<int, float>;

    static constexpr int kNotDead = -1;
    static constexpr int kDeathUnknown = -2;
    static constexpr int kNoPresetHp = -1;

    static std::shared_ptr<UnitInfo> create(const ClassType* type, int left, int bottom,
                                            int levelOrType);
    /// Its `classType` is null when the row names no known class.
    static std::shared_ptr<UnitInfo> create(const std::vector<int>& row, int version);

    std::vector<int> getData() const override;
    int initiate(const std::vector<int>& row, int version) override;

    /// Also resets `levelOrType`, and takes the class's size and its level-1 statistics.
    void setClassType(const ClassType* type);
    void setLevelorType(int value) { levelOrType = value; }
    void setLeftBottom(int newLeft, int newBottom);

    /// A troop or a monster.
    bool isUnit() const;
    /// A hero or a boss.
    bool isHero() const;
    bool isWall() const;
    bool isWarPet() const;

    // Of the class configuration; 0 without one.
    float getHp() const;
    float getAttack() const;
    float getDefence() const;

    void setDeadFrame(int frame) { deadFrame = frame; }
    int getDeadFrame() const { return deadFrame; }

    /// Records a loss that leaves `hp`, if it crosses the next tenth of `maxHp`.
    void pushKeyHp(int step, float hp, float maxHp);
    /// How much of a loss a replay allows: down to the last recorded point, and nothing after it.
    float canDamage(int step, float damage, float hp) const;
    /// The change of health that an old replay holds for this step, handed out once.
    float getDamage(int step);
    void setDamage(HpPoints points, bool perStepDamage);

    const ClassType* classType = nullptr;
    /// Heroes and bosses share theirs; the fighter has the copy at its level.
    const ClassConfig* classConfig = nullptr;
    const GlobalType* unitType = nullptr;
    /// A hero's level, or a troop's `UnitSource`.
    int levelOrType = 0;

    /// The column farthest from the centre, and the lowest row.
    int left = 0;
    int bottom = 0;
    /// The highest row, and the column nearest the centre.
    int top = 1;
    int front = 1;

    int level = 1;
    /// The troop's gem, 0 for none.
    int spSkillId = 0;
    int width = 1;
    int height = 1;

    int deadFrame = kNotDead;
    bool isDamageData = false;
    HpPoints hpPoints;

    bool canDrag = true;
    /// A left hero that the AI plays.
    bool aiHero = false;
    bool taskNoDie = false;
    /// The health with which a right fighter starts, when above 0. Building the fighter spends it.
    int presetHp = kNoPresetHp;

private:
    /// The step of the last entry that `getDamage` handed out.
    int damageCursor_ = -1;
};

}  // namespace vh
