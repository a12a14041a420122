#pragma once

namespace engine {
class Node;
}

namespace vh {

class ImageNumberPair;
class MultiProgress;
class MyNumber;

/// Rolls a number or a bar to a new value while its icon pulses about `scale`. A new roll starts
/// from whatever the last one had reached.
class NumberAnimationHelper {
public:
    static constexpr int kActionTag = 9999;

    // The further there is to go, the longer these take: from 0.2 to 3 seconds.
    static void setNumber(engine::Node* icon, float scale, MultiProgress* bar, int target);
    static void setNumber(engine::Node* icon, float scale, MyNumber* number, int target);
    static void setNumber(ImageNumberPair* pair, float scale, int target);

    // The short roll for the arrival of flying rewards.
    static void startStuffFlyAnima(engine::Node* icon, float scale, MultiProgress* bar, int target);
    static void startStuffFlyAnima(engine::Node* icon, float scale, MyNumber* number, int target);
    static void startStuffFlyAnima(ImageNumberPair* pair, float scale, int target);

    static void stopStuffFlyAnima(engine::Node* icon, float scale, MyNumber* number, int value);
};

}  // namespace vh
