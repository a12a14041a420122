#pragma once

#include <array>
#include <string>

#include "game/map/model/map_records.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class HeroAvater;

/// A conversation over the world map, with a speaker on each side. A tap completes the line that is
/// being typed, or shows the next. When it has closed it continues the map's entry sequence.
class DialogLayer : public MyWidgetLayer {
public:
    bool init(int dialogId);

    /// Shows the next line; the creator asks for the first.
    void dialogStep();
    /// Marks it as the story that ends the map.
    void endMap() { endsMap_ = true; }

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Side {
        engine::NineSlice* board = nullptr;
        engine::Sprite* arrow = nullptr;
        engine::TtfLabel* label = nullptr;
        HeroAvater* avatar = nullptr;
        bool isInUse = false;
    };

    Side addSide(bool right);
    void changeSpeaker(int speaker);
    void popString(const std::string& text);
    void testStringHeight(const std::string& text);
    void popOver();
    void hide();
    void hideAvter();
    void finish();

    dailog lines_;
    size_t nextLine_ = 0;
    bool endsMap_ = false;

    std::array<Side, 2> sides_;
    Side* side_ = nullptr;
    int speaker_ = -1;

    std::string text_;
    /// Characters, with the fraction of the next.
    float typed_ = 0;
    bool lineFinished_ = true;
};

}  // namespace vh
