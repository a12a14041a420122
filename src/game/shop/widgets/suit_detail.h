#pragma once

namespace engine {
class Touch;
}

namespace vh {

class LegendHeroBg;

/// The offers that dress the hero in a legend suit tell of it when he is touched.
namespace suit_detail {

/// The box of the suit's pieces and bonuses, for the player's hero.
void show(int suit);
/// For a touch that goes down on the hero: shows the suit and says so.
bool showOnTouch(const LegendHeroBg* hero, const engine::Touch& touch, int suit);

}  // namespace suit_detail

}  // namespace vh
