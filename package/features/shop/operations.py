"""The live operations."""

import calendar

from features.config._economy import DRAGON_CHEST, ROYAL_CHEST
from features.shop._goods import (CORE_MATERIAL, HP_POTION, MATERIAL, MP_POTION, SLOT_COIN, SOLDIER_SOUL,
                                  SPELL_SOUL, coins, gems, legend, potion, scrolls, stock, troops, zeus)
from kit.data import strings, table

ALWAYS = {"begin_time": "2001-01-01 00:00:00", "end_time": "2037-12-31 23:59:59"}
# The events run month by month, so that their countdowns read days, not years; before the first
# month, or on a clock set back, they run all the same.
MONTHLY = [*({"begin_time": f"{year}-{month:02}-01 00:00:00",
              "end_time": f"{year}-{month:02}-{calendar.monthrange(year, month)[1]} 23:59:59"}
             for year in range(2026, 2038) for month in range(1, 13)), ALWAYS]
# Bonuses change the balance everywhere, so theirs is over. Give one ALWAYS to see it.
PAST_FESTIVAL = {"begin_time": "2005-10-28 00:00:00", "end_time": "2005-11-01 23:59:59"}

FIRST_WEEK = [[coins(2000)], [potion(HP_POTION, 3)], [zeus(30)], [gems(302)], [stock(SOLDIER_SOUL, 20)],
              [stock(SLOT_COIN, 3)], [zeus(100)]]
LATER_WEEKS = [[coins(4000), potion(HP_POTION, 2), stock(MATERIAL, 10)],
               [zeus(15), potion(MP_POTION, 2), stock(SPELL_SOUL, 8)],
               [coins(6000), gems(402), stock(SLOT_COIN, 1)]]


def days(rewards):
    return {"days": {str(day): each for day, each in enumerate(rewards, 1)}}


def accumulation(verb, levels):
    return {"details": {str(key): rewards for key, rewards in levels.items()},
            "strings": {str(key): [f"{verb} {key} diamonds"] for key in levels}}


def milestones(text, levels):
    return {str(key): {"content": rewards, "strings": [text % key]} for key, rewards in levels.items()}


def day_of_purchases(day):
    return {"details": {"200": [coins(5000), stock(SLOT_COIN, 1)],
                        "1000": [gems(303 + 100 * (day % 3)), stock(MATERIAL, 30)],
                        "3000": [stock(CORE_MATERIAL, 10), stock(SOLDIER_SOUL, 60)]}}


# type_id: priority, parameters
RUNNING = {
    9: (0, {"5": {"ex": 20}, "10": {"ex": 30}, "15": {"ex": 40}}),
    10: (20, days(FIRST_WEEK)),
    11: (8, accumulation("Buy", {400: [coins(10000), gems(303)], 2000: [stock(MATERIAL, 80), gems(404)],
                                 6000: [legend(1, 1)]})),
    12: (8, accumulation("Spend", {100: [coins(5000), potion(HP_POTION, 2)],
                                   500: [stock(SOLDIER_SOUL, 30), stock(SLOT_COIN, 2)],
                                   2000: [gems(304), stock(CORE_MATERIAL, 8), troops(60, 4)]})),
    13: (0, {"box": [{"item_type": ROYAL_CHEST, "price": 60, "items": [gems(302), stock(MATERIAL, 20)]},
                     {"item_type": DRAGON_CHEST, "price": 180,
                      "items": [gems(304), stock(CORE_MATERIAL, 6), scrolls(1403, 2)]}]}),
    14: (20, days(LATER_WEEKS[day % 3] for day in range(7))),
    19: (10, [day_of_purchases(day) for day in range(7)]),
    20: (0, {}),
    23: (13, milestones("Clear map %d", {2: [zeus(20), potion(HP_POTION, 2)], 4: [zeus(40), gems(302)],
                                         6: [zeus(60), legend(1, 2)]})),
    24: (12, milestones("Reach level %d", {level: [zeus(4 * level), coins(1000 * level)]
                                           for level in (5, 10, 15, 20, 30, 40)})),
}
BONUSES = {2: {"zeus": 20}, 3: {}, 5: {"price": -30, "speed_price": 0, "time": -50},
           6: {"base": 50, "coalition": 0, "grade": 0}, 7: {"price": -20, "refresh": -50},
           16: {}, 17: {}, 18: {}}

table("configs/operation.conf", {"ops": [
    *({"id": kind, "type_id": kind, "priority": priority, "times": MONTHLY, "attr": attr}
      for kind, (priority, attr) in RUNNING.items()),
    *({"id": kind, "type_id": kind, "times": [PAST_FESTIVAL], "attr": attr} for kind, attr in BONUSES.items()),
]})

strings({
    "daily_reward_name": "Daily Reward",
    "purchase_accum_activity": "Patron's Rewards",
    "consume_accum_activity": "Big Spender",
    "daily_accum_activity": "Patron of the Day",
    "dorvamo_activity": "Town Crier",
    "upgrade_lvl_activity": "Level Rewards",
    "upgrade_map_activity": "Explorer's Rewards",
    "update_public_notice": "What's New",
    "bundle_sale_title": "Bundles",
    "bundle_sale_descr": "These diamond packs come with gifts.",
    "added_value_title": "Extra Value",
    "added_value_descr": "For a short time these packs hold more diamonds.",
})
