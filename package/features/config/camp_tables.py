"""The camp's economy: levels, troops, salaries, exchange rates and the bag."""

from features.config._economy import (CORE, LEVELS, MATERIAL, PET_FOOD, SLOT_COIN, SOLDIER_SOUL, SPECIAL,
                                      SPELL_SOUL, WOODEN_CHEST, numbered, triple)
from features.config._units import (HEROES, MAX_PLAYER_LEVEL, MAX_UNIT_LEVEL, TROOPS, UNLOCK_LEVELS,
                                    lead_power, population, tier, wall_hp)
from kit.data import table


def experience(level):
    return 20 + 14 * level + 6 * level ** 2


# The camp holds and pays a little more at each level than it gained at the one before, so a new
# level always brings a larger step than the last.
def population_limit(level):
    return 2 * lead_power(level) + (level - 1) * (level - 2)


def daily_pay(level):
    return 600 + 300 * level + 10 * level * (level - 1)


def camp_level(level):
    return {"heroLv": level, "exUp": experience(level), "popuLimit": population_limit(level),
            "allyPopuLimit": 20 + 2 * level, "dailyPay": daily_pay(level),
            "dailyZeus": 5 + level // 5, "coinLimit": 6000 + 3000 * level + 200 * level ** 2}


# A family has three lines. Each starts with one of its first three classes, which at its top level
# gives way to the class three ids above it.
def predecessor(class_id):
    return class_id - 3 if tier(class_id) == 2 else 0


def troop_step(class_id, level):
    unlock = UNLOCK_LEVELS[class_id]
    last = UNLOCK_LEVELS.get(class_id + 3, MAX_PLAYER_LEVEL) if tier(class_id) < 2 else MAX_PLAYER_LEVEL
    hero_level = unlock + (last - unlock) * (level - 1) // (MAX_UNIT_LEVEL - 1)

    step = {"upgrade_hero_lv": hero_level, "upgrade_silver": 10 * hero_level * (hero_level + 2 * level),
            "upgrade_soul": 4 * max(level - 4, 0) * (1 + tier(class_id)),
            "upgrade_time": (level - 1) * 5 * hero_level ** 2, "upgrade_zeus": 2 * hero_level * (level + 4),
            "pre_id": 0, "pre_level": 0}
    if level == 1 and unlock == 1:
        step["upgrade_silver"] = 0
    elif level == 1 and predecessor(class_id):
        step |= {"pre_id": predecessor(class_id), "pre_level": MAX_UNIT_LEVEL}
    elif level == 1 and tier(class_id) == 1:
        step |= {"pre_id": class_id - 1, "pre_level": 1}
    return step


def troop_path(class_id):
    return {"group_id": class_id % 10 % 3 + 1,
            "levels": numbered(range(1, MAX_UNIT_LEVEL + 1), lambda level: troop_step(class_id, level))}


def recruiting(class_id):
    size, unlock = population(class_id), UNLOCK_LEVELS[class_id]
    return {"armsID": class_id, "popu": size, "cost": size * (4 + unlock) // 5,
            "time": size * (2 + unlock) // 6, "pre_arms": predecessor(class_id)}


RANK_BANDS = ((1, 1, 20), (2, 3, 12), (4, 10, 7), (11, 50, 3), (51, 0, 1))  # From, to, share.


def salaries(worth):
    return [{"rankDown": first, "rankUp": last, "silver": 500 * share * worth, "zeus": 5 * share * worth,
             "color": max(4 - band, 0), "box_num": 1, "box_type": WOODEN_CHEST + max(3 - band, 0),
             "bonus": {"fixed": [triple(SPECIAL, MATERIAL, 2 * share * worth)],
                       "random": {"gem": {"num": max(3 - band, 0)}}}}
            for band, (first, last, share) in enumerate(RANK_BANDS)]


table("configs/camp.conf", {"world_chat_cd": 10, "camp": {
    "heroxp_l": [experience(level) for level in LEVELS],
    "camp_level_conf": [camp_level(level) for level in LEVELS],
    "deWall": [{"campLv": level, "deValue": level, "hp": wall_hp(level)} for level in LEVELS],
    "silver_max_ex": numbered(range(1, 6), lambda step: {"cost": 100 * step, "value": 20000 * step}),
    "population_max_ex": numbered(range(1, 6), lambda step: {"cost": 80 * step, "value": 40}),

    "arms_open_conf": numbered(HEROES, lambda race: numbered(TROOPS, troop_path)),
    "arms_create_conf": [recruiting(class_id) for class_id in TROOPS],
    "spell_unlock": {"6": {"price": 300}, "7": {"price": 200}},

    "medal_level_conf": numbered(range(7), lambda stage: salaries(max(stage, 1))),
    "union_level_conf": salaries(2),
    "weekly_gvg": salaries(3),
    # Shares of the daily salary for each half hour up to that time: a whole day pays it once.
    "salary_ratio": {"30min": 0.07, "1hour": 0.05, "3hour": 0.04, "6hour": 0.02, "12hour": 0.02,
                     "24hour": 0.015, "over24hour": 0.0},

    "zeus_2_money_basic": 100,
    "zeus_2_money": {"10": 1000, "50": 5500, "100": 12000, "300": 39000},
    "zeus_2_chip": {"5": 10, "24": 50, "90": 200},
    "zeus2coin": 20,
    "shop_refresh_price": 10,
    "shop_refresh_add": 5,
    "continue_fight_price": 5,
    "continue_fight_ratio": 2,
    "battle_consume_price": {"201": {"cost": 3}, "202": {"cost": 3}},

    "other": {
        "arms_strengthen": [{"id": step, "ap": 5 * step, "dp": 2 * step, "hp": 50 * step}
                            for step in range(1, 6)],
        "transfer_silver": 500,
        "cr_coalition_silver": 20000,
        "pvp_silver": 50,
        "pvp_cost_ratio": 10,
        "pvp_cost_ratio2": [1.0, 1.2, 1.5, 2.0],
        "pvp_play_times_buy": 5,
        "pvp_play_times_buy_cost": 20,
        "buy_soldier_in_battle_adj": 1.5,

        # In zeus, for one.
        "material": {str(MATERIAL): {"price": 0.5}, str(CORE): {"price": 2.0}},
        "soldier_soul": {str(SOLDIER_SOUL): {"price": 1.0}},
        "spell_soul": {str(SPELL_SOUL): {"price": 1.0}},
        "pet_skill_soul": {str(PET_FOOD): {"price": 1.0}},
        "slot_coin": {str(SLOT_COIN): {"price": 20, "add": 0}},
    },
}})

table("configs/backgridprice.conf", numbered(range(1, 121), lambda slot: 5 + max(slot - 20, 0) // 2))

table("configs/task.conf", {"p_conf": {"interval_coin": 5, "count_coin_everytime": 1,
                                       "threshold_holdgift": 2, "max_friend": 50, "sync_internal": 180}})

# A file without members counts as broken, so each has one besides what its feature adds.
for name in ("operation", "achievement", "guide", "slot_machine", "pet", "league", "giftpack",
             "giftpack_daily"):
    table(f"configs/{name}.conf", {"format": 1})
