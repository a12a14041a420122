"""`world_map` declares a map: its entry in the world, its TMX file, its side file and its texts."""

from collections import namedtuple

from features.config._units import UNLOCK_LEVELS
from features.map._plan import STORY, Plan
from features.map._tmx import TmxWriter
from kit.data import plain_file, strings, table

PLAY_ORDER = (1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 11, 12, 13)

# Who speaks in a story.
HERO, GUIDE = 1, 2
OPENING, ENDING, ON_THE_WAY = 1, 2, 3

# The side file's "typeID". The game needs no record of other things, but the server does.
TYPE_IDS = {"enemycamp": 103, "barrack": 106, "randompickup_tool": 115, "creep": 124, "task_aim": 151}

# In the order of "winCondition".
DEFEAT_ALL, DEFEAT_ANY, DEFEAT_EVERYTHING, FIND_ANY = range(4)
AIMS = {DEFEAT_ALL: "Defeat every enemy camp ", DEFEAT_ANY: "Defeat an enemy camp ",
        DEFEAT_EVERYTHING: "Defeat every enemy ", FIND_ANY: "Find the lost relic ",
        None: "Defeat your rivals "}

# What the player is told to do, by the number in "desc".
DESTROY_CAMP, FIND_TOOL, DESTROY_ARMY, DESTROY_BOSS, WEEKLY_FIGHT = range(1, 6)
FORGE, ARENA = 14, 2000

# The maps declared so far, by id, for the features that describe them.
Summary = namedtuple("Summary", "ground target award")
MAPS = {}

FIRST_PACK_FORMATION = 100
SPYGLASS, HOMEWARD_BOTTLE, SPARK_HAMMER = 203, 204, 216
BARRACK_COOLDOWN = 1800


def _extra(thing, level):
    """What a thing of its kind holds where the player has about this level."""
    extra = {"level": level}
    if thing.unittype == "creep":
        extra["formations"] = [{"id": FIRST_PACK_FORMATION + level}]
    elif thing.unittype in ("enemycamp", "npc_hero"):
        extra["formations"] = [{"id": level}]
    elif thing.unittype == "barrack":
        first_classes = [each for each, opens in UNLOCK_LEVELS.items() if each % 10 == 0 and opens <= level]
        class_id = first_classes[thing.id % len(first_classes)]
        extra["units"] = [{"id": class_id, "num": 6 if class_id < 50 else 3}]
        extra["employeeInfo"] = {"cooldownTime": BARRACK_COOLDOWN, "expU": 1.2}
    elif thing.unittype == "randompickup_tool":
        tools = [thing.extra["tool"]] * 3 if "tool" in thing.extra else (SPYGLASS, HOMEWARD_BOTTLE, SPARK_HAMMER)
        extra["units"] = [{"id": tool, "prob": 33} for tool in tools]
    elif thing.unittype == "task_aim":
        extra["id"] = thing.extra["item"]

    if "formation" in thing.extra:
        extra |= {"formations": [{"id": thing.extra["formation"]}], "boss": {"level": 1}}
    return extra | thing.extra


def _records(plan, levels):
    """Things grow stronger with their distance from the start."""
    low, high = levels
    return [{"id": each.id, "typeID": TYPE_IDS.get(each.unittype, 0), "unittype": each.unittype,
             "ex": _extra(each, low + int((high - low) * plan.remoteness(each.cell)))}
            for each in plan.things]


def _rules(plan, level, goal):
    targets = [each.id for each in plan.all("task_aim" if goal == FIND_ANY else "enemycamp")]
    return {
        "range": {"smallPurseL": 20 + 10 * level, "smallPurseU": 40 + 20 * level,
                  "bigPurseL": 80 + 40 * level, "bigPurseU": 120 + 60 * level,
                  "zeusL": 2, "zeusU": 6, "speedL": 20, "speedU": 31},
        "ratio": {"barrackSpendSilver": 1.0, "speedUse": 0.5 if level < 5 else 1.0,
                  "speedRestore": 4.0 if level < 10 else 2.0},
        "winCondition": [{"flag": each == goal, "troopID": targets if each == goal else []}
                         for each in range(4)],
        "passAward": {"exp": 10 + 6 * level + 2 * level ** 2, "silver": 200 + 150 * level, "zeus": 5 + level // 2},
        "arms": {str(class_id): {"grade": min(1 + (level - opens) // 4, 10)}
                 for class_id, opens in UNLOCK_LEVELS.items() if opens <= level},
    }


def _talk(map_id, plan, stories):
    content = {}
    for group, lines in stories.items():
        for number, (speaker, text) in enumerate(lines, 1):
            key = f"map{map_id}_story{group}_{number}"
            strings({key: text})
            content.setdefault(str(group), []).append({"groupID": group, "head": speaker, "string": key})

    # Trigger tiles count their rows from the bottom.
    spots = [{"x": x, "y": plan.rows - 1 - y, "groupID": ON_THE_WAY}
             for (x, y), char in plan.chars.items() if char == STORY]
    return {"content": content, "point": {str(ON_THE_WAY): spots} if spots else None}


def _neighbours(map_id):
    """The maps before and after, or 0."""
    if map_id not in PLAY_ORDER:
        return 0, 0
    chain = (0, *PLAY_ORDER, 0)
    return chain[chain.index(map_id) - 1], chain[chain.index(map_id) + 1]


def _order(map_id, name):
    """Texts tell maps by their ids, and the forge lies between two of those."""
    if map_id not in PLAY_ORDER:
        return name
    return "Interlude" if map_id == FORGE else f"Map {map_id}"


def _target(map_id, plan, goal, boss):
    if map_id == ARENA:
        return WEEKLY_FIGHT
    if boss:
        return DESTROY_BOSS
    if goal == FIND_ANY:
        return FIND_TOOL
    return DESTROY_CAMP if goal == DEFEAT_ANY or len(plan.all("enemycamp")) == 1 else DESTROY_ARMY


def world_map(map_id, name, ground, levels, drawing, legend=None, *, goal=DEFEAT_ALL, boss=0, opening=(),
              on_the_way=(), ending=()):
    """`levels` are the lowest and highest that suit it, `goal` says which enemy camps or quest
    items win it, and `boss` is a class id. A story is a list of (speaker, text)."""
    plan = Plan(drawing, legend or {})
    file = f"maplevle{map_id}"
    parent, child = _neighbours(map_id)
    rules = _rules(plan, levels[0], goal)
    target = _target(map_id, plan, goal, boss)
    MAPS[map_id] = Summary(ground, target, rules["passAward"])

    strings({f"map{map_id}_name": name, f"map{map_id}_order": _order(map_id, name),
             f"map{map_id}_aim": AIMS[goal]})
    table("maps/map.conf", {"map": [{
        "id": map_id, "name": str(map_id), "desc": str(target), "tmx": f"{file}.tmx", "conf": f"{file}.conf",
        "kind": str(ground.kind), "ptID": parent, "lcID": child, "rcID": 0, "x": 0, "y": 0,
        "lv_down": levels[0], "lv_up": levels[1], "boss_type": boss, "enter_pvp_cost": 0}]})

    plain_file(f"maps/{file}.tmx", TmxWriter(map_id, plan, ground).text())
    table(f"maps/{file}.conf", {"map_conf": {
        "global": rules,
        "talk": _talk(map_id, plan, {OPENING: opening, ON_THE_WAY: on_the_way, ENDING: ending}),
        "objs": _records(plan, levels)}})
