#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "util/json_util.h"

namespace vh {

class PomeloClient;

/// One manager's end of the real-time link. The network thread only drops JSON in here; the GL
/// thread collects it, in the order of arrival. Every method is safe on any thread.
class RealtimeInbox : public std::enable_shared_from_this<RealtimeInbox> {
public:
    struct Delivery {
        /// The label that was given to `listen`, `ask` or `post`.
        int label = 0;
        Json::Value body;
    };

    /// Null when the connection is gone.
    void setClient(std::shared_ptr<PomeloClient> client);
    bool hasClient() const;
    /// Whether there is a client that has not been closed.
    bool isOpen() const;
    bool isWorking() const;

    // Without a client these do nothing.

    /// Delivers every push of that event.
    void listen(const char* event, int label);
    /// Delivers the reply's "data", unless the request fails.
    void ask(const char* route, const Json::Value& body, int label);
    /// Ignores the reply.
    void tell(const char* route, const Json::Value& body) const;
    /// Ignores the reply unless the request is refused: then delivers the refusal, the reply's
    /// "err".
    void tell(const char* route, const Json::Value& body, int refusalLabel);

    void post(int label, Json::Value body = {});
    std::vector<Delivery> collect();

private:
    std::shared_ptr<PomeloClient> client() const;
    /// Sends the request and delivers the reply's `member` under `label`, when it has one.
    void request(const char* route, const Json::Value& body, const char* member, int label);

    mutable std::mutex mutex_;
    std::shared_ptr<PomeloClient> client_;
    std::vector<Delivery> deliveries_;
};

}  // namespace vh
