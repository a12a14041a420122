#pragma once

#include <string>

namespace vh {

/// The shell's offer wall. Nobody learns whether an offer was shown or completed.
class TapJoyAndroid {
public:
    // Whether there are offers, and a video among them. This shell never says so.
    static inline bool isAvailable = false;
    static inline bool isDirectPlayAvailable = false;

    static void tapjoyShowOffers();
    static void updateTapJoyPoints(bool flag);
    static int getCurTapJoyPoints();

    /// Opens the video offer and returns at once.
    static void openTapjoyDirectPlay();

    /// The shell's report of exchanged points, which is only logged. Any thread.
    static void onExchangeTapJoyPoints(int points);
};

/// Tells the offer wall that this player has gone as far as making a hero.
void JNItapJoyEnaged(const std::string& playerId);

}  // namespace vh
