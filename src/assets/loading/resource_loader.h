#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/loading/resource_group.h"

namespace vh {

class ImageData;
class ResourceData;

/// Holds the named asset groups ("login", "createHero", "common", "map", "camp", "war") and loads
/// one at a time. Every operation ignores an unknown group.
class ResourceLoader {
public:
    enum class State { Idle, Loading, GroupGone };

    static ResourceLoader* sharedLoader();

    /// Builds the predefined groups.
    void init();

    ResourceGroup* findGroup(std::string_view name);
    ResourceGroup* findOrCreateGroup(std::string_view name);

    /// Both are refused, with false, while an asynchronous load runs.
    bool loadGroup(std::string_view name);
    bool asyncLoadGroup(std::string_view name);

    /// Also removes the sheets that the group shares with another.
    void unloadGroup(std::string_view name);

    State getState();

    /// The running load's progress from 0 to 1, and 0 when there is none. Call it once a frame.
    float loadingProcess(float dt);

    bool isLoadingCommonGroup() const { return currentGroup_ == "common"; }
    float costFromGroupName(std::string_view name);

    // Each returns the unit's name, for `removeResource`, and creates the group if need be.
    std::string addPListImage(std::string_view group, const ResourceData& sheet);
    std::string addSingleImage(std::string_view group, const ImageData& image);
    std::string addSound(std::string_view group, const ResourceData& sound);
    std::string addTmxMap(std::string_view group, const std::string& path);

    void removeResource(std::string_view group, std::string_view unitName);

private:
    ResourceGroup* beginLoad(std::string_view name);
    std::string addUnit(std::string_view group, ResourceUnit* unit);
    void addSheets(std::string_view group, std::initializer_list<const ResourceData*> sheets);

    State state_ = State::Idle;
    std::map<std::string, ResourceGroup, std::less<>> groups_;
    std::string currentGroup_;
};

}  // namespace vh
