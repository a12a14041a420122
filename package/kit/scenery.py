"""Landscapes, and the things that are built on them. Buildings have their origin at their foot."""

import random
from collections import namedtuple

from kit.colors import (BLACK, CREAM, DARK_WOOD, GOLD, IRON, LEATHER, OUTLINE, STONE, WELL, WHITE,
                        WOOD, alpha, darker, middle, mix)
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing, polygon, rod, stroke
from kit.painters import cloud

# `trees` line the horizon and `litter` lies about the edges; both are emoji.
Land = namedtuple("Land", "sky hills ground trees litter tint", defaults=(None,))

MEADOW = Land(("#6ec6e4", "#dcf2ee"), "#8fb4b0", ("#a2d068", "#6fa845"), "🌲🌲🌳", "🌼🌿🍄")
GRAVEYARD = Land(("#2f2a55", "#8b78a8"), "#524a74", ("#7c8a6c", "#4b5a4a"), "🌲🌲🪦", "🦴🍄🪨",
                 "#5d6480")
DESERT = Land(("#62b8e6", "#fdeec6"), "#dcae78", ("#f0d490", "#d6a95c"), "🌵🌴🪨", "🦴🪨🌾")
TUNDRA = Land(("#7fb2e0", "#eef7fc"), "#b4c8e2", ("#eef6fb", "#b4d0e6"), "🌲", "🧊🪨", "#7fb0bd")
SHORE = Land(("#52bdea", "#e0f7f6"), "#4aa6cf", ("#b5dca0", "#62b59a"), "🌴🌴🪨", "🐚🌿🦀")
QUARRY = Land(("#e69a62", "#fbe3b6"), "#a07f72", ("#c2a277", "#8d6f4e"), "🪨🌲🪨", "💎🪨🪨")


def _ridge(width, base, rise, waves):
    """Hills whose height and slope match at both edges, so that the picture tiles."""
    step = width / waves
    humps = " ".join(f"C{step * (n + 0.25)} {base} {step * (n + 0.25)} {base - rise} "
                     f"{step * (n + 0.5)} {base - rise} C{step * (n + 0.75)} {base - rise} "
                     f"{step * (n + 0.75)} {base} {step * (n + 1)} {base}" for n in range(waves))
    return f"M0 {base} {humps} L{width} {base + 80} L0 {base + 80} Z"


def ground_marks(width, top, bottom, color, count, seed=1):
    """Darker patches and tufts, clear of the left and right edges."""
    dice, dark = random.Random(seed), mix(color, BLACK, 0.35)
    marks = []
    for _ in range(count):
        x, y = dice.randint(30, width - 30), dice.randint(top, bottom)
        marks.append(Oval(x, y, dice.randint(10, 28), dice.randint(3, 6), alpha(dark, 0.12), 0))
        x, y = dice.randint(10, width - 10), dice.randint(top, bottom)
        marks.append(stroke(f"M{x - 4} {y - 5} L{x - 2} {y} M{x} {y - 7} L{x} {y} "
                            f"M{x + 4} {y - 5} L{x + 2} {y}", alpha(dark, 0.3), 1.4))
    return marks


