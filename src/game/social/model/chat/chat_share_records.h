#pragma once

#include <deque>
#include <set>
#include <vector>

#include "game/social/model/chat/chat_data_base.h"

namespace vh {

/// A battle's replay that a player has shared.
class ChatShareWarReportData : public ChatDataBase {
public:
    enum class ShareType { League = 1, World = 2 };

    struct Liker {
        int playerId = -1;
        std::string name;
    };

    static constexpr std::size_t kMaxLikers = 5;

    /// The `msgId`s that the player has liked since the game was started.
    static inline std::set<int> sMyFavoritedIds;

    explicit ChatShareWarReportData(const Json::Value& message);

    Type getType() const override { return Type::ShareWarReport; }
    void setPartData(const Json::Value& params) override;

    bool isValid() const { return valid; }
    void addFavoritor(int playerId, std::string name);
    bool isFavorited(int playerId) const;

    int recordId = 0;
    ShareType shareType = ShareType::World;
    bool valid = true;
    int likedCount = 0;
    /// The latest few, oldest first.
    std::deque<Liker> likers;
    /// Set by every change, for the row to clear.
    bool updated = false;

private:
    void parseFavoritors(const Json::Value& params);
};

/// Healer points that a player has shared with the world.
class ChatHealerData : public ChatDataBase {
public:
    explicit ChatHealerData(const Json::Value& message);

    Type getType() const override { return Type::Healer; }
    void setPartData(const Json::Value& params) override;

    int healerPoint = 0;
    // Those who have claimed some.
    std::vector<int> sharedPlayerIds;
    std::vector<std::string> sharedPlayerNames;
};

}  // namespace vh
