/*
 * Keeps the asset groups in a map by name and lets one of them load at a time. The add functions
 * have `ResUnitFactory` make a unit, put it into its group and return the unit's name. Both ways
 * of loading pass through `beginLoad`, which notes the group's name and sets the state to Loading.
 * Nothing reports the end of an asynchronous load: `getState` finds it by asking the group.
 */
#include "assets/loading/resource_loader.h"

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_units.h"
#include "util/running_test_guard.h"

namespace vh {

ResourceLoader* ResourceLoader::sharedLoader() {
    static ResourceLoader loader;

    // Nothing here erases a group, so the map is empty on the first call and the predefined groups
    // are built once.
    if (loader.groups_.empty()) loader.init();
    return &loader;
}

void ResourceLoader::init() {
    // Groups may share a sheet, but each has its own unit for it. `plist_war_effect`, for example,
    // is in "createHero", "map", "camp" and "war", so unloading "map" takes its texture from the
    // other three as well.
    addSheets("login",
              {&plist_ui_login, &plist_guide, &plist_ui_camp, &plist_ui_atlas0, &plist_war_unit});

    addSingleImage("createHero", image_war_back);
    addSheets("createHero", {&plist_map_skeleton, &plist_war_effect});

    addSheets("common",
              {&plist_ui_atlas2, &plist_ui_atlas1, &plist_ui_activition_atlas, &plist_ui_atlas3,
               &plist_ui_atlas4, &plist_ui_atlas0, &plist_pets, &plist_lengend,
               &plist_war_hero_head, &plist_map_mini, &plist_ui_camp, &plist_guide, &plist_ui_war,
               &plist_ui_spellicon, &plist_war_unit, &plist_hero_equip, &plist_map_mini2});
    addUnit("common", ResUnitFactory::createSpineRes());
    addPListImage("common", plist_map_minimap);

    addSheets("map", {&plist_map_pathcommon, &plist_war_map_spine, &plist_map_skeleton,
                      &plist_map_elements, &plist_war_tom, &plist_war_effect, &plist_campinfo});

    addSheets("camp", {&plist_npc_blacksmith, &plist_camp_building1, &plist_camp_building2,
                       &plist_camp_building3, &plist_campinfo, &plist_war_effect, &plist_mine,
                       &plist_war_unit_sp});

    addSheets("war", {&plist_war_map_spine, &plist_war_unit_sp, &plist_npc_blacksmith,
                      &plist_war_effect, &plist_war_tom, &plist_map_skeleton, &plist_ui_war_1});
}

ResourceGroup* ResourceLoader::findGroup(std::string_view name) {
    const auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : &found->second;
}

ResourceGroup* ResourceLoader::findOrCreateGroup(std::string_view name) {
    // Adding to a `std::map` moves no element, so group pointers handed out earlier stay valid.
    return &groups_[std::string(name)];
}

bool ResourceLoader::loadGroup(std::string_view name) {
    const RunningTestGuard timing("loadGroup:" + std::string(name));

    ResourceGroup* group = beginLoad(name);
    if (!group) return false;

    group->syncLoad();
    state_ = State::Idle;
    return true;
}

bool ResourceLoader::asyncLoadGroup(std::string_view name) {
    ResourceGroup* group = beginLoad(name);
    if (group) group->asyncLoad();
    return group != nullptr;
}

ResourceGroup* ResourceLoader::beginLoad(std::string_view name) {
    ResourceGroup* group = findGroup(name);
    // Asks `getState` rather than `state_`, because that call notices a finished asynchronous
    // load. Otherwise a load that nobody polled would block the next one.
    if (!group || getState() == State::Loading) return nullptr;

    currentGroup_ = name;
    state_ = State::Loading;
    return group;
}

void ResourceLoader::unloadGroup(std::string_view name) {
    if (ResourceGroup* group = findGroup(name)) group->resycle();
}

// Not a plain getter: it is what takes the state out of Loading. The group is looked up by name on
// each call, and GroupGone then stays until the next load begins.
ResourceLoader::State ResourceLoader::getState() {
    if (state_ != State::Loading) return state_;

    const ResourceGroup* group = findGroup(currentGroup_);
    if (!group) {
        state_ = State::GroupGone;
    } else if (group->isEnd()) {
        state_ = State::Idle;
    }
    return state_;
}

float ResourceLoader::loadingProcess(float dt) {
    // Reads `state_` as it stands, so a group that has just ended still reports its own progress
    // until `getState` is called; after that the result is 0.
    ResourceGroup* group = state_ == State::Loading ? findGroup(currentGroup_) : nullptr;
    return group ? group->loadingProcess(dt) : 0;
}

float ResourceLoader::costFromGroupName(std::string_view name) {
    const ResourceGroup* group = findGroup(name);
    return group ? group->getTotalCost() : 0;
}

std::string ResourceLoader::addPListImage(std::string_view group, const ResourceData& sheet) {
    return addUnit(group, ResUnitFactory::createPListImage(sheet));
}

std::string ResourceLoader::addSingleImage(std::string_view group, const ImageData& image) {
    return addUnit(group, ResUnitFactory::createSingleImage(image));
}

std::string ResourceLoader::addSound(std::string_view group, const ResourceData& sound) {
    return addUnit(group, ResUnitFactory::createSound(sound));
}

std::string ResourceLoader::addTmxMap(std::string_view group, const std::string& path) {
    // Making a second unit would take the first one's place among the units by path.
    if (findOrCreateGroup(group)->findUnit(path)) return path;

    return addUnit(group, ResUnitFactory::createTmxMap(path));
}

void ResourceLoader::removeResource(std::string_view group, std::string_view unitName) {
    if (ResourceGroup* found = findGroup(group)) found->removeUnit(unitName);
}

std::string ResourceLoader::addUnit(std::string_view group, ResourceUnit* unit) {
    // If the group has a unit of this name already, it keeps that one, and the returned name fits
    // it just as well.
    findOrCreateGroup(group)->addUnit(unit);
    return unit->uniqName();
}

void ResourceLoader::addSheets(std::string_view group,
                               std::initializer_list<const ResourceData*> sheets) {
    for (const ResourceData* sheet : sheets) addPListImage(group, *sheet);
}

}  // namespace vh
