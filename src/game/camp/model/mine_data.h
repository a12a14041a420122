#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace Json {
class Value;
}

namespace vh {

class BattleLayout;
class ClassType;
class HeroInfo;
class ResourceData;

enum class MineOwnerType { Self = 0, OtherPlayer = 1, Creeps = 2, Exhausted = 3 };

/// The order in which enemies are listed: heroes first, the others by falling class id.
bool enemyDataSortFunc(const ClassType* a, const ClassType* b);

/// One mine site: who holds it, for how long, and with which army.
class MineData {
public:
    static constexpr int kNone = -1;

    struct Owner {
        int playerId = kNone;
        int heroId = kNone;
        int level = kNone;
        std::string heroName;
        std::string country;
    };

    struct Pet {
        int id = kNone;
        int level = kNone;
        int exp = kNone;
        int type = kNone;
    };

    /// As the `kind` of a heap: what an exhausted mine shows.
    static constexpr int kRuins = 6;

    // The heap of a main kind less 1, and how much of it can be touched.
    static const ResourceData* getMineSpineData(int kind);
    static engine::Size getMineSpineSize(int kind);

    void fromJson(const Json::Value& mine);
    /// Answers true when it has become time to ask the server about products.
    bool update(float dt);

    /// Never `Exhausted`: an exhausted mine still has its owner.
    MineOwnerType getMineOwnerType() const;
    bool isNeturlOwnMine() const { return getMineOwnerType() == MineOwnerType::Creeps; }
    bool isMySelfOwnMine() const { return getMineOwnerType() == MineOwnerType::Self; }
    bool isOtherPlayerMine() const { return getMineOwnerType() == MineOwnerType::OtherPlayer; }
    bool isMiningOver() const { return leftTime <= 0; }
    bool showRobMineResBtnVisible() const { return isOtherPlayerMine() && !isMiningOver(); }
    const std::string& getUserCountry() const { return owner.country; }

    void setTimeCheckHaveRece(float seconds);
    /// Seconds until the server is asked about products again.
    float getProductCheckLeft() const { return productCheckLeft_; }
    bool getHaveProduToRece() const { return haveProduct_; }
    void setHaveProduToRece(bool have) { haveProduct_ = have; }

    int id = kNone;
    int mineType = kNone;
    int productCount = kNone;
    int robbedTimes = kNone;
    /// The seconds for which the owner has held it.
    float takenTime = kNone;
    float leftTime = kNone;

    Owner owner;
    Pet pet;

    int creepFormationId = kNone;
    int defenderFormationBaseId = kNone;
    std::shared_ptr<BattleLayout> layout;
    /// The owner's hero in `layout`, for his looks; null for creeps.
    std::shared_ptr<const HeroInfo> ownerHero;
    std::vector<const ClassType*> enemyKinds;
    /// Each is [class id, pool, column, row].
    std::vector<std::array<int, 4>> defenceRows;

private:
    void readOwner(const Json::Value& player);
    void setLayout(std::shared_ptr<BattleLayout> defenders);
    void readDefenceRows(const Json::Value& rows);

    float productCheckLeft_ = kNone;
    bool productCheckPosted_ = false;
    bool haveProduct_ = false;
};

}  // namespace vh
