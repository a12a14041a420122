#pragma once

namespace engine {

// Layout files store these numbers.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

}  // namespace engine
