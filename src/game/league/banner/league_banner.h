#pragma once

#include "engine/sprites/sprite.h"

namespace vh {

class ImageData;

/// A league's banner: an emblem on a cloth. Both are stored as one number, cloth x 100 + emblem.
class LeagueBanner : public engine::Sprite {
public:
    static constexpr int kBackgroundCount = 8;
    static constexpr int kIconCount = 11;

    static int getBannerBg(int banner) { return banner / 100; }
    static int getBannerIcon(int banner) { return banner % 100; }
    static int makBannerId(int background, int icon) { return background * 100 + icon; }
    /// The record of a cloth or an emblem, which lives as long as the process.
    static const ImageData* getBannerImageData(int index, bool isBackground);

    static LeagueBanner* create(int banner) { return engine::create<LeagueBanner>(banner); }
    bool init(int banner);

    void setData(int banner);
    int getData() const { return banner_; }

    bool hitTest(engine::Vec2 point) const { return containsWorldPoint(point); }

private:
    int banner_ = 0;
    RefPtr<engine::Sprite> icon_;
};

}  // namespace vh
