#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vh {

class ImageData;
class ImageNumberPair;
class MyLabel;
class UnitLevelOpenConfig;
class UnitLevelStatus;

/// The zeus that would end the class's running upgrade now.
int finishNowPrice(const UnitLevelStatus& status);

/// The price of a step of an upgrade, or a word in its place, centred on the node's origin. What
/// the player is short of is red.
class PriceLine : public engine::Node {
public:
    bool init(float fontSize, float maxWidth);

    void showCoinsAndSouls(const UnitLevelOpenConfig& step);
    void showZeus(int zeus);
    void showText(const std::string& text);

private:
    void showAmount(ImageNumberPair& pair, const ImageData& icon, int amount, int held);
    void arrange(bool withSecond);

    float fontSize_ = 0;
    float maxWidth_ = 0;
    RefPtr<ImageNumberPair> first_;
    RefPtr<ImageNumberPair> second_;
    RefPtr<MyLabel> text_;
};

}  // namespace vh
