#pragma once

#include <map>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

/// The client's own state that must survive a reinstall. The server stores it as one document that
/// it never reads, and hands it back at the login. Setters only store: `upload` sends.
class LocalServer {
public:
    // How far the camp has revealed each of the three; 0 is not at all.
    using PumpkinShowState = int;
    using SmithShowState = int;
    using LeagueShowState = int;

    /// A map boss as the last fight left it.
    struct BossInfo {
        int hp = 0;
        /// On the server's clock.
        double lastFight = 0;
    };

    static LocalServer* Instance();

    /// Reads the login reply's "save".
    void fromJson(const Json::Value& saveBlock);
    Json::Value toJson() const;
    /// During a fight only a forced upload goes out.
    void upload(bool force) const;
    void release();

    int getLastActivity() const { return lastActivity_; }
    void setLastActivity(int id) { lastActivity_ = id; }
    int getLastChatMessage() const { return lastChatMessage_; }
    void setLastChatMessage(int id) { lastChatMessage_ = id; }
    int getLastWorldChatMessage() const { return lastWorldChatMessage_; }
    void setLastWorldChatMessage(int id) { lastWorldChatMessage_ = id; }

    PumpkinShowState getPumpkinShowState() const { return pumpkinShowState_; }
    void setPumpkinShowState(PumpkinShowState state) { pumpkinShowState_ = state; }
    SmithShowState getSmithShowState() const { return smithShowState_; }
    void setSmithShowState(SmithShowState state) { smithShowState_ = state; }
    LeagueShowState getLeagueShowState() const { return leagueShowState_; }
    void setLeagueShowState(LeagueShowState state) { leagueShowState_ = state; }

    int getGuideType() const { return guideType_; }
    void setGuideType(int type) { guideType_ = type; }
    int getGuideStep() const { return guideStep_; }
    void setGuideStep(int step) { guideStep_ = step; }
    int getGuideVersion() const { return guideVersion_; }
    void setGuideVersion(int version) { guideVersion_ = version; }
    const std::vector<int>& getGuideTrigger() const { return guideTrigger_; }
    void setGuideTrigger(std::vector<int> fired) { guideTrigger_ = std::move(fired); }
    bool getGuideIsIdentify() const { return guideIsIdentify_; }
    void setGuideIsIdentify(bool done) { guideIsIdentify_ = done; }
    bool getGuideIsUnlockSkill() const { return guideIsUnlockSkill_; }
    void setGuideIsUnlockSkill(bool done) { guideIsUnlockSkill_ = done; }
    bool getGuideIsDecorate() const { return guideIsDecorate_; }
    void setGuideIsDecorate(bool done) { guideIsDecorate_ = done; }
    bool getGuideIsCompose() const { return guideIsCompose_; }
    void setGuideIsCompose(bool done) { guideIsCompose_ = done; }

    bool getFacebookReward() const { return facebookReward_; }
    void setFacebookReward(bool given) { facebookReward_ = given; }

    // Whether the blacksmith, the ogre and the one-eyed boss of the map have been beaten.
    bool getBoss1() const { return boss1_; }
    void setBoss1(bool beaten) { boss1_ = beaten; }
    bool getBoss2() const { return boss2_; }
    void setBoss2(bool beaten) { boss2_ = beaten; }
    bool getBoss3() const { return boss3_; }
    void setBoss3(bool beaten) { boss3_ = beaten; }
    /// A boss regains a tenth of its health every hour.
    int getMapBossCurrentHP(int bossClassId) const;

    // The item type that was last used for each purpose.
    int getDoubleExpItem() const { return doubleExpItem_; }
    void setDoubleExpItem(int type) { doubleExpItem_ = type; }
    int getShieldItem() const { return shieldItem_; }
    void setShieldItem(int type) { shieldItem_ = type; }
    int getQuickRecruitItem() const { return quickRecruitItem_; }
    void setQuickRecruitItem(int type) { quickRecruitItem_ = type; }
    /// Corrected first, should it not be an item that summons the boss who is out now.
    int getSummonBossType();
    void setSummonBossType(int type) { summonBossType_ = type; }

    /// Fights lost in a row.
    int getFightFailCount() const { return fightFailCount_; }
    void setFightFailCount(int count) { fightFailCount_ = count; }

    /// Whether a newly unlocked class still awaits the player's notice; -1 asks about any.
    bool needNotifyRecruit(int unitClassId) const;
    void setNotifyRecruit(int unitClassId) { recruitNotify_[unitClassId] = 1; }
    void cancelNotifyRecruit(int unitClassId);

    /// By boss class id.
    std::map<int, BossInfo> bossInfo;
    /// By map id.
    std::map<int, bool> mapEnters;

private:
    /// Calls `visit(key, field)` for every number and flag of the document.
    template <class Self, class Visitor>
    static void forEachScalar(Self& self, Visitor visit);

    void readDocument(const Json::Value& data);

    int lastActivity_ = 0;
    int lastChatMessage_ = -1;
    int lastWorldChatMessage_ = -1;
    PumpkinShowState pumpkinShowState_ = 0;
    SmithShowState smithShowState_ = 0;
    LeagueShowState leagueShowState_ = 0;

    int guideType_ = -1;
    int guideStep_ = -1;
    int guideVersion_ = 4;
    std::vector<int> guideTrigger_;
    bool guideIsIdentify_ = false;
    bool guideIsUnlockSkill_ = false;
    bool guideIsDecorate_ = false;
    bool guideIsCompose_ = false;

    bool facebookReward_ = false;
    bool boss1_ = false;
    bool boss2_ = false;
    bool boss3_ = false;

    int doubleExpItem_ = 0;
    int summonBossType_ = 0;
    int shieldItem_ = 0;
    int quickRecruitItem_ = 0;
    int fightFailCount_ = 0;
    std::map<int, int> recruitNotify_;
};

}  // namespace vh
