"""Troops, heroes, bosses, projectiles and pick-ups. Skins come with the skeletons they dress."""

from features.config._economy import WOODEN_CHEST
from features.config._units import (BLAST, BOSS_SIZE, ELEMENT, ELF, ENERGY, FUR, HERO_SIZE,
                                    MAX_PLAYER_LEVEL, MAX_UNIT_LEVEL, METAL, ORC, SWORD, TROOPS,
                                    UNDEAD, UNITS, UNLOCK_LEVELS, Unit, lead_power, population, tier)
from kit.data import table


def build(unit):
    """The keys that do not change with the level."""
    return {
        "wid": unit.size[0], "hei": unit.size[1],
        "ak_t": unit.attack_time, "ak_timing": round(unit.attack_time * 0.45, 2),
        "ak_type_id": unit.attack_type, "df_type_id": unit.defence_type,
        "rg_x": unit.reach, "rg_y": 0.5 if unit.reach < 2 else 2.0,
        "spd": unit.speed, "attack_fly_speed": 7.0, "attack_distance": unit.reach,
        "r_odd": 0.05, "b_odd": 0.05,
    }


def strength(unit, factor):
    return {"hp": round(unit.hp * factor), "ap": round(unit.ap * factor),
            "dp": round(unit.dp * (1 + factor) / 2)}


