"""The camp's ground: a road inside a palisade, which leads to the gate at the left end.

The pictures lie side by side, so road and palisade are the same at every edge.
"""

import random

from features.camp._pieces import EARTH, barrel, building, bush, crate, shade, stake
from kit import scenery
from kit.art import image_files
from kit.colors import BLUE, GOLD, IRON, LEATHER, OUTLINE, STONE, WOOD, alpha, middle
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing, stroke
from kit.skeleton import grow, skeletons

LAND = scenery.MEADOW._replace(trees="🌲🌳🌲")
PALISADE_Y = 182
ROAD_TOP, ROAD_BOTTOM = 392, 512
KERB = alpha("#8a6a3c", 0.55)


def palisade(points):
    return [Stamp(stake(58 + 5 * (index % 2)), x, y) for index, (x, y) in enumerate(points)]


def pebbles(left, right, count):
    dice = random.Random(count)
    spots = [(dice.randint(left, right), dice.randint(ROAD_TOP + 26, ROAD_BOTTOM - 18))
             for _ in range(2 * count)]
    return ([Oval(x, y, dice.randint(16, 34), 4, alpha(OUTLINE, 0.06), 0) for x, y in spots[count:]]
            + [Oval(x, y, dice.randint(3, 6), 3, STONE, 1, KERB) for x, y in spots[:count]])


def page():
    top, bottom = ROAD_TOP, ROAD_BOTTOM
    road = (f"M-9 {top} C160 {top} 200 {top + 14} 380 {top + 6} C600 {top - 10} 760 {top} 969 {top} "
            f"L969 {bottom} C780 {bottom} 700 {bottom + 16} 520 {bottom + 6} "
            f"C300 {bottom - 10} 200 {bottom} -9 {bottom} Z")
    return drawing(scenery.landscape(LAND), Shape(road, middle(EARTH), 3, KERB), pebbles(40, 920, 26),
                   palisade((12 + 24 * index, PALISADE_Y) for index in range(40)),
                   [Stamp(bush(width), x, y) for width, x, y in (
                       (70, 70, 198), (52, 330, 194), (64, 640, 197), (48, 890, 194),
                       (110, 200, 648), (90, 800, 646))],
                   view=(0, 0, 960, 640))


def edge():
    road = (f"M70 330 L190 330 C210 385 330 {ROAD_TOP} 484 {ROAD_TOP} L484 {ROAD_BOTTOM} "
            f"C260 {ROAD_BOTTOM} 50 480 70 330 Z")
    forest = [Emoji(char, size, x, y, outlined=False) for char, size, x, y in (
        ("🌲", 110, 215, 140), ("🌳", 100, 130, 160), ("🌲", 130, 40, 165))]
    bend = [(319 - 7 * step, PALISADE_Y + 13 * step) for step in range(12)]
    return drawing(scenery.landscape(LAND, 475), Shape(road, middle(EARTH), 3, KERB), pebbles(220, 440, 7),
                   forest, palisade([(463 - 24 * index, PALISADE_Y) for index in range(6)] + bend),
                   Stamp(crate(), 400, 226), Stamp(barrel(), 436, 236), Stamp(bush(100), 60, 560),
                   view=(0, 0, 475, 640))


def gate():
    """Its doorway is where the walkers appear, down and to the left of the page's middle."""
    x, drop = -112, 24
    rig = building(shade(300), scenery.masonry(150, 150), scenery.doorway(104, 118),
                   Emoji("🛡", 30, 0, -134),
                   [Stamp(scenery.tower(66, 170, BLUE), side * 96) for side in (-1, 1)],
                   [Stamp(scenery.flag(44, GOLD), side * 96, -232) for side in (-1, 1)],
                   shift=x, drop=drop)

    leaves = drawing(scenery.doorway(100, 115, LEATHER), stroke("M0 0 L0 -112", WOOD[1], 3),
                     [Box(0, y, 98, 7, 1, IRON, 1.5) for y in (-24, -66)])
    rig.bone("door", drawing(Stamp(leaves, 0, 115)), at=(x, 115 - drop))
    return rig.animate("opendoor", 1.8,
                       door=grow({0: 1, 0.2: (1, 0.04), 0.8: (1, 0.04), 1: 1}))


image_files({"image/camp_back.jpg": page(), "image/camp_edge.jpg": edge()})
skeletons({"spine_camp_gate": gate()}, "camp_building_1")
