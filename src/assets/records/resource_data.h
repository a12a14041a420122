#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// Describes one file of the package. While it lives, a record can be found by name and type word.
/// The records that the code names are declared in "assets/catalogue/catalogue.h".
class ResourceData {
public:
    enum class ResourceType { Image, Sound, Font, Spine, Xml };

    /// The name is the file's, without folders and extension.
    ResourceData(std::string_view path, std::string_view type);
    ResourceData(std::string_view path, std::string_view type, std::string_view name);

    /// A copy is not registered.
    ResourceData(const ResourceData& other);
    ResourceData& operator=(const ResourceData&) = delete;
    virtual ~ResourceData();

    /// The record registered last under that name, or null. Without a type word, the record of the
    /// alphabetically last type word that has the name.
    static ResourceData* GetResourceDataByNameAndType(std::string_view name,
                                                      std::string_view type = {});

    /// All records of a kind, in the order of registration.
    static std::vector<ResourceData*> GetResourceDataByType(ResourceType kind);
    static int resourceNumOfType(std::string_view type);
    static const std::vector<ResourceData*>& resources();

    static std::string ExtractNameFromPath(std::string_view path);
    static std::string ExtractFileNameFromPath(std::string_view path);

    /// The path to open: a file of the same bare name in a search path replaces the packaged one.
    std::string filePath() const;

    const std::string type;
    std::string name;
    /// Relative to the resource root; empty for an image that has no file of its own.
    const std::string path;

private:
    /// The name that the registry knows this record by; none for a copy.
    std::optional<std::string> registeredName_;
};

}  // namespace vh
