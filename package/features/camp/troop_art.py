"""The boards and symbols of the troop screens."""

from kit.art import frame, frames
from kit.colors import BLUE, CYAN, GOLD, GREEN, NIGHT, ORANGE, PARCHMENT, PINK, PURPLE, RED, STONE
from kit.drawing import Box, Text, drawing
from kit.painters import arrow, board, button, medallion, well

FAMILY_COLOURS = (ORANGE, STONE, GREEN, PURPLE, RED, BLUE, NIGHT, GOLD, CYAN)
SKY = ("#79c8e6", "#cdeef0")

frames({
    **{f"ui_troop_card_{family}": board(37, 120, fill, 15, 2) for family, fill in enumerate(FAMILY_COLOURS)},
    "ui_troop_stage": drawing(Box(0, 0, 34, 117, 14, SKY, 0), Box(0, 40, 34, 37, 12, GREEN, 0),
                              Box(0, 28, 34, 16, 0, GREEN[0], 0), Box(0, 0, 34, 117, 14, None, 3),
                              size=(37, 120)),
    "ui_boarddown_circle": board(21, 15, PARCHMENT[1], 6, 2),
    "ui_titleboard": well(132, 29, 13),
    "ui_recruit_finish": button(87, 72, GREEN, 16),
    "ui_freezeus": drawing(board(66, 30, PINK, 10, 2), Text("FREE", 18)),
    "ui_unlockarrow": arrow(44, GOLD, 90),
    "ui_recruit_solider_green": medallion("📯", GREEN, 54),
    "ui_recruit_solider_purple": medallion("📯", PURPLE, 54),
})

# The troop screens open in the camp, on the map and after a fight.
frames({name: frame(name) for name in ("ui_symble_time", "ui_unitlevel")}, sheet="ui_camp")
