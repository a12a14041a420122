/*
 * Hands requests to an interceptor or a worker, and brings the responses back to the thread that
 * calls `dispatchResponses`. `send` files the callback under a new id; `complete` queues the
 * response under the mutex, from whichever thread ends the request. The id joins the two again at
 * dispatch.
 */
#include "engine/services/http_client.h"

#include <chrono>

#include "engine/services/http_worker.h"

namespace engine {
namespace {

constexpr float kDefaultConnectTimeout = 30;
constexpr float kDefaultReadTimeout = 60;

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
    : connectTimeout_(kDefaultConnectTimeout), readTimeout_(kDefaultReadTimeout) {}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeoutForConnect(float seconds) {
    connectTimeout_ = seconds > 0 ? seconds : kDefaultConnectTimeout;
}

void HttpClient::setTimeoutForRead(float seconds) {
    readTimeout_ = seconds > 0 ? seconds : kDefaultReadTimeout;
}

HttpRequestId HttpClient::send(HttpRequest request, ResponseCallback callback) {
    const HttpRequestId id = ++lastId_;
    // Filed first, because the tag is read from the request before it is moved away.
    senders_.emplace(id, Sender{request.tag, std::move(callback)});

    if (!interceptor_ || !interceptor_(id, request)) startTransfer(id, std::move(request));
    return id;
}

void HttpClient::dispatchResponses() {
    std::vector<HttpResponse> arrived;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets callbacks run without the lock, so they may call `send`;
        // responses that arrive meanwhile wait for the next call.
        arrived.swap(responses_);
    }

    for (HttpResponse& response : arrived) {
        // Removing the sender before the call means a second response with the same id is dropped.
        const auto sender = senders_.extract(response.requestId);
        if (!sender) continue;

        response.tag = sender.mapped().tag;
        sender.mapped().callback(response);
    }
}

void HttpClient::waitForTransfers() {
    std::unique_lock lock(mutex_);
    transferEnded_.wait(lock, [this] { return transfers_ == 0; });
}

bool HttpClient::waitForResponse(float seconds) {
    // Runs before the lock is taken, since it may call `complete`, which locks the same mutex.
    if (onWait_) onWait_();

    std::unique_lock lock(mutex_);
    transferEnded_.wait_for(lock, std::chrono::duration<float>(seconds),
                            [this] { return !responses_.empty() || transfers_ == 0; });
    return !responses_.empty();
}

bool HttpClient::isBusy() {
    std::lock_guard lock(mutex_);
    return transfers_ > 0 || !responses_.empty();
}

void HttpClient::complete(HttpRequestId id, HttpResponse response) {
    response.requestId = id;

    std::lock_guard lock(mutex_);
    responses_.push_back(std::move(response));
    transferEnded_.notify_all();
}

void HttpClient::startTransfer(HttpRequestId id, HttpRequest request) {
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    {
        std::lock_guard lock(mutex_);
        // Counted before the start, so a waiter cannot see 0 while this transfer is under way.
        ++transfers_;
    }

    auto onEnd = [this, id](HttpResponse response) {
        // Queued before the count drops; in the other order `isBusy` could briefly say no while a
        // response was still to come.
        complete(id, std::move(response));

        std::lock_guard lock(mutex_);
        --transfers_;
        transferEnded_.notify_all();
    };
    worker_->start({std::move(request), connectTimeout_, readTimeout_, onEnd});
}

}  // namespace engine
