/*
 * Keeps the last login type in the user defaults as a plain integer, so renumbering the enum would
 * change what stored values mean.
 */
#include "core/services/login_type.h"

#include "engine/services/user_defaults.h"

namespace vh {
namespace {

constexpr const char* kLastLoginTypeKey = "last_loginType";

}  // namespace

LoginType getLastLoginType(LoginType fallback) {
    return LoginType(engine::UserDefaults::instance().getInt(kLastLoginTypeKey, int(fallback)));
}

void setLastLoginType(LoginType type) {
    engine::UserDefaults::instance().setInt(kLastLoginTypeKey, int(type));
}

}  // namespace vh
