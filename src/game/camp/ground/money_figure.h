#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh {

class AnimEffectItem;

/// By their place among the figure's pictures.
enum class MoneyKind { Coin = 3, Zeus = 4 };

/// Lets an amount float up from a point of `parent`. What has more than five digits reads 99999.
AnimEffectItem* playMoneyFigure(engine::Node* parent, engine::Vec2 position, int amount,
                                MoneyKind kind = MoneyKind::Coin);

/// Lets coins or zeus fly from a point of the screen to the top bar, if there is one.
void flyMoneyToBar(engine::Vec2 from, MoneyKind kind = MoneyKind::Coin);

}  // namespace vh
