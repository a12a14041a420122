#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/http_message.h"

namespace engine {

/// The thread behind `HttpClient`. Transfers run side by side, so a slow picture never holds up a
/// game request, and destruction abandons them at once, so closing the game never hangs.
class HttpWorker {
public:
    struct Job {
        HttpRequest request;
        float connectTimeout = 0;
        float readTimeout = 0;
        std::function<void(HttpResponse)> onEnd;  ///< Runs on the worker's thread.
    };

    HttpWorker();
    ~HttpWorker();

    void start(Job job);

private:
    void run();
    bool takeNewJobs(std::vector<Job>& jobs);

    void* multi_ = nullptr;  ///< libcurl's handle, which has no type of its own.
    std::mutex mutex_;
    std::vector<Job> newJobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
