/*
 * Forwards calls to a shared connection object and manages the thread that runs it.
 */
#include "platform/realtime/pomelo_client.h"

#include "platform/realtime/pomelo_connection.h"

namespace vh {

PomeloClient::PomeloClient(Timeouts timeouts)
    : connection_(std::make_shared<PomeloConnection>(timeouts)) {}

PomeloClient::~PomeloClient() {
    destroy();

    // Destroyed by one of its own handlers: the thread winds up by itself.
    if (thread_.joinable()) thread_.detach();
}

void PomeloClient::connect(const std::string& host, int port) {
    const std::lock_guard lock(threadMutex_);
    // A second `connect` must stop here, since assigning to a `std::thread` that is still joinable
    // terminates the program.
    if (!connection_->begin()) return;

    // The thread gets its own shared pointer, so the connection outlives a client destroyed inside
    // a handler.
    thread_ = std::thread(&PomeloConnection::run, connection_, host, port);
}

bool PomeloClient::request(const std::string& route, const json_t* body, ReplyHandler handler) {
    return connection_->post({pomelo::MessageKind::Request, 0, route, janssonText(body)},
                             std::move(handler));
}

bool PomeloClient::notify(const std::string& route, const json_t* body) {
    return connection_->post({pomelo::MessageKind::Notify, 0, route, janssonText(body)}, {});
}

void PomeloClient::addListener(const std::string& event, Listener listener) {
    connection_->addListener(event, std::move(listener));
}

PomeloClient::State PomeloClient::state() const {
    return connection_->state();
}

void PomeloClient::stop() {
    connection_->stop();
}

void PomeloClient::join() {
    // A thread cannot join itself. The test precedes the lock, as another thread may hold it while
    // waiting for this one to end.
    if (connection_->isOnOwnThread()) return;

    const std::lock_guard lock(threadMutex_);
    if (thread_.joinable()) thread_.join();
}

void PomeloClient::destroy() {
    stop();
    join();
}

}  // namespace vh
