"""The cloths and emblems that a league's banner is made of."""

from kit.art import frames
from kit.colors import BLUE, CYAN, GOLD, GREEN, NIGHT, ORANGE, PURPLE, RED, WOOD
from kit.drawing import Box, Shape, drawing
from kit.painters import icon

SWALLOWTAIL = "M-30 -34 L30 -34 L30 38 L0 26 L-30 38 Z"
POINTED = "M-30 -34 L30 -34 L30 22 L0 39 L-30 22 Z"
COLORS = (RED, BLUE, GREEN, GOLD, PURPLE, ORANGE, CYAN, NIGHT)
EMBLEMS = "🦁🐺🦅🐉🐻💀👑🔥⚡🌙🌳"


def cloth(index):
    outline = POINTED if index % 2 else SWALLOWTAIL
    return drawing(Shape(outline, COLORS[index]), Box(0, -35, 72, 9, 4, WOOD), size=(78, 84))


frames({**{f"league_banner_bg_{n}": cloth(n) for n in range(len(COLORS))},
        **{f"league_banner_icon_{n}": icon(emblem, 44) for n, emblem in enumerate(EMBLEMS)}},
       sheet="ui_atlas3")
