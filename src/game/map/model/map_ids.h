#pragma once

/// The maps that the code names: the tutorial's, and those whose first victory opens a part of
/// the game.
namespace vh::map_id {

inline constexpr int kCamp = 3;
inline constexpr int kPvp = 4;
inline constexpr int kPets = 5;
inline constexpr int kPumpkin = 6;
inline constexpr int kMine = 7;
inline constexpr int kArena = 9;
/// Winning it announces the arena, which opens at `kArena`.
inline constexpr int kArenaNews = 7;
inline constexpr int kBossRush = 14;

/// Where the guide lends troops and teaches the first gem.
inline constexpr int kGemLesson = 6;

/// The guided first fight's map, which cannot be won.
inline constexpr int kTutorial = 1000;

}  // namespace vh::map_id
