#pragma once

#include <string>

#include "core/net/request.h"

// What the login tells the server and the platform, and what it takes from the server's answer.

namespace vh {

/// The user default that says whether this device's account has a hero.
inline constexpr const char* kExistingUserKey = "existingUser";

std::string getMAC();
inline std::string getDeviceID() {
    return getMAC();
}
inline std::string getChannel() {
    return "ios_tapjoy";
}

Request makeAccountLoginRequest();

/// Whether the reply to "AccountLogin" or "CreateHero" brings a hero.
bool replyHasHero(const Reply& reply);

/// Takes from an accepted login what cannot wait until the configuration has been loaded.
void acceptAccountLogin(const Reply& reply);

/// Tells the publisher that the player is in the game, unless there is no hero yet.
void reportEntryToPublisher();

}  // namespace vh
