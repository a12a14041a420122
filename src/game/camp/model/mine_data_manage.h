#pragma once

#include "config/price.h"
#include "game/camp/model/mine_configs.h"
#include "game/camp/model/mine_data.h"

namespace vh {

/// The player's mine sites, one to each page of the mine scene.
class MineDataManage {
public:
    static constexpr int kPageCount = 4;

    using MinePtr = std::shared_ptr<MineData>;

    static MineDataManage* sharedManager();

    /// The event that tells a page to ask the server whether products wait.
    static std::string productCheckEvent(int page);

    /// Reads the pets' configuration file.
    void loadConfig(const Json::Value& document);
    const MineConfigs& getMineConfig() const { return config_; }

    /// Reads "mine_data", which replaces every record.
    void fromJson(const Json::Value& data);
    void resetMineDatas(const Json::Value& data) { fromJson(data); }
    void setMineDataByMineId(int id, const Json::Value& mine);
    void setMineDataByJson(int page, const Json::Value& mine);
    void clearData() { mines_.clear(); }
    void update(float dt);

    const std::vector<MinePtr>& getMines() const { return mines_; }
    // Null when there is none.
    MinePtr getMineDataByPage(int page) const;
    MinePtr getMineDataByMineId(int id) const;

    // For a page without a record these give false, 0 or nothing.
    bool isMiningOver(int page) const { return holds(page, &MineData::isMiningOver); }
    bool isNeturlOwnMine(int page) const { return holds(page, &MineData::isNeturlOwnMine); }
    bool isMySelfOwnMine(int page) const { return holds(page, &MineData::isMySelfOwnMine); }
    bool isOtherPlayerMine(int page) const { return holds(page, &MineData::isOtherPlayerMine); }
    bool showRobMineResBtnVisible(int page) const;
    MineOwnerType getMIneOwerType(int page) const;
    std::vector<const ClassType*> getFormationClassTypes(int page) const;
    // -1 for a type that is not configured.
    int getMineMainType(int page) const { return typeValue(page, &MineTypeConfig::itemType); }
    int getMineSubType(int page) const { return typeValue(page, &MineTypeConfig::itemNum); }
    /// The level of the monsters that hold a mine: they grow stronger each time that they lose
    /// it, up to a limit.
    int getCreepLevel(const MineData& mine) const;

    int getSearchTimes() const { return searchTimes_; }
    void countSearch() { ++searchTimes_; }
    /// The price of the next search, in coins or in zeus.
    Price calcuMineSearchZeusAndCoin() const;

    /// Whether some pet has products waiting.
    bool hasMineBeenRobbed() const;

private:
    bool holds(int page, bool (MineData::*test)() const) const;
    int typeValue(int page, int MineTypeConfig::*field) const;

    std::vector<MinePtr> mines_;
    int searchTimes_ = 0;
    MineConfigs config_;
};

}  // namespace vh
