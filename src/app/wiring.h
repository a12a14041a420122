#pragma once

#include "app/local_notification.h"

/// Where the features are tied to the application's life and to the floors below them. Each file
/// is a list in the order that matters; a new feature adds its line.
namespace vh::app {

// launch.cpp
void launch();
/// Before the launch.
void startOnDeveloperScreen();

// hooks.cpp
void installHooks();

// scenes.cpp
void installSceneHooks();

// configuration.cpp
void installConfigurationHooks();

// logout.cpp
/// Sends what the game holds back, the held commit queue too, while the login that ends stands.
void sendHeldForLogin();
void releaseLoginData();

// background.cpp
/// How long a game that leaves the screen, or ends, waits for the server to take what it holds.
constexpr float kLeavingSeconds = 3;
/// Sends everything that the game holds: no frame is drawn until it is back.
void suspendFeatures();
void resumeFeatures();
void catchUp(int elapsedSeconds);
void markBackInFront();
PendingWaits pendingWaits();

}  // namespace vh::app
