#pragma once

#include <span>
#include <string>

#include "engine/input/touch_dispatcher.h"

/// The library's way in. It owns no window: a host makes a GL context, installs a `JavaBridge` and
/// calls these on the context's thread. The Java entries are thin wrappers around them.
namespace vh::native {

/// Before `init`.
void setDirectories(const std::string& package, const std::string& writable);

/// Before `init`: the game starts on the developer's test screen instead of the login scene.
void startOnDeveloperScreen();

/// Launches the game on a surface of that many pixels. Later calls do nothing.
void init(int width, int height);
void resize();

/// Runs and draws one frame that covers `seconds` of play.
void render(float seconds);

/// The seconds that the host should keep between frames.
float frameInterval();

void pause();
void resume();

void touch(engine::TouchPhase phase, std::span<const engine::SurfaceTouch> fingers);

/// Typing, between the host's `showKeyboard(true)` and `showKeyboard(false)`.
void insertText(const std::string& text);

/// Android's key codes.
enum class Key { Back = 4, Enter = 66, Delete = 67 };
void keyDown(Key key);

/// A result of one of the host's services. Any thread.
void pushCallbackMessage(const std::string& key, const std::string& first,
                         const std::string& second);

/// Lets go of everything that needs the GL context or the sound device, while they still exist.
void shutDown();

}  // namespace vh::native
