"""The overview of all maps: the campaign winds upwards, a row a map, to the special maps' islands."""

import math
import random
from xml.etree import ElementTree

import features.map.campaign  # noqa: F401 (it fills MAPS)
from features.map._grounds import GROUNDS, SHORE
from features.map._notation import MAPS, PLAY_ORDER
from features.map._tmx import add_element
from kit.art import frames, image_files
from kit.colors import BLACK, WHITE, alpha, mix
from kit.data import plain_file
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, Text, drawing, stroke

TILE, COLUMNS, SEA_ROWS = 128, 4, 4
WIDTH = TILE * COLUMNS
SEA = SHORE.water
PLACE, DOT, DECORATION, ISLAND = 110, 18, 52, 190
DOTS_PER_ROAD = 5

# The colour of each row, from the bottom.
LANDS = [MAPS[each].ground for each in (PLAY_ORDER[0], *PLAY_ORDER, PLAY_ORDER[-1])]
COLORS = [land.soil for land in LANDS] + [SEA] * SEA_ROWS
HEIGHT = TILE * len(COLORS)

# Each row's own colour, and that of the row below, which reaches into it.
ROWS = list(zip(COLORS, [COLORS[0], *COLORS]))
TILES = sorted(set(ROWS))

# Places have y upwards.
PLACES = {map_id: (WIDTH // 2 + (125 if row % 2 == 0 else -125) + 18 * (row % 3 - 1), row * TILE + 40)
          for row, map_id in enumerate(PLAY_ORDER, 1)}
# The highest names and their badges stand clear of the page's top and of the star counter over its
# corner, even once a picked island has grown.
ISLANDS = {2000: (125, HEIGHT - 260), 4000: (385, HEIGHT - 230), 6000: (290, HEIGHT - 370)}


def tile(color, below):
    marks = [stroke(f"M{x} {y} Q{x + 7} {y - 6} {x + 14} {y}", mix(color, WHITE if color == SEA else BLACK, 0.12), 2.5)
             for x, y in ((14, 24), (84, 44), (40, 76))]
    shore = "M0 108 Q32 88 64 108 Q96 126 128 108 L128 128 L0 128 Z"
    return drawing(Box(64, 64, TILE, TILE, 0, color, 0), marks, Shape(shore, below, 0))


def mound(radius, color):
    return [Oval(0, 26, radius, radius * 0.46, mix(color, BLACK, 0.25)), Oval(0, 19, radius, radius * 0.46, color)]


def island(*things):
    return drawing(Oval(0, 28, 92, 46, alpha(WHITE, 0.35), 0), mound(80, SHORE.road), *things, size=(ISLAND, ISLAND))


def decorations(ground):
    return {f"overview_{ground.kind}_{number}.png": drawing(Emoji(char, 44 if number < 4 else 26),
                                                           size=(DECORATION, DECORATION))
            for number, char in enumerate(ground.trees + ground.shrubs)}


image_files({"maps/overview.png": drawing([Stamp(tile(*colors), TILE * index) for index, colors in enumerate(TILES)],
                                          view=(0, 0, TILE * len(TILES), TILE))})
frames({"overview_island.png": island(),
        "overview_war.png": island(Emoji("⚔", 64), Text("League War", 20, 0, -48))}, sheet="minimap")
for each in GROUNDS:
    frames({f"overview_place{each.kind}.png": drawing(mound(50, each.road), size=(PLACE, PLACE)), **decorations(each)},
           sheet="minimap")


def roads():
    """(name, x, y) of every dot."""
    for start, end in zip(PLAY_ORDER, PLAY_ORDER[1:]):
        (x1, y1), (x2, y2) = PLACES[start], PLACES[end]
        for number in range(1, DOTS_PER_ROAD + 1):
            share = 0.27 + 0.48 * (number - 1) / (DOTS_PER_ROAD - 1)
            sag = 26 * math.sin(math.pi * share)
            yield f"{start}_0_{number}", x1 + (x2 - x1) * share, y1 + (y2 - y1) * share - sag


def scenery():
    """(frame, x, y) of the trees and stones, clear of the places, their names and the roads."""
    dice = random.Random(1)
    taken = [(x, y, 44) for _, x, y in roads()]
    taken += [(x, y + rise, 88) for x, y in PLACES.values() for rise in (0, 50)]

    for row, ground in enumerate(LANDS):
        for _ in range(30):
            x, y = dice.randint(20, WIDTH - 20), row * TILE + dice.randint(40, TILE)
            if all(math.hypot(x - other_x, y - other_y) > room for other_x, other_y, room in taken):
                taken.append((x, y, 50))
                yield dice.choice(list(decorations(ground))), x, y


class OverviewWriter:
    def __init__(self):
        self.root = ElementTree.Element("map", version="1.0", orientation="orthogonal", width=str(COLUMNS),
                                        height=str(len(ROWS)), tilewidth=str(TILE), tileheight=str(TILE))
        self.gids = {}
        self.groups = {}
        self._add_tileset(1, "overview.png", TILE)

    def _add_tileset(self, gid, image, size):
        tileset = add_element(self.root, "tileset", firstgid=gid, name=image, tilewidth=size, tileheight=size)
        add_element(tileset, "image", source=image)

    def put(self, group, frame, size, x, y, name=""):
        """Centres the frame on the point."""
        if frame not in self.gids:
            self.gids[frame] = len(TILES) + len(self.gids) + 1
            self._add_tileset(self.gids[frame], frame, size)
        self.groups.setdefault(group, []).append(
            {"name": name, "gid": self.gids[frame], "x": round(x - size / 2), "y": round(HEIGHT - y + size / 2)})

    def text(self):
        layer = add_element(self.root, "layer", name="land", width=COLUMNS, height=len(ROWS))
        add_element(layer, "data", encoding="csv").text = ",".join(
            str(TILES.index(row) + 1) for row in reversed(ROWS) for _ in range(COLUMNS))

        for name, objects in self.groups.items():
            group = add_element(self.root, "objectgroup", name=name)
            for attributes in objects:
                add_element(group, "object", **attributes)
        return ElementTree.tostring(self.root, "unicode", xml_declaration=True) + "\n"


overview = OverviewWriter()
for frame, *point in scenery():
    overview.put("objects3", frame, DECORATION, *point)
for map_id, point in PLACES.items():
    overview.put("objects2", f"overview_place{MAPS[map_id].ground.kind}.png", PLACE, *point, map_id)
for map_id, point in ISLANDS.items():
    overview.put("objects2", "overview_war.png" if map_id == 6000 else "overview_island.png", ISLAND, *point, map_id)
for name, *point in roads():
    overview.put("objects1", "minimap_point1.png", DOT, *point, name)
plain_file("maps/minimap.tmx", overview.text())
