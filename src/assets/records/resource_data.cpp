/*
 * Keeps a registry of living records, which the constructors enter and the destructor leaves.
 * Lookups by name go through the nested map, while lists of records come from the vector. The
 * registry holds plain pointers and owns nothing. Apart from that, filePath settles which file to
 * open for a record.
 */
#include "assets/records/resource_data.h"

#include <algorithm>
#include <map>

#include "engine/services/file_utils.h"

namespace vh {
namespace {

using RecordsByName = std::map<std::string, ResourceData*, std::less<>>;

struct Registry {
    std::vector<ResourceData*> inOrder;
    std::map<std::string, RecordsByName, std::less<>> byType;
};

/// Made by the first record, so it outlives them all.
Registry& registry() {
    static Registry instance;
    return instance;
}

std::string_view typeWordOf(ResourceData::ResourceType kind) {
    using enum ResourceData::ResourceType;

    switch (kind) {
        case Sound: return "sound";
        case Font: return "font";
        case Spine: return "spine";
        case Xml: return "xml";
        default: return "image";
    }
}

}  // namespace

ResourceData::ResourceData(std::string_view path, std::string_view type)
    : ResourceData(path, type, ExtractNameFromPath(path)) {}

ResourceData::ResourceData(std::string_view path, std::string_view type, std::string_view name)
    : type(type), name(name), path(path), registeredName_(name) {
    registry().inOrder.push_back(this);
    // A later record of the same type and name takes over this entry; the earlier one then stays
    // in inOrder only.
    registry().byType[this->type][this->name] = this;
}

ResourceData::ResourceData(const ResourceData& other)
    : type(other.type), name(other.name), path(other.path) {}

ResourceData::~ResourceData() {
    if (!registeredName_) return;

    // Records mostly die in the reverse order of their making.
    std::vector<ResourceData*>& all = registry().inOrder;
    // base() points one past the element that the reverse search found, hence the - 1.
    all.erase(std::find(all.rbegin(), all.rend(), this).base() - 1);

    RecordsByName& named = registry().byType[type];
    // Searches by the registered name because the public one may have changed, and erases the
    // entry only if no later record has taken it over.
    const auto entry = named.find(*registeredName_);
    if (entry != named.end() && entry->second == this) named.erase(entry);
}

ResourceData* ResourceData::GetResourceDataByNameAndType(std::string_view name,
                                                         std::string_view type) {
    ResourceData* record = nullptr;
    // There is no early exit: the map is sorted by type word, so a name under both "image" and
    // "spine" gives the "spine" record.
    for (const auto& [typeWord, named] : registry().byType) {
        if (!type.empty() && typeWord != type) continue;

        if (const auto found = named.find(name); found != named.end()) record = found->second;
    }
    return record;
}

std::vector<ResourceData*> ResourceData::GetResourceDataByType(ResourceType kind) {
    std::vector<ResourceData*> records;
    for (ResourceData* record : resources()) {
        if (record->type == typeWordOf(kind)) records.push_back(record);
    }
    return records;
}

int ResourceData::resourceNumOfType(std::string_view type) {
    const auto found = registry().byType.find(type);
    // Counts distinct names: two living records with the same type and name count as one.
    return found == registry().byType.end() ? 0 : static_cast<int>(found->second.size());
}

const std::vector<ResourceData*>& ResourceData::resources() {
    return registry().inOrder;
}

std::string ResourceData::ExtractNameFromPath(std::string_view path) {
    const std::string file = ExtractFileNameFromPath(path);
    // Without a dot, rfind gives npos and the whole name stays; "a.b.json" gives "a.b".
    return file.substr(0, file.rfind('.'));
}

std::string ResourceData::ExtractFileNameFromPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

std::string ResourceData::filePath() const {
    if (path.empty()) return path;

    const std::string bareName = ExtractFileNameFromPath(path);
    const std::string resolvedPath = engine::FileUtils::instance().fullPathForFilename(bareName);
    // Getting the bare name back unchanged counts as not found, and the packaged path is used.
    return resolvedPath == bareName ? path : resolvedPath;
}

}  // namespace vh
