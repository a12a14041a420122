"""Stocks a map for one player. The objects and their ids come from the map's side file."""

import random

from features import _hero, _items, _tables

WORLD = "maps/map.conf"
FORMATIONS = "configs/formation.conf"

ARENA, BOSS_RUSH, GROUP_BOSS, LEAGUE_WAR = SPECIAL_MAPS = (2000, 4000, 5000, 6000)

BOSS_CLASSES = range(900, 1000)
# A boss's grade on an ordinary map, and what is added to a group boss's level.
MAP_GRADE, GROUP_GRADES = -1, 100

# The first element of an entry of "map_common".
USED_ITEM, SCROLL, EQUIPMENT, MONEY, GEM = range(5)

EQUIPMENT_PICKUPS = {"randompickup_weapon": (_items.WEAPON,), "randompickup_ring": (_items.RING,),
                     "randompickup_armor": (_items.HELMET, _items.CHEST, _items.LEGS, _items.BOOTS)}

# The share of a level's experience that an enemy is worth.
EXPERIENCE_SHARES = {"creep": 0.25, "npc_hero": 0.35, "enemycamp": 0.5}

HERO_NAMES = ("Brannoc", "Sigrun", "Morwen", "Ulfric", "Tamsin", "Grimbold", "Ysolde", "Kettil")
NO_PLAYER = -1
SHOP_GOODS, SHOP_PIECES = 5, 3


def map_record(call, map_id):
    """The map's entry in the world, or None."""
    return next((each for each in call.package.table(WORLD)["map"] if each["id"] == map_id), None)


def side_file(call, map_id):
    return call.package.table(f"maps/{map_record(call, map_id)['conf']}")["map_conf"]


def objects(call, map_id):
    """The side file's records, by object id."""
    return {each["id"]: each for each in side_file(call, map_id)["objs"]}


def stock(call, map_id):
    """The tables that are drawn once, when the map is begun."""
    dice = random.Random(f"{call.player_id}/{map_id}/{_hero.level(call)}")
    tables = {"map_items": {}, "map_enemy": {}, "map_npc": {}, "shop_items": {}, "shop_equips": {},
              "map_common": {}, "show_in_random": []}

    for record in objects(call, map_id).values():
        key, kind, level = str(record["id"]), record["unittype"], _level_of(call, map_id, record)
        if kind == "creep":
            tables["map_npc"][key] = [each["id"] for each in record["ex"]["formations"]]
        elif kind == "npc_hero":
            tables["map_enemy"][key] = _enemy_hero(call, dice, level)
        elif kind == "pumpkin_store":
            tables["shop_items"][key] = _shop_goods(call, dice)
            tables["shop_equips"][key] = {str(slot): _piece(dice, level) for slot in range(SHOP_PIECES)}
        elif kind == "random_box":
            tables["map_common"][key] = _box_contents(dice, level)
        elif kind in EQUIPMENT_PICKUPS:
            tables["map_items"][key] = _piece(dice, level, EQUIPMENT_PICKUPS[kind])
            if kind == "randompickup_ring":
                tables["show_in_random"].append(record["id"])
    return tables


def enemy_rewards(call, map_id):
    """By object id. They follow the player's level up to the enemy's, so no fight is worth two
    levels."""
    needed = {row["heroLv"]: row["exUp"] for row in _tables.camp_table(call)["camp_level_conf"]}
    rewards = {}
    for record in objects(call, map_id).values():
        if share := EXPERIENCE_SHARES.get(record["unittype"]):
            level = _level_of(call, map_id, record)
            rewards[str(record["id"])] = {"exp": int(share * needed[min(level, _hero.level(call))]),
                                          "money": int(share * (200 + 160 * level)),
                                          "zeus": 5 if "boss" in record["ex"] else 0, "gvg_medal": 0}
    return rewards


def draw_equipment(call, dice, record):
    """A piece that an enemy of the current level might leave behind."""
    return _piece(dice, _level_of(call, call.account["world"]["map_id"], record))


def boss_class(call, record):
    """Of the boss who holds a camp, or None."""
    if "boss" not in record["ex"]:
        return None
    formation = call.package.table(FORMATIONS)["formations"][str(record["ex"]["formations"][0]["id"])]
    return next(unit["t"] for unit in formation["data"]["v"] if unit["t"] in BOSS_CLASSES)


def boss_config(call, class_id, grade):
    tables = call.package.table("configs/new_warconfig.conf")
    return next(row for row in tables["boss_l"] + tables["gvg_boss_l"]
                if (row["id"], row["grade"]) == (class_id, grade))


def group_boss_health(call):
    """By object id, before anybody has fought them."""
    return {str(key): boss_config(call, boss, GROUP_GRADES + record["ex"]["boss"]["level"])["hp"]
            for key, record in objects(call, GROUP_BOSS).items() if (boss := boss_class(call, record))}


def _level_of(call, map_id, record):
    return _hero.level(call) if map_id in SPECIAL_MAPS else record["ex"]["level"]


def _enemy_hero(call, dice, level):
    """The army of that level's formation, in the form of a player's."""
    units = call.package.table(FORMATIONS)["formations"][str(level)]["data"]["v"]
    hero_class = next(unit["t"] for unit in units if unit["t"] in _hero.HERO_CLASSES)
    return {"player_id": NO_PLAYER, "hero_name": dice.choice(HERO_NAMES), "country": "", "level": level,
            "hero_id": _hero.HERO_CLASSES.index(hero_class),
            "hero_formation": [[unit["t"], 0, unit["x"], unit["y"]] for unit in units]}


def _shop_goods(call, dice):
    potions = [_items.HP_POTION, _items.MP_POTION]
    others = [int(item) for item in call.package.table(WORLD)["property"] if int(item) not in potions]
    return potions + sorted(dice.sample(others, SHOP_GOODS - len(potions)))


def _piece(dice, level, types=range(_items.WEAPON, _items.RING + 1)):
    color = dice.randint(_items.WHITE, min(level // 4, _items.BLUE))
    return {**_items.equipment(dice.choice(types), level, color), "item_id": _items.new_guid()}


def _box_contents(dice, level):
    return dice.choice(([USED_ITEM, _items.HP_POTION, 2], [MONEY, 0, 150 * level], [MONEY, 1, 5 + level],
                        [EQUIPMENT, _piece(dice, level), 1]))
