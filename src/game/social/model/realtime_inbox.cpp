/*
 * Bridges the callbacks of a Pomelo client and the thread that calls `collect`. A callback copies
 * its jansson value into a `Json::Value` and posts it under the label chosen at registration;
 * `collect` then takes the whole queue at once. One mutex guards both the client pointer and the
 * queue, and calls to the client work on a copied pointer with the mutex released. `setClient` has
 * to come before `listen` or a request, which otherwise do nothing.
 */
#include "game/social/model/realtime_inbox.h"

#include <utility>

#include "platform/realtime/pomelo_client.h"

namespace vh {
namespace {

// Text that does not parse becomes a null value, which is still delivered.
Json::Value fromLink(const json_t* value) {
    return JsonUtil::parse(janssonText(value)).value_or(Json::Value());
}

JanssonValue forLink(const Json::Value& value) {
    return parseJansson(JsonUtil::toFastString(value));
}

}  // namespace

void RealtimeInbox::setClient(std::shared_ptr<PomeloClient> client) {
    // The old one leaves with the parameter, after the lock: its end waits for handlers that post.
    const std::lock_guard lock(mutex_);
    client_.swap(client);
}

std::shared_ptr<PomeloClient> RealtimeInbox::client() const {
    const std::lock_guard lock(mutex_);
    return client_;
}

bool RealtimeInbox::hasClient() const {
    return client() != nullptr;
}

bool RealtimeInbox::isOpen() const {
    const auto link = client();
    return link && link->state() != PomeloClient::State::Closed;
}

bool RealtimeInbox::isWorking() const {
    const auto link = client();
    return link && link->state() == PomeloClient::State::Working;
}

void RealtimeInbox::listen(const char* event, int label) {
    const auto link = client();
    if (!link) return;

    // The weak pointer keeps the client's callback from prolonging the inbox's life: a late push
    // is dropped. The listener belongs to this client, so a new one needs `listen` again.
    link->addListener(event, [inbox = weak_from_this(), label](const json_t* message) {
        if (const auto self = inbox.lock()) self->post(label, fromLink(message));
    });
}

void RealtimeInbox::ask(const char* route, const Json::Value& body, int label) {
    request(route, body, "data", label);
}

void RealtimeInbox::tell(const char* route, const Json::Value& body) const {
    if (const auto link = client()) link->request(route, forLink(body).get());
}

void RealtimeInbox::tell(const char* route, const Json::Value& body, int refusalLabel) {
    request(route, body, "err", refusalLabel);
}

// `member` is kept as a bare pointer until the reply comes, so it must outlive the request, as a
// literal does.
void RealtimeInbox::request(const char* route, const Json::Value& body, const char* member,
                            int label) {
    const auto link = client();
    if (!link) return;

    link->request(route, forLink(body).get(),
                  [inbox = weak_from_this(), member, label](const json_t* reply) {
                      // Jansson gives null for a missing key, so a reply without `member` posts
                      // nothing.
                      const json_t* value = json_object_get(reply, member);
                      if (const auto self = inbox.lock(); self && value)
                          self->post(label, fromLink(value));
                  });
}

void RealtimeInbox::post(int label, Json::Value body) {
    const std::lock_guard lock(mutex_);
    deliveries_.push_back({label, std::move(body)});
}

std::vector<RealtimeInbox::Delivery> RealtimeInbox::collect() {
    const std::lock_guard lock(mutex_);
    return std::exchange(deliveries_, {});
}

}  // namespace vh
