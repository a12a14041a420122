#pragma once

namespace vh {

/// The application's life: its launch, and its trips to the background and back. What each of
/// those asks of the features is listed in `launch.cpp` and `background.cpp`.
class GameApplication {
public:
    /// After longer than this in the background, the player logs in again.
    static constexpr int kLongestPauseSeconds = 300;

    static GameApplication& instance();

    /// The director must know the size of its surface by now.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    /// For a platform that reports it: a network error in the next moments goes unmentioned.
    void becomeActive();

    /// Schedules the one local notification that calls the player back.
    void pushNotification();

    /// Tells the server that the player has left.
    void c2s_homeLeave();

private:
    bool inBackground_ = false;
};

}  // namespace vh
