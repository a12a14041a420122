#pragma once

#include <array>

#include "game/league/model/league_member_data.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class NineSlice;
class Sprite;
}  // namespace engine

namespace vh {

class ImageNumberPair;
class MyLabel;
class MyNumber;
class PlayerName;
class RankIcon;

/// One member in the list of the player's league: place, hero, name, title, medals and the
/// soldiers given and received. The player's own row is lit.
class LeagueMemberItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const LeagueMemberData& member);

    int getPlayerId() const { return member_.playerId; }
    const LeagueMemberData& getMember() const { return member_; }
    bool isHighlighted() const { return highlighted_; }
    const MyNumber* getPlace() const { return place_; }
    const MyLabel* getTitle() const { return title_; }
    /// The row's board, its split line and the wells of the two numbers.
    const std::array<engine::NineSlice*, 4>& getBoards() const { return boards_; }
    engine::Sprite* getPlaceBoard() const { return placeBoard_; }

private:
    void setHighlighted(bool highlighted);

    LeagueMemberData member_;
    std::array<engine::NineSlice*, 4> boards_{};
    engine::Sprite* placeBoard_ = nullptr;
    MyNumber* place_ = nullptr;
    RankIcon* badge_ = nullptr;
    PlayerName* name_ = nullptr;
    MyLabel* title_ = nullptr;
    ImageNumberPair* medal_ = nullptr;
    MyNumber* given_ = nullptr;
    MyNumber* received_ = nullptr;
    bool highlighted_ = false;
};

}  // namespace vh
