"""The cell that every scrolling item grid is made of."""

from kit.data import strings
from kit.layout import area, shared

shared(
    area("backpacklight", 112, 112,
         area("backpackbg", 104, 104), area("backpackicon", 76, 76),
         area("new", 58, 28).at("top-left", 2, -2),
         area("gem", 32, 32).at("top-right", -6, -6),
         area("count", 38, 38).at("bottom-right", -2, 2),
         # Where a cell that sells its item shows the price.
         area("title", 96, 28,
              area("title_icon", 26, 26).at("left", 4), area("title_label", 64, 26).at("right", -4)
              ).at("top", 0, -4),
         area("level", 56, 30,
              area("level_start", 24, 24).at("left", 3, 1), area("level_label", 26, 26).at("right", -4),
              z=2).at("bottom-right", -4, 4),
         # A plate under the cell's picture, for cells that tell of progress: stars, fragments.
         area("title", 96, 28, area("title_icon", 24, 24).at("left", 4, 0),
              area("title_label", 60, 24).at("right", -4, 0), z=3).at("bottom", 0, 2)),
)

strings({
    "need_unlock_blacksmith": "Only a blacksmith can tell what this is. Build him up in the camp.",
})
