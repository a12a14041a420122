"""Reads the drawing of a map: one character for each tile, top row first.

`.` is wilderness and `~` a pond. Everything else is road, joined to all the road beside it: `#` bare,
`!` where a story is told, or with the thing of `LEGEND` on it. A map may add characters of its own,
for things with a fixed id or content.
"""

from collections import deque
from dataclasses import dataclass, field

from kit.sources import SourceError

LEGEND = {
    "H": "camp", "E": "enemycamp", "c": "creep", "h": "npc_hero", "A": "task_aim",
    "B": "barrack", "S": "pumpkin_store", "Q": "pumpkin_task", "T": "teleporter", "G": "random_gate",
    "L": "lighthouse", "M": "mirror", "R": "restzone", "I": "information",
    "$": "pickup_gold", "o": "pickup_gold2", "*": "pickup_zeus", "+": "pickup_hp", "%": "pickup_mana",
    ">": "pickup_movepoint", "w": "randompickup_weapon", "a": "randompickup_armor",
    "r": "randompickup_ring", "t": "randompickup_tool", "?": "random_box", "k": "pickup_card",
}
WILDERNESS, POND, ROAD, STORY = ".", "~", "#", "!"
STEPS = {"T": (0, -1), "B": (0, 1), "L": (-1, 0), "R": (1, 0)}

# Lower ids are left for the things that lessons point at.
FIRST_FREE_ID = 700


@dataclass
class Thing:
    """An object of a map. `extra` goes into its record as it stands."""

    unittype: str
    id: int = None
    extra: dict = field(default_factory=dict)
    cell: tuple = None

    @property
    def is_pickup(self):
        return "pickup" in self.unittype or self.unittype in ("random_box", "task_aim")


def thing(char, id=None, **extra):
    """Something of the legend, or of any unit type, with a fixed id or content."""
    return Thing(LEGEND.get(char, char), id, extra)


class Plan:
    """Cells are (column, row), with row 0 at the top."""

    def __init__(self, text, own_legend):
        lines = text.split()
        self.columns, self.rows = len(lines[0]), len(lines)
        if any(len(line) != self.columns for line in lines):
            raise SourceError(f"the rows of this map differ in length:{text}")

        self.chars = {(x, y): char for y, line in enumerate(lines) for x, char in enumerate(line)}
        self.roads = {cell for cell, char in self.chars.items() if char not in (WILDERNESS, POND)}
        self.things = []
        for cell, char in self.chars.items():
            if cell in self.roads and char not in (ROAD, STORY):
                model = own_legend.get(char) or Thing(LEGEND[char])
                self.things.append(Thing(model.unittype, model.id or FIRST_FREE_ID + len(self.things),
                                         model.extra, cell))

        self.distances = self._measure()
        if stranded := self.roads - self.distances.keys():
            raise SourceError(f"no road leads to {min(stranded)} of this map:{text}")

    def all(self, *unittypes):
        return [each for each in self.things if each.unittype in unittypes]

    def passages(self, cell):
        return "".join(letter for letter, (dx, dy) in STEPS.items()
                       if (cell[0] + dx, cell[1] + dy) in self.roads)

    def remoteness(self, cell):
        """From 0 at the start to 1 at the far end."""
        return self.distances[cell] / max(self.distances.values())

    def _measure(self):
        start = next((camp.cell for camp in self.all("camp")), min(self.roads))
        distances, queue = {start: 0}, deque([start])
        while queue:
            x, y = cell = queue.popleft()
            for dx, dy in map(STEPS.get, self.passages(cell)):
                if (x + dx, y + dy) not in distances:
                    distances[x + dx, y + dy] = distances[cell] + 1
                    queue.append((x + dx, y + dy))
        return distances
