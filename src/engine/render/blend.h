#pragma once

#include <cstdint>

namespace engine {

/// The values are OpenGL's, which is also how particle files store them.
enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
};

/// result = drawn colour * source + colour underneath * destination.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal{};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};

}  // namespace engine
