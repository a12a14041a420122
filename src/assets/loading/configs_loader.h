#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

class ResourceData;

/// Reads the balance tables at every login and hands each document to whoever owns it. The
/// application says which files there are, in which order, and who receives them.
class ConfigsLoader {
public:
    struct Step {
        const ResourceData* file;
        std::function<void(const Json::Value& document)> receive;
    };

    struct Hooks {
        /// Empties the tables before a load.
        std::function<void()> release;
        std::vector<Step> steps;
        /// Is given the full path of a file that cannot be read.
        std::function<void(const std::string& path)> reportFailure;
        /// The formations' file, which `loadFormation` reads alone.
        const ResourceData* formations = nullptr;
    };

    static void setHooks(Hooks hooks);
    static const Hooks& hooks();

    /// Replaces all tables. A file that cannot be read is reported, its receiver gets an empty
    /// document, and the load goes on.
    static void load();
    /// Reads the formations again and nothing else, so that a battle being set up keeps the
    /// tables that its fighters point into.
    static void loadFormation();
    /// Starts reading and parsing the files on other threads, so that `load` finds them parsed,
    /// unless they were written again in the meantime.
    static void prefetch();
    /// Stops those threads and forgets what `load` did not take.
    static void dropPrefetched();

    /// Reads a JSON file, plain or enciphered. Otherwise `value` is null and the failure is
    /// reported, which sends the player back to the login scene.
    static void loadFile(const std::string& path, Json::Value& value);
};

}  // namespace vh
