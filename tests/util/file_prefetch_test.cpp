#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <thread>

#include "util/file_prefetch.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// Files in memory, which the threads read under a lock.
class Disk {
public:
    void write(const std::string& path, std::string text) {
        const std::lock_guard lock(mutex_);
        files_[path] = std::move(text);
    }

    std::optional<std::string> read(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        return found == files_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
};

/// Reads from the disk, counting the files that a thread has started on.
FilePrefetch<Json::Value>::Read readingFrom(Disk& disk, std::atomic<int>& started) {
    return [&disk, &started](const std::string& path) {
        ++started;
        return disk.read(path);
    };
}

std::optional<Json::Value> parsing(const std::string&, std::string_view text) {
    return JsonUtil::parse(text);
}

void waitFor(const std::atomic<int>& started, int count) {
    while (started < count) std::this_thread::yield();
}

TEST(FilePrefetch, HandsOverEachDocumentOnceAndOnlyForTheBytesThatItWasMadeFrom) {
    Disk disk;
    std::vector<std::string> paths;
    for (int index = 0; index < 40; ++index) {
        paths.push_back("file" + std::to_string(index));
        disk.write(paths.back(), "{\"index\": " + std::to_string(index) + "}");
    }
    disk.write("broken", "{");
    paths.push_back("broken");
    paths.push_back("missing");

    std::atomic<int> started = 0;
    FilePrefetch<Json::Value> prefetch;
    prefetch.start(paths, readingFrom(disk, started), parsing, 3);
    waitFor(started, std::ssize(paths));

    for (int index = 0; index < 40; ++index) {
        const std::string& path = paths[static_cast<std::size_t>(index)];
        const std::string text = disk.read(path).value();
        EXPECT_EQ(prefetch.take(path, text).value()["index"].asInt(), index);
        EXPECT_EQ(prefetch.take(path, text), std::nullopt) << "handed over twice";
    }
    EXPECT_EQ(prefetch.take("broken", "{"), std::nullopt);
    EXPECT_EQ(prefetch.take("missing", ""), std::nullopt);
    EXPECT_EQ(prefetch.take("unknown", "{}"), std::nullopt);
}

TEST(FilePrefetch, LeavesToTheCallerAFileWrittenMeanwhileOrNotStartedYet) {
    Disk disk;
    disk.write("tables", R"({"version": 1})");
    std::atomic<int> started = 0;
    FilePrefetch<Json::Value> prefetch;

    prefetch.start({"tables"}, readingFrom(disk, started), parsing, 1);
    waitFor(started, 1);
    EXPECT_EQ(prefetch.take("tables", R"({"version": 2})"), std::nullopt);

    // No thread: nothing is ever started, and nothing waits.
    prefetch.start({"tables"}, readingFrom(disk, started), parsing, 0);
    EXPECT_EQ(prefetch.take("tables", R"({"version": 1})"), std::nullopt);
}

}  // namespace
}  // namespace vh
