#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

/// Small named values that outlive the process.
///
/// The file is a journal: a change appends one line, and the last whole line of a key wins. A kill
/// in mid-write therefore loses at most that change, and a change costs one short write, which
/// matters because the hero's action points are stored on every frame of a walk.
class UserDefaults {
public:
    /// The store of the current writable directory.
    static UserDefaults& instance();

    explicit UserDefaults(std::string path);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    bool getBool(const std::string& key, bool fallback = false) const;
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    /// Changes reach the file as they are made; this only tries again after a failed write.
    void flush();

private:
    void load();
    bool append(const std::string& line);
    void rewrite();
    void closeJournal();

    std::string path_;
    std::map<std::string, std::string> values_;
    int journal_ = -1;
    size_t appendedLines_ = 0;
    bool unsaved_ = false;
};

}  // namespace engine