def landscape(land, width=960, height=640, horizon=140):
    """Sky, hills and a line of trees above open ground. The origin is the top left corner."""
    dice = random.Random(width)
    waves = max(1, width // 470)
    clouds = [Stamp(cloud(dice.randint(70, 120)).faded(0.7), x, dice.randint(22, horizon // 3))
              for x in range(130, width - 60, 250)]
    trees = [Emoji(dice.choice(land.trees), size, x + dice.randint(-12, 12),
                   horizon + dice.randint(0, 12) - size * 0.42, tint=land.tint, outlined=False)
             for x in range(48, width - 40, 54) for size in [dice.randint(46, 72)]]
    litter = [Emoji(dice.choice(land.litter), dice.randint(16, 24), x + dice.randint(0, 60),
                    height - dice.randint(15, 95), outlined=False)
              for x in range(20, width - 80, 105)]

    return drawing(Box(width / 2, horizon / 2, width, horizon, 0, land.sky, 0), clouds,
                   Shape(_ridge(width, horizon - 38, 34, waves), land.hills, 0),
                   Shape(_ridge(width, horizon - 10, 14, waves * 2 + 1),
                         mix(land.hills, land.ground[1], 0.65), 0),
                   Box(width / 2, (height + horizon) / 2, width, height - horizon, 0, land.ground,
                       0),
                   ground_marks(width, horizon + 20, height, land.ground[1], width // 14),
                   trees, litter, view=(0, 0, width, height))


def doorway(width, height, fill=WELL):
    x = width / 2
    spring, top = x - height, -height - x / 3
    arch = f"M{-x} 0 L{-x} {spring} C{-x} {top} {x} {top} {x} {spring} L{x} 0 Z"
    return drawing(Shape(arch, fill))


def masonry(width, height, fill=STONE, battlements=True):
    joint = alpha(OUTLINE, 0.25)
    left, merlons = -width / 2, max(2, round(width / 34))
    pitch = (width - 18) / (merlons - 1)
    courses = range(18, int(height), 18)
    joints = " ".join(f"M{left + x} {-y} L{left + x} {18 - y}" for y in courses
                      for x in range(12 + y % 36, int(width) - 4, 36))
    beds = " ".join(f"M{left + 2} {-y} L{-left - 2} {-y}" for y in courses)
    return drawing([Box(left + 9 + n * pitch, -height - 4, 18, 18, 2, fill)
                    for n in range(merlons) if battlements],
                   Box(0, -height / 2, width, height, 3, fill),
                   stroke(f"{beds} {joints}", joint, 1.5))


def roof(width, height, fill, ridge=0.0):
    """`ridge` is the share of the width that is level on top."""
    x, top = width / 2, width * ridge / 2
    rows = " ".join(f"M{-edge:.0f} {-height * share:.0f} L{edge:.0f} {-height * share:.0f}"
                    for share in (0.33, 0.66) for edge in [x + (top - x) * share - 3])
    return drawing(Shape(polygon([(-x, 0), (-top, -height), (top, -height), (x, 0)]), fill),
                   stroke(rows, alpha(OUTLINE, 0.25), 2))


def tower(width, height, fill):
    return drawing(masonry(width, height, battlements=False),
                   Stamp(doorway(width * 0.26, width * 0.42), 0, -height * 0.55),
                   Stamp(roof(width * 1.3, width, fill), 0, -height))


def house(width, fill, emblem=None):
    """Half-timbered, with a roof in `fill`."""
    height = width * 0.45
    windows = [Box(x * width, -height * 0.55, width * 0.14, width * 0.15, 3, GOLD)
               for x in (-0.3, 0.3)]
    beams = [Box(x * width, -height / 2, 8, height, 1, WOOD, 2) for x in (-0.48, -0.16, 0.16, 0.48)]
    return drawing(Stamp(masonry(width * 0.13, width * 0.36, battlements=False), width * 0.27,
                         -height * 1.2),
                   Box(0, -height / 2, width, height, 2, (CREAM, "#e6cf9c")), beams, windows,
                   doorway(width * 0.22, height * 0.75, DARK_WOOD),
                   Stamp(roof(width * 1.18, width * 0.36, fill, 0.6), 0, -height + 2),
                   emblem and Emoji(emblem, width * 0.24, 0, -height - width * 0.17))


def pennant(fill, width=34):
    """The origin is where it is tied to the pole."""
    return drawing(Shape("M0 0 Q16 -4 34 2 L25 11 L34 22 Q16 17 0 22 Z", fill)).scaled(width / 34)


def pole(height):
    return drawing(rod(f"M0 0 L0 {-height}", middle(LEATHER), 3.5), Oval(0, -height, 4, 4, GOLD, 2))


def flag(height, fill):
    return drawing(Stamp(pennant(fill, height * 0.5), 1, 6 - height), pole(height))


def tent(width, fill, ridge_flag=True):
    """`ridge_flag` flies a small flag from the ridge, for a tent without a banner of its own."""
    tip = [Stamp(flag(26, fill), 0, -66)] if ridge_flag else []
    shape = drawing(*tip,
                    Shape("M-44 -32 L44 -32 L50 0 Q0 7 -50 0 Z", (CREAM, "#dcc48e")),
                    Shape("M0 -32 Q-4 -10 -17 3 L17 3 Q4 -10 0 -32 Z", WELL),
                    Shape("M0 -70 Q-20 -44 -50 -32 Q0 -20 50 -32 Q20 -44 0 -70 Z", fill),
                    Shape("M0 -68 Q-7 -44 -15 -28 L15 -28 Q7 -44 0 -68 Z", alpha(CREAM, 0.85), 0))
    return shape.scaled(width / 100)


def stall(width, fill, wares):
    stripes = [Box(x, -70, 20, 26, 8, CREAM if index % 2 else fill)
               for index, x in enumerate(range(-40, 41, 20))]
    shape = drawing([Box(x, -35, 6, 70, 2, WOOD) for x in (-42, 42)], stripes,
                    [Emoji(char, 26, (index - (len(wares) - 1) / 2) * 25, -37)
                     for index, char in enumerate(wares)], Box(0, -14, 96, 28, 4, WOOD),
                    stroke("M-46 -14 L46 -14", alpha(OUTLINE, 0.4), 1.5))
    return shape.scaled(width / 100)


def cart(width, *load):
    wheel = drawing(Oval(0, 0, 14, 14, LEATHER), stroke("M-12 0 L12 0 M0 -12 L0 12", OUTLINE, 2),
                    Oval(0, 0, 4, 4, IRON, 2))
    shape = drawing([Emoji(char, 36, (index - (len(load) - 1) / 2) * 27, -52)
                     for index, char in enumerate(load)], Box(0, -28, 96, 28, 4, WOOD),
                    stroke("M-46 -28 L46 -28", alpha(OUTLINE, 0.4), 1.5),
                    [Stamp(wheel, x, -13) for x in (-28, 28)])
    return shape.scaled(width / 100)


def fence(width, height=44):
    stake = drawing(Shape(polygon([(-7, 0), (-7, 9 - height), (0, -height), (7, 9 - height),
                                   (7, 0)]),
                          LEATHER))
    return drawing(Box(0, -height * 0.4, width, 7, 2, WOOD),
                   [Stamp(stake, x) for x in range(10 - width // 2, width // 2 - 4, 19)])


def signpost(width, content=None):
    return drawing(Box(0, -width * 0.3, 9, width * 0.6, 2, WOOD),
                   Box(0, -width * 0.68, width, width * 0.58, 6, LEATHER),
                   content and Emoji(content, width * 0.44, 0, -width * 0.68))


def plinth(width, fill=STONE):
    return drawing(Box(0, -width * 0.07, width, width * 0.16, 4, darker(fill, 0.1)),
                   Box(0, -width * 0.22, width * 0.76, width * 0.17, 4, fill))


def dais(width, color):
    """A round platform with a glowing inlay."""
    return drawing(Oval(0, 4, width / 2, width / 5, darker(STONE)),
                   Oval(0, -3, width / 2, width / 5, STONE),
                   Oval(0, -3, width * 0.36, width * 0.135, color, 2,
                        mix(middle(color), WHITE, 0.6)))


def mine(ore):
    """A hill with a shaft, and a cart of the emoji `ore` before it. 220 wide."""
    return drawing(Shape("M-106 0 L-88 -66 L-52 -92 L-28 -146 L26 -156 L58 -104 L88 -80 L106 0 Z",
                         STONE),
                   Shape("M26 -154 L57 -103 L87 -79 L104 -2 L52 -2 L34 -92 Z", alpha(OUTLINE, 0.14),
                         0),
                   Stamp(doorway(66, 74), -14), [Box(x, -38, 11, 76, 2, WOOD) for x in (-50, 22)],
                   Box(-14, -78, 96, 13, 3, WOOD), Emoji(ore, 40, -6, -114),
                   Stamp(cart(70, ore, ore), 62, 6))
