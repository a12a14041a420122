#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/services/http_message.h"
#include "util/callback.h"

namespace engine {

class HttpWorker;

/// Transfers on a worker thread and calls back on the GL thread, never inside `send`.
class HttpClient {
public:
    using ResponseCallback = vh::Callback<void(const HttpResponse&)>;

    static HttpClient& instance();

    HttpClient();
    ~HttpClient();

    /// In seconds; 0 or less restores the default. The read time-out bounds the whole transfer.
    void setTimeoutForConnect(float seconds);
    void setTimeoutForRead(float seconds);

    HttpRequestId send(HttpRequest request, ResponseCallback callback);

    /// Runs the callbacks of the transfers that have ended. The director calls it every frame.
    void dispatchResponses();

    /// Blocks until no transfer is on the network.
    void waitForTransfers();

    /// Blocks for at most `seconds` until a transfer has ended, and gives whether a callback waits
    /// for `dispatchResponses`. False at once when nothing is on the network.
    bool waitForResponse(float seconds);

    /// Whether a transfer is on the network, or has ended and waits for its callback.
    bool isBusy();

    /// Sees every request first. By returning true it keeps the request off the network, and owes
    /// it a `complete`.
    using Interceptor = std::function<bool(HttpRequestId, const HttpRequest&)>;
    /// `onWait` runs whenever the GL thread waits for a response, and may `complete` what the
    /// interceptor keeps, as the network would meanwhile.
    void setInterceptor(Interceptor interceptor, std::function<void()> onWait = {}) {
        interceptor_ = std::move(interceptor);
        onWait_ = std::move(onWait);
    }

    /// Ends a request, from any thread. The response's id and tag are filled in here.
    void complete(HttpRequestId id, HttpResponse response);

private:
    struct Sender {
        std::string tag;
        ResponseCallback callback;
    };

    void startTransfer(HttpRequestId id, HttpRequest request);

    // Callbacks hold weak handles, which must not leave the GL thread.
    std::map<HttpRequestId, Sender> senders_;
    HttpRequestId lastId_ = 0;
    Interceptor interceptor_;
    std::function<void()> onWait_;
    float connectTimeout_;
    float readTimeout_;

    std::mutex mutex_;
    std::condition_variable transferEnded_;
    std::vector<HttpResponse> responses_;
    int transfers_ = 0;

    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
