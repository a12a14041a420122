#pragma once

#include "game/player/model/reward.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

/// One reward of a fight, or one piece of advice. A tap explains it.
class WarResultItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const NewReward& reward);
    void showPopDesc();

    static const ImageData* getPicture(const Reward& reward);

private:
    engine::Node* createAmount() const;
    static engine::Node* createFramed(engine::Sprite* picture, int color);

    NewReward reward_;
};

}  // namespace vh
