#pragma once

#include "engine/base/color.h"
#include "engine/text/text_alignment.h"

// The fonts, colours and touch priorities that all screens share.

namespace vh {

using engine::TextAlignment;
using engine::VerticalAlignment;

inline constexpr const char* ccFontName = "fonts/Varnhollow.ttf";

// The faces of rich text.
inline constexpr const char* ccFontSmall = "font1";
inline constexpr const char* ccFontNormal = "font2";
inline constexpr const char* ccFontLarge = "font3";
inline constexpr const char* ccFontSmall_Strength = "font1_strength";
inline constexpr const char* ccFontNormal_Strength = "font2_strength";
inline constexpr const char* ccFontLarge_Strength = "font3_strength";
inline constexpr const char* ccFontSmall_Border = "font1_border";
inline constexpr const char* ccFontNormal_Border = "font2_border";
inline constexpr const char* ccFontLarge_Border = "font3_border";

inline constexpr engine::Color3 ccClorWhite{255, 255, 255};
inline constexpr engine::Color3 ccClorWhiteGray{249, 242, 191};  ///< The usual text colour.
inline constexpr engine::Color3 ccClorGray{69, 47, 36};
inline constexpr engine::Color3 ccClorBlack{196, 171, 140};
inline constexpr engine::Color3 ccClorDark{0, 0, 0};
inline constexpr engine::Color3 ccClorRed{255, 0, 0};
inline constexpr engine::Color3 kRedOnWood{255, 112, 92};  ///< A red that reads on the dark boards.
inline constexpr engine::Color3 ccClorYellow{185, 225, 1};
inline constexpr engine::Color3 ccClorSysMsg{0, 255, 74};
inline constexpr engine::Color3 RANKCHANGECOLOR{89, 239, 109};
inline constexpr engine::Color3 kOutlineColor{74, 33, 32};

// Lower numbers are asked first; every other layer listens at 0.
inline constexpr int kWaitOverlayTouchPriority = -500;
inline constexpr int kBoxTouchPriority = -131;
inline constexpr int kDialogTouchPriority = -129;

}  // namespace vh
