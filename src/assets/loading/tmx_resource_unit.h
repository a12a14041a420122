#pragma once

#include <memory>

#include "assets/loading/resource_unit.h"
#include "assets/loading/tmx_objects.h"

namespace vh {

/// A tile map with its objects and its side file (the same path with the extension "conf").
class TmxResourceUnit : public ResourceUnit {
public:
    /// Is given the "map_conf" object of each side file that is read.
    using MapConfigReceiver = Callback<void(const Json::Value& mapConf)>;
    static void setMapConfigReceiver(MapConfigReceiver receiver);

    // The units by path. Forgetting one leaves it to its group.
    static TmxResourceUnit* find(std::string_view path);
    static void remove(std::string_view path);
    static void clear();

    bool init(const std::string& path);

    std::string uniqName() const override { return path_; }
    float getCost() const override;
    void load() override;
    void resycle() override;

    /// Null until the map is loaded, and when its file cannot be read.
    const std::shared_ptr<engine::TmxInfo>& getMapInfo() const { return mapInfo_; }

    const std::vector<TmxObjInfo>& getObjects() const { return objects_; }
    const std::vector<TmxObjInfo>& getTopObjects() const { return topObjects_; }
    const TmxServerObjects& getServerObjects() const { return serverObjects_; }
    const TmxServerObject* findServerObject(int32_t objectId) const;

    /// Null for a group that is missing or empty.
    const engine::TmxObjectGroup* objectGroupNamed(std::string_view name) const;
    const engine::TmxTileset* tilesetForGid(uint32_t gid) const;
    const engine::TmxProperties* propertiesForGID(uint32_t gid) const;
    std::string getGidProperty(uint32_t gid, std::string_view key) const;

private:
    void loadSvrObjInfo();

    std::string path_;
    std::shared_ptr<engine::TmxInfo> mapInfo_;
    std::vector<TmxObjInfo> objects_;
    std::vector<TmxObjInfo> topObjects_;
    TmxServerObjects serverObjects_;
};

}  // namespace vh
