/*
 * Checks that files read and parsed ahead on other threads are handed over only while they still
 * match what is on disk. The tests give the prefetcher functions for reading, parsing and, in one
 * case, stamping, all backed by an in-memory disk. They wait until the threads have read, change
 * the disk if the case calls for it, and then take the document; an empty result leaves the
 * loading to the caller. The last test checks the stamps of real files.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "util/file_prefetch.h"
#include "util/files.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// Files in memory, which the threads read under a lock. Each write makes another file, as an
/// atomic write does, dated `writtenAt`.
class Disk {
public:
    void write(const std::string& path, std::string text, std::int64_t writtenAt = 0) {
        const std::lock_guard lock(mutex_);
        // A fresh inode number for each write lets a stamp tell two files apart even when their
        // size and dates agree.
        FileStamp stamp{.inode = ++lastInode_, .writtenAt = writtenAt, .changedAt = writtenAt};
        stamp.size = std::ssize(text);
        files_[path] = {std::move(text), stamp};
    }

    /// A write that the file system dates as it did the one before: within one tick of its clock.
    void rewriteWithinTheSameTick(const std::string& path, std::string text) {
        // The stamp is left as it was, so only a comparison of the bytes can reveal this change.
        // The path must have been written before, or at() throws.
        const std::lock_guard lock(mutex_);
        files_.at(path).text = std::move(text);
    }

    std::optional<std::string> read(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        return found == files_.end() ? std::nullopt : std::optional(found->second.text);
    }

    std::optional<FileStamp> stamp(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        return found == files_.end() ? std::nullopt : std::optional(found->second.stamp);
    }

private:
    struct File {
        std::string text;
        FileStamp stamp;
    };

    std::mutex mutex_;
    std::map<std::string, File> files_;
    std::uint64_t lastInode_ = 0;
};

/// Reads from the disk, counting the files read.
FilePrefetch<Json::Value>::Read readingFrom(Disk& disk, std::atomic<int>& read) {
    return [&disk, &read](const std::string& path) {
        std::optional<std::string> text = disk.read(path);
        // Counted after the read, so a test that sees the new count knows that the old text has
        // already been fetched and may safely change the file. Missing files count too.
        ++read;
        return text;
    };
}

FilePrefetch<Json::Value>::Stamp stampsOf(Disk& disk) {
    return [&disk](const std::string& path) { return disk.stamp(path); };
}

std::optional<Json::Value> parsing(const std::string&, std::string_view text) {
    return JsonUtil::parse(text);
}

// Waits for the reads, not for the parsing, which may still be going on when take() is called. A
// count higher than the reads that will happen would make this spin forever.
void waitFor(const std::atomic<int>& read, int count) {
    while (read < count) std::this_thread::yield();
}

TEST(FilePrefetch, HandsOverEachDocumentOnceAndOnlyForTheFileThatItWasMadeFrom) {
    Disk disk;
    std::vector<std::string> paths;
    for (int index = 0; index < 40; ++index) {
        paths.push_back("file" + std::to_string(index));
        disk.write(paths.back(), "{\"index\": " + std::to_string(index) + "}");
    }
    disk.write("broken", "{");
    paths.push_back("broken");
    paths.push_back("missing");

    std::atomic<int> read = 0;
    FilePrefetch<Json::Value> prefetch;
    // Without a stamp function, take() has only the bytes to go by. The 40 good files, the broken
    // one and the missing one make 42 reads to wait for, shared by three threads.
    prefetch.start(paths, readingFrom(disk, read), parsing, 3);
    waitFor(read, std::ssize(paths));

    for (int index = 0; index < 40; ++index) {
        const std::string& path = paths[static_cast<std::size_t>(index)];
        EXPECT_EQ(prefetch.take(path).value()["index"].asInt(), index);
        EXPECT_EQ(prefetch.take(path), std::nullopt) << "handed over twice";
    }
    EXPECT_EQ(prefetch.take("broken"), std::nullopt);
    EXPECT_EQ(prefetch.take("missing"), std::nullopt);
    EXPECT_EQ(prefetch.take("unknown"), std::nullopt);
}

TEST(FilePrefetch, LeavesToTheCallerAFileWrittenMeanwhileOrNotStartedYet) {
    Disk disk;
    disk.write("tables", R"({"version": 1})");
    std::atomic<int> read = 0;
    FilePrefetch<Json::Value> prefetch;

    // The wait matters: were the file rewritten before the thread had read it, version 2 would be
    // prefetched and rightly handed over.
    prefetch.start({"tables"}, readingFrom(disk, read), parsing, 1);
    waitFor(read, 1);
    disk.write("tables", R"({"version": 2})");
    EXPECT_EQ(prefetch.take("tables"), std::nullopt);

    // No thread: nothing is ever read, and nothing waits.
    prefetch.start({"tables"}, readingFrom(disk, read), parsing, 0);
    EXPECT_EQ(prefetch.take("tables"), std::nullopt);
}

TEST(FilePrefetch, TrustsTheStampOfASettledFileAndComparesTheBytesOfAFreshOne) {
    const std::int64_t now = wallClockNanoseconds();
    constexpr std::int64_t kLongAgo = 0;
    // A settled file is judged by its stamp alone, so there is one read in all. A fresh one could
    // have been rewritten without its date changing, so the taker reads it a second time and
    // compares. In the second case date and size stay the same and the inode alone gives the new
    // file away.
    const struct {
        const char* what;
        std::int64_t writtenAt;
        void (*meanwhile)(Disk&);
        bool isHandedOver;
        int reads;  // the thread's, and the taker's
    } cases[] = {
        {"settled, untouched", kLongAgo, [](Disk&) {}, true, 1},
        {"settled, written again", kLongAgo,
         [](Disk& disk) { disk.write("tables", R"({"version": 2})", kLongAgo); }, false, 1},
        {"fresh, untouched", now, [](Disk&) {}, true, 2},
        {"fresh, written again within the tick", now,
         [](Disk& disk) { disk.rewriteWithinTheSameTick("tables", R"({"version": 2})"); }, false,
         2},
    };
    for (const auto& test : cases) {
        Disk disk;
        disk.write("tables", R"({"version": 1})", test.writtenAt);
        std::atomic<int> read = 0;
        FilePrefetch<Json::Value> prefetch;
        prefetch.start({"tables"}, readingFrom(disk, read), parsing, 1, stampsOf(disk));
        // A file whose reading has not begun is left to the caller, so taking at once could fail
        // the cases that expect a document.
        waitFor(read, 1);

        test.meanwhile(disk);
        const std::optional<Json::Value> taken = prefetch.take("tables");
        EXPECT_EQ(taken.has_value(), test.isHandedOver) << test.what;
        if (taken) {
            EXPECT_EQ((*taken)["version"].asInt(), 1) << test.what;
        }
        // The count is checked after take(), so that it includes the taker's own read.
        EXPECT_EQ(read, test.reads) << test.what;
    }
}

TEST(FileStamp, TellsAFileFromTheOneThatReplacesItAndIsNothingForAFolder) {
    const std::string folder = testing::TempDir() + "file_stamp_test/";
    const std::string path = folder + "tables.conf";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    const std::optional<FileStamp> first = stampOf(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 5);
    EXPECT_EQ(stampOf(path), first);
    // Three seconds after the write the file counts as settled, one millisecond after it does not;
    // the limit lies somewhere between.
    EXPECT_TRUE(first->isSettledBefore(first->writtenAt + 3'000'000'000));
    EXPECT_FALSE(first->isSettledBefore(first->writtenAt + 1'000'000));

    // The same size, and possibly the same date: the new file is another one.
    ASSERT_TRUE(writeFileAtomically(path, "again"));
    EXPECT_NE(stampOf(path), first);

    EXPECT_EQ(stampOf(folder), std::nullopt);
    EXPECT_EQ(stampOf(folder + "missing"), std::nullopt);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vh
