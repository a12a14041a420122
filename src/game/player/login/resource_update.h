#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace vh {

/// The files that a login reply brings, written one at a time into the writable directory, where
/// they shadow the package's. "update.conf" lists them with their timestamps.
class ResourceUpdate {
public:
    /// Deletes what was written for an older version of the application.
    static void first_purge_old_res();

    /// Path to timestamp, for the server to compare with; null before the first update.
    static Json::Value readTimestamps();

    /// `files` is the reply's "res_update".
    explicit ResourceUpdate(const Json::Value& files = {});

    int getFilesToWrite() const { return static_cast<int>(paths_.size()); }
    int getFilesWritten() const { return filesWritten_; }
    bool isDone() const { return filesWritten_ == getFilesToWrite(); }

    /// False when the file was refused or could not be written. Each written file, and the last
    /// one, also writes the list.
    bool writeNext();

    bool allFilesSaved() const { return allFilesSaved_; }
    bool stringsChanged() const { return stringsChanged_; }

private:
    Json::Value files_;
    std::vector<std::string> paths_;
    Json::Value timestamps_;
    int filesWritten_ = 0;
    bool allFilesSaved_ = true;
    bool stringsChanged_ = false;
};

}  // namespace vh
