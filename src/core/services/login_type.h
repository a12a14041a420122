#pragma once

namespace vh {

/// The kinds of account through which a player can log in.
enum class LoginType {
    LoggedOut = -1,
    None = 0,
    Facebook = 2,
    Amazon = 5,
    Publisher = 13,
};

/// The kind of the last login, kept in the user defaults.
LoginType getLastLoginType(LoginType fallback = LoginType::None);
void setLastLoginType(LoginType type);

}  // namespace vh
