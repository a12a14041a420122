#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/files.h"

namespace vh {

/// Reads files and works them into a `Result`, such as a parsed document, on a few threads of its
/// own, ahead of the code that needs them, which then takes each result instead of doing the work
/// itself. A result is handed over only for the very file that it was made from, so a file that
/// was written in between is simply worked on again. A file that no thread has started on by the
/// time it is needed is left to the caller.
template <class Result>
class FilePrefetch {
public:
    using Read = std::function<std::optional<std::string>(const std::string& path)>;
    /// Runs on the threads, so it must touch nothing shared.
    using Work =
        std::function<std::optional<Result>(const std::string& path, std::string_view bytes)>;
    /// The stamp of the file that `Read` reads under that name, or nothing.
    using Stamp = std::function<std::optional<FileStamp>(const std::string& path)>;

    FilePrefetch() = default;
    FilePrefetch(const FilePrefetch&) = delete;
    FilePrefetch& operator=(const FilePrefetch&) = delete;
    ~FilePrefetch() { clear(); }

    /// Forgets what was not taken, and starts on these files in their order, with no more threads
    /// than files: a start with none only stops the one before. Without `stamp`, every file is read
    /// a second time when it is taken, to compare.
    void start(std::vector<std::string> paths, Read read, Work work, int threads,
               Stamp stamp = {}) {
        clear();
        read_ = std::move(read);
        work_ = std::move(work);
        stamp_ = std::move(stamp);
        for (std::string& path : paths) {
            auto file = std::make_unique<File>();
            file->path = std::move(path);
            byPath_.try_emplace(file->path, file.get());
            files_.push_back(std::move(file));
        }
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(threads, 0)), files_.size());
        for (std::size_t started = 0; started < count; ++started) {
            threads_.push_back(std::async(std::launch::async, [this] { run(); }));
        }
    }

    /// The result for `path` if its file is still the one that it was made from, waiting for it if
    /// it is under way. A file that had been left alone for a while when it was read is known by
    /// its stamp; one written just before, or one without a stamp, is read again and compared byte
    /// for byte. Each is handed over once.
    std::optional<Result> take(const std::string& path) {
        const auto found = byPath_.find(path);
        if (found == byPath_.end()) return std::nullopt;

        // Not started: the caller is quicker on its own.
        File& file = *found->second;
        int state = Waiting;
        if (file.state.compare_exchange_strong(state, Taken)) return std::nullopt;

        file.state.wait(Working);
        if (file.state.exchange(Taken) != Done) return std::nullopt;
        std::optional<Result> result = std::exchange(file.result, std::nullopt);
        const std::optional<std::string> bytes = std::exchange(file.bytes, std::nullopt);
        if (!result) return std::nullopt;

        // Without the bytes, the stamp vouched for them.
        const bool isSame = bytes ? read_(path) == bytes : stamp_(path) == file.stamp;
        if (!isSame) return std::nullopt;
        return result;
    }

    /// Whether every one of these files is among those started on, so that starting on them again
    /// would only throw work away.
    bool hasAll(const std::vector<std::string>& paths) const {
        return std::ranges::all_of(
            paths, [this](const std::string& path) { return byPath_.contains(path); });
    }

    /// Stops the threads, and forgets every result.
    void clear() {
        stopping_ = true;
        for (std::future<void>& thread : threads_) thread.wait();
        threads_.clear();
        byPath_.clear();
        files_.clear();
        next_ = 0;
        stopping_ = false;
    }

private:
    enum State { Waiting, Working, Done, Taken };

    struct File {
        std::string path;
        std::atomic<int> state = Waiting;
        /// Taken before the bytes are read, so that a write while they are makes it differ.
        std::optional<FileStamp> stamp;
        /// Kept to compare with, unless the stamp is enough.
        std::optional<std::string> bytes;
        std::optional<Result> result;
    };

    void run() {
        for (std::size_t index = next_++; index < files_.size() && !stopping_; index = next_++) {
            File& file = *files_[index];
            int waiting = Waiting;
            if (!file.state.compare_exchange_strong(waiting, Working)) continue;

            const std::int64_t readAt = wallClockNanoseconds();
            if (stamp_) file.stamp = stamp_(file.path);
            file.bytes = read_(file.path);
            if (file.bytes) file.result = work_(file.path, *file.bytes);
            if (file.stamp && file.stamp->isSettledBefore(readAt)) file.bytes.reset();
            file.state = Done;
            file.state.notify_all();
        }
    }

    std::vector<std::unique_ptr<File>> files_;
    std::unordered_map<std::string, File*> byPath_;
    Read read_;
    Work work_;
    Stamp stamp_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<bool> stopping_ = false;
    std::vector<std::future<void>> threads_;
};

/// Destroys values on another thread, a batch at a time: freeing a large document costs a good
/// part of what parsing it did.
template <class Value>
class Disposal {
public:
    Disposal() = default;
    Disposal(const Disposal&) = delete;
    Disposal& operator=(const Disposal&) = delete;
    ~Disposal() { flush(); }

    void add(Value value) { batch_.push_back(std::move(value)); }

    /// Hands the batch over, once the one before is gone.
    void flush() {
        if (thread_.valid()) thread_.wait();
        if (batch_.empty()) return;

        thread_ = std::async(std::launch::async, [batch = std::move(batch_)] {});
        batch_.clear();
    }

private:
    std::vector<Value> batch_;
    std::future<void> thread_;
};

}  // namespace vh
