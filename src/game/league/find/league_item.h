#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ImageNumberPair;
class LeagueBanner;
class LeagueData;
class MyLabel;
class MyNumber;

/// A league that a search found: its rank and how that moved, banner, level, name, members and
/// medals, and whether it lets the player in.
class LeagueItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const LeagueData& league);

private:
    MyNumber* rank_ = nullptr;
    ImageNumberPair* change_ = nullptr;
    engine::Sprite* unchanged_ = nullptr;
    LeagueBanner* banner_ = nullptr;
    MyLabel* join_ = nullptr;
    MyLabel* level_ = nullptr;
    MyLabel* name_ = nullptr;
    MyLabel* members_ = nullptr;
    ImageNumberPair* medal_ = nullptr;
};

}  // namespace vh
