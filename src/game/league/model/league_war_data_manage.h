#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/league/model/league_map_item_data.h"
#include "game/league/model/league_spell_type.h"
#include "util/weak_ptr.h"

namespace vh {

class Reply;

enum class LeagueWarState { Idle = 0, Apply = 1, Prepare = 2, War = 3 };

/// The war of the player's league: its state, the score, the rosters and the camps of its map. The
/// server moves the state on; this counts the time down and then asks.
class LeagueWarDataManage : public Trackable {
public:
    using MemberPtr = std::shared_ptr<LeagueMapItemData>;
    using Roster = std::vector<MemberPtr>;

    static constexpr int kFirstOwnCamp = 500;
    static constexpr int kFirstOpponentCamp = 520;
    static constexpr int kCampsPerSide = 20;
    static constexpr int kAttacksPerPlayer = 2;

    /// Posted when "LBGetMap" has been answered.
    static constexpr const char* kBoardChangedEvent = "league_war_vs_board_flash";
    /// On the blackboard while a war is on that the player has not looked at.
    static constexpr const char* kOpenOnceKey = "msg_onceOpenLeagueWardg";

    static LeagueWarDataManage* sharedManager();
    static std::string getStateNameByState(LeagueWarState state);
    static void parseMapItemData(LeagueMapItemData& record, const Json::Value& member);

    /// For the "league_battle" of a login or of a fight's result.
    void fromJson(const Json::Value& document);
    /// For that of a map.
    void parseChangeMap(const Json::Value& document);
    /// An empty list leaves its roster as it was.
    void parseWarMembers(const Json::Value& data, bool opponent);
    void c2s_getNewMapInfomation(bool showLoading);

    void update(float dt);
    void release();

    LeagueWarState getState() const { return state_; }
    void setState(LeagueWarState state) { state_ = state; }
    /// Whether there is an opponent: during the preparation and the war itself.
    bool isMatched() const {
        return state_ == LeagueWarState::Prepare || state_ == LeagueWarState::War;
    }
    double getLeftTime() const { return leftTime_; }
    /// Whether the player holds one of the camps.
    bool getIsJoinWar() const { return joined_; }
    bool getIsMapValid() const { return mapValid_; }
    bool canLeaveLeague() const;

    int getStars() const { return stars_; }
    int getOppStars() const { return oppStars_; }
    int getPlayerFightCount() const { return playerFightCount_; }
    const Json::Value& getLastBattleStat() const { return lastBattleStat_; }
    const Json::Value& getOppLeague() const { return oppLeague_; }
    /// Asks about the opponent's skills.
    bool hasLeagueSpellByType(LeagueSpellType type) const { return oppSkills_.contains(type); }
    std::optional<int> getOppSpellLevel(LeagueSpellType type) const;

    const Roster& getRoster(bool opponent) const { return opponent ? oppRoster_ : ownRoster_; }
    const Roster& getReserves() const { return ownReserves_; }

    // The camps

    int getMyselfMemeberCount() const { return ownMemberCount_; }
    int getOppMemeberCount() const { return oppMemberCount_; }
    /// Null for an id that the map does not have.
    MemberPtr getLeagueMapItemData(int campId) const;
    /// One side's, by id.
    Roster getLeagueMapItemDatas(bool opponent) const;
    bool isLockedForThisCamp(int campId) const;
    /// Tells the player why not.
    bool isCanBattle(int campId) const;

private:
    void parseOppLeagueData(const Json::Value& battle);
    void parseLeagueWarMapItems(const Json::Value& table);
    void clearLeagueWarMapItems();
    /// The key of the reason, or null if there is none.
    const char* findAttackObstacle(int campId) const;
    void s2c_getNewMapInfomation(const Reply& reply);

    LeagueWarState state_ = LeagueWarState::Idle;
    double leftTime_ = 0;
    bool joined_ = false;
    bool mapValid_ = false;

    int stars_ = 0;
    int oppStars_ = 0;
    int playerFightCount_ = 0;
    Json::Value lastBattleStat_;
    Json::Value oppLeague_;
    std::map<LeagueSpellType, int> oppSkills_;

    Roster ownRoster_;
    Roster oppRoster_;
    Roster ownReserves_;
    std::map<int, MemberPtr> camps_;
    int ownMemberCount_ = 0;
    int oppMemberCount_ = 0;
};

}  // namespace vh
