#pragma once

#include <string_view>

#include "util/callback.h"

namespace engine {
class Ref;
}

namespace vh {

/// Named events, mostly those of `MyProtocal`, delivered before `postEvent` returns. A listener
/// that dies stops listening by itself.
///
///     EventUtil::addListener(this, &TopBar::refresh, MyProtocal::Msg_SyncData);
class EventUtil {
public:
    using Listener = Callback<void(engine::Ref*)>;

    /// `handler` is a member function of the target or a lambda; it need take no argument.
    template <class Target, class Handler>
    static void addListener(Target* target, Handler handler, std::string_view name) {
        addListener(Listener(target, std::move(handler)), name);
    }
    static void addListener(Listener listener, std::string_view name);

    static void removeListener(const Trackable* target, std::string_view name);
    static void postEvent(std::string_view name);
};

}  // namespace vh
