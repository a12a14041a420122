"""Turns the plan of a map into a TMX file: soil, roads, things and scenery."""

import random
from xml.etree import ElementTree

from features.map._grounds import (SHRUB_SIZE, SOIL_VARIANTS, TILE, TILE_MARGIN, TILES, Tile, decorations,
                                   tileset_file)
from features.map._plan import POND

CREEP_GID = len(TILES) + 1  # Facing right, and one higher facing left.
FIRST_DECORATION_GID = CREEP_GID + 2

CAMP_SIZE, ACTOR_SIZE, PICKUP_SIZE = 128, 96, 56
ARCHES = {"LR": ("", "", "t", "b"), "TB": ("", "", "l", "r")}


def add_element(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def _add_properties(parent, **properties):
    holder = add_element(parent, "properties")
    for name, value in properties.items():
        add_element(holder, "property", name=name, value=value)


def _add_tileset(root, gid, image, size, **layout):
    tileset = add_element(root, "tileset", firstgid=gid, name=image, tilewidth=size, tileheight=size, **layout)
    add_element(tileset, "image", source=image)
    return tileset


def _center(cell):
    return tuple(index * TILE + TILE // 2 for index in cell)


class TmxWriter:
    def __init__(self, map_id, plan, ground):
        self.plan, self.ground = plan, ground
        self.dice = random.Random(map_id)
        self.root = ElementTree.Element("map", version="1.0", orientation="orthogonal", id=str(map_id),
                                        width=str(plan.columns), height=str(plan.rows),
                                        tilewidth=str(TILE), tileheight=str(TILE))
        self.things = {each.cell: each for each in plan.things}

    def text(self):
        self._add_tilesets()
        self._add_layer("ground", self._soil)
        self._add_layer("path", self._road)

        objects = add_element(self.root, "objectgroup", name="objects")
        for each in self.plan.things:
            self._add_thing(objects, each)
        for cell in self.plan.chars:
            if cell not in self.plan.roads:
                self._add_scenery(objects, cell)
        self._add_canopy(add_element(self.root, "objectgroup", name="top"))

        ElementTree.indent(self.root)
        return ElementTree.tostring(self.root, "unicode", xml_declaration=True) + "\n"

    def _add_tilesets(self):
        tiles = _add_tileset(self.root, 1, tileset_file(self.ground), TILE, margin=TILE_MARGIN,
                             spacing=2 * TILE_MARGIN)
        for index, tile in enumerate(TILES):
            if tile.passages:
                _add_properties(add_element(tiles, "tile", id=index), pathinfo=tile.passages)

        creeps = _add_tileset(self.root, CREEP_GID, "creep.png", ACTOR_SIZE)
        for index, side in enumerate(("right", "left")):
            _add_properties(add_element(creeps, "tile", id=index), unittype="creep", towards=side)

        for index, (name, _, size) in enumerate(decorations(self.ground)):
            _add_tileset(self.root, FIRST_DECORATION_GID + index, name, size)

    def _add_layer(self, name, tile_at):
        layer = add_element(self.root, "layer", name=name, width=self.plan.columns, height=self.plan.rows)
        tiles = map(tile_at, self.plan.chars)
        add_element(layer, "data", encoding="csv").text = ",".join(
            str(TILES.index(tile) + 1 if tile else 0) for tile in tiles)

    def _soil(self, cell):
        if self.plan.chars[cell] == POND:
            return Tile("pond")
        return Tile("soil", variant=self.dice.randrange(SOIL_VARIANTS))

    def _road(self, cell):
        if cell not in self.plan.roads:
            return None

        passages = self.plan.passages(cell)
        if cell in self.things:
            return Tile("road" if self.things[cell].is_pickup else "clearing", passages)
        return Tile("road", passages + self.dice.choice(ARCHES.get(passages, ("",))))

    def _add_thing(self, group, thing):
        x, y = _center(thing.cell)
        if thing.unittype == "creep":
            # Creeps face the way from which the hero comes.
            to_the_left = self.plan.distances.get((thing.cell[0] - 1, thing.cell[1]))
            faces_left = to_the_left is not None and to_the_left < self.plan.distances[thing.cell]
            add_element(group, "object", name=thing.id, gid=CREEP_GID + faces_left, x=x - ACTOR_SIZE // 2,
                 y=y + ACTOR_SIZE // 2)
            return

        # Pick-ups, flags and heroes stand on the bottom of their box, and buildings in its middle.
        size = PICKUP_SIZE if thing.is_pickup else CAMP_SIZE if "camp" in thing.unittype else ACTOR_SIZE
        stands = thing.is_pickup or thing.unittype.startswith("league_war_spell")
        above_road = 1 if stands else 0.85 if thing.unittype == "npc_hero" else 0.5
        element = add_element(group, "object", name=thing.id, x=x - size // 2, y=y - round(size * above_road),
                       width=size, height=size)
        task = {key: thing.extra[key] for key in ("taskType", "taskId") if key in thing.extra}
        _add_properties(element, unittype=thing.unittype, **task)

    def _add_scenery(self, group, cell):
        x, y = _center(cell)
        if self.plan.chars[cell] == POND:
            return self._add_living(group, "static_water", x, y)

        # Woods thin out towards the roads, so that no crown hides the way.
        beside_road = self.plan.passages(cell)
        if beside_road and self.dice.random() < 0.25:
            return

        x, y = x + self.dice.randint(-22, 22), y + self.dice.randint(-10, 22)
        if self.ground.living and self.dice.random() < 0.07:
            self._add_living(group, self.dice.choice(self.ground.living), x, y + 30)
        elif beside_road and self.dice.random() < 0.5:
            self._add_decoration(group, x, y, tall=False)
        elif beside_road:
            self._add_decoration(group, x, y + 36, tall=True)
        else:
            self._add_decoration(group, x - 28, y + 6, tall=True)
            self._add_decoration(group, x + 30, y + 52, tall=self.dice.random() < 0.75)

    def _add_canopy(self, group):
        """Crowns along the bottom edge, in front of everything."""
        for x in range(40, self.plan.columns * TILE, 150):
            self._add_decoration(group, x + self.dice.randint(-25, 25), self.plan.rows * TILE + 40, tall=True)

    def _add_decoration(self, group, x, foot, tall):
        fitting = [(index, size) for index, (_, _, size) in enumerate(decorations(self.ground))
                   if (size > SHRUB_SIZE) == tall]
        index, size = self.dice.choice(fitting)
        add_element(group, "object", gid=FIRST_DECORATION_GID + index, x=x - size // 2, y=foot)

    def _add_living(self, group, unittype, x, y):
        half = ACTOR_SIZE // 2
        element = add_element(group, "object", x=x - half, y=y - half, width=ACTOR_SIZE, height=ACTOR_SIZE)
        _add_properties(element, unittype=unittype)
