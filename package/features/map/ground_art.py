"""The tiles and the scenery of each kind of ground."""

import math
import random

from features.map._grounds import (GROUNDS, SHRUB_SIZE, TILE, TILE_MARGIN, TILES, TILES_PER_ROW,
                                   decorations, tileset_file)
from kit.art import frames, image_files
from kit.colors import BLACK, WHITE, alpha, mix
from kit.drawing import Box, Emoji, Light, Oval, Stamp, drawing, stroke

HALF = TILE // 2
ROAD_WIDTH = 46
EXITS = {"T": (0, -1), "B": (0, 1), "L": (-1, 0), "R": (1, 0)}

# As the game bends a walk: an arch bulges by this share of half a tile.
BULGE = 0.3


def tuft(x, y, color):
    return stroke(f"M{x - 4} {y - 5} L{x - 2} {y} M{x} {y - 8} L{x} {y} M{x + 4} {y - 5} L{x + 2} {y}",
                  color, 1.6)


def soil(ground, variant):
    """Nothing touches the edges, so any two of these fit together."""
    dice = random.Random(variant)
    light, dark = mix(ground.soil, WHITE, 0.3), mix(ground.soil, BLACK, 0.25)

    def place(reach):
        return dice.randint(-reach, reach), dice.randint(-reach, reach)

    patches = [Light(*place(18), 46, 34, ((0, alpha(color, 0.3)), (1, alpha(color, 0))))
               for color in dice.sample((light, dark), 1 + variant % 2)]
    specks = [Oval(*place(56), dice.randint(2, 6), 1.6, alpha(light, 0.55), 0) for _ in range(6)]
    tufts = [tuft(*place(52), alpha(dark, 0.55)) for _ in range(1 + variant % 4)]
    litter = Emoji(ground.land.litter[0], 14, *place(44), outlined=False) if variant == 0 else None
    return [Box(0, 0, TILE + 8, TILE + 8, 0, ground.soil, 0), patches, specks, tufts, litter]


def pond(ground):
    lobes = ((-10, -6, 42, 32), (14, 12, 38, 28))
    bands = ((7, ground.road), (2, mix(ground.water, BLACK, 0.25)), (-1, ground.water),
             (-14, mix(ground.water, WHITE, 0.2)))
    return [Box(0, 0, TILE + 8, TILE + 8, 0, ground.soil, 0),
            [Oval(x, y, rx + rim, ry + rim, color, 0) for rim, color in bands for x, y, rx, ry in lobes],
            stroke("M-26 -10 Q-20 -15 -14 -10 Q-8 -5 -2 -10 M8 16 Q14 11 20 16 Q26 21 32 16",
                   alpha(WHITE, 0.7), 2)]


def center_lines(passages):
    """The points along each arm of a road, from the middle to the edge."""
    arms = [EXITS[letter] for letter in passages if letter in EXITS]
    arch = next((EXITS[letter.upper()] for letter in passages if letter.islower()), (0, 0))
    is_corner = len(arms) == 2 and arms[0][0] != -arms[1][0]
    inside = [sum(parts) * BULGE / 2 for parts in zip(*arms)] if is_corner else (0, 0)

    def point(arm, share):
        bulge = BULGE * (1 + math.cos(math.pi * share)) / 2
        cut = max(0, 1 - share / 0.4)
        return tuple(round(HALF * (arm[axis] * share + arch[axis] * bulge + inside[axis] * cut), 1)
                     for axis in (0, 1))

    return [[point(arm, step / 8) for step in range(9)] for arm in arms]


def road(ground, passages, clearing):
    dice = random.Random(passages)
    lines = center_lines(passages)
    path = " ".join("M" + " L".join(f"{x} {y}" for x, y in line) for line in lines)

    # Round patches roughen the verge, but keep clear of the edges, where the neighbours join.
    patches = [(x + dice.randint(-6, 6), y + dice.randint(-6, 6), dice.randint(19, 23))
               for line in lines for x, y in line[:5]]
    if clearing or len(lines) == 1:
        patches += [(x, y, 31 if clearing else 22) for x, y in ((-20, -6), (18, -10), (22, 10), (-14, 14))]

    def band(rim, color):
        return [stroke(path, color, ROAD_WIDTH + 2 * rim),
                [Oval(x, y, radius + rim, radius + rim, color, 0) for x, y, radius in patches]]

    pebbles = [Oval(x + dice.randint(-15, 15), y + dice.randint(-15, 15), dice.randint(2, 5), 2.2, color, 0)
               for line in lines for x, y in line[1:7:2]
               for color in [dice.choice((ground.verge, mix(ground.road, WHITE, 0.45)))]]
    return [band(6, mix(ground.soil, BLACK, 0.1)), band(3, ground.verge), band(0, ground.road),
            stroke(path, mix(ground.road, WHITE, 0.12), ROAD_WIDTH / 2), pebbles]


def tile_layers(ground, tile):
    if tile.look == "soil":
        return soil(ground, tile.variant)
    if tile.look == "pond":
        return pond(ground)
    return road(ground, tile.passages, clearing=tile.look == "clearing")


def tileset(ground):
    pitch = TILE + 2 * TILE_MARGIN
    tiles = [Stamp(drawing(tile_layers(ground, tile), size=(pitch, pitch)),
                   (index % TILES_PER_ROW + 0.5) * pitch, (index // TILES_PER_ROW + 0.5) * pitch)
             for index, tile in enumerate(TILES)]
    return drawing(tiles, view=(0, 0, TILES_PER_ROW * pitch, math.ceil(len(TILES) / TILES_PER_ROW) * pitch))


def decoration(ground, char, size):
    tint = ground.land.tint if size > SHRUB_SIZE else None
    return drawing(Oval(0, size * 0.39, size * 0.32, size * 0.1, alpha(BLACK, 0.16), 0),
                   Emoji(char, size * 0.9, 0, -size * 0.04, tint=tint), size=(size, size))


for each in GROUNDS:
    image_files({f"maps/{tileset_file(each)}": tileset(each)})
    frames({name: decoration(each, char, size) for name, char, size in decorations(each)},
           sheet=f"map_map{each.kind}")
