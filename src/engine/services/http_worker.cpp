#include "engine/services/http_worker.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr int kLongestSleepMs = 1000;
constexpr long kMaxRedirects = 5;

size_t appendTo(char* bytes, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

long milliseconds(float seconds) {
    return static_cast<long>(seconds * 1000);
}

/// One job while libcurl works on it.
class Transfer {
public:
    Transfer(CURLM* multi, HttpWorker::Job job)
        : multi_(multi), easy_(curl_easy_init()), job_(std::move(job)) {
        describeRequest();
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(job_.connectTimeout));
        set(CURLOPT_TIMEOUT_MS, milliseconds(job_.readTimeout));
        set(CURLOPT_HEADERFUNCTION, appendTo);
        set(CURLOPT_HEADERDATA, &response_.headers);
        set(CURLOPT_WRITEFUNCTION, appendTo);
        set(CURLOPT_WRITEDATA, &response_.body);
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return easy_; }

    void end(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);

        response_.status = static_cast<int>(status);
        response_.succeeded = result == CURLE_OK && status / 100 == 2;
        if (result != CURLE_OK) response_.error = curl_easy_strerror(result);
        job_.onEnd(std::move(response_));
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void describeRequest() {
        const HttpRequest& request = job_.request;
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1");

        for (const std::string& line : request.headers) {
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        // Without this a large body waits a round trip for "100 Continue".
        headers_ = curl_slist_append(headers_, "Expect:");
        set(CURLOPT_HTTPHEADER, headers_);

        if (request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, kMaxRedirects);
        }
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    HttpWorker::Job job_;
    HttpResponse response_;
};

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread(&HttpWorker::run, this);
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();

    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpWorker::start(Job job) {
    {
        std::lock_guard lock(mutex_);
        newJobs_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
}

bool HttpWorker::takeNewJobs(std::vector<Job>& jobs) {
    std::lock_guard lock(mutex_);
    jobs = std::exchange(newJobs_, {});
    return !stopping_;
}

void HttpWorker::run() {
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    for (std::vector<Job> jobs; takeNewJobs(jobs);) {
        for (Job& job : jobs) {
            auto transfer = std::make_unique<Transfer>(multi_, std::move(job));
            CURL* handle = transfer->handle();
            transfers.emplace(handle, std::move(transfer));
        }

        int remaining = 0;
        curl_multi_perform(multi_, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            transfers.extract(message->easy_handle).mapped()->end(message->data.result);
        }

        curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

}  // namespace engine
