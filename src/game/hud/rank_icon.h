#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ClassType;
class ImageNumberPair;

/// The head of a player's hero with their level and, for the ten best ranks, a crown.
class RankIcon : public MyWidgetLayer {
public:
    static RankIcon* create() { return engine::create<RankIcon>(); }
    bool init();

    void setData(int rank, const ClassType* heroClass, int level);
    /// With `fromPosition` the first number is a place in the ranking, whose band gives the rank.
    void setData(int position, int salaryType, const ClassType* heroClass, int level,
                 bool fromPosition);

private:
    RefPtr<engine::Sprite> avatar_;
    RefPtr<engine::Sprite> crown_;
    RefPtr<ImageNumberPair> level_;
};

}  // namespace vh
