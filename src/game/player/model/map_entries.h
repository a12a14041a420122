#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "game/player/model/data_subject.h"
#include "game/player/model/type_count_data.h"

// The maps that may be entered only so often, or only at certain times.

namespace Json {
class Value;
}

namespace vh {

/// A map with a few free entries a day, and more for zeus.
class TicketedMap : public Trackable {
public:
    /// Posted by `tipCostEnter`, for the box that puts the question of the map in `asking`.
    static constexpr const char* kAskEntry = "map_ask_entry";
    static inline WeakPtr<TicketedMap> asking;

    virtual ~TicketedMap() = default;

    virtual void fromJson(const Json::Value& value);

    bool firstEnter() const { return enterTimes == 0; }
    /// True while the next entry is free.
    bool freeOrCostEnter() const { return enterTimes < limitTimes; }
    virtual int getCurZeusForEnter() const = 0;

    /// Asks whether to go on with the old map or to buy a new one, then goes there. The point and
    /// the flag are those of the map change.
    void tipCostEnter(engine::Vec2 point, bool flag);

    // The two answers.
    void continueOldMap();
    void offerNewMap();

    bool getIsMapValid() const { return isMapValid_; }
    void setIsMapValid(bool valid) { isMapValid_ = valid; }

    /// Buys a new map without asking, and goes there.
    void c2s_buyEnterTime();

    int enterTimes = 0;
    int limitTimes = 2;
    int buyCostBase = 50;
    int buyTimes = 0;

protected:
    /// What tells the maps apart in their texts and requests.
    struct Names {
        const char* textPrefix;
        const char* request;
        const char* tag;
        const char* replyMember;
    };

    virtual Names names() const = 0;
    virtual void readCounters(const Json::Value& mapData);
    virtual void changeMap() const = 0;

    engine::Vec2 mapPoint_;
    bool mapFlag_ = false;

private:
    void s2c_buyEnterTime(const Json::Value& reply);

    bool isMapValid_ = false;
};

/// The arena.
class JiaoDouData : public TicketedMap {
public:
    void enterBiwu() { ++enterTimes; }
    int getCurZeusForEnter() const override;

private:
    Names names() const override;
    void changeMap() const override;
};

/// The boss rush, whose bosses grow stronger each time that they fall.
class WorldBossData : public TicketedMap {
public:
    void fromJson(const Json::Value& value) override;

    void enterBossRush() { ++enterTimes; }
    int getCurZeusForEnter() const override;

    void resetLevel();
    /// -1 before the login, and 0 for a class that is no boss.
    int getBossLevelByType(const ClassType* boss) const;
    bool canKillBoss(const ClassType* boss) const;
    void levelUpBossByType(const ClassType* boss) { ++bossLevels_[boss]; }

    void fightBoss(int classId) { fightBossTypeID_ = classId; }
    int getFightBossTypeID() const { return fightBossTypeID_; }

private:
    Names names() const override;
    void readCounters(const Json::Value& mapData) override;
    void changeMap() const override;

    EnumMap<ClassType, int> bossLevels_;
    int fightBossTypeID_ = -1;
};

/// A zone that opens and closes by a repeating timetable. Observers hear of each new section.
class BiwuData : public DataSubject {
public:
    void fromJson(const Json::Value& value);
    void update(float dt);
    void nextSection();

    // The server keeps the timetable.
    std::string toString() const override { return {}; }
    void fromString(const std::string&) override {}

    bool isOpen() const;
    bool isEnter() const;
    void Enter() { canEnter_ = false; }
    /// Whether the player must leave; true only once.
    bool isFinish();

    /// Seconds left of the current section.
    float getRemainTime() const { return remainTime_; }
    void setRemainTime(float seconds) { remainTime_ = seconds; }
    bool getClose() const { return close_; }
    void setClose(bool close) { close_ = close; }

private:
    struct Zone {
        bool open = false;
        int duration = 0;
    };

    std::vector<Zone> zones_;
    int currentZone_ = 0;
    float remainTime_ = 0;
    bool canEnter_ = false;
    bool mustLeave_ = false;
    bool close_ = false;
};

/// What the `bought` + 1st extra entry of the day costs, for the arena and for PvP.
int extraEntryPrice(int base, int bought);

}  // namespace vh
