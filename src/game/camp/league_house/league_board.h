#pragma once

#include <array>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class LeagueBanner;

/// The league's banner, and how much room its soldiers take. Outside a league it shows a mug.
class LeagueBoard : public MyWidgetLayer {
public:
    bool init();
    void update(float dt) override;

private:
    void updateCounter();

    RefPtr<LeagueBanner> banner_;
    RefPtr<MyNumber> counter_;
    std::array<int, 2> shownPopulation_{-1, -1};
};

}  // namespace vh