def troop_level(class_id, level):
    unit = UNITS[class_id]
    entry = build(unit) | strength(unit, 1 + 0.15 * (level - 1))
    entry |= {"crtcl": 0.05, "tenacity": 0.0, "exp": population(class_id) // 5 * level,
              "silver": population(class_id) // 2 * level}

    # The better troops are on sale for a while before they can be unlocked.
    if class_id in TROOPS and (tier(class_id) == 2 or class_id >= 70):
        unlock = UNLOCK_LEVELS[class_id]
        entry["purchase"] = {"cost": 20 * unlock, "level_lower": unlock - 18,
                             "level_upper": unlock - 1}
    return entry


HERO_BUILDS = {
    UNDEAD: Unit(HERO_SIZE, 3800, 220, 30, SWORD, METAL, 0.5, 1.1, 1.1),
    ORC: Unit(HERO_SIZE, 4600, 210, 40, SWORD, METAL, 0.5, 1.3, 1.0),
    ELF: Unit(HERO_SIZE, 3000, 190, 20, ENERGY, ELEMENT, 3.5, 1.1, 1.1),
}


def hero_level(unit, level):
    return strength(unit, 1 + 0.1 * (level - 1)) | {
        "mp": 94 + 6 * level, "mpr": round(2 + 0.08 * level, 2),
        "crtcl": round(0.05 + 0.001 * level, 3), "tenacity": round(0.001 * level, 3),
        "mpt": 95 + 5 * level, "exp": 10 * level, "silver": 25 * level,
        "leaderPower": lead_power(level),
    }


# Class id: the boss as it stands on the world map, and the legend suit whose fragments it drops.
BOSSES = {
    900: (Unit(BOSS_SIZE, 14000, 300, 40, BLAST, METAL, 0.6, 1.8, 0.8), 1),
    901: (Unit(BOSS_SIZE, 22000, 420, 40, BLAST, FUR, 3.5, 2.0, 0.8), 2),
    902: (Unit(BOSS_SIZE, 34000, 560, 60, BLAST, FUR, 0.6, 1.8, 0.8), 3),
    903: (Unit(BOSS_SIZE, 44000, 620, 50, ENERGY, ELEMENT, 4.5, 1.3, 0.9), 4),
    904: (Unit(BOSS_SIZE, 60000, 700, 90, SWORD, METAL, 0.8, 1.7, 0.9), 5),
    910: (Unit(BOSS_SIZE, 76000, 1000, 100, BLAST, METAL, 0.6, 1.7, 0.8), 1),
    911: (Unit(BOSS_SIZE, 92000, 1150, 100, BLAST, FUR, 3.5, 1.9, 0.8), 2),
    912: (Unit(BOSS_SIZE, 110000, 1300, 120, BLAST, FUR, 0.6, 1.7, 0.8), 3),
    913: (Unit(BOSS_SIZE, 130000, 1400, 110, ENERGY, ELEMENT, 4.5, 1.2, 0.9), 4),
}

# A boss on an ordinary map asks for grade -1, and would be given the highest grade without it.
MAP_GRADE = -1
TRIAL_GRADES = range(1, 11)
LEAGUE_GRADES = range(101, 104)


def boss_grade(class_id, grade, factor):
    unit, suit = BOSSES[class_id]
    step = max(grade, 1) % 100
    return build(unit) | strength(unit, factor) | {
        "id": class_id, "grade": grade, "rg_y": 2.0, "crtcl": 0.1, "tenacity": 0.05,
        "exp": unit.ap, "silver": unit.hp // 10,
        "box": WOODEN_CHEST + min(step // 3, 3), "gem": 300 + 100 * suit + (step + 2) // 3,
        "suit_fragments": [{"suit_id": suit, "sub_id": (step - 1) % 7 + 1}],
    }


CLASS_ACTIONS = {
    "orge_steal": {"odd": 0.15, "v": 5},
    "orge_shield": {"odd": 0.3, "v": SWORD},
    "orge_claw": {"odd": 0.25, "speed_ratio": 2.0},
    "orge_rogue": {"odd": 0.25, "v": 12},
    "orge_hammer": {"odd": 0.45, "v": SWORD},
    "pikeman_shield": {"odd": 0.3, "v": BLAST},
    "pikeman_sting": {"v": 0.4},
    "pikeman_royal": {"odd": 0.25, "v": 150},
    "pikeman_armor": {"odd": 0.45, "v": BLAST},
    "pikeman_pike": {"v": 0.7},
    "shooter_sting": {"pos": 2, "v": 0.35, "delay": 0.1},
    "shooter_shit": {"odd": 0.6, "dura": 4.0, "attack_speed": 0.3, "move_speed": 0.3},
    "shooter_handgun": {"odd": 0.04},
    "shooter_poison": {"odd": 0.7},
    "mask_speed": {"odd": 0.3, "v": 20.0, "delay": 4.0},
    "mask_timer": {"v": 0.4, "delay": 3.0},
    "mask_master": {"odd": 0.5, "v": 40.0, "delay": 5.0},
    "goblin_crazy": {"odd": 0.2, "v": 1.5},
    "goblin_nipple": {"layer": 3, "hurt": 600.0},
    "goblin_incisor": {"odd": 0.25, "hurt": 300.0},
    "goblin_missile": {"odd": 0.6},
    "knight_dizzy": {"odd": 0.2, "delay": 1.5},
    "knight_storm": {"odd": 0.3},
    "knight_blade": {"ratio": 2.0},
    "knight_barbarian": {"odd": 0.3, "hurt": 2.0},
    "nightmare_none": {"delay": 3.0},
    "snowman_none": {"odd": 30.0, "dura": 1.5},
    "spider_none": {"hurt": 35.0, "dura": 6.0},
}

# Where a shot leaves each figure, in cells from its centre.
LAUNCH_POINTS = {
    "shooter": (0.4, 0.3), "mask": (0.3, 0.5), "goblin": (0.3, 0.8), "knight_storm": (0.6, 0.7),
    "viking": (0.6, 0.9), "zombie": (0.3, 0.4), "conjure2": (0.4, 0.4), "hero_elf": (0.6, 0.4),
    "boss_orge": (0.8, 1.4), "boss_medusa": (0.9, 0.9),
}
SHOOTERS = [unit.name for unit in UNITS.values()] + [
    "hero_elf_none", "boss_orge_lv1", "boss_orge_lv2", "boss_medusa_lv1", "boss_medusa_lv2"]


def ball(kind, chance, unlock, seconds=0.0, reach=0.0, power=0.0):
    return {"t": kind, "drop_odd": chance, "unlock": unlock, "con_time": seconds, "range": reach,
            "single_hurt": power, "second_hurt": power}


table("configs/warconfig.conf", {
    # Rows: sword, blast, energy. Columns: fur, metal, element.
    "aa_l": [[1.25, 0.8, 1.0], [1.0, 1.25, 0.8], [0.8, 1.0, 1.25]],
    "weapon_l": [{"t": name, "x": x, "y": y} for name in SHOOTERS
                 for prefix, (x, y) in LAUNCH_POINTS.items() if name.startswith(prefix)],
})

table("configs/new_warconfig.conf", {
    "wrd_l": {str(class_id): {"grade": {str(level): troop_level(class_id, level)
                                        for level in range(1, MAX_UNIT_LEVEL + 1)}}
              for class_id in UNITS},
    "hero_l": {str(class_id): build(unit) | {"v": {str(level): hero_level(unit, level)
                                                   for level in range(1, MAX_PLAYER_LEVEL + 1)}}
               for class_id, unit in HERO_BUILDS.items()},
    "boss_l": [boss_grade(class_id, grade, 1 + 0.3 * max(grade, 0))
               for class_id in BOSSES for grade in (MAP_GRADE, *TRIAL_GRADES)],
    "gvg_boss_l": [boss_grade(class_id, grade, 2 + grade % 100)
                   for class_id in BOSSES for grade in LEAGUE_GRADES],
    "classac_l": [{"t": name, **values} for name, values in CLASS_ACTIONS.items()],

    # Frost, stun, poison and fire: each triggers at 100, and later with every time it did.
    "attr_x_y": {str(kind): {"x": 100, "y": 40} for kind in (9, 10, 11, 12)},

    "rb_l": [
        {"t": 201, "v": 0.4, "cd": 15.0, "speed": 1.0},
        {"t": 202, "v": 0.5, "cd": 15.0, "speed": 1.0},
        {"t": 301, "v": 0.1, "cd": 8.0, "speed": 1.0},
        {"t": 302, "v": 0.15, "cd": 8.0, "speed": 1.0},
    ],
    "drop_ball": [
        ball(301, 0.06, unlock=1),
        ball(302, 0.06, unlock=1),
        ball(303, 0.02, unlock=6, reach=1.5, power=2.0),
        ball(304, 0.02, unlock=10, seconds=3.0, reach=1.5),
        ball(305, 0.02, unlock=14, seconds=4.0, reach=1.5, power=0.5),
        ball(306, 0.02, unlock=14, seconds=8.0, reach=1.5, power=0.3),
        ball(307, 0.02, unlock=8, seconds=1.0, reach=1.5, power=0.25),
        ball(308, 0.02, unlock=4, seconds=6.0, power=0.5),
    ],
})
