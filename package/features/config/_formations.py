"""The notation of fixed armies.

    formation(7001, 12, "Toll Bridge", columns(20, 20, 30), hero(ORC, 12, at=(6, 2)))

Columns count from the centre (0) outward (6) and rows from the bottom (0 to 5). A unit stands on
its outermost column and its lowest row.
"""

from features.config._units import ELF, HEROES, ORC, UNDEAD, size_of, wall_hp
from kit.data import table

COLUMNS, ROWS = 7, 6
ALL_ROWS = range(ROWS)
FIRST_SPELL = {UNDEAD: 1000, ORC: 1100, ELF: 1200}


def column(class_id, x, rows=ALL_ROWS):
    """As many units as fit into `rows`, which are consecutive."""
    height = size_of(class_id)[1]
    return [{"t": class_id, "x": x, "y": y} for y in rows[:len(rows) - height + 1:height]]


def columns(*class_ids, rows=ALL_ROWS):
    """One column of each class, from the centre outward."""
    units, x = [], -1
    for class_id in class_ids:
        x += size_of(class_id)[0]
        units += column(class_id, x, rows)
    return units


def hero(class_id, level, at=(6, 2), spells=None, **extras):
    """A hero or a boss. `extras` are further keys of its entry: ap, dp, hp, mp, red, blue."""
    entry = {"t": class_id, "x": at[0], "y": at[1], "lv": level, "ap": 0, "dp": 0, "hp": 0, "mp": 0}
    if class_id in HEROES:
        known = min(1 + level // 8, 4)
        spells = [FIRST_SPELL[class_id] + n for n in range(known)] if spells is None else spells
        entry |= {"spell": [{"t": spell, "lv": min(1 + level // 6, 10)} for spell in spells],
                  "eLookID": min(1 + level // 8, 6)}
    return [entry | extras]


def _check_placement(name, units):
    taken = set()
    for unit in units:
        width, height = size_of(unit["t"])
        for x in range(unit["x"] - width + 1, unit["x"] + 1):
            for y in range(unit["y"], unit["y"] + height):
                if (x, y) in taken or not (0 <= x < COLUMNS and 0 <= y < ROWS):
                    raise ValueError(f"formation {name!r}: no room for {unit}")
                taken.add((x, y))


def formation(formation_id, level, name, *groups, wall=None):
    """`level` is what lessons and bosses find a formation by. The wall suits the army's leader."""
    units = [unit for group in groups for unit in group]
    _check_placement(name, units)

    wall = wall or wall_hp(max(unit.get("lv", 1) for unit in units))
    table("configs/formation.conf", {"formations": {str(formation_id): {
        "id": formation_id, "level": level, "name": name, "desc": "",
        "data": {"hp": wall, "v": units},
    }}})
